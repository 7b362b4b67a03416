/*
 * Converts between the stored colour form and Qt colours, and from points or fractional pixels to
 * the whole pixels drawing uses.
 */
#include "render/Units.h"

#include "document/Numbers.h"

#include <cmath>
#include <limits>

namespace vh::render {

QRgb toQRgb(Colour c)
{
    if (c == kWindowBackground)
        return qRgb(255, 255, 255);
    if (c == kWindowText)
        return qRgb(0, 0, 0);
    // Red sits in the low byte and blue in the third; the top byte is dropped.
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Colour fromQRgb(QRgb c)
{
    return Colour(qRed(c)) | (Colour(qGreen(c)) << 8) | (Colour(qBlue(c)) << 16);
}

int pointsToPixels(double points)
{
    // 12 points gives 16 pixels.
    const auto px = num::toInt32(points * kDpi / 72.0);
    return px ? *px : 0;
}

int toPixel(double v)
{
    // Far outside any surface; clamping keeps the integer maths safe.
    constexpr double kLimit = 1 << 24;
    if (!std::isfinite(v))
        return 0;
    if (v > kLimit)
        return int(kLimit);
    if (v < -kLimit)
        return -int(kLimit);
    // 2.5 gives 2 and 3.5 gives 4.
    return int(num::roundHalfEven(v));
}

} // namespace vh::render
