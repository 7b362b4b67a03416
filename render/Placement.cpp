// Applies a record's frame settings and picture offsets to the preview
// controls. Frames lie in previews that measure in pixels and measure their
// own contents in twips, so the stored offsets go to the pictures unchanged.

#include "render/Render.h"

namespace vh::render {
namespace {

// Controls take single-precision positions, as the layout was made with.
double single(double v)
{
    // Rounds through float, so 0.1 becomes 0.100000001490116 before it reaches the control.
    return double(float(v));
}

// Both axes convert with the same twips-per-pixel value.
constexpr double kTppx = kTwipsPerPixel;
constexpr double kTppy = kTwipsPerPixel;

// Standard places of the frames and the right edge of the character's text column.
constexpr double kCardFrameLeft = 5;
constexpr double kCardFrameWidth = 139;
constexpr double kLargeFrameTop = 8;
constexpr double kLargeFrameHeight = 238;
constexpr double kCharacterFrameHeightBorder = 218;
constexpr double kCharacterFrameHeight = 220;
constexpr double kCharacterTextRight = 272;

bool validIndex(qsizetype index, qsizetype count, qsizetype size)
{
    // Valid only from 1 to count and inside the vector, so index 0 never places anything.
    return index >= 1 && index <= count && index < size;
}

} // namespace

// Applies ordinary card Index's frame visibility, border, height and picture offsets to picFrame
// and picImage.
void PlaceCardPicture(CardPreviews& p, const CardSet& set, Int16 Index)
{
    if (!validIndex(Index, set.NumCards, qsizetype(set.Cards.size())))
        return;
    const Card& c = set.Cards[size_t(Index)];
    p.picFrame->setHidden(!c.ShowPicture);
    p.picFrame->setBorder(c.FrameBorder);
    p.picFrame->setHeight(c.FrameHeight);
    // Keeps lblPicSize just below the frame's bottom edge after the height change.
    p.lblPicSize->setTop(single(p.picFrame->Top() + p.picFrame->Height()));
    p.picImage->Refresh();
    // With ResizePicture the horizontal offset moves the frame itself, PicLeft divided by kTppx,
    // and the frame takes the picture's width in pixels, so the picture sits at left 0 inside it.
    if (c.ResizePicture) {
        p.picFrame->setLeft(single(kCardFrameLeft + c.PicLeft / kTppx));
        p.picFrame->setWidth(single(p.picImage->Width() / kTppx));
        p.picImage->setTop(single(c.PicTop));
        p.picImage->setLeft(0);
    } else {
        // Without ResizePicture the frame keeps its standard place and width and the picture is
        // offset inside it by the stored values.
        p.picFrame->setLeft(kCardFrameLeft);
        p.picFrame->setWidth(kCardFrameWidth);
        p.picImage->setTop(single(c.PicTop));
        p.picImage->setLeft(single(c.PicLeft));
    }
}

// Works like PlaceCardPicture on the other axis: the frame's width comes from the record, and
// resizing moves its top and sets its height.
void PlaceLargeCardPicture(CardPreviews& p, const CardSet& set, Int16 Index)
{
    if (!validIndex(Index, set.NumLargeCards, qsizetype(set.LargeCards.size())))
        return;
    const LargeCard& c = set.LargeCards[size_t(Index)];
    p.picFrameLarge->setHidden(!c.ShowPicture);
    p.picFrameLarge->setBorder(c.FrameBorder);
    p.picFrameLarge->setWidth(c.FrameWidth);
    // Keeps lblPicSizeLarge against the frame's right edge.
    p.lblPicSizeLarge->setLeft(single(p.picFrameLarge->Left() + p.picFrameLarge->Width()));
    p.picImageLarge->Refresh();
    if (c.ResizePicture) {
        p.picFrameLarge->setTop(single(kLargeFrameTop + c.PicTop / kTppy));
        p.picFrameLarge->setHeight(single(p.picImageLarge->Height() / kTppy));
        p.picImageLarge->setTop(0);
        p.picImageLarge->setLeft(single(c.PicLeft));
    } else {
        p.picFrameLarge->setTop(kLargeFrameTop);
        p.picFrameLarge->setHeight(kLargeFrameHeight);
        p.picImageLarge->setTop(single(c.PicTop));
        p.picImageLarge->setLeft(single(c.PicLeft));
    }
}

void PlaceCharacterPicture(CardPreviews& p, const CardSet& set, Int16 Index)
{
    if (!validIndex(Index, set.NumCharacters, qsizetype(set.Characters.size())))
        return;
    const CharacterCard& c = set.Characters[size_t(Index)];
    // A bordered frame is 218 high, one without border 220.
    if (c.FrameBorder) {
        p.picFrameCharacter->setHeight(kCharacterFrameHeightBorder);
        p.picFrameCharacter->setBorder(true);
    } else {
        p.picFrameCharacter->setHeight(kCharacterFrameHeight);
        p.picFrameCharacter->setBorder(false);
    }
    p.picFrameCharacter->setWidth(c.FrameWidth);
    // Each label is placed from the one to its left, so this order is needed: size label, titles
    // one unit past it, then values after their titles.
    p.lblPicSizeCharacter->setLeft(single(p.picFrameCharacter->Left() + p.picFrameCharacter->Width()));
    const double textLeft = single(p.lblPicSizeCharacter->Left() + p.lblPicSizeCharacter->Width() + 1);
    for (Label* l : {p.lblAlignmentTitle, p.lblStartTitle, p.lblSpecialTitle, p.lblSpecial})
        l->setLeft(textLeft);
    p.lblAlignment->setLeft(single(p.lblAlignmentTitle->Left() + p.lblAlignmentTitle->Width()));
    // Widths stretch each value label to the text column's right edge at 272.
    p.lblAlignment->setWidth(single(kCharacterTextRight - p.lblAlignment->Left()));
    p.lblStart->setLeft(single(p.lblStartTitle->Left() + p.lblStartTitle->Width()));
    p.lblStart->setWidth(single(kCharacterTextRight - p.lblStart->Left()));
    p.lblSpecialTitle->setWidth(single(kCharacterTextRight - p.lblSpecialTitle->Left()));
    p.lblSpecial->setWidth(single(kCharacterTextRight - p.lblSpecial->Left()));
    p.picImageCharacter->Refresh();
    p.picImageCharacter->setTop(single(c.PicTop));
    p.picImageCharacter->setLeft(single(c.PicLeft));
}

// Uses the character records, as playing pieces belong to characters, and applies only the piece's
// stored offsets.
void PlacePlayingPiecePicture(CardPreviews& p, const CardSet& set, Int16 Index)
{
    if (!validIndex(Index, set.NumCharacters, qsizetype(set.Characters.size())))
        return;
    const CharacterCard& c = set.Characters[size_t(Index)];
    p.picPlayingPieceImage->setTop(single(c.PieceTop));
    p.picPlayingPieceImage->setLeft(single(c.PieceLeft));
}

} // namespace vh::render
