// Picture frames in the previews, and the framed picture on a surface.

#include "FaceFixtures.h"
#include "render/FramedPicture.h"

namespace vh::test {
namespace {

using render::FitAxis;
using render::PictureBox;

// The set holds one card, one large card and one character, each made at index 1; the lists have
// two slots so index 1 is the only record the Init calls fill, and the index test below treats 0
// like any other index outside the list.
struct Placement : ::testing::Test {
    CardSet set;
    render::CardPreviews p;

    Placement()
    {
        InitSetSettings(set.Settings);
        // All three counts are 1, so index 7 and -1 in the index test fall outside them.
        set.NumCards = set.NumLargeCards = set.NumCharacters = 1;
        set.Cards.resize(2);
        set.LargeCards.resize(2);
        set.Characters.resize(2);
        InitCard(set, 1);
        InitLargeCard(set, 1);
        InitCharacter(set, 1);
    }
    Card& card() { return set.Cards[1]; }
    LargeCard& large() { return set.LargeCards[1]; }
    CharacterCard& character() { return set.Characters[1]; }
};

// Fit mode traced: PicLeft 300 twips is 20 px, added to the standard left of 5, gives 25; the
// frame takes the picture's 100 px width; the size label sits at the frame top 40 plus its height
// 90.
TEST_F(Placement, OrdinaryFitModeMovesTheFrameAndTakesThePictureWidth)
{
    p.picImage->setPicture(solidPicture(100, 60, qRgb(1, 2, 3)));
    card().ShowPicture = true;
    card().ResizePicture = true;
    card().FrameHeight = 90;
    card().PicLeft = 300;
    card().PicTop = -150;
    render::PlaceCardPicture(p, set, 1);
    EXPECT_TRUE(p.picFrame->Visible());
    EXPECT_DOUBLE_EQ(p.picFrame->Left(), 25);
    EXPECT_DOUBLE_EQ(p.picFrame->Width(), 100);
    EXPECT_DOUBLE_EQ(p.picFrame->Height(), 90);
    EXPECT_DOUBLE_EQ(p.lblPicSize->Top(), 40 + 90);
    // The horizontal offset went into the frame, so the picture sits at 0 inside it, while the
    // vertical one stays on the picture (-150 twips, -10 px).
    EXPECT_DOUBLE_EQ(p.picImage->Left(), 0);
    EXPECT_DOUBLE_EQ(p.picImage->Top(), -150);  // twips inside the frame
    EXPECT_DOUBLE_EQ(p.picImage->topPx(), -10);

    // No clamping: far left moves the frame off the card.
    card().PicLeft = -1500;
    render::PlaceCardPicture(p, set, 1);
    EXPECT_DOUBLE_EQ(p.picFrame->Left(), -95);
}

// Without fit mode the frame keeps its standard left 5 and width 139, whatever the picture's 300
// px width, and both offsets stay on the picture.
TEST_F(Placement, OrdinaryWithoutFitModeKeepsTheStandardFrame)
{
    p.picImage->setPicture(solidPicture(300, 60, qRgb(1, 2, 3)));
    card().ShowPicture = false;
    card().FrameBorder = true;
    card().FrameHeight = 105;
    card().PicLeft = 45;
    card().PicTop = 30;
    render::PlaceCardPicture(p, set, 1);
    // Hidden because ShowPicture is off, yet the border is still applied.
    EXPECT_FALSE(p.picFrame->Visible());
    EXPECT_TRUE(p.picFrame->Border());
    EXPECT_DOUBLE_EQ(p.picFrame->Left(), 5);
    EXPECT_DOUBLE_EQ(p.picFrame->Width(), 139);
    EXPECT_DOUBLE_EQ(p.picImage->Left(), 45);
    EXPECT_DOUBLE_EQ(p.picImage->Top(), 30);

    // Shown again, it is where the rules put it.
    card().ShowPicture = true;
    render::PlaceCardPicture(p, set, 1);
    EXPECT_TRUE(p.picFrame->Visible());
    EXPECT_DOUBLE_EQ(p.picFrame->Left(), 5);
}

// Fit mode for the large card works on the other axis: PicTop 150 twips is 10 px, added to the
// standard top 8, gives 18, and the frame takes the picture's 200 px height.
TEST_F(Placement, LargeFitModeMovesTheFrameDownAndTakesThePictureHeight)
{
    p.picImageLarge->setPicture(solidPicture(50, 200, qRgb(1, 2, 3)));
    large().ShowPicture = true;
    large().ResizePicture = true;
    large().FrameWidth = 110;
    large().PicTop = 150;
    large().PicLeft = -75;
    render::PlaceLargeCardPicture(p, set, 1);
    EXPECT_DOUBLE_EQ(p.picFrameLarge->Top(), 18);
    EXPECT_DOUBLE_EQ(p.picFrameLarge->Height(), 200);
    EXPECT_DOUBLE_EQ(p.picFrameLarge->Width(), 110);
    // The size label follows the frame's right edge: left 8 plus width 110.
    EXPECT_DOUBLE_EQ(p.lblPicSizeLarge->Left(), 8 + 110);
    EXPECT_DOUBLE_EQ(p.picImageLarge->Top(), 0);
    EXPECT_DOUBLE_EQ(p.picImageLarge->Left(), -75);

    // Back to the standard frame: top 8 and height 238, and the vertical offset returns to the
    // picture.
    large().ResizePicture = false;
    render::PlaceLargeCardPicture(p, set, 1);
    EXPECT_DOUBLE_EQ(p.picFrameLarge->Top(), 8);
    EXPECT_DOUBLE_EQ(p.picFrameLarge->Height(), 238);
    EXPECT_DOUBLE_EQ(p.picImageLarge->Top(), 150);
}

// Both border settings are run, because only the frame height (218 with a border, 220 without)
// depends on it.
TEST_F(Placement, CharacterFrameLaysOutTheTextColumn)
{
    for (const bool border : {true, false}) {
        character().FrameBorder = border;
        character().FrameWidth = 121;
        character().PicTop = -45;
        character().PicLeft = 90;
        render::PlaceCharacterPicture(p, set, 1);
        SCOPED_TRACE(border);
        EXPECT_EQ(p.picFrameCharacter->Border(), border);
        EXPECT_DOUBLE_EQ(p.picFrameCharacter->Height(), border ? 218 : 220);
        // FrameWidth 121 puts the size label at 122 and the text column at 128; each label in the
        // column ends at 272 (193 + 79, 169 + 103, 128 + 144).
        EXPECT_DOUBLE_EQ(p.lblPicSizeCharacter->Left(), 122);
        for (render::Label* l : {p.lblAlignmentTitle, p.lblStartTitle, p.lblSpecialTitle, p.lblSpecial})
            EXPECT_DOUBLE_EQ(l->Left(), 128);
        EXPECT_DOUBLE_EQ(p.lblAlignment->Left(), 193);
        EXPECT_DOUBLE_EQ(p.lblAlignment->Width(), 79);
        EXPECT_DOUBLE_EQ(p.lblStart->Left(), 169);
        EXPECT_DOUBLE_EQ(p.lblStart->Width(), 103);
        EXPECT_DOUBLE_EQ(p.lblSpecialTitle->Width(), 144);
        EXPECT_DOUBLE_EQ(p.lblSpecial->Width(), 144);
        EXPECT_DOUBLE_EQ(p.picImageCharacter->Top(), -45);
        EXPECT_DOUBLE_EQ(p.picImageCharacter->Left(), 90);
    }
    // A wider frame pushes the column right; visibility is not touched.
    p.picFrameCharacter->hide();
    // 30 px wider than before, so each left edge moves 30 right and each width shrinks by 30,
    // keeping the right edge at 272 (158 + 114).
    character().FrameWidth = 151;
    render::PlaceCharacterPicture(p, set, 1);
    EXPECT_FALSE(p.picFrameCharacter->Visible());
    EXPECT_DOUBLE_EQ(p.lblSpecial->Left(), 158);
    EXPECT_DOUBLE_EQ(p.lblSpecial->Width(), 114);
    EXPECT_DOUBLE_EQ(p.lblAlignment->Left(), 223);
}

// Text runs past its label on the written card (lines below it, a break
// character beyond its right edge); the preview shows that text as well.
TEST_F(Placement, ThePreviewShowsTextThatRunsPastItsLabel)
{
    // Counts pixels whose red, green and blue are all below 0x60, treated here as text ink.
    const auto darkIn = [](const QImage& img, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qRed(img.pixel(x, y)) < 0x60 && qGreen(img.pixel(x, y)) < 0x60 && qBlue(img.pixel(x, y)) < 0x60)
                    ++n;
        return n;
    };
    render::Label* info = p.lblInformation;
    // The area from just under the label down to two pixels above the card's bottom edge.
    const QRect below(info->geometry().left(), info->geometry().bottom() + 1, info->width(),
                      p.picCard->height() - 2 - info->geometry().bottom() - 1);
    info->setCaption(QStringLiteral("short"));
    EXPECT_EQ(darkIn(p.picCard->grab().toImage(), below), 0);
    QString lines;
    // Twelve CRLF-ended lines, more than the label's height holds, so the rest must show below it.
    for (int i = 0; i < 12; ++i)
        lines += QStringLiteral("line %1\r\n").arg(i);
    info->setCaption(lines);
    EXPECT_GT(darkIn(p.picCard->grab().toImage(), below), 0);

    // A full stop that makes the line too wide stays on it, past the edge.
    render::Label* text = p.lblInformationLarge;
    const QFontMetrics fm = render::cardMetrics(render::cardFont(text->TextFont()));
    // One pixel wider than "castle", so the full stop after it does not fit but must stay on that
    // line.
    text->setWidth(fm.horizontalAdvance(QStringLiteral("castle")) + 1);
    text->setCaption(QStringLiteral("castle. Hall"));
    // An 8 px wide strip, one text line high, just right of the label.
    const QRect right(text->geometry().right() + 1, text->geometry().top(), 8, fm.height());
    EXPECT_GT(darkIn(p.picCardLarge->grab().toImage(), right), 0);
    text->setCaption(QStringLiteral("castle"));
    EXPECT_EQ(darkIn(p.picCardLarge->grab().toImage(), right), 0);
}

// The four lines of the playing piece close the outline the written piece
// has, from (8, 8) to (141, 246), and draw nothing beyond it.
TEST_F(Placement, ThePieceOutlineOnScreenIsTheWrittenOne)
{
    p.picPlayingPiece->show();
    const QImage shown = p.picPlayingPiece->grab().toImage();
    // Each outline point is looked up one pixel further right and down in the grabbed image.
    const auto black = [&shown](int x, int y) { return (shown.pixel(x + 1, y + 1) & 0xFFFFFF) == 0; };
    for (int x = 8; x <= 141; ++x) {
        EXPECT_TRUE(black(x, 8)) << x;
        EXPECT_TRUE(black(x, 246)) << x;
    }
    for (int y = 8; y <= 246; ++y) {
        EXPECT_TRUE(black(8, y)) << y;
        EXPECT_TRUE(black(141, y)) << y;
    }
    // One pixel past the bottom corners and past the right edge: the outline ends exactly there.
    EXPECT_FALSE(black(141, 247));
    EXPECT_FALSE(black(8, 247));
    EXPECT_FALSE(black(142, 8));
}

// On screen a picture inside a framed box stops at the frame's line, as on
// the written card: the line stays black on every side.
TEST_F(Placement, ThePreviewShowsTheFrameLineOverAnyPicture)
{
    // The same check runs for the three preview frames.
    struct Case { const char* name; PictureBox* frame; PictureBox* image; };
    const Case cases[] = {
        {"card", p.picFrame, p.picImage},
        {"large card", p.picFrameLarge, p.picImageLarge},
        {"character", p.picFrameCharacter, p.picImageCharacter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.frame->setBorder(true);
        c.image->setAutoSize(true);
        // 40 px larger than the frame, moved up and left by 20 px, so 20 px of picture hangs over
        // each side.
        c.image->setPicture(solidPicture(c.frame->width() + 40, c.frame->height() + 40, qRgb(0, 200, 0)));
        c.image->Move(-20 * 15.0, -20 * 15.0);   // twips: the picture overhangs every side
        const QImage shown = c.frame->grab().toImage();
        const int w = shown.width(), h = shown.height();
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(shown.pixel(x, 0) & 0xFFFFFF, 0u) << "top " << x;
            ASSERT_EQ(shown.pixel(x, h - 1) & 0xFFFFFF, 0u) << "bottom " << x;
        }
        for (int y = 0; y < h; ++y) {
            ASSERT_EQ(shown.pixel(0, y) & 0xFFFFFF, 0u) << "left " << y;
            ASSERT_EQ(shown.pixel(w - 1, y) & 0xFFFFFF, 0u) << "right " << y;
        }
        // The first pixel inside the line on each corner is the picture, so only the one-pixel
        // line is covered.
        EXPECT_EQ(shown.pixel(1, 1) & 0xFFFFFF, 0x00C800u);
        EXPECT_EQ(shown.pixel(w - 2, h - 2) & 0xFFFFFF, 0x00C800u);

        // Without the line the picture reaches the edge, and a picture
        // wholly inside needs no cut at all.
        c.frame->setBorder(false);
        EXPECT_EQ(c.frame->grab().toImage().pixel(0, 0) & 0xFFFFFF, 0x00C800u);
        c.frame->setBorder(true);
        // A 4 x 4 picture at 30 twips (2 px) covers pixels 2 to 5, so (3, 3) is picture and (0, 0)
        // stays line.
        c.image->setPicture(solidPicture(4, 4, qRgb(0, 200, 0)));
        c.image->Move(30.0, 30.0);
        const QImage small = c.frame->grab().toImage();
        EXPECT_EQ(small.pixel(3, 3) & 0xFFFFFF, 0x00C800u);
        EXPECT_EQ(small.pixel(0, 0) & 0xFFFFFF, 0u);
    }
}

// The piece's offsets go to its image; the frame stays at left 9 and width 132.
TEST_F(Placement, PlayingPieceMovesOnlyItsPicture)
{
    character().PieceTop = -300;
    character().PieceLeft = 45;
    render::PlacePlayingPiecePicture(p, set, 1);
    EXPECT_DOUBLE_EQ(p.picPlayingPieceImage->Top(), -300);
    EXPECT_DOUBLE_EQ(p.picPlayingPieceImage->Left(), 45);
    EXPECT_DOUBLE_EQ(p.picPlayingPieceFrame->Left(), 9);
    EXPECT_DOUBLE_EQ(p.picPlayingPieceFrame->Width(), 132);
}

// 105 and 220 are the heights the fixture starts with, so none of the three calls touched the
// frames.
TEST_F(Placement, AnIndexOutsideTheListChangesNothing)
{
    render::PlaceCardPicture(p, set, 0);
    render::PlaceCardPicture(p, set, 7);
    render::PlaceCharacterPicture(p, set, -1);
    EXPECT_DOUBLE_EQ(p.picFrame->Height(), 105);
    EXPECT_DOUBLE_EQ(p.picFrameCharacter->Height(), 220);
}

// ---- The framed picture on a surface: a 100 x 80 grey surface, frame at
// (10, 10) 50 x 40; the picture tells each pixel's origin.

constexpr QRgb kGrey = 0x808080;

// A 100 x 80 surface filled with kGrey and a 70 x 60 picture, larger than the 50 x 40 frame, so
// that every case has something to crop.
struct Framed : ::testing::Test {
    PictureBox* surface = nullptr;
    QWidget host;
    QImage picture = coordinatePicture(70, 60);
    const QRect frame{10, 10, 50, 40};

    Framed()
    {
        surface = new PictureBox(&host, 0, 0, 100, 80, false, 0x00808080);
    }
    // The top byte is masked off so that colours compare as plain RGB.
    QRgb at(int x, int y) const { return surface->Image().pixel(x, y) & 0xFFFFFF; }
    QRgb pic(int x, int y) const { return picture.pixel(x, y) & 0xFFFFFF; }
};

struct FramedCase {
    const char* name;
    int x, y;
    bool border;
    FitAxis fit;
    // Each entry is an x, a y and the colour expected there.
    std::vector<std::tuple<int, int, QRgb>> expect;  // surface point and colour
};

TEST_F(Framed, OffsetsCropsFitAndClipping)
{
    const QRgb kPic00 = coordinatePicture(1, 1).pixel(0, 0) & 0xFFFFFF;
    // Traces: offset -5 with a border puts picture pixel (53, 43) at 10 + 1 - 5 + 53 = 59 and 10 +
    // 1 - 5 + 43 = 49; in the fit cases the picture is drawn 48 px wide or 38 px high, the frame's
    // 50 or 40 less 2, from the frame's edge (or one pixel in with a border).
    const std::vector<FramedCase> cases = {
        {"positive offset moves the picture", 5, 3, false, FitAxis::None,
         {{15, 13, kPic00}, {14, 13, kGrey}, {15, 12, kGrey}}},
        {"the border adds one pixel", 5, 3, true, FitAxis::None, {{16, 14, kPic00}, {15, 14, kGrey}}},
        {"negative offsets crop the left and top", -20, -10, false, FitAxis::None,
         {{10, 10, coordinatePicture(21, 11).pixel(20, 10) & 0xFFFFFF}}},
        {"never beyond the frame, right and bottom", -5, -5, true, FitAxis::None,
         {{59, 49, coordinatePicture(55, 45).pixel(53, 43) & 0xFFFFFF}, {60, 30, kGrey}, {30, 50, kGrey}}},
        {"fit to width: the offset does not crop a second time", -20, 0, false, FitAxis::Width,
         {{10, 10, kPic00}, {57, 10, coordinatePicture(48, 1).pixel(47, 0) & 0xFFFFFF}, {58, 10, kGrey}}},
        {"fit to width with a border: from the inside edge, frame width less 2", 30, 0, true, FitAxis::Width,
         {{11, 11, kPic00}, {58, 11, coordinatePicture(48, 1).pixel(47, 0) & 0xFFFFFF}, {59, 11, kGrey}}},
        {"fit to height: the vertical offset is the frame's", 0, -15, false, FitAxis::Height,
         {{10, 10, kPic00}, {10, 47, coordinatePicture(1, 38).pixel(0, 37) & 0xFFFFFF}, {10, 48, kGrey}}},
        {"pushed past the frame: nothing", 50, 0, false, FitAxis::None, {{10, 10, kGrey}, {59, 49, kGrey}}},
    };
    for (const FramedCase& c : cases) {
        // The surface is cleared between cases so that no earlier case's pixels remain.
        surface->Cls();
        render::paintFramedPicture(*surface, picture, frame, c.x, c.y, c.border, c.fit);
        for (const auto& [x, y, colour] : c.expect)
            EXPECT_EQ(at(x, y), colour) << c.name << " at " << x << "," << y;
        // Nothing outside the frame, ever.
        const QImage& img = surface->Image();
        // Grey pixels outside the frame must be all of them: 8000 minus the frame's 2000.
        EXPECT_EQ(countColour(img, kGrey) - countColour(img, kGrey, frame), 100 * 80 - 50 * 40)
            << c.name;
    }
}

TEST(FramedOffsets, TwipsBecomeWholePixelsHalvesToEven)
{
    EXPECT_EQ(render::offsetPixels(-300), -20);
    EXPECT_EQ(render::offsetPixels(22.5), 2);   // 1.5 -> 2
    EXPECT_EQ(render::offsetPixels(37.5), 2);   // 2.5 -> 2
    EXPECT_EQ(render::offsetPixels(-37.5), -2);
    // 600000 twips is 40000 px, beyond the 16-bit range, and comes out as 0.
    EXPECT_EQ(render::offsetPixels(15.0 * 40000), 0);  // outside 16 bits counts as 0
}

} // namespace
} // namespace vh::test
