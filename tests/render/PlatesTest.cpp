// Attribute plates, the artist strip and the quarter turns.

#include "FaceFixtures.h"

#include "render/PictureStore.h"

#include <QTemporaryDir>
#include <QTransform>

namespace vh::test {
namespace {

// Qt's y axis points down, so a rotation of +90 turns the image clockwise on screen and -90 turns
// it counterclockwise.
QImage turned(const QImage& img, bool clockwise)
{
    return img.transformed(QTransform().rotate(clockwise ? 90 : -90));
}

struct PlateCase {
    Int16 kind;
    QString value;
    QString text;
    Colour colour;
    // Kinds 0 and 1 are turned clockwise, kinds 2 and 3 counterclockwise.
    bool clockwise;
};

using Plates = FaceFixture;

TEST_F(Plates, EachKindPrintsItsTextCentredInItsColourAndTurnsIt)
{
    // Used only to measure the expected width of each text's ink.
    const render::FontStyle font{QStringLiteral("Small Fonts"), 6, false, false};
    // The expected texts show the value's joining: a plain number gets a blank, a leading "+"
    // follows at once, and "---" drops the value for kind 2.
    const std::vector<PlateCase> cases = {
        {0, "5", "STRENGTH 5", 0x00101FFF, true},
        {0, "+2", "STRENGTH+2", 0x00101FFF, true},
        {0, "-1", "STRENGTH -1", 0x00101FFF, true},
        {1, "9", "CRAFT 9", 0x00F0BF00, true},
        {2, "---", "GOLD", 0x000FB0FF, false},
        {3, "+0", "LIVES+0", 0x0000B700, false},
    };
    for (const PlateCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        render::DrawCharAttribute(p, c.kind, c.value);
        const QImage work = p.picCharAttribute->Image();
        const QImage& plate = p.picCharAttrDisp[size_t(c.kind)]->Image();
        // The plate is drawn on a 52 x 12 working box and shown turned on a 12 x 52 one.
        ASSERT_EQ(work.size(), QSize(52, 12));
        ASSERT_EQ(plate.size(), QSize(12, 52));
        EXPECT_EQ(plate, turned(work, c.clockwise).convertToFormat(plate.format()));
        EXPECT_EQ(p.picCharAttrDisp[size_t(c.kind)]->Picture(), plate);

        // Only black and the plate's colour: no smoothing anywhere.
        EXPECT_EQ(countColour(work, px(c.colour)) + countColour(work, 0), 52 * 12);
        const QRect ink = inkBox(work, px(c.colour));
        ASSERT_FALSE(ink.isNull());
        EXPECT_NEAR(ink.width(), inkWidthOf(c.text, font), 1);
        // The ink's centre lies within 1.5 px of the middle column 26 and within 2.5 px of the
        // middle row 6.
        EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, 26, 1.5);
        EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, 6, 2.5);
    }
}

// Same ink width as with "---", but further left: the centred text carries a blank at its end that
// leaves no ink.
TEST_F(Plates, AnEmptyValueLeavesATrailingBlankLeftOfCentre)
{
    render::DrawCharAttribute(p, 3, QString());
    const QRect withBlank = inkBox(p.picCharAttribute->Image(), px(0x0000B700));
    render::DrawCharAttribute(p, 3, QStringLiteral("---"));
    const QRect alone = inkBox(p.picCharAttribute->Image(), px(0x0000B700));
    ASSERT_FALSE(withBlank.isNull());
    EXPECT_EQ(withBlank.width(), alone.width());
    EXPECT_LT(withBlank.left(), alone.left());
}

TEST_F(Plates, DrawingOneKindLeavesTheOthers)
{
    // Every kind is drawn first, so each display box holds a known picture before one of them is
    // redrawn.
    for (Int16 k = 0; k < 4; ++k)
        render::DrawCharAttribute(p, k, QStringLiteral("3"));
    std::array<QImage, 4> before;
    for (int k = 0; k < 4; ++k)
        before[k] = p.picCharAttrDisp[k]->Image();
    render::DrawCharAttribute(p, 1, QStringLiteral("+9"));
    EXPECT_EQ(p.picCharAttrDisp[0]->Image(), before[0]);
    EXPECT_NE(p.picCharAttrDisp[1]->Image(), before[1]);
    EXPECT_EQ(p.picCharAttrDisp[2]->Image(), before[2]);
    EXPECT_EQ(p.picCharAttrDisp[3]->Image(), before[3]);
    // An unknown kind changes nothing.
    render::DrawCharAttribute(p, 4, QStringLiteral("1"));
    render::DrawCharAttribute(p, -1, QStringLiteral("1"));
    EXPECT_EQ(p.picCharAttrDisp[0]->Image(), before[0]);
}

// ---------------------------------------------------------------- picture store

TEST(PictureStore, BuiltInPicturesHaveTheirFaceSizes)
{
    // Card backs 0 to 26 are each 150 x 254; an index outside that range gives a null image.
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(render::store::imgCB(i).size(), QSize(150, 254)) << i;
    EXPECT_TRUE(render::store::imgCB(-1).isNull());
    EXPECT_TRUE(render::store::imgCB(27).isNull());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(render::store::imgChB(i).size(), QSize(302, 254)) << i;
    // The last character back is two pixels larger each way than the other three.
    EXPECT_EQ(render::store::imgChB(3).size(), QSize(304, 256));
    EXPECT_TRUE(render::store::imgChB(4).isNull());
    EXPECT_EQ(render::store::picBackTemplate().size(), QSize(254, 150));
    EXPECT_EQ(render::store::characterArtwork().size(), QSize(302, 254));
    const QImage& white = render::store::whitePicture();
    EXPECT_EQ(white.size(), QSize(16, 16));
    EXPECT_EQ(countColour(white, 0xFFFFFF), 16 * 16);
    EXPECT_EQ(countColour(render::store::imgCB(26), 0xFFFFFF), 150 * 254);  // the last back is white all over
}

// ---------------------------------------------------------------- quarter turns

struct Turns : ::testing::Test {
    QWidget host;
    render::PictureBox* box(int w, int h, bool border)
    {
        // Each box gets host as its parent.
        return new render::PictureBox(&host, 0, 0, w, h, border, kBlack);
    }
};

TEST_F(Turns, RotatePicture90MovesEveryPixelOnce)
{
    // The destination starts at 5 x 5 and takes the turned picture's 5 x 180 size.
    render::PictureBox* strip = box(180, 5, false);
    render::PictureBox* dest = box(5, 5, false);
    strip->setPicture(coordinatePicture(180, 5));
    render::RotatePicture90(*strip, *dest, true);
    ASSERT_EQ(dest->Image().size(), QSize(5, 180));
    // Turned clockwise, (0, 0) goes to the top-right (4, 0) and (179, 4) to the bottom-left (0,
    // 179).
    EXPECT_EQ(dest->Image().pixel(4, 0), strip->Image().pixel(0, 0));
    EXPECT_EQ(dest->Image().pixel(0, 179), strip->Image().pixel(179, 4));
    EXPECT_EQ(dest->Image(), turned(strip->Image(), true));
    EXPECT_EQ(dest->Picture(), dest->Image());

    render::PictureBox* plate = box(52, 12, false);
    plate->setPicture(coordinatePicture(52, 12));
    render::RotatePicture90(*plate, *dest, false);
    ASSERT_EQ(dest->Image().size(), QSize(12, 52));
    // Turned counterclockwise, (0, 0) goes to the bottom-left (0, 51).
    EXPECT_EQ(dest->Image().pixel(0, 51), plate->Image().pixel(0, 0));
    EXPECT_EQ(dest->Image(), turned(plate->Image(), false));
}

TEST_F(Turns, RotatePicture90BackTurnsTheFaceInsideTheBorders)
{
    // The landscape box is the 254 x 150 face plus one pixel of border on each side.
    render::PictureBox* landscape = box(256, 152, true);
    render::PictureBox* portrait = box(89, 121, true);
    landscape->setPicture(coordinatePicture(254, 150));
    render::RotatePicture90Back(*landscape, *portrait, true);
    // The portrait box is resized to 152 x 256 outside, while its image is the 150 x 254 face
    // inside the border.
    EXPECT_EQ(portrait->widthPx(), 152);
    EXPECT_EQ(portrait->heightPx(), 256);
    const QImage& out = portrait->Image();
    ASSERT_EQ(out.size(), QSize(150, 254));
    EXPECT_EQ(out.pixel(149, 0), landscape->Image().pixel(0, 0));
    EXPECT_EQ(out.pixel(0, 253), landscape->Image().pixel(253, 149));
    EXPECT_EQ(out, turned(landscape->Image(), true));
    EXPECT_EQ(portrait->Picture(), out);
}

// ---------------------------------------------------------------- artist strip

using ArtistStrip = FaceFixture;

// The strip is shown only while Artist has text; hidden, it leaves no pixel of the artist colour
// on the face.
TEST_F(ArtistStrip, EmptyArtistHidesTheStripAndLeavesItOffTheFace)
{
    card().Artist = QStringLiteral("Someone");
    showCard();
    EXPECT_TRUE(p.picArtistDest->Visible());
    card().Artist.clear();
    showCard();
    EXPECT_FALSE(p.picArtistDest->Visible());
    EXPECT_EQ(countColour(face(), px(colours::artist)), 0);
}

TEST_F(ArtistStrip, WithoutBackgroundPictureTheStripIsTheCardColour)
{
    card().Artist = QStringLiteral("Ann Example");
    card().BackColor = 0x0000FFFF;  // yellow
    showCard();
    const QImage& strip = p.picArtistDest->Image();
    ASSERT_EQ(strip.size(), QSize(5, 180));
    const int ink = countColour(strip, px(colours::artist));
    EXPECT_GT(ink, 5);
    // Every strip pixel is either ink or the card colour.
    EXPECT_EQ(ink + countColour(strip, qRgb(255, 255, 0)), 5 * 180);
    // Text runs down from the strip's top, the letters' tops towards the card.
    const QRect box = inkBox(strip, px(colours::artist));
    // The text starts within 3 px of the strip's top and ends above row 120.
    EXPECT_LT(box.top(), 3);
    EXPECT_LT(box.bottom(), 120);
    // On the face at the strip's place.
    EXPECT_EQ(face().copy(0, 40, 5, 180), strip.convertToFormat(face().format()));
}

TEST_F(ArtistStrip, OverABackgroundPictureTheStripShowsTheCardsOwnPixels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bg.bmp");
    ASSERT_TRUE(coordinatePicture(150, 254).save(path));
    card().BackgroundPath = path;
    card().Artist = QStringLiteral("X");
    showCard();
    const QImage& strip = p.picArtistDest->Image();
    const QImage& under = p.picCard->Image();
    int same = 0, ink = 0;
    // Each strip pixel at (x, y) is compared with the card's pixel at (x, 40 + y), the place it
    // covers.
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 5; ++x) {
            const QRgb s = strip.pixel(x, y) & 0xFFFFFF;
            if (s == px(colours::artist))
                ++ink;
            else if (s == (under.pixel(x, 40 + y) & 0xFFFFFF))
                ++same;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(same + ink, 5 * 180);
}

TEST_F(ArtistStrip, ALongTextIsCutAtTheStripsEnd)
{
    // 200 letters are far longer than the 180 px strip.
    card().Artist = QString(200, QLatin1Char('W'));
    showCard();
    EXPECT_EQ(p.picArtistDest->Image().size(), QSize(5, 180));
    EXPECT_GT(inkBox(p.picArtistDest->Image(), px(colours::artist)).bottom(), 170);
    // The strip ends at row 220 (40 + 180), so no artist ink may show in the band from there to
    // the card's bottom.
    EXPECT_EQ(countColour(face(), px(colours::artist), QRect(0, 220, 150, 34)), 0);
}

} // namespace
} // namespace vh::test
