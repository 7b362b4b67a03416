// The face of a large card, drawn from its record and the layout of
// picCardLarge onto picACard.

#include "render/FramedPicture.h"
#include "render/Render.h"
#include "render/SurfaceSteps.h"
#include "render/TextPlacement.h"

namespace vh::render {

// Index is 1-based and is checked against both NumLargeCards and the vector size; out of range,
// nothing is drawn. Each later step paints over the earlier ones, so the watermark ends on top.
void DrawLargeCard(CardPreviews& p, const CardSet& set, Int16 Index)
{
    if (Index < 1 || Index > set.NumLargeCards || size_t(Index) >= set.LargeCards.size())
        return;
    const LargeCard& c = set.LargeCards[size_t(Index)];
    const SetSettings& s = set.Settings;
    PictureBox& surface = *p.picACard;

    steps::startFace(surface, *p.picCardLarge, c.BackgroundPath, c.BackColor);

    const QRect frame = steps::frameRect(*p.picFrameLarge);
    // The picture comes from picImageLarge, loaded beforehand. The path only decides whether it is
    // used.
    if (c.ShowPicture) {
        steps::whitenFrame(p, surface, frame);
        if (!c.PicturePath.isEmpty() && p.picImageLarge->hasPicture())
            paintFramedPicture(surface, p.picImageLarge->Picture(), frame, offsetPixels(c.PicLeft),
                               offsetPixels(c.PicTop), c.FrameBorder,
                               c.ResizePicture ? FitAxis::Height : FitAxis::None);
        // The border is drawn after the picture so the picture never covers the line.
        if (c.FrameBorder)
            steps::frameLine(surface, frame);
    }

    if (!s.SymbolPath.isEmpty())
        steps::paintBoxPicture(surface, *p.picSymbolLarge);

    // Both blocks start at their labels, however many lines the title took.
    SetACardFont(p, s.FontTitleLarge);
    // printWrapped uses the surface font, which is why SetACardFont precedes each block.
    printWrapped(surface, c.Title, *p.lblTitleLarge, Placement::CentredUnrounded);

    SetACardFont(p, s.FontInformationLarge);
    printWrapped(surface, c.Information, *p.lblInformationLarge, Placement::Left);

    // The number is the card's index, placed at the large autonumber label.
    if (s.Autonumber) {
        SetACardFont(p, s.FontAutonumber);
        printSingle(surface, numberText(Index), *p.lblAutonumberLarge, Placement::Left);
    }

    // The watermark uses its own label's font rather than a set font, and it is printed last.
    applyLabelFont(surface, *p.lblWatermark[1]);
    printSingle(surface, p.lblWatermark[1]->Caption(), *p.lblWatermark[1], Placement::Centred);
}

} // namespace vh::render
