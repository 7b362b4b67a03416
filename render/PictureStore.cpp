#include "render/PictureStore.h"

#include "resources/BuiltinArt.h"

#include <array>

namespace vh::render::store {
namespace {

// Opaque pictures are kept as RGB32 so painting them copies exact colours.
QImage opaque(const QImage& img)
{
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

const QImage& imgCB(int index)
{
    static const std::array<QImage, art::kCardBackCount> backs = [] {
        std::array<QImage, art::kCardBackCount> a;
        for (int i = 0; i < art::kCardBackCount; ++i)
            a[i] = opaque(art::cardBack(i));
        return a;
    }();
    static const QImage none;
    return index >= 0 && index < art::kCardBackCount ? backs[index] : none;
}

const QImage& imgChB(int index)
{
    static const std::array<QImage, 4> backs = [] {
        std::array<QImage, 4> a;
        for (int i = 0; i < art::kCharacterBackCount; ++i)
            a[i] = opaque(art::characterBack(i));
        a[3] = opaque(art::largeCardBack());
        return a;
    }();
    static const QImage none;
    return index >= 0 && index < 4 ? backs[index] : none;
}

const QImage& picBackTemplate()
{
    static const QImage img = opaque(art::backTemplate());
    return img;
}

const QImage& characterArtwork()
{
    static const QImage img = opaque(art::characterArtwork());
    return img;
}

const QImage& whitePicture()
{
    static const QImage img = opaque(art::whitePicture());
    return img;
}

} // namespace vh::render::store
