// Ordinary and large card faces, checked on their pixels.

#include "FaceFixtures.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <set>

namespace vh::test {
namespace {

// Pixels with the alpha byte masked off, as at() returns them.
constexpr QRgb kWhitePx = 0xFFFFFF;
constexpr QRgb kBlackPx = 0x000000;
// coordinatePicture colours a pixel from its own x and y only, so the 256 by 256 one gives the
// colour of (x,y) in any smaller coordinate picture.
QRgb picPx(int x, int y) { return coordinatePicture(256, 256).pixel(x, y) & 0xFFFFFF; }

// One pixel to check and the 0xRRGGBB colour it must have.
struct Expect {
    int x, y;
    QRgb colour;
};

// A frame scenario: setup changes a fresh Faces, picture goes to showCard or showLarge (null for
// none), then each Expect is checked.
struct FrameCase {
    const char* name;
    std::function<void(Faces&)> setup;
    QImage picture;
    std::vector<Expect> expect;
};

using OrdinaryFace = FaceFixture;

TEST_F(OrdinaryFace, FaceIsTheCardSizeAndBecomesTheSurfacePicture)
{
    showCard();
    // The face is the ordinary card's 150 by 254 at ratio 1, and the drawn face is also kept as
    // the surface's picture.
    EXPECT_EQ(face().size(), QSize(150, 254));
    EXPECT_EQ(face().devicePixelRatio(), 1.0);
    EXPECT_EQ(p.picACard->Picture(), face());
}

TEST_F(OrdinaryFace, FrameAndPictureTable)
{
    // The frame spans (5,40) to (143,144). With a border, its line is that rectangle's outermost
    // pixels and the inside starts at (6,41). Offsets are twips, 15 to a pixel.
    const QRgb bg = px(colours::background);
    // Worked offsets: -300 and -150 are -20 and -10 pixels, so (6,41) shows pixel (20,10) and a 60
    // by 50 picture ends at (45,80). 150 and 75 are 10 and 5, putting (0,0) at (16,46) and (59,49)
    // at (75,95). 138*15 is 138 pixels, so the picture starts at column 144, past the inside's
    // last column 142. 1e9 does not fit in 16 bits and counts as 0.
    const std::vector<FrameCase> cases = {
        {"no picture shown, whatever the border",
         [](Faces& f) { f.card().ShowPicture = false; f.card().FrameBorder = true; }, QImage(),
         {{5, 40, bg}, {50, 80, bg}, {143, 144, bg}}},
        {"empty path: white frame with its line",
         [](Faces&) {}, QImage(),
         {{5, 40, kBlackPx}, {143, 144, kBlackPx}, {6, 41, kWhitePx}, {142, 143, kWhitePx}, {4, 40, bg},
          {144, 40, bg}, {5, 145, bg}}},
        {"no border: the frame is white to its edge",
         [](Faces& f) { f.card().FrameBorder = false; }, QImage(),
         {{5, 40, kWhitePx}, {143, 144, kWhitePx}, {4, 40, bg}}},
        {"negative offsets cut the picture's left and top",
         [](Faces& f) { f.card().PicturePath = "p.png"; f.card().PicLeft = -300; f.card().PicTop = -150; },
         coordinatePicture(60, 50),
         {{6, 41, picPx(20, 10)}, {7, 42, picPx(21, 11)}, {45, 80, picPx(59, 49)}, {46, 41, kWhitePx},
          {6, 81, kWhitePx}}},
        {"positive offsets move the picture, white around it",
         [](Faces& f) { f.card().PicturePath = "p.png"; f.card().PicLeft = 150; f.card().PicTop = 75; },
         coordinatePicture(60, 50),
         {{16, 46, picPx(0, 0)}, {15, 46, kWhitePx}, {16, 45, kWhitePx}, {75, 95, picPx(59, 49)},
          {76, 46, kWhitePx}, {16, 96, kWhitePx}}},
        {"a picture larger than the frame stays inside the frame line",
         [](Faces& f) { f.card().PicturePath = "p.png"; f.card().PicLeft = -150; },
         coordinatePicture(200, 150),
         {{6, 41, picPx(10, 0)}, {142, 60, picPx(146, 19)}, {143, 60, kBlackPx}, {144, 60, bg},
          {60, 144, kBlackPx}, {60, 145, bg}}},
        {"without border the picture reaches the frame's last column and no further",
         [](Faces& f) { f.card().PicturePath = "p.png"; f.card().FrameBorder = false; },
         coordinatePicture(200, 150),
         {{5, 40, picPx(0, 0)}, {143, 144, picPx(138, 104)}, {144, 60, bg}, {60, 145, bg}}},
        {"a picture pushed past the frame paints nothing",
         [](Faces& f) { f.card().PicturePath = "p.png"; f.card().PicLeft = 138 * 15; },
         coordinatePicture(60, 50),
         {{6, 41, kWhitePx}, {142, 41, kWhitePx}, {143, 41, kBlackPx}}},
        {"an offset beyond the 16-bit range counts as 0",
         [](Faces& f) { f.card().PicturePath = "p.png"; f.card().PicLeft = 1e9; f.card().PicTop = -1e12; },
         coordinatePicture(60, 50),
         {{6, 41, picPx(0, 0)}, {65, 90, picPx(59, 49)}}},
        {"a picture path whose picture did not load leaves the frame white",
         [](Faces& f) { f.card().PicturePath = "missing.png"; }, QImage(),
         {{6, 41, kWhitePx}, {5, 41, kBlackPx}}},
        {"fit mode: the offset moved the frame, the picture is not cut again",
         [](Faces& f) {
             // Fit mode: -150 moves the whole frame 10 pixels left to -5, with its inside at -4.
             // The picture fills the inside from its pixel 0, so column 0 of the card shows pixel
             // 4, and pixel 37 at 33 ends it before the line at 34.
             f.card().PicturePath = "p.png";
             f.card().ResizePicture = true;
             f.card().PicLeft = -150;
         },
         coordinatePicture(40, 50),
         {{0, 41, picPx(4, 0)}, {33, 41, picPx(37, 0)}, {34, 41, kBlackPx}, {35, 41, bg}}},
        {"fit mode without border: the frame's inside less two columns, the rest stays white",
         [](Faces& f) {
             // Without a border, the frame and the picture both start at 5+20=25, but the picture
             // still spans only 38 columns, 25 to 62; columns 63 and 64 stay white and 65 lies
             // outside the frame.
             f.card().PicturePath = "p.png";
             f.card().ResizePicture = true;
             f.card().FrameBorder = false;
             f.card().PicLeft = 300;
         },
         coordinatePicture(40, 50),
         {{24, 41, bg}, {25, 40, picPx(0, 0)}, {62, 40, picPx(37, 0)}, {63, 40, kWhitePx}, {64, 40, kWhitePx},
          {65, 40, bg}}},
        {"fit mode keeps the vertical offset",
         [](Faces& f) {
             // PicTop 45 is 3 pixels, so the picture starts at row 41+3=44 and its row 49 is at
             // 93, leaving row 43 white.
             f.card().PicturePath = "p.png";
             f.card().ResizePicture = true;
             f.card().PicLeft = 300;
             f.card().PicTop = 45;
         },
         coordinatePicture(40, 50),
         {{25, 41, kBlackPx}, {26, 44, picPx(0, 0)}, {26, 43, kWhitePx}, {63, 93, picPx(37, 49)},
          {64, 60, kBlackPx}, {65, 60, bg}}},
    };
    // A new Faces per case keeps one setup from affecting the next.
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        Faces f;
        c.setup(f);
        f.showCard(c.picture);
        for (const Expect& e : c.expect)
            EXPECT_EQ(f.at(e.x, e.y), e.colour) << "at " << e.x << ", " << e.y;
    }
}

TEST_F(OrdinaryFace, BackgroundPictureLiesAtTheCornerOverTheColour)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bg.bmp");
    // The 20 by 30 picture covers (0,0) to (19,29), and the card colour shows from (20,29) on.
    ASSERT_TRUE(solidPicture(20, 30, qRgb(10, 20, 30)).save(path));
    card().BackgroundPath = path;
    card().ShowPicture = false;
    showCard();
    EXPECT_EQ(at(0, 0), qRgb(10, 20, 30) & 0xFFFFFF);
    EXPECT_EQ(at(19, 29), qRgb(10, 20, 30) & 0xFFFFFF);
    EXPECT_EQ(at(20, 29), px(colours::background));

    // A path to no file falls back to the plain card colour.
    card().BackgroundPath = dir.filePath("nothing-here.bmp");
    showCard();
    EXPECT_EQ(at(0, 0), px(colours::background));
}

TEST_F(OrdinaryFace, AReplacedBackgroundFileIsReadAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bg.bmp");
    card().BackgroundPath = path;
    card().ShowPicture = false;
    ASSERT_TRUE(solidPicture(20, 30, qRgb(200, 0, 0)).save(path));
    // Only DrawCard runs, without showCard, so the renderer itself must load the background from
    // its path.
    render::DrawCard(p, set, 1);
    EXPECT_EQ(at(0, 0), qRgb(200, 0, 0) & 0xFFFFFF);

    // The file is rewritten and its modification time moved a minute ahead; the next DrawCard must
    // show the new colour, not the first read.
    ASSERT_TRUE(solidPicture(20, 30, qRgb(0, 0, 200)).save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    render::DrawCard(p, set, 1);
    EXPECT_EQ(at(0, 0), qRgb(0, 0, 200) & 0xFFFFFF);

    // Paths written on Windows find the same file.
    card().BackgroundPath = QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    render::DrawCard(p, set, 1);
    EXPECT_EQ(at(0, 0), qRgb(0, 0, 200) & 0xFFFFFF);
}

TEST_F(OrdinaryFace, APictureWithAScaleIsStillPaintedPixelForPixel)
{
    QImage picture = coordinatePicture(60, 50);
    // A ratio of 2 must not halve the painted size: PicLeft 150 is 10 pixels, so (0,0) is at
    // (16,41) and (59,49) at (75,90), and the face keeps ratio 1.
    picture.setDevicePixelRatio(2.0);
    card().PicturePath = "p@2x.png";
    card().PicLeft = 150;
    showCard(picture);
    EXPECT_EQ(at(16, 41), picPx(0, 0));
    EXPECT_EQ(at(75, 90), picPx(59, 49));
    EXPECT_EQ(face().devicePixelRatio(), 1.0);
}

TEST(SystemColours, ADarkDesktopThemeNeverChangesACard)
{
    // The palette is saved and set back after the block, so the dark theme does not reach later
    // tests.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    {
        Faces f;
        // Card colours named after system colours must become fixed white and black, whatever the
        // palette holds.
        f.card().BackColor = render::kWindowBackground;
        f.card().ShowPicture = false;
        f.set.Settings.FontTitle.Color = render::kWindowText;
        f.showCard();
        EXPECT_EQ(f.at(100, 200), kWhitePx);
        EXPECT_GT(countColour(f.face(), kBlackPx, QRect(0, 28, 150, 14)), 0);
        EXPECT_EQ(render::toQRgb(render::kWindowBackground), qRgb(255, 255, 255));
        EXPECT_EQ(render::toQRgb(render::kWindowText), qRgb(0, 0, 0));
        // Colour keeps red in its low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33,
        // and fromQRgb turns it back.
        EXPECT_EQ(render::toQRgb(0x00336699), qRgb(0x99, 0x66, 0x33));
        EXPECT_EQ(render::fromQRgb(qRgb(0x99, 0x66, 0x33)), 0x00336699u);
    }
    QApplication::setPalette(saved);
}

TEST_F(OrdinaryFace, SymbolAndArtistStripOnlyWhenSet)
{
    // The symbol is already in its box but reaches the face only once the set has a symbol path.
    p.picSymbol->setPicture(solidPicture(5, 5, qRgb(255, 0, 0)));
    card().ShowPicture = false;
    showCard();
    EXPECT_EQ(countColour(face(), qRgb(255, 0, 0)), 0);
    EXPECT_EQ(countColour(face(), px(colours::artist)), 0);

    set.Settings.SymbolPath = "symbol.bmp";
    card().Artist = QStringLiteral("ARTIST NAME");
    showCard();
    // The symbol lands at (0,245) at its full 5 by 5 size.
    EXPECT_EQ(inkBox(face(), qRgb(255, 0, 0)), QRect(0, 245, 5, 5).intersected(face().rect()));
    const QRect artist = inkBox(face(), px(colours::artist));
    ASSERT_FALSE(artist.isNull());
    // The artist credit stays in the 5-pixel strip on the left edge between rows 40 and 219.
    EXPECT_TRUE(QRect(0, 40, 5, 180).contains(artist)) << artist.x() << "," << artist.y();
    EXPECT_LT(artist.top(), 45);  // the text starts at the strip's top and runs down
}

// A fit-mode frame wider than the card reaches under the strip on the
// card's left edge; the preview shows the strip over it, as the card does.
TEST_F(OrdinaryFace, ThePreviewShowsTheArtistStripOverAWideFramedPicture)
{
    card().Artist = QStringLiteral("ARTIST NAME");
    card().ResizePicture = true;
    card().PicLeft = -40 * 15.0;   // twips: the frame starts 35 pixels left of the card
    showCard(solidPicture(200, 60, qRgb(0, 200, 0)));
    // grab() shows the widget with its one-pixel border, so face pixel (x,y) is grab pixel
    // (x+1,y+1).
    const QImage shown = p.picCard->grab().toImage();
    const int b = 1;   // the preview's border
    int differing = 0;
    // Every strip pixel on screen must equal the written face, where the artist text lies over the
    // green picture.
    for (int y = 40; y < 220; ++y)
        for (int x = 0; x < 5; ++x)
            if ((shown.pixel(x + b, y + b) & 0xFFFFFF) != at(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(countColour(face(), px(colours::artist)), 0);
}

TEST_F(OrdinaryFace, TextsStandInTheirBands)
{
    card().ShowPicture = false;
    // Each type slot gets its own text, so all four corners carry type ink.
    card().TypeLeft = QStringLiteral("AAA");
    card().SubTypeLeft = QStringLiteral("BBB");
    card().TypeRight = QStringLiteral("CCC");
    card().SubTypeRight = QStringLiteral("DDD");
    card().BoldText = QStringLiteral("BOLD");
    card().Information = QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen");
    p.lblBold->setHeight(12);
    showCard();

    const QRect title = inkBox(face(), px(colours::title));
    ASSERT_FALSE(title.isNull());
    EXPECT_GE(title.top(), 28);
    EXPECT_LT(title.bottom(), 41);
    // The title is centred on the 139-wide band from x=5, at 74.5, within 1.5 pixels.
    EXPECT_NEAR((title.left() + title.right() + 1) / 2.0, 5 + 139 / 2.0, 1.5);

    // Search boxes for the top and second rows at the left and right. Left types start at column 5
    // or 6; right types end between 141 and 145.
    const QRect topLeft = inkBox(face(), px(colours::type), QRect(0, 0, 66, 15));
    const QRect secondLeft = inkBox(face(), px(colours::type), QRect(0, 15, 66, 13));
    const QRect topRight = inkBox(face(), px(colours::type), QRect(84, 0, 66, 15));
    const QRect secondRight = inkBox(face(), px(colours::type), QRect(84, 15, 66, 13));
    for (const QRect& r : {topLeft, secondLeft, topRight, secondRight})
        ASSERT_FALSE(r.isNull());
    EXPECT_LE(topLeft.left(), 6);
    EXPECT_LE(secondLeft.left(), 6);
    EXPECT_GE(topLeft.left(), 5);
    EXPECT_LE(topRight.right(), 144);
    EXPECT_GE(topRight.right(), 141);
    EXPECT_LE(secondRight.right(), 145);
    EXPECT_GE(secondRight.right(), 142);

    const QRect number = inkBox(face(), px(colours::number));
    ASSERT_FALSE(number.isNull());
    // The number is centred on its 17-pixel label at 66, near 74.5.
    EXPECT_NEAR((number.left() + number.right() + 1) / 2.0, 66 + 17 / 2.0, 1.5);
    EXPECT_GE(number.top(), 8);

    const QRect bold = inkBox(face(), px(colours::bold));
    ASSERT_FALSE(bold.isNull());
    EXPECT_GE(bold.top(), 148);
    EXPECT_NEAR((bold.left() + bold.right() + 1) / 2.0, 5 + 139 / 2.0, 1.5);

    // Wrapped information: several lines from the label's top, inside its width.
    const QRect info = inkBox(face(), px(colours::information));
    ASSERT_FALSE(info.isNull());
    EXPECT_GE(info.top(), 151);
    EXPECT_LT(info.top(), 151 + 5);
    EXPECT_GE(info.left(), 5);
    EXPECT_LE(info.right(), 144);
    EXPECT_GT(info.height(), 20);
    // No information ink above row 151.
    EXPECT_EQ(countColour(face(), px(colours::information), QRect(0, 0, 150, 151)), 0);

    // The watermark in light grey on its label.
    const QRect mark = inkBox(face(), qRgb(0xC0, 0xC0, 0xC0));
    ASSERT_FALSE(mark.isNull());
    EXPECT_GE(mark.top(), 245);
    EXPECT_NEAR((mark.left() + mark.right() + 1) / 2.0, 55 + 20, 1.5);
}

TEST_F(OrdinaryFace, AnEmptyBoldLineLeavesTheInformationWhereItsLabelIs)
{
    card().ShowPicture = false;
    card().Information = QStringLiteral("Text");
    // With no bold text the information starts at its moved label, row 170 to 174, and does not
    // move up.
    p.lblInformation->setTop(170);
    showCard();
    EXPECT_EQ(countColour(face(), px(colours::bold)), 0);
    const QRect info = inkBox(face(), px(colours::information));
    EXPECT_GE(info.top(), 170);
    EXPECT_LT(info.top(), 175);
}

TEST_F(OrdinaryFace, CardTextIsNeverAntialiased)
{
    card().ShowPicture = false;
    card().TypeLeft = QStringLiteral("Wavy");
    card().BoldText = QStringLiteral("STRENGTH 5");
    card().Information = QStringLiteral("Sorcery, gold & glory: (every) word/letter!");
    set.Settings.Autonumber = true;
    showCard();
    // Every pixel must be exactly the card colour, one of the inks or the watermark grey; an
    // antialiased edge blends two colours and fails.
    const std::set<QRgb> allowed = {px(colours::background), px(colours::title), px(colours::type),
                                    px(colours::number), px(colours::bold), px(colours::information),
                                    px(colours::autonumber), 0xC0C0C0};
    for (int y = 0; y < face().height(); ++y)
        for (int x = 0; x < face().width(); ++x)
            ASSERT_TRUE(allowed.count(at(x, y))) << "stray colour at " << x << ", " << y;
}

TEST_F(OrdinaryFace, OneLineTypeIsJoinedAndCentredOnTheWideLabel)
{
    card().ShowPicture = false;
    card().OneLine = true;
    card().TypeLeft = QStringLiteral("ENEMY-");
    card().SubTypeLeft = QStringLiteral("Animal");
    // In one-line mode the right type is not printed: the ink width matches "ENEMY-Animal" alone,
    // measured on its own by inkWidthOf.
    card().TypeRight = QStringLiteral("XXXXXXXX");
    p.lblType[0]->setWidth(139);
    // The number label moves down to row 16, clear of a type band that ends above row 15.
    p.lblNumber->setTop(16);
    showCard();
    const QRect type = inkBox(face(), px(colours::type));
    ASSERT_FALSE(type.isNull());
    EXPECT_NEAR((type.left() + type.right() + 1) / 2.0, 5 + 139 / 2.0, 1.5);
    EXPECT_NEAR(type.width(), inkWidthOf("ENEMY-Animal", render::styleOf(set.Settings.FontType)), 1);
    EXPECT_LT(type.bottom(), 15);
    EXPECT_GE(inkBox(face(), px(colours::number)).top(), 16);
}

TEST_F(OrdinaryFace, AHugeFontPrintsACharacterPerLineAndRunsOffTheCard)
{
    card().ShowPicture = false;
    card().Information = QStringLiteral("ABCDEF");
    set.Settings.FontInformation.Size = 120;  // one letter is wider than the label
    p.lblInformation->setTop(0);
    showCard();
    const QRect ink = inkBox(face(), px(colours::information));
    ASSERT_FALSE(ink.isNull());
    EXPECT_EQ(ink.bottom(), 253);  // the second line already reaches past the card's edge
    // Each letter still fits the width and nothing is drawn past column 148.
    EXPECT_LT(ink.right(), 149);
}

TEST_F(OrdinaryFace, AutonumberEndsAtItsLabelsRightEdge)
{
    // Card 7 is a copy of card 1, so the autonumber prints the single digit 7 on an otherwise
    // equal card.
    set.NumCards = 7;
    set.Cards.resize(8);
    for (int i = 2; i <= 7; ++i)
        InitCard(set, i);
    set.Cards[7] = card();
    set.CurrentCard = 7;
    card().ShowPicture = false;
    set.Cards[7].ShowPicture = false;
    render::DrawCard(p, set, 7);
    EXPECT_EQ(countColour(face(), px(colours::autonumber)), 0);

    set.Settings.Autonumber = true;
    render::DrawCard(p, set, 7);
    const QRect n = inkBox(face(), px(colours::autonumber));
    ASSERT_FALSE(n.isNull());
    EXPECT_GE(n.top(), 245);
    // The digit's advance ends at the label's edge; its ink may reach one pixel past it.
    EXPECT_LE(n.right(), 147);
    EXPECT_GE(n.right(), 143);
    EXPECT_NEAR(n.width(), inkWidthOf("7", render::styleOf(set.Settings.FontAutonumber)), 1);
}

TEST_F(OrdinaryFace, MovedLabelsMoveTheTextAtTheNextDrawing)
{
    card().ShowPicture = false;
    card().Information = QStringLiteral("alpha beta gamma delta");
    showCard();
    const QRect before = inkBox(face(), px(colours::information));
    // Moving and narrowing the label takes effect at the next DrawCard without showCard: the text
    // starts at (40,180) and wraps into more lines.
    p.lblInformation->Move(40, 180);
    p.lblInformation->setWidth(50);
    render::DrawCard(p, set, 1);
    const QRect after = inkBox(face(), px(colours::information));
    ASSERT_FALSE(after.isNull());
    EXPECT_GE(after.left(), 40);
    EXPECT_GE(after.top(), 180);
    EXPECT_GT(after.height(), before.height());  // narrower label, more lines
}

TEST_F(OrdinaryFace, AnInvalidIndexDrawsNothing)
{
    showCard();
    const QImage before = face();
    // Indexes 0 and 2 fall outside 1 to NumCards; neither draws, so the face stays as it was.
    render::DrawCard(p, set, 0);
    render::DrawCard(p, set, 2);
    EXPECT_EQ(face(), before);
}

// ---------------------------------------------------------------- large card

using LargeFace = FaceFixture;

TEST_F(LargeFace, FrameAndPictureTable)
{
    // The large frame spans (8,8) to (128,245), with its inside from (9,9).
    const QRgb bg = px(colours::background);
    // Twips again: 150 and 75 put (0,0) at (19,14) and a 30 by 40 picture ends at (48,53); -300
    // shows pixel 20 at column 9; a 250-wide picture starting at 19 is cut at column 127, its
    // pixel 108, by the line at 128.
    const std::vector<FrameCase> cases = {
        {"no picture shown", [](Faces& f) { f.large().ShowPicture = false; }, QImage(),
         {{8, 8, bg}, {60, 100, bg}}},
        {"empty path: white frame with its line", [](Faces&) {}, QImage(),
         {{8, 8, kBlackPx}, {128, 245, kBlackPx}, {9, 9, kWhitePx}, {127, 244, kWhitePx}, {129, 100, bg}}},
        {"offsets inside the frame",
         [](Faces& f) { f.large().PicturePath = "p.png"; f.large().PicLeft = 150; f.large().PicTop = 75; },
         coordinatePicture(30, 40),
         {{19, 14, picPx(0, 0)}, {48, 53, picPx(29, 39)}, {49, 14, kWhitePx}, {19, 54, kWhitePx}}},
        {"negative offset cuts the picture's left",
         [](Faces& f) { f.large().PicturePath = "p.png"; f.large().PicLeft = -300; },
         coordinatePicture(60, 40),
         {{9, 9, picPx(20, 0)}, {48, 48, picPx(59, 39)}, {49, 9, kWhitePx}}},
        {"a wide picture ends on the frame line",
         [](Faces& f) { f.large().PicturePath = "p.png"; f.large().PicLeft = 150; },
         coordinatePicture(250, 40),
         {{19, 9, picPx(0, 0)}, {127, 9, picPx(108, 0)}, {128, 9, kBlackPx}, {129, 9, bg}}},
        {"fit mode: the offset moved the frame, the picture is not cut again",
         [](Faces& f) {
             // PicTop -150 raises the frame 10 rows to -2 and its inside to -1, so row 0 shows
             // picture row 1 and the inside ends with row 57 at 56, line at 57.
             f.large().PicturePath = "p.png";
             f.large().ResizePicture = true;
             f.large().PicTop = -150;
         },
         coordinatePicture(40, 60),
         {{9, 0, picPx(0, 1)}, {9, 56, picPx(0, 57)}, {9, 57, kBlackPx}, {9, 58, bg}}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        Faces f;
        c.setup(f);
        f.showLarge(c.picture);
        // Every case must still give the 302 by 254 face.
        EXPECT_EQ(f.face().size(), QSize(302, 254));
        for (const Expect& e : c.expect)
            EXPECT_EQ(f.at(e.x, e.y), e.colour) << "at " << e.x << ", " << e.y;
    }
}

TEST_F(LargeFace, TitleLinesAreCentredAndTheTextStartsAtItsLabel)
{
    // CRLF splits the title into two lines; the first is searched in rows 8 to 17, the second in
    // 18 to 29.
    large().Title = QStringLiteral("FIRST\r\nSECOND LINE");
    large().Information = QStringLiteral("Some words of text");
    showLarge();
    const QRect first = inkBox(face(), px(colours::titleLarge), QRect(134, 8, 162, 10));
    const QRect second = inkBox(face(), px(colours::titleLarge), QRect(134, 18, 162, 12));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // Both lines are centred on the 162-wide title label at 134, whose centre is 215.
    EXPECT_NEAR((first.left() + first.right() + 1) / 2.0, 134 + 81, 1.5);
    EXPECT_NEAR((second.left() + second.right() + 1) / 2.0, 134 + 81, 1.5);
    EXPECT_GT(second.width(), first.width());

    const QRect info = inkBox(face(), px(colours::informationLarge));
    ASSERT_FALSE(info.isNull());
    // The information starts at its own label's top, rows 32 to 35, not below the title's ink.
    EXPECT_GE(info.top(), 32);
    EXPECT_LT(info.top(), 36);
    EXPECT_LE(info.left(), 135);

    // A long title wraps too, yet the text still starts at its label.
    large().Title = QStringLiteral("A VERY LONG TITLE THAT CANNOT POSSIBLY FIT ON ONE LINE OF THE BLOCK");
    // Only a redraw: the long title's ink reaches below row 30, but the information stays where
    // its label is.
    render::DrawLargeCard(p, set, 1);
    EXPECT_GT(inkBox(face(), px(colours::titleLarge)).bottom(), 30);
    EXPECT_LT(inkBox(face(), px(colours::informationLarge)).top(), 36);
}

TEST_F(LargeFace, AutonumberAndWatermark)
{
    showLarge();
    EXPECT_EQ(countColour(face(), px(colours::autonumber)), 0);
    set.Settings.Autonumber = true;
    render::DrawLargeCard(p, set, 1);
    const QRect n = inkBox(face(), px(colours::autonumber));
    ASSERT_FALSE(n.isNull());
    // The number shows only with the setting on, in the rows from 246.
    EXPECT_GE(n.top(), 246);
    // A blank in the sign's place comes before the digit.
    EXPECT_GE(n.left(), 1);
    EXPECT_LT(n.left(), 6);

    const QRect mark = inkBox(face(), qRgb(0xC0, 0xC0, 0xC0));
    ASSERT_FALSE(mark.isNull());
    EXPECT_GE(mark.top(), 246);
    // The watermark is centred near 152 in the same bottom band.
    EXPECT_NEAR((mark.left() + mark.right() + 1) / 2.0, 132 + 20, 1.5);
}

// The title block is centred without rounding the half difference down; the
// preview puts it on the same pixel as the written card, also when a moved
// frame handle leaves the block an odd number of pixels wide.
TEST_F(LargeFace, ThePreviewShowsTheTitleWhereTheCardHasIt)
{
    large().Title = QStringLiteral("Great Hall");
    large().ShowPicture = false;
    // SetFont gives the preview labels the set's fonts, so the label's grab can be compared with
    // the written face.
    render::SetFont(p, set.Settings);
    p.lblTitleLarge->setCaption(large().Title);
    // Left 134, 165 and 166 with the right edge fixed at 296 give widths 162, 131 and 130, both
    // even and odd.
    for (int left : {134, 165, 166}) {
        SCOPED_TRACE(left);
        p.lblTitleLarge->setLeft(left);
        p.lblTitleLarge->setWidth(296 - left);
        showLarge();
        const QRect written = inkBox(face(), px(colours::titleLarge));
        const QRect shown = inkBox(p.lblTitleLarge->grab().toImage(), px(colours::titleLarge));
        ASSERT_FALSE(written.isNull());
        // The grab is in label coordinates; shifting it by left puts it on the face, where its
        // first ink column and width must match.
        EXPECT_EQ(shown.translated(left, 0).left(), written.left());
        EXPECT_EQ(shown.width(), written.width());
    }
}

TEST_F(LargeFace, MovedFrameHandleMovesTheTextBlocks)
{
    large().Information = QStringLiteral("Text");
    large().ShowPicture = false;
    // Both blocks moved to 200 with width 96: the information starts at 200 and the title is
    // centred at 200+48=248.
    p.lblTitleLarge->setLeft(200);
    p.lblTitleLarge->setWidth(96);
    p.lblInformationLarge->setLeft(200);
    p.lblInformationLarge->setWidth(96);
    showLarge();
    EXPECT_GE(inkBox(face(), px(colours::informationLarge)).left(), 200);
    EXPECT_NEAR((inkBox(face(), px(colours::titleLarge)).left() + inkBox(face(), px(colours::titleLarge)).right() + 1)
                    / 2.0,
                248, 1.5);
}

} // namespace
} // namespace vh::test
