// The template of user-made backs: pure black and white, no smoothing, so that
// exact-colour flood fills find its regions. Layout (254 x 150):
//   outer white margin, 8 pixels wide, around everything;
//   a 2-pixel black border line with rounded corners;
//   a 10-pixel white band cut by 18 black chain links into 18 segments;
//   the black inner field, touching the links and the border through them.
#include "Art.h"

#include <cmath>

namespace gen {
namespace {

constexpr int TW = 254;
constexpr int TH = 150;
constexpr int kMargin = 8;  // white margin width
constexpr int kLine = 2;    // border line width
constexpr int kBand = 10;   // frame band width
constexpr int kBandIn = kMargin + kLine;  // 10: first band pixel
constexpr int kField = kBandIn + kBand;   // 20: first inner-field pixel

// Chain links across the band: x centres on top and bottom, y centres on the sides.
constexpr int kLinksX[] = {35, 72, 106, 142, 177, 211};
constexpr int kLinksY[] = {38, 74, 112};

bool insideRounded(int x, int y, int left, int top, int right, int bottom, double radius)
{
    if (x < left || x > right || y < top || y > bottom)
        return false;
    const double cx = x < left + radius ? left + radius : (x > right - radius ? right - radius : x);
    const double cy = y < top + radius ? top + radius : (y > bottom - radius ? bottom - radius : y);
    return std::hypot(x - cx, y - cy) <= radius + 0.25;
}

// A link: a bar 3 pixels wide across the band with a rounded bead in the middle.
bool onLink(int along, int across, int centre, int bandStart)
{
    const int d = std::abs(along - centre);
    const int mid = bandStart + kBand / 2;
    const double bead = std::hypot(d, (across - mid + 0.5) * 0.8);
    return d <= 1 || bead <= 4.2;
}

bool isBlack(int x, int y)
{
    // Outside the border line: margin.
    if (!insideRounded(x, y, kMargin, kMargin, TW - 1 - kMargin, TH - 1 - kMargin, 6))
        return false;
    // Border line: inside the outer rounded rectangle, outside the band's.
    if (!insideRounded(x, y, kBandIn, kBandIn, TW - 1 - kBandIn, TH - 1 - kBandIn, 4))
        return true;
    // Inner field, with notched corners for a little shape.
    if (x >= kField && x <= TW - 1 - kField && y >= kField && y <= TH - 1 - kField) {
        const int dx = std::min(x - kField, TW - 1 - kField - x);
        const int dy = std::min(y - kField, TH - 1 - kField - y);
        return dx + dy >= 4;
    }
    const bool top = y < kField;
    const bool bottom = y > TH - 1 - kField;
    const bool left = x < kField;
    const bool right = x > TW - 1 - kField;
    if ((top || bottom) && !left && !right)
        for (int c : kLinksX)
            if (onLink(x, y, c, top ? kBandIn : TH - kField))
                return true;
    if ((left || right) && !top && !bottom)
        for (int c : kLinksY)
            if (onLink(y, x, c, left ? kBandIn : TW - kField))
                return true;
    return false;
}

} // namespace

QImage backTemplate()
{
    QImage img(TW, TH, QImage::Format_RGB32);
    for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x)
            img.setPixel(x, y, isBlack(x, y) ? 0xFF000000u : 0xFFFFFFFFu);
    return img;
}

} // namespace gen
