/*
 * Builds a card face on a drawing surface: startFace sizes it and lays down its background, then
 * frames, placed in whole pixels by frameRect, are whitened and outlined, and box pictures are
 * painted where their boxes stand.
 */
#include "render/SurfaceSteps.h"

#include "render/PictureFile.h"

namespace vh::render::steps {

void startFace(PictureBox& surface, const PictureBox& preview, const QString& backgroundPath, Colour back)
{
    surface.setHeight(preview.Height());
    surface.setWidth(preview.Width());
    // Kept decoded between draws: the live preview draws the face at every edit.
    const QImage background = backgroundPath.isEmpty() ? QImage() : loadPictureOrNull(backgroundPath);
    if (background.isNull())
        surface.clearPicture();
    else
        surface.setPicture(background);   // in place of the last one: no clearing first
    surface.setBackColor(back);
}

QRect frameRect(const PictureBox& frame)
{
    // Each measure is rounded on its own, so a box 10.5 wide at 0.5 gives left 0 and width 10.
    return QRect(toPixel(frame.leftPx()), toPixel(frame.topPx()), toPixel(frame.widthPx()),
                 toPixel(frame.heightPx()));
}

void whitenFrame(CardPreviews& p, PictureBox& surface, const QRect& frame)
{
    surface.paintPictureStretched(p.picWhite->Picture(), frame.x(), frame.y(), frame.width(), frame.height());
}

void frameLine(PictureBox& surface, const QRect& frame)
{
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    // Right and bottom are inclusive: a frame at x 10 that is 5 wide outlines columns 10 to 14.
    surface.drawBox(frame.x(), frame.y(), frame.x() + frame.width() - 1, frame.y() + frame.height() - 1, kBlack);
}

void paintBoxPicture(PictureBox& surface, const PictureBox& box, double dx, double dy)
{
    if (!box.hasPicture())
        return;
    // The offset is added before rounding, so fractions of the box and offset round together.
    surface.paintPictureAt(box.Picture(), toPixel(box.leftPx() + dx), toPixel(box.topPx() + dy));
}

} // namespace vh::render::steps
