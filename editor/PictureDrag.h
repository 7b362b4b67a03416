#pragma once
// Placing a card's picture inside its frame by mouse and keys: the arithmetic
// of the handlers, apart from the window so it can be checked on its own.
// Offsets are twips from the frame's inner top-left corner to the picture's.

#include <QtGlobal>

namespace vh::editor {

struct PictureOffsets {
    double left = 0;
    double top = 0;
};

// A pointer position in twips as the grab point of a drag: the nearest whole
// twip, halves to even, saturated to 32 bits so no press can overflow it.
qint32 grabPoint(double twips);

// A drag step: the pointer at (x, y) twips on the picture moves it by its
// distance from the grab point, so the grabbed point stays under the pointer.
PictureOffsets offsetsAfterDrag(PictureOffsets o, qint32 dragX, qint32 dragY, double x, double y);

// A key pressed without modifier on a picture box: Page Up/Down and Home/End
// put the picture against the frame's edges, the arrows nudge it one pixel
// without limit, any other key leaves the offsets. The frame's outer size is
// in pixels, the picture's size in twips.
PictureOffsets offsetsAfterKey(int keyCode, PictureOffsets o, double frameWidthPx, double frameHeightPx,
                               double pictureWidthTwips, double pictureHeightTwips);

} // namespace vh::editor
