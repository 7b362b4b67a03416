// The face of an ordinary card, drawn from its record and the layout of
// picCard onto picACard.

#include "render/FramedPicture.h"
#include "render/Render.h"
#include "render/SurfaceSteps.h"
#include "render/TextPlacement.h"

namespace vh::render {

// Draws ordinary card Index onto picACard, which starts from picCard's layout with the card's
// background picture and colour. An Index outside 1..NumCards, or not below Cards.size(), draws
// nothing, so slot 0 is never drawn. The picture frame, symbol and artist boxes are painted before
// any text, so text lies over them. Each SetACardFont sets the font for the text printed next, so
// it must come before that field's print. The final setPictureFromImage makes the drawn face the
// box's picture.
void DrawCard(CardPreviews& p, const CardSet& set, Int16 Index)
{
    if (Index < 1 || Index > set.NumCards || size_t(Index) >= set.Cards.size())
        return;
    const Card& c = set.Cards[size_t(Index)];
    const SetSettings& s = set.Settings;
    PictureBox& surface = *p.picACard;

    steps::startFace(surface, *p.picCard, c.BackgroundPath, c.BackColor);

    const QRect frame = steps::frameRect(*p.picFrame);
    if (c.ShowPicture) {
        steps::whitenFrame(p, surface, frame);
        // The picture is painted only when the card names a file and picImage holds a loaded
        // picture; ResizePicture fits it to the frame's width.
        if (!c.PicturePath.isEmpty() && p.picImage->hasPicture())
            paintFramedPicture(surface, p.picImage->Picture(), frame, offsetPixels(c.PicLeft),
                               offsetPixels(c.PicTop), c.FrameBorder,
                               c.ResizePicture ? FitAxis::Width : FitAxis::None);
        // Drawn after the picture so the border line stays on top of it.
        if (c.FrameBorder)
            steps::frameLine(surface, frame);
    }

    if (!s.SymbolPath.isEmpty())
        steps::paintBoxPicture(surface, *p.picSymbol);
    if (!c.Artist.isEmpty())
        steps::paintBoxPicture(surface, *p.picArtistDest);

    SetACardFont(p, s.FontTitle);
    printSingle(surface, c.Title, *p.lblTitle, Placement::Centred);

    SetACardFont(p, s.FontType);
    // One line joins left type and subtype, centred in lblType[0]; otherwise four labels, left
    // pair left-aligned and right pair right-aligned.
    if (c.OneLine) {
        printSingle(surface, c.TypeLeft + c.SubTypeLeft, *p.lblType[0], Placement::Centred);
    } else {
        printSingle(surface, c.TypeLeft, *p.lblType[0], Placement::Left);
        printSingle(surface, c.SubTypeLeft, *p.lblType[2], Placement::Left);
        printSingle(surface, c.TypeRight, *p.lblType[1], Placement::Right);
        printSingle(surface, c.SubTypeRight, *p.lblType[3], Placement::Right);
    }

    SetACardFont(p, s.FontNumber);
    printSingle(surface, c.Number, *p.lblNumber, Placement::Centred);

    SetACardFont(p, s.FontBoldText);
    printSingle(surface, c.BoldText, *p.lblBold, Placement::Centred);

    SetACardFont(p, s.FontInformation);
    printWrapped(surface, c.Information, *p.lblInformation, Placement::Left);

    if (s.Autonumber) {
        SetACardFont(p, s.FontAutonumber);
        // The number printed is the card's own Index, so card 7 shows "7".
        printSingle(surface, QString::number(Index), *p.lblAutonumber, Placement::Right);
    }

    // The watermark uses its label's own font, not a set font.
    applyLabelFont(surface, *p.lblWatermark[0]);
    printSingle(surface, p.lblWatermark[0]->Caption(), *p.lblWatermark[0], Placement::Centred);

    surface.setPictureFromImage();
}

} // namespace vh::render
