#pragma once
// Steps the ordinary and large card renderers share.

#include "render/CardPreviews.h"

#include <QRect>

namespace vh::render::steps {

// The surface takes the outer size of a preview and starts anew: its picture
// is the background file (none when the path is empty or the file is not a
// picture) over the given colour.
void startFace(PictureBox& surface, const PictureBox& preview, const QString& backgroundPath, Colour back);

// A frame's outer rectangle in whole pixels of its preview's face.
QRect frameRect(const PictureBox& frame);

// The white of picWhite stretched over a frame's rectangle.
void whitenFrame(CardPreviews& p, PictureBox& surface, const QRect& frame);

// A one-pixel black outline on the frame's outermost pixels.
void frameLine(PictureBox& surface, const QRect& frame);

// A box's picture at its own size where the box stands.
void paintBoxPicture(PictureBox& surface, const PictureBox& box, double dx = 0, double dy = 0);

} // namespace vh::render::steps
