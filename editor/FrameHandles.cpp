// The frame-size handles: dragging a handle (or Shift with a key on the
// ordinary card's picture) resizes the picture frame, lays the labels beside
// it out again and stores the frame size in the current record.

#include "editor/FrameHandles.h"

#include "MainWindow.h"
#include "document/Numbers.h"
#include "editor/Keys.h"
#include "render/CardPreviews.h"

namespace vh::editor {

namespace {

// Horizontal and vertical twips per pixel are the same.
constexpr double kTpp = render::kTwipsPerPixel;
constexpr int kLeftButtonOnly = 1;

// Where the text beside each frame ends.
constexpr double kCardTextBottom = 241;
constexpr double kLargeTextRight = 296;
constexpr double kCharacterTextRight = 272;

QString number(double v) { return QString::number(v, 'g', 15); }

template <class T>
T* record(std::vector<T>& list, Int16 index)
{
    return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}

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
    if (Card* c = record(w.set_.Cards, w.set_.CurrentCard))
        c->FrameHeight = frameSize(p.picFrame->Height());
    w.lblPicDim->setText(frameDimensions(p.picFrame->Width(), p.picFrame->Height()));
}

void largeHandleMoved(frmQDV& w)
{
    auto& p = w.pv();
    const double handleLeft = p.lblPicSizeLarge->Left();
    p.picFrameLarge->setWidth(handleLeft - p.picFrameLarge->Left());
    const double textLeft = handleLeft + p.lblPicSizeLarge->Width();
    for (render::Label* l : {p.lblTitleLarge, p.lblInformationLarge}) {
        l->setLeft(textLeft);
        l->setWidth(kLargeTextRight - l->Left());
    }
    if (LargeCard* c = record(w.set_.LargeCards, w.set_.CurrentLargeCard))
        c->FrameWidth = frameSize(p.picFrameLarge->Width());
    w.lblPicDimLarge->setText(frameDimensions(p.picFrameLarge->Width(), p.picFrameLarge->Height()));
}

void characterHandleMoved(frmQDV& w)
{
    auto& p = w.pv();
    const double handleLeft = p.lblPicSizeCharacter->Left();
    p.picFrameCharacter->setWidth(handleLeft - p.picFrameCharacter->Left());
    // One pixel further than on the large card.
    const double textLeft = handleLeft + p.lblPicSizeCharacter->Width() + 1;
    for (render::Label* l : {p.lblAlignmentTitle, p.lblStartTitle, p.lblSpecialTitle, p.lblSpecial})
        l->setLeft(textLeft);
    p.lblAlignment->setLeft(p.lblAlignmentTitle->Left() + p.lblAlignmentTitle->Width());
    p.lblAlignment->setWidth(kCharacterTextRight - p.lblAlignment->Left());
    p.lblStart->setLeft(p.lblStartTitle->Left() + p.lblStartTitle->Width());
    p.lblStart->setWidth(kCharacterTextRight - p.lblStart->Left());
    p.lblSpecialTitle->setWidth(kCharacterTextRight - p.lblSpecialTitle->Left());
    p.lblSpecial->setWidth(kCharacterTextRight - p.lblSpecial->Left());
    if (CharacterCard* c = record(w.set_.Characters, w.set_.CurrentCharacter))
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
