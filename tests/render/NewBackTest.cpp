// User-made card backs: the region fills on the template, the coloured
// template, the back's picture, and the finished back turned upright.

#include "FaceFixtures.h"
#include "render/PictureStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <array>

namespace vh::test {
namespace {

using render::CardPreviews;

struct Point {
    int x, y;
};
constexpr Point kOuterSeed{1, 1};
constexpr Point kInnerSeed{50, 50};
constexpr std::array<Point, 18> kFrameSeeds{{{17, 15}, {54, 13}, {88, 13}, {124, 13}, {160, 13}, {191, 13},
                                             {232, 13}, {15, 56}, {237, 54}, {15, 92}, {237, 91}, {16, 133},
                                             {54, 133}, {92, 133}, {123, 133}, {164, 133}, {194, 133},
                                             {226, 133}}};

constexpr Colour kRed = 0x000000FF;
constexpr Colour kGreen = 0x0000FF00;
constexpr Colour kBlue = 0x00FF0000;

QRgb at(const QImage& img, Point p) { return img.pixel(p.x, p.y) & 0xFFFFFF; }

struct NewBack : ::testing::Test {
    CardSet set;
    CardPreviews p;
    QTemporaryDir dir;

    NewBack()
    {
        InitSetSettings(set.Settings);
        set.Settings.SetName = QStringLiteral("Vornhald");
        for (render::Label* l : p.lblWatermark)
            l->setCaption(QStringLiteral("QDV 1.7"));
        addBack();
    }

    NewCardBack& addBack()
    {
        ++set.NumNewCardBacks;
        set.NewCardBacks.resize(size_t(set.NumNewCardBacks) + 1);
        InitNewCardBack(set, set.NumNewCardBacks);
        return set.NewCardBacks[size_t(set.NumNewCardBacks)];
    }
    NewCardBack& back(int i = 1) { return set.NewCardBacks[size_t(i)]; }

    // What the editor does to show a back, then what output does to draw it.
    render::PictureStatus show(int i = 1)
    {
        const NewCardBack& b = back(i);
        p.lblBackTitle->setTextFont(render::styleOf(b.Font));
        p.lblBackTitle->setForeColor(b.Font.Color);
        p.lblBackTitle->setCaption(b.Text);
        render::CenterBackTitle(p);
        return render::PrepareNewBackPicture(p, b);
    }
    void draw(int i = 1)
    {
        show(i);
        render::DrawNewCardBack(p, set, Int16(i));
    }

    void plainTemplate() { p.picNewBack->setPicture(render::store::picBackTemplate()); }
    const QImage& preview() const { return p.picNewBack->Image(); }

    QString savePicture(const QString& name, QRgb colour, QSize size = QSize(100, 50))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(solidPicture(size.width(), size.height(), colour).save(path, "BMP"));
        return path;
    }
};

TEST_F(NewBack, EachFillChangesOnlyItsRegion)
{
    plainTemplate();
    const QImage pristine = preview();
    ASSERT_EQ(pristine.size(), QSize(254, 150));

    render::FillBackOuter(p, kRed, kWhite);
    EXPECT_EQ(at(preview(), kOuterSeed), px(kRed));
    EXPECT_EQ(at(preview(), kInnerSeed), px(kBlack));
    for (Point s : kFrameSeeds)
        EXPECT_EQ(at(preview(), s), px(kWhite)) << s.x << "," << s.y;
    const int outer = countColour(preview(), px(kRed));

    render::FillBackInner(p, kGreen, kBlack);
    EXPECT_EQ(at(preview(), kInnerSeed), px(kGreen));
    EXPECT_EQ(countColour(preview(), px(kRed)), outer);
    EXPECT_EQ(countColour(preview(), px(kBlack)), 0);  // field, border line and links are one region

    render::FillBackFrame(p, kBlue, kWhite);
    for (Point s : kFrameSeeds)
        EXPECT_EQ(at(preview(), s), px(kBlue)) << s.x << "," << s.y;
    EXPECT_EQ(countColour(preview(), px(kRed)), outer);
    // Every pixel of the template lies in one of the three regions.
    EXPECT_EQ(countColour(preview(), px(kWhite)), 0);
    EXPECT_EQ(countColour(preview(), px(kRed)) + countColour(preview(), px(kGreen)) +
                  countColour(preview(), px(kBlue)),
              254 * 150);
}

TEST_F(NewBack, FillsThatFindNoSurfaceColourChangeNothing)
{
    plainTemplate();
    const QImage pristine = preview().copy();
    render::FillBackFrame(p, kRed, kGreen);   // no seed is green
    render::FillBackOuter(p, kWhite, kWhite); // fill equal to surface
    render::FillBackInner(p, kBlack, kBlack);
    EXPECT_EQ(preview(), pristine);
}

TEST_F(NewBack, ColouredTemplateIsTheTwoPassColouringOfTheEditor)
{
    // The editor's two passes through temporary colours on the preview...
    plainTemplate();
    const Colour k1 = 0x00203040, k2 = 0x00506070, k3 = 0x00708090;
    render::FillBackOuter(p, k2, kWhite);
    render::FillBackInner(p, k1, kBlack);
    render::FillBackFrame(p, k3, kWhite);
    render::FillBackOuter(p, kGreen, k2);
    render::FillBackInner(p, kRed, k1);
    render::FillBackFrame(p, kBlue, k3);
    // ... give the same picture as the regions found once.
    const QImage coloured = render::ColourBackTemplate(kRed, kBlue, kGreen);
    EXPECT_EQ(coloured.convertToFormat(QImage::Format_RGB32), preview());
    EXPECT_EQ(coloured.devicePixelRatio(), 1.0);
}

TEST_F(NewBack, ColoursNeverLeakBetweenRegions)
{
    // Distinct colours tell each pixel's region.
    const Colour rOuter = 0x00010101, rInner = 0x00020202, rFrame = 0x00030303;
    const QImage regions = render::ColourBackTemplate(rInner, rFrame, rOuter);
    EXPECT_EQ(at(regions, kOuterSeed), px(rOuter));
    EXPECT_EQ(at(regions, kInnerSeed), px(rInner));
    for (Point s : kFrameSeeds)
        EXPECT_EQ(at(regions, s), px(rFrame));

    struct Case {
        Colour inner, frame, outer;
    };
    const Case cases[] = {
        {kBlack, kWhite, kWhite},     // a new back
        {kWhite, kBlack, kBlack},     // every region the other template colour
        {kRed, kRed, kRed},           // all the same
        {kGreen, kGreen, kBlue},      // inner equal to frame
        {kBlue, kRed, kBlue},         // inner equal to outer
        {0x00203040, 0x00506070, 0x00203040},
    };
    for (const Case& c : cases) {
        const QImage img = render::ColourBackTemplate(c.inner, c.frame, c.outer);
        int wrong = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 254; ++x) {
                const QRgb r = regions.pixel(x, y) & 0xFFFFFF;
                const QRgb want = r == px(rOuter) ? px(c.outer) : r == px(rInner) ? px(c.inner) : px(c.frame);
                wrong += (img.pixel(x, y) & 0xFFFFFF) != want;
            }
        EXPECT_EQ(wrong, 0) << std::hex << c.inner << " " << c.frame << " " << c.outer;
    }
}

TEST_F(NewBack, TitleIsCentredOnTheBack)
{
    back().Text = QStringLiteral("One\r\nTwo lines");
    show();
    const render::Label& t = *p.lblBackTitle;
    EXPECT_GT(t.Height(), 20);  // two lines
    EXPECT_DOUBLE_EQ(t.Left(), 128 - t.Width() / 2);
    EXPECT_DOUBLE_EQ(t.Top(), 76 - t.Height() / 2);
}

// However its lines are split, the drawn block stands centred on (128, 76):
// a text split by "|" and CR LF gives the same pixels as the same lines split
// by CR LF alone.
TEST_F(NewBack, TextBlockIsCentredHoweverItsLinesAreSplit)
{
    const Colour ink = 0x00345678;
    back().Font.Color = ink;
    back().InnerColor = kWhite;
    back().FrameColor = kWhite;
    back().Text = QStringLiteral("One\r\nTwo\r\nThree");
    draw();
    const QImage plain = p.picACardPP->Image();
    const QRect plainBox = inkBox(plain, px(ink));
    ASSERT_FALSE(plainBox.isNull());
    const double h = render::cardMetrics(render::cardFont(render::styleOf(back().Font))).height();
    EXPECT_DOUBLE_EQ(p.lblBackTitle->Top(), 76 - 3 * h / 2);
    // The ink of three lines sits around the centre, not below it.
    EXPECT_LE(std::abs((plainBox.top() + plainBox.bottom()) / 2.0 - 76), h / 4);

    for (const char* text : {"One|Two\r\nThree", "One\r\nTwo|Three"}) {
        back().Text = QString::fromLatin1(text);
        draw();
        EXPECT_DOUBLE_EQ(p.lblBackTitle->Top(), 76 - 3 * h / 2) << text;
        EXPECT_EQ(inkBox(p.picACardPP->Image(), px(ink)), plainBox) << text;
        EXPECT_TRUE(p.picACardPP->Image() == plain) << text;
    }
}

TEST_F(NewBack, PictureOfTheBack)
{
    // The coloured template.
    EXPECT_EQ(show(), render::PictureStatus::Ok);
    EXPECT_EQ(p.picNewBack->Picture(), render::ColourBackTemplate(kBlack, kWhite, kWhite));
    EXPECT_EQ(preview(), p.picNewBack->Picture());

    // A picture file at the top-left corner, the box's white beyond it.
    const QRgb orange = qRgb(255, 128, 0);
    back().UsePicture = true;
    back().PicturePath = savePicture("b.bmp", orange);
    EXPECT_EQ(show(), render::PictureStatus::Ok);
    EXPECT_EQ(preview().pixel(99, 49), orange);
    EXPECT_EQ(preview().pixel(100, 49) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(p.picNewBack->Picture(), preview());

    // A missing or unreadable file never leaves the previous picture on show.
    struct Case {
        QString path;
        render::PictureStatus status;
    };
    QFile junk(dir.filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no picture");
    junk.close();
    const Case cases[] = {
        {dir.filePath("gone.bmp"), render::PictureStatus::FileNotFound},
        {dir.filePath("gone/gone.bmp"), render::PictureStatus::PathNotFound},
        {dir.filePath("junk.bmp"), render::PictureStatus::NotAPicture},
        {QString(), render::PictureStatus::Empty},
    };
    for (const Case& c : cases) {
        back().PicturePath = savePicture("b.bmp", orange);
        show();
        back().PicturePath = c.path;
        EXPECT_EQ(show(), c.status);
        EXPECT_FALSE(p.picNewBack->hasPicture() && countColour(p.picNewBack->Picture(), orange & 0xFFFFFF) > 0);
        EXPECT_EQ(countColour(preview(), orange & 0xFFFFFF), 0) << c.path.toStdString();
    }
}

TEST_F(NewBack, FinishedBackIsTurnedUprightWithItsColours)
{
    back().InnerColor = kRed;
    back().FrameColor = kBlue;
    back().OuterColor = kGreen;
    draw();
    const QImage& landscape = p.picACardPP->Image();
    const QImage& upright = p.picACard->Image();
    ASSERT_EQ(landscape.size(), QSize(254, 150));
    ASSERT_EQ(upright.size(), QSize(150, 254));
    EXPECT_EQ(p.picACard->Width(), 152);
    EXPECT_EQ(p.picACard->Height(), 256);
    // The quarter turn: landscape (x, y) lands at (149 - y, x).
    int moved = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 254; ++x)
            moved += upright.pixel(149 - y, x) != landscape.pixel(x, y);
    EXPECT_EQ(moved, 0);
    auto turned = [&upright](Point s) { return upright.pixel(149 - s.y, s.x) & 0xFFFFFF; };
    EXPECT_EQ(turned(kOuterSeed), px(kGreen));
    EXPECT_EQ(turned(kInnerSeed), px(kRed));
    for (Point s : kFrameSeeds)
        EXPECT_EQ(turned(s), px(kBlue));
    // The landscape top edge is on the right.
    EXPECT_EQ(upright.pixel(149, 0) & 0xFFFFFF, px(kGreen));
    // The output takes the picture as well as the drawing.
    EXPECT_EQ(p.picACard->Picture(), upright);
}

TEST_F(NewBack, TextLinesAreCentredOnTheBack)
{
    const Colour ink = 0x00345678;
    back().Font.Color = ink;
    back().InnerColor = kWhite;  // a plain back under the text
    back().FrameColor = kWhite;

    struct Case {
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {"One\r\nTwo|Three", 3},   // CR LF and "|" both break
        {"A|B", 1},                // no CR LF: the "|" is printed
        {"Top\r\n", 1},            // an empty last line
        {"", 0},
    };
    for (const Case& c : cases) {
        back().Text = QString::fromLatin1(c.text);
        draw();
        const QImage& img = p.picACardPP->Image();
        p.picACardPP->setTextFont(render::styleOf(back().Font));
        const int h = int(p.picACardPP->TextHeight(QStringLiteral("X")));
        const int top = int(p.lblBackTitle->Top());
        for (int k = 0; k < 3; ++k) {
            const QRect band(0, top + k * h, 254, h);
            const QRect box = inkBox(img, px(ink), band);
            if (k >= c.lines) {
                EXPECT_TRUE(box.isNull()) << c.text << " line " << k;
                continue;
            }
            ASSERT_FALSE(box.isNull()) << c.text << " line " << k;
            EXPECT_LE(std::abs(box.center().x() - 128), 3) << c.text << " line " << k;
        }
        EXPECT_EQ(countColour(img, px(ink), QRect(0, top + 3 * h, 254, 150)), 0) << c.text;
        // The watermark is there in every case.
        EXPECT_GT(countColour(img, 0xC0C0C0, QRect(0, 142, 254, 8)), 0) << c.text;
    }
}

TEST_F(NewBack, MissingPictureNeverOutputsThePreviousBack)
{
    const QRgb orange = qRgb(255, 128, 0);
    back().UsePicture = true;
    back().PicturePath = savePicture("first.bmp", orange, QSize(254, 150));
    draw(1);
    EXPECT_GT(countColour(p.picACard->Image(), orange & 0xFFFFFF), 10000);

    NewCardBack& second = addBack();
    second.UsePicture = true;
    second.PicturePath = dir.filePath("gone.bmp");
    draw(2);
    EXPECT_EQ(countColour(p.picACard->Image(), orange & 0xFFFFFF), 0);
    EXPECT_EQ(countColour(p.picACardPP->Image(), orange & 0xFFFFFF), 0);
}

TEST(FloodFill, PaintsExactlyTheFourConnectedAreaOfTheSurfaceColour)
{
    QWidget host;
    render::PictureBox box(&host, 0, 0, 8, 5, false, kWhite);
    // Row by row: W white, K black, N near-white (one step off), D diagonal neighbour.
    const char* rows[] = {
        "WWWKWWWW",
        "WWWKWNWW",
        "KKKKWWWW",
        "WWWWKKKK",
        "WWWKWWWW",
    };
    auto paint = [&box, &rows] {
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x)
                box.PSet(x, y, rows[y][x] == 'K' ? kBlack : rows[y][x] == 'N' ? 0x00FFFFFE : kWhite);
    };
    auto colourAt = [&box](int x, int y) { return *box.Point(x, y); };

    paint();
    box.setFillColor(kRed);
    box.FloodFill(0, 0, kWhite);
    // The top-left pocket only: black walls and a diagonal touch stop it.
    for (auto [x, y] : {std::pair{0, 0}, {2, 1}})
        EXPECT_EQ(colourAt(x, y), kRed);
    for (auto [x, y] : {std::pair{4, 0}, {7, 2}, {0, 3}, {4, 4}})
        EXPECT_EQ(colourAt(x, y), kWhite) << x << "," << y;

    box.FloodFill(4, 0, render::kWindowBackground);  // the system white is white
    EXPECT_EQ(colourAt(7, 2), kRed);
    EXPECT_EQ(colourAt(5, 1), 0x00FFFFFEu);          // a near colour is not the surface colour
    EXPECT_EQ(colourAt(3, 3), kWhite);               // meets the filled region only at a corner
    EXPECT_EQ(colourAt(4, 4), kWhite);
    EXPECT_EQ(colourAt(3, 0), kBlack);

    // A seed of another colour, or a seed outside the box, paints nothing.
    paint();
    const QImage before = box.Image().copy();
    box.FloodFill(3, 0, kWhite);
    box.FloodFill(-1, 0, kWhite);
    box.FloodFill(8, 4, kWhite);
    EXPECT_EQ(box.Image(), before);
}

} // namespace
} // namespace vh::test
