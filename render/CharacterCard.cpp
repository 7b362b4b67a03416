// The character card face on picACard and its playing piece on picACardPP,
// composed from the character preview's controls as they stand.

#include "render/FramedPicture.h"
#include "render/Render.h"
#include "render/SurfaceText.h"

#include "document/Numbers.h"

#include <QPainter>

namespace vh::render {
namespace {

using detail::printAt;
using detail::printCentred;
using detail::printWatermark;

QRect pixelRect(const Control& c, int dx = 0, int dy = 0)
{
    return QRect(toPixel(c.Left()) + dx, toPixel(c.Top()) + dy, toPixel(c.Width()), toPixel(c.Height()));
}

int wholeOffset(double v)
{
    const auto r = num::toInt16(v);
    return r ? *r : 0;
}

void drawCardFace(CardPreviews& p, const CardSet& set, Int16 Index, const CharacterCard& c)
{
    PictureBox& s = *p.picACard;
    const SetSettings& st = set.Settings;

    s.setHeight(p.picCharacter->Height());
    s.setWidth(p.picCharacter->Width());
    s.clearPicture();
    s.setPicture(p.picCharacter->Picture());

    for (PictureBox* plate : p.picCharAttrDisp) {
        plate->setPictureFromImage();
        s.paintPictureAt(plate->Picture(), toPixel(plate->Left()), toPixel(plate->Top()));
    }

    // The background as loaded, on the box's own back colour: never what the
    // preview printed over it (a missing file counts as no background).
    PictureBox& field = *p.picBackgroundChar;
    if (!c.BackgroundPath.isEmpty() && field.hasPicture()) {
        QImage composed(field.faceWidth(), field.faceHeight(), QImage::Format_RGB32);
        if (!composed.isNull()) {
            composed.fill(toQRgb(field.BackColor()));
            QPainter painter(&composed);
            painter.drawImage(0, 0, field.Picture());
            painter.end();
            s.paintPictureAt(composed, toPixel(field.Left()), toPixel(field.Top()));
        }
    }

    const int bx = wholeOffset(field.Left());
    const int by = wholeOffset(field.Top());

    const QRect frame = pixelRect(*p.picFrameCharacter, bx, by);
    if (c.ShowPicture) {
        s.paintPictureStretched(p.picWhite->Picture(), frame.left(), frame.top(), frame.width(), frame.height());
        if (!c.PicturePath.isEmpty())
            paintFramedPicture(s, p.picImageCharacter->Picture(), frame, offsetPixels(c.PicLeft),
                               offsetPixels(c.PicTop), c.FrameBorder, FitAxis::None);
        if (c.FrameBorder)
            s.drawBox(frame.left(), frame.top(), frame.left() + frame.width() - 1,
                      frame.top() + frame.height() - 1, kBlack);
    }

    if (!st.SymbolPath.isEmpty())
        s.paintPictureAt(p.picSymbolCharacter->Picture(), toPixel(p.picSymbolCharacter->Left()) + bx,
                         toPixel(p.picSymbolCharacter->Top()) + by);

    SetACardFont(p, st.FontCharacter);
    printCentred(s, p.lblCharacter->Caption(), *p.lblCharacter);
    printCentred(s, p.lblObjects->Caption(), *p.lblObjects);
    printCentred(s, p.lblFollowers->Caption(), *p.lblFollowers);

    SetACardFont(p, st.FontCharacterInfo);
    printAt(s, p.lblAlignmentTitle->Caption(), p.lblAlignmentTitle->Left() + bx, p.lblAlignmentTitle->Top() + by);
    printAt(s, c.Alignment, p.lblAlignment->Left() + bx, p.lblAlignment->Top() + by);
    SetACardFont(p, st.FontCharacterInfo);
    printAt(s, p.lblStartTitle->Caption(), p.lblStartTitle->Left() + bx, p.lblStartTitle->Top() + by);
    printAt(s, c.StartArea, p.lblStart->Left() + bx, p.lblStart->Top() + by);

    SetACardFont(p, st.FontSpecialTitle);
    printCentred(s, p.lblSpecialTitle->Caption(), *p.lblSpecialTitle, bx, by);

    SetACardFont(p, st.FontSpecial);
    const Label& special = *p.lblSpecial;
    const auto lines = wordWrap(c.SpecialAbilities, special.Width(),
                                [&s](const QString& t) { return s.TextWidth(t); });
    for (const WrappedLine& line : lines)
        printAt(s, line.text, special.Left() + bx, line.line * s.TextHeight(line.text) + special.Top() + by);

    if (st.Autonumber) {
        SetACardFont(p, st.FontAutonumber);
        // A printed number keeps the place of its sign.
        printAt(s, QStringLiteral(" ") + QString::number(Index), p.lblAutonumberCharacter->Left() + bx,
                p.lblAutonumberCharacter->Top() + by);
    }

    printWatermark(s, *p.lblWatermark[2], bx, by);
}

void drawPlayingPiece(CardPreviews& p, const CardSet& set, const CharacterCard& c)
{
    PictureBox& s = *p.picACardPP;
    s.setHeight(p.picPlayingPiece->Height());
    s.setWidth(p.picPlayingPiece->Width());
    s.clearPicture();

    if (!c.PiecePicturePath.isEmpty()) {
        const QRect frame = pixelRect(*p.picPlayingPieceFrame);
        s.paintPictureStretched(p.picWhite->Picture(), frame.left(), frame.top(), frame.width(), frame.height());
        paintFramedPicture(s, p.picPlayingPieceImage->Picture(), frame, offsetPixels(c.PieceLeft),
                           offsetPixels(c.PieceTop), false, FitAxis::None);
    }

    // The piece's cut line, where Line1 to Line4 draw it in the preview.
    s.drawBox(8, 8, 141, 246, kBlack);

    SetACardPPFont(p, set.Settings.FontPlayingPieceName);
    printCentred(s, p.lblPlayingPieceName->Caption(), *p.lblPlayingPieceName);
    printWatermark(s, *p.lblWatermark[3]);
}

} // namespace

void DrawCharacterCard(CardPreviews& p, const CardSet& set, Int16 Index)
{
    if (Index < 1 || Index > set.NumCharacters || size_t(Index) >= set.Characters.size())
        return;
    const CharacterCard& c = set.Characters[size_t(Index)];
    drawCardFace(p, set, Index, c);
    drawPlayingPiece(p, set, c);
}

} // namespace vh::render
