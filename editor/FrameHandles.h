#pragma once
// The frame-size handles of the card previews: where each may stand and the
// size labels beside the previews.

#include <QString>

namespace vh::editor {

// Positions (pixels in the preview) a handle may take: Top for the ordinary
// card's handle, Left for the other two.
struct HandleRange {
    double lowest;
    double highest;
};
inline constexpr HandleRange kCardHandleRange{60, 208};
inline constexpr HandleRange kLargeHandleRange{30, 180};
inline constexpr HandleRange kCharacterHandleRange{15, 154};

double clampHandle(double position, HandleRange range);

// How far a handle follows the pointer: the pointer position (twips relative
// to the handle) less the grab point (pixels), in whole pixels.
double handleStep(double pointerTwips, qint32 grabPx);

// The grab point of a press on a handle, in whole pixels.
qint32 handleGrab(double pointerTwips);

// The ordinary card's handle moved by a key pressed with Shift alone.
double cardHandleAfterKey(int keyCode, double top);

// "139W * 105H" beside the ordinary and large cards, "(121W*218H)" beside
// the character card.
QString frameDimensions(double width, double height);
QString characterFrameDimensions(double width, double height);

class frmQDV;

// After a handle moved: the frame follows it, the labels beside the frame fill
// the rest of the card, and the current record and the size label take the
// new frame size.
void cardHandleMoved(frmQDV& w);
void largeHandleMoved(frmQDV& w);
void characterHandleMoved(frmQDV& w);

} // namespace vh::editor
