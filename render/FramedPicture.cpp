/*
 * Converts stored twip offsets to pixels and paints a card picture into its frame on a surface.
 * paintFramedPicture works out which part of the picture to take (a negative offset crops it),
 * where that part lands (frame corner plus offset plus border), and clips the result to the frame.
 * It writes into the PictureBox's retained drawing through imageRef, so the picture stays on the
 * face until the drawing is cleared.
 */
#include "render/FramedPicture.h"

#include "document/Numbers.h"
#include "render/Controls.h"

#include <QPainter>

#include <algorithm>

namespace vh::render {

// toInt16 gives nothing when the pixel value is out of 16-bit range, which counts as 0; for
// example, 150 twips gives 10 pixels.
int offsetPixels(double twips)
{
    const auto v = num::toInt16(twips / kTwipsPerPixel);
    return v ? *v : 0;
}

void paintFramedPicture(PictureBox& surface, const QImage& picture, const QRect& frame, int x, int y,
                        bool border, FitAxis fit)
{
    QImage& target = surface.imageRef();
    if (target.isNull() || picture.isNull() || frame.width() <= 0 || frame.height() <= 0)
        return;
    const int b = border ? 1 : 0;
    const int fw = frame.width();
    const int fh = frame.height();
    const int pw = picture.width();
    const int ph = picture.height();
    // The frame already stands at the offset on its fitted axis.
    if (fit == FitAxis::Width)
        x = 0;
    if (fit == FitAxis::Height)
        y = 0;

    // A negative offset becomes the crop start inside the picture: with x = -5, picture column 5
    // lands at the frame's inner left edge.
    const int sx = x < 0 ? -x : 0;
    const int sy = y < 0 ? -y : 0;
    // An overflowing picture is shortened to what is left: with fw = 100, x = 10, pw = 120 and b =
    // 1, 141 > 100, so w = 89 and columns 0..88 land at frame pixels 11..99.
    auto extent = [](bool fitted, int offset, int size, int frameSize, int b) {
        if (fitted)
            return frameSize - 2;
        if (offset + size + b > frameSize)
            return std::min(frameSize - offset - b, frameSize);
        return offset + size;
    };
    const int w = extent(fit == FitAxis::Width, x, pw, fw, b);
    const int h = extent(fit == FitAxis::Height, y, ph, fh, b);
    // A cropped or fitted axis starts at the frame's inside; otherwise the picture moves by its
    // offset.
    const int dx = (sx != 0 || fit == FitAxis::Width) ? 0 : x;
    const int dy = (sy != 0 || fit == FitAxis::Height) ? 0 : y;
    // Nothing is painted when the start lies at or past the frame's far edge, or when there is
    // nothing to take.
    if (!(dx + b < fw && dy + b < fh && w > 0 && h > 0))
        return;

    // Only the part of the region that lies inside the picture.
    const QRect source = QRect(sx, sy, w, h).intersected(picture.rect());
    if (source.isEmpty())
        return;
    const QPoint dest(frame.left() + dx + b + (source.left() - sx), frame.top() + dy + b + (source.top() - sy));
    QPainter p(&target);
    // The fitted extent (frame size minus 2) and any leftover overflow are cut off at the frame,
    // so nothing marks the card outside it.
    p.setClipRect(frame);
    p.drawImage(dest, picture, source);
}

} // namespace vh::render
