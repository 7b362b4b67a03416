#pragma once
// A card picture painted into its frame on a surface: the rule every card
// kind shares. The frame is filled white first by the caller; this paints the
// picture over it at its offset, unscaled, and never beyond the frame.

#include "document/Records.h"

#include <QImage>
#include <QRect>

namespace vh::render {

class PictureBox;

// Which axis the frame was fitted to the picture ("Resize"): on that axis the
// record's offset already moved the frame, so it does not move or crop the
// picture a second time.
enum class FitAxis { None, Width, Height };

// A stored picture offset (twips) as whole pixels at 15 twips per pixel,
// halves to even; an offset outside the 16-bit range counts as 0.
int offsetPixels(double twips);

// Paints `picture` into `frame` (surface pixels, the frame's outer rectangle)
// with its top-left corner offset by (x, y) pixels and one pixel more when
// the frame has a border. A negative offset crops the picture's left or top;
// on the fitted axis the painted extent is the frame's inside. Only pixels of
// the picture are painted, clipped to the frame: where the picture ends the
// frame shows what was there.
void paintFramedPicture(PictureBox& surface, const QImage& picture, const QRect& frame, int x, int y,
                        bool border, FitAxis fit);

} // namespace vh::render
