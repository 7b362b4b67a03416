// Picture placement by mouse and keys on the four picture boxes of the card
// previews: a left-button drag or a key changes the current record's picture
// offsets and places the picture again. Only the picture box moves; the card
// face is drawn again when the card is next shown.

#include "editor/PictureDrag.h"

#include "MainWindow.h"
#include "document/Numbers.h"
#include "editor/EditorSupport.h"
#include "editor/FrameHandles.h"
#include "editor/Keys.h"
#include "render/CardPreviews.h"
#include "render/Render.h"

#include <cmath>
#include <limits>

namespace vh::editor {

namespace {

// Twips per pixel for each axis, both taken from render::kTwipsPerPixel; one arrow key step moves
// the picture by this many twips.
constexpr double kTppx = render::kTwipsPerPixel;
constexpr double kTppy = render::kTwipsPerPixel;

using PlaceFn = void (*)(render::CardPreviews&, const CardSet&, Int16);

// One picture slot: the current record's offsets, the frame and picture box
// the keys measure, and the routine that places the picture.
struct Slot {
    // Points into the current record inside set_. slotOf builds a new Slot for every event, so
    // these pointers never outlive one handler.
    double* left = nullptr;   // null when the current index lies outside the list
    double* top = nullptr;
    render::PictureBox* frame = nullptr;
    render::PictureBox* image = nullptr;
    PlaceFn place = nullptr;
    // The record index passed to the placing routine.
    Int16 index = 0;
};

enum class Kind { Card, LargeCard, Character, PlayingPiece };

// Picks the frame, the picture box and the placing routine for one kind of picture, and points at
// the current record's offsets. PlayingPiece uses the same character record as Character, but its
// Piece offsets.
Slot slotOf(frmQDV& w, Kind kind)
{
    auto& p = w.pv();
    CardSet& set = w.set_;
    Slot s;
    switch (kind) {
    case Kind::Card:
        // The aggregate leaves left and top null; they are filled only when element finds the
        // record.
        s = {nullptr, nullptr, p.picFrame, p.picImage, &render::PlaceCardPicture, set.CurrentCard};
        if (Card* c = element(set.Cards, s.index))
            s.left = &c->PicLeft, s.top = &c->PicTop;
        break;
    case Kind::LargeCard:
        s = {nullptr, nullptr, p.picFrameLarge, p.picImageLarge, &render::PlaceLargeCardPicture,
             set.CurrentLargeCard};
        if (LargeCard* c = element(set.LargeCards, s.index))
            s.left = &c->PicLeft, s.top = &c->PicTop;
        break;
    case Kind::Character:
        s = {nullptr, nullptr, p.picFrameCharacter, p.picImageCharacter, &render::PlaceCharacterPicture,
             set.CurrentCharacter};
        if (CharacterCard* c = element(set.Characters, s.index))
            s.left = &c->PicLeft, s.top = &c->PicTop;
        break;
    case Kind::PlayingPiece:
        s = {nullptr, nullptr, p.picPlayingPieceFrame, p.picPlayingPieceImage, &render::PlacePlayingPiecePicture,
             set.CurrentCharacter};
        if (CharacterCard* c = element(set.Characters, s.index))
            s.left = &c->PieceLeft, s.top = &c->PieceTop;
        break;
    }
    return s;
}

// The slot's picture moved to `o` and placed again.
void moveTo(frmQDV& w, const Slot& s, PictureOffsets o)
{
    *s.left = o.left;
    *s.top = o.top;
    // Places the picture only after both offsets are written, so the routine reads the new values.
    s.place(w.pv(), w.set_, s.index);
}

// Stores the mouse-down point as whole twips; each later drag step is measured from it.
void grabPicture(frmQDV& w, double x, double y)
{
    w.DragX = grabPoint(x);
    w.DragY = grabPoint(y);
}

void dragPicture(frmQDV& w, Kind kind, int button, double x, double y)
{
    // Only a pure left-button drag moves the picture; for example, left and right held together do
    // nothing.
    if (button != kLeftButtonOnly)
        return;
    const Slot s = slotOf(w, kind);
    // No current record: there are no offsets to change.
    if (!s.left)
        return;
    // DragX/DragY are not updated here. For example, offsets 100,50, grab 200,300 and pointer at
    // 230,290 give offsets 130,40.
    moveTo(w, s, offsetsAfterDrag({*s.left, *s.top}, w.DragX, w.DragY, x, y));
}

// A key without modifier; true when it was one (the slot was placed again).
bool placeByKey(frmQDV& w, Kind kind, int keyCode, int shift)
{
    // Any modifier returns false, so the caller may handle shifted keys itself.
    if (shift != 0)
        return false;
    const Slot s = slotOf(w, kind);
    // With no record, the key still counts as handled, though nothing moves.
    if (!s.left)
        return true;
    const PictureOffsets o = offsetsAfterKey(keyCode, {*s.left, *s.top}, s.frame->Width(), s.frame->Height(),
                                             s.image->Width(), s.image->Height());
    // Every unmodified key, even one that offsetsAfterKey leaves unchanged, writes the offsets
    // back and places the picture again.
    moveTo(w, s, o);
    return true;
}

} // namespace

// ---------------------------------------------------------------- arithmetic

qint32 grabPoint(double twips)
{
    // NaN gives 0 rather than an undefined conversion.
    if (std::isnan(twips))
        return 0;
    const double r = num::roundHalfEven(twips);
    constexpr double lo = std::numeric_limits<qint32>::min();
    constexpr double hi = std::numeric_limits<qint32>::max();
    // Values outside qint32 are clamped; for example, 3e9 becomes 2147483647.
    return qint32(r < lo ? lo : r > hi ? hi : r);
}

PictureOffsets offsetsAfterDrag(PictureOffsets o, qint32 dragX, qint32 dragY, double x, double y)
{
    // Adds the pointer's distance from the grab point to each offset; the result is not rounded or
    // clamped.
    return {o.left + (x - double(dragX)), o.top + (y - double(dragY))};
}

PictureOffsets offsetsAfterKey(int keyCode, PictureOffsets o, double frameWidthPx, double frameHeightPx,
                               double pictureWidthTwips, double pictureHeightTwips)
{
    switch (keyCode) {
    case kVkPageUp: o.top = 0; break;
    // The frame size is in pixels and the picture size in twips, so the frame is converted first.
    // For example, a frame 100 px high and a 1500-twip picture give a top of 97 * kTppy - 1500.
    case kVkPageDown: o.top = (frameHeightPx - 3) * kTppy - pictureHeightTwips; break;
    // Same as PageDown, along the width, with one pixel less instead of three.
    case kVkEnd: o.left = (frameWidthPx - 1) * kTppx - pictureWidthTwips; break;
    case kVkHome: o.left = 0; break;
    case kVkLeft: o.left -= kTppx; break;
    case kVkUp: o.top -= kTppy; break;
    case kVkRight: o.left += kTppx; break;
    case kVkDown: o.top += kTppy; break;
    // Any other key returns the offsets unchanged.
    default: break;
    }
    return o;
}

// ---------------------------------------------------------------- handlers

void frmQDV::picImage_MouseDown(int, int, double x, double y) { grabPicture(*this, x, y); }
// The button and shift are ignored: any mouse button sets the grab point.
void frmQDV::picImageLarge_MouseDown(int, int, double x, double y) { grabPicture(*this, x, y); }
void frmQDV::picImageCharacter_MouseDown(int, int, double x, double y) { grabPicture(*this, x, y); }
void frmQDV::picPlayingPieceImage_MouseDown(int, int, double x, double y) { grabPicture(*this, x, y); }

// The button value here is the mask of held buttons, which dragPicture compares with
// kLeftButtonOnly.
void frmQDV::picImage_MouseMove(int button, int, double x, double y) { dragPicture(*this, Kind::Card, button, x, y); }
void frmQDV::picImageLarge_MouseMove(int button, int, double x, double y)
{
    dragPicture(*this, Kind::LargeCard, button, x, y);
}
void frmQDV::picImageCharacter_MouseMove(int button, int, double x, double y)
{
    dragPicture(*this, Kind::Character, button, x, y);
}
void frmQDV::picPlayingPieceImage_MouseMove(int button, int, double x, double y)
{
    dragPicture(*this, Kind::PlayingPiece, button, x, y);
}

void frmQDV::picImage_KeyDown(int keyCode, int shift)
{
    // True for any key pressed without a modifier, whether or not it moved anything.
    if (placeByKey(*this, Kind::Card, keyCode, shift))
        return;
    // Other modifier combinations are ignored.
    if (shift != 1)
        return;
    // Shift alone resizes the frame instead.
    auto& p = pv();
    // Only the normal card box resizes its frame by key; the other boxes do nothing with shifted
    // keys.
    p.lblPicSize->setTop(cardHandleAfterKey(keyCode, p.lblPicSize->Top()));
    cardHandleMoved(*this);
}

// Shifted keys do nothing here.
void frmQDV::picImageLarge_KeyDown(int keyCode, int shift) { placeByKey(*this, Kind::LargeCard, keyCode, shift); }

void frmQDV::picImageCharacter_KeyDown(int keyCode, int shift)
{
    placeByKey(*this, Kind::Character, keyCode, shift);
    // The label is refreshed after every key, including shifted keys and ones that moved nothing.
    lblPicDimChar->setText(
        characterFrameDimensions(pv().picFrameCharacter->Width(), pv().picFrameCharacter->Height()));
}

void frmQDV::picPlayingPieceImage_KeyDown(int keyCode, int shift)
{
    // Shifted keys do nothing here.
    placeByKey(*this, Kind::PlayingPiece, keyCode, shift);
}

// Turns the Qt signals of the four picture boxes and three size handles into the int-coded
// handlers above: the button, a shift mask and a virtual key code.
void frmQDV::connectPlacementHandlers()
{
    auto& p = pv();
    using MouseFn = void (frmQDV::*)(int, int, double, double);
    using KeyFn = void (frmQDV::*)(int, int);
    auto box = [this](render::PictureBox* b, MouseFn down, MouseFn move, KeyFn key) {
        // Mouse down passes the single pressed button; mouse move below passes the mask of held
        // buttons instead.
        connect(b, &render::Control::MouseDown, this,
                [this, down](Qt::MouseButton button, Qt::KeyboardModifiers m, double x, double y) {
                    (this->*down)(int(button), shiftMask(m), x, y);
                });
        connect(b, &render::Control::MouseMove, this,
                [this, move](Qt::MouseButtons buttons, Qt::KeyboardModifiers m, double x, double y) {
                    (this->*move)(buttonMask(buttons), shiftMask(m), x, y);
                });
        // virtualKey turns the Qt key into the codes that offsetsAfterKey switches on.
        connect(b, &render::PictureBox::KeyDown, this, [this, key](int qtKey, Qt::KeyboardModifiers m) {
            (this->*key)(virtualKey(qtKey), shiftMask(m));
        });
    };
    box(p.picImage, &frmQDV::picImage_MouseDown, &frmQDV::picImage_MouseMove, &frmQDV::picImage_KeyDown);
    box(p.picImageLarge, &frmQDV::picImageLarge_MouseDown, &frmQDV::picImageLarge_MouseMove,
        &frmQDV::picImageLarge_KeyDown);
    box(p.picImageCharacter, &frmQDV::picImageCharacter_MouseDown, &frmQDV::picImageCharacter_MouseMove,
        &frmQDV::picImageCharacter_KeyDown);
    box(p.picPlayingPieceImage, &frmQDV::picPlayingPieceImage_MouseDown, &frmQDV::picPlayingPieceImage_MouseMove,
        &frmQDV::picPlayingPieceImage_KeyDown);

    // The handles lie on previews measured in pixels; their handlers take twips.
    auto handle = [this](render::Label* l, MouseFn down, MouseFn move) {
        connect(l, &render::Control::MouseDown, this,
                [this, l, down](Qt::MouseButton button, Qt::KeyboardModifiers m, double x, double y) {
                    // For example, with containerScale 2, a point 10 px in becomes 10 *
                    // kTwipsPerPixel / 2 twips.
                    const double tw = render::kTwipsPerPixel / l->containerScale();
                    (this->*down)(int(button), shiftMask(m), x * tw, y * tw);
                });
        connect(l, &render::Control::MouseMove, this,
                [this, l, move](Qt::MouseButtons buttons, Qt::KeyboardModifiers m, double x, double y) {
                    const double tw = render::kTwipsPerPixel / l->containerScale();
                    (this->*move)(buttonMask(buttons), shiftMask(m), x * tw, y * tw);
                });
    };
    handle(p.lblPicSize, &frmQDV::lblPicSize_MouseDown, &frmQDV::lblPicSize_MouseMove);
    handle(p.lblPicSizeLarge, &frmQDV::lblPicSizeLarge_MouseDown, &frmQDV::lblPicSizeLarge_MouseMove);
    handle(p.lblPicSizeCharacter, &frmQDV::lblPicSizeCharacter_MouseDown, &frmQDV::lblPicSizeCharacter_MouseMove);
}

} // namespace vh::editor
