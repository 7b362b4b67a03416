// The character card face on picACard and its playing piece on picACardPP,
// composed from the character preview's controls as they stand.

#include "render/FramedPicture.h"
#include "render/Render.h"
#include "render/SurfaceSteps.h"
#include "render/TextPlacement.h"

#include "document/Numbers.h"

#include <QPainter>

namespace vh::render {
namespace {

// Builds the character card in two passes: drawCardFace composes the finished face on picACard
// from the character preview's controls, and drawPlayingPiece composes the piece on picACardPP
// from the playing-piece preview. DrawCharacterCard checks the index, then draws the face before
// the piece. Both passes read sizes, places, captions and pictures as the editor left them on the
// preview controls, so those controls must be filled first. Controls that lie inside
// picBackgroundChar are printed shifted by that field's whole-number place (bx, by), because their
// own places count from the field.
constexpr auto kLeft = Placement::Left;
constexpr auto kCentred = Placement::Centred;

// Rounds a place to a whole number through num::toInt16 and uses 0 whenever that conversion gives
// no value.
int wholeOffset(double v)
{
    const auto r = num::toInt16(v);
    return r ? *r : 0;
}

void drawCardFace(CardPreviews& p, const CardSet& set, Int16 Index, const CharacterCard& c)
{
    PictureBox& s = *p.picACard;
    const SetSettings& st = set.Settings;

    // The surface takes the preview's size and its artwork picture as the base, and everything
    // below is drawn over it.
    s.setHeight(p.picCharacter->Height());
    s.setWidth(p.picCharacter->Width());
    s.clearPicture();
    s.setPicture(p.picCharacter->Picture());

    // Each plate's drawn face first becomes its picture, so paintBoxPicture paints what was drawn
    // on the plate rather than the file it was loaded from.
    for (PictureBox* plate : p.picCharAttrDisp) {
        plate->setPictureFromImage();
        steps::paintBoxPicture(s, *plate);
    }

    // The background as loaded, on the box's own back colour: never what the
    // preview printed over it (a missing file counts as no background).
    PictureBox& field = *p.picBackgroundChar;
    if (!c.BackgroundPath.isEmpty() && field.hasPicture()) {
        // The composed image has the field's face size; a zero-sized field gives a null image and
        // the background is skipped.
        QImage composed(field.faceWidth(), field.faceHeight(), QImage::Format_RGB32);
        if (!composed.isNull()) {
            composed.fill(toQRgb(field.BackColor()));
            QPainter painter(&composed);
            painter.drawImage(0, 0, field.Picture());
            painter.end();
            s.paintPictureAt(composed, toPixel(field.Left()), toPixel(field.Top()));
        }
    }

    // These offsets are added to every control whose place counts from the field, such as the
    // frame, symbol, info texts, autonumber and watermark.
    const int bx = wholeOffset(field.Left());
    const int by = wholeOffset(field.Top());

    const QRect frame = steps::frameRect(*p.picFrameCharacter).translated(bx, by);
    // The frame is whitened whenever the picture is shown, the artwork is drawn only when a path
    // is set, and the border line is drawn last so it lies over the picture.
    if (c.ShowPicture) {
        steps::whitenFrame(p, s, frame);
        if (!c.PicturePath.isEmpty())
            paintFramedPicture(s, p.picImageCharacter->Picture(), frame, offsetPixels(c.PicLeft),
                               offsetPixels(c.PicTop), c.FrameBorder, FitAxis::None);
        if (c.FrameBorder)
            steps::frameLine(s, frame);
    }

    if (!st.SymbolPath.isEmpty())
        steps::paintBoxPicture(s, *p.picSymbolCharacter, bx, by);

    // These three labels are printed with no field offset, so their places are read as they stand
    // on the preview.
    SetACardFont(p, st.FontCharacter);
    printSingle(s, p.lblCharacter->Caption(), *p.lblCharacter, kCentred);
    printSingle(s, p.lblObjects->Caption(), *p.lblObjects, kCentred);
    printSingle(s, p.lblFollowers->Caption(), *p.lblFollowers, kCentred);

    SetACardFont(p, st.FontCharacterInfo);
    printSingle(s, p.lblAlignmentTitle->Caption(), *p.lblAlignmentTitle, kLeft, bx, by);
    printSingle(s, c.Alignment, *p.lblAlignment, kLeft, bx, by);
    SetACardFont(p, st.FontCharacterInfo);
    printSingle(s, p.lblStartTitle->Caption(), *p.lblStartTitle, kLeft, bx, by);
    printSingle(s, c.StartArea, *p.lblStart, kLeft, bx, by);

    SetACardFont(p, st.FontSpecialTitle);
    printSingle(s, p.lblSpecialTitle->Caption(), *p.lblSpecialTitle, kCentred, bx, by);

    SetACardFont(p, st.FontSpecial);
    printWrapped(s, c.SpecialAbilities, *p.lblSpecial, kLeft, bx, by);

    if (st.Autonumber) {
        SetACardFont(p, st.FontAutonumber);
        printSingle(s, numberText(Index), *p.lblAutonumberCharacter, kLeft, bx, by);
    }

    applyLabelFont(s, *p.lblWatermark[2]);
    printSingle(s, p.lblWatermark[2]->Caption(), *p.lblWatermark[2], kCentred, bx, by);
}

void drawPlayingPiece(CardPreviews& p, const CardSet& set, const CharacterCard& c)
{
    PictureBox& s = *p.picACardPP;
    s.setHeight(p.picPlayingPiece->Height());
    s.setWidth(p.picPlayingPiece->Width());
    s.clearPicture();

    // Without a piece picture, the frame is neither whitened nor drawn, and the piece never gets a
    // frame border.
    if (!c.PiecePicturePath.isEmpty()) {
        const QRect frame = steps::frameRect(*p.picPlayingPieceFrame);
        steps::whitenFrame(p, s, frame);
        paintFramedPicture(s, p.picPlayingPieceImage->Picture(), frame, offsetPixels(c.PieceLeft),
                           offsetPixels(c.PieceTop), false, FitAxis::None);
    }

    // The piece's cut line, where Line1 to Line4 draw it in the preview.
    s.drawBox(8, 8, 141, 246, kBlack);

    // The name and the watermark are printed with no offset, at their places on the preview.
    SetACardPPFont(p, set.Settings.FontPlayingPieceName);
    printSingle(s, p.lblPlayingPieceName->Caption(), *p.lblPlayingPieceName, kCentred);
    applyLabelFont(s, *p.lblWatermark[3]);
    printSingle(s, p.lblWatermark[3]->Caption(), *p.lblWatermark[3], kCentred);
}

} // namespace

void DrawCharacterCard(CardPreviews& p, const CardSet& set, Int16 Index)
{
    // The index is 1-based: anything outside 1..NumCharacters, or not below Characters.size(),
    // returns with neither surface touched.
    if (Index < 1 || Index > set.NumCharacters || size_t(Index) >= set.Characters.size())
        return;
    const CharacterCard& c = set.Characters[size_t(Index)];
    drawCardFace(p, set, Index, c);
    drawPlayingPiece(p, set, c);
}

} // namespace vh::render
