// The frame-size handles: dragging a handle (or Shift with a key on the
// ordinary card's picture) resizes the picture frame, lays the labels beside
// it out again and stores the frame size in the current record.

#include "editor/FrameHandles.h"

#include "MainWindow.h"
#include "document/Numbers.h"
#include "editor/EditorSupport.h"
#include "editor/Keys.h"
#include "render/CardPreviews.h"

namespace vh::editor {

namespace {

// Horizontal and vertical twips per pixel are the same.
constexpr double kTpp = render::kTwipsPerPixel;

// Where the information text of the ordinary card ends.
constexpr double kCardTextBottom = 241;

QString number(double v) { return QString::number(v, 'g', 15); }

Int16 frameSize(double v)
{
    return num::toInt16(v).value_or(0);
}

} // namespace

// ---------------------------------------------------------------- arithmetic

double clampHandle(double position, HandleRange range)
{
    if (position < range.lowest)
        return range.lowest;
    if (position > range.highest)
        return range.highest;
    return position;
}

qint32 handleGrab(double pointerTwips)
{
    // Pointer positions are screen-bound, far inside 32 bits.
    return qint32(num::roundHalfEven(pointerTwips / kTpp));
}

double handleStep(double pointerTwips, qint32 grabPx)
{
    return num::roundHalfEven(pointerTwips / kTpp - double(grabPx));
}

double cardHandleAfterKey(int keyCode, double top)
{
    if (keyCode == kVkUp && top > kCardHandleRange.lowest)
        return top - 1;
    if (keyCode == kVkDown && top < kCardHandleRange.highest)
        return top + 1;
    if (keyCode == kVkEnd)
        return kCardHandleRange.highest;
    if (keyCode == kVkHome)
        return kCardHandleRange.lowest;
    return top;
}

QString frameDimensions(double width, double height)
{
    return number(width) + QStringLiteral("W * ") + number(height) + QStringLiteral("H");
}

QString characterFrameDimensions(double width, double height)
{
    return QStringLiteral("(") + number(width) + QStringLiteral("W*") + number(height) + QStringLiteral("H)");
}

// ---------------------------------------------------------------- re-layout

void cardHandleMoved(frmQDV& w)
{
    auto& p = w.pv();
    const double handleTop = p.lblPicSize->Top();
    p.picFrame->setHeight(handleTop - p.picFrame->Top());
    p.lblBold->setTop(handleTop + 3);
    p.lblInformation->setTop(p.lblBold->Top() + p.lblBold->Height());
    p.lblInformation->setHeight(kCardTextBottom - p.lblInformation->Top());
    if (Card* c = element(w.set_.Cards, w.set_.CurrentCard))
        c->FrameHeight = frameSize(p.picFrame->Height());
    w.lblPicDim->setText(frameDimensions(p.picFrame->Width(), p.picFrame->Height()));
}

void largeHandleMoved(frmQDV& w)
{
    auto& p = w.pv();
    const double handleLeft = p.lblPicSizeLarge->Left();
    p.picFrameLarge->setWidth(handleLeft - p.picFrameLarge->Left());
    layout::largeTextColumn(p, true);   // the handle stays on the frame's new edge
    if (LargeCard* c = element(w.set_.LargeCards, w.set_.CurrentLargeCard))
        c->FrameWidth = frameSize(p.picFrameLarge->Width());
    w.lblPicDimLarge->setText(frameDimensions(p.picFrameLarge->Width(), p.picFrameLarge->Height()));
}

void characterHandleMoved(frmQDV& w)
{
    auto& p = w.pv();
    const double handleLeft = p.lblPicSizeCharacter->Left();
    p.picFrameCharacter->setWidth(handleLeft - p.picFrameCharacter->Left());
    layout::characterTextColumn(p, true);
    if (CharacterCard* c = element(w.set_.Characters, w.set_.CurrentCharacter))
        c->FrameWidth = frameSize(p.picFrameCharacter->Width());
    w.lblPicDimChar->setText(characterFrameDimensions(p.picFrameCharacter->Width(), p.picFrameCharacter->Height()));
}

// ---------------------------------------------------------------- handlers

// The grab is kept while dragging: the handle moves with the pointer, so the
// pointer's position on the handle is the step since the handle last moved.

void frmQDV::lblPicSize_MouseDown(int, int, double, double y) { SizeGrabY = handleGrab(y); }
void frmQDV::lblPicSizeLarge_MouseDown(int, int, double x, double) { SizeGrabX = handleGrab(x); }
void frmQDV::lblPicSizeCharacter_MouseDown(int, int, double x, double) { SizeGrabX = handleGrab(x); }

void frmQDV::lblPicSize_MouseMove(int button, int, double, double y)
{
    if (button != kLeftButtonOnly)
        return;
    auto& h = *pv().lblPicSize;
    h.setTop(clampHandle(h.Top() + handleStep(y, SizeGrabY), kCardHandleRange));
    cardHandleMoved(*this);
}

void frmQDV::lblPicSizeLarge_MouseMove(int button, int, double x, double)
{
    if (button != kLeftButtonOnly)
        return;
    auto& h = *pv().lblPicSizeLarge;
    h.setLeft(clampHandle(h.Left() + handleStep(x, SizeGrabX), kLargeHandleRange));
    largeHandleMoved(*this);
}

void frmQDV::lblPicSizeCharacter_MouseMove(int button, int, double x, double)
{
    if (button != kLeftButtonOnly)
        return;
    auto& h = *pv().lblPicSizeCharacter;
    h.setLeft(clampHandle(h.Left() + handleStep(x, SizeGrabX), kCharacterHandleRange));
    characterHandleMoved(*this);
}

} // namespace vh::editor
