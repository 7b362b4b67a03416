#include "render/PictureFile.h"

namespace vh::render {

std::optional<QImage> readPlaceableWmf(const QByteArray&)
{
    return std::nullopt;
}

} // namespace vh::render
