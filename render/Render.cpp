#include "render/Render.h"

namespace vh::render {


} // namespace vh::render
