// Picture files: placeable metafiles through our own reader, the other
// formats through Qt's, and every kind of unreadable file as "not a picture".

#include "render/Fonts.h"
#include "render/PictureFile.h"
#include "WmfBuilder.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace vh::render;
using vh::test::WmfBuilder;

namespace {

QRgb at(const QImage& img, int x, int y)
{
    return img.pixel(x, y);
}

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kTransparent = 0x00000000;

QByteArray dib2x2()
{
    QByteArray d;
    for (quint32 v : {40u, 2u, 2u})
        WmfBuilder::u32(d, v);
    WmfBuilder::u16(d, 1);
    WmfBuilder::u16(d, 24);
    for (int i = 0; i < 6; ++i)
        WmfBuilder::u32(d, 0);
    // Bottom row first, BGR, rows padded to 4 bytes.
    d.append(QByteArray::fromHex("ff0000" "00ff00" "0000"));  // blue, green
    d.append(QByteArray::fromHex("0000ff" "ffffff" "0000"));  // red, white
    return d;
}

} // namespace

TEST(Wmf, DrawsFilledShapesLinesAndScalesTheWindow)
{
    // 100 x 50 pixels; the window maps 10 x 5 logical units onto it.
    const QByteArray wmf = WmfBuilder(0, 0, 100, 50)
                               .windowOrg(0, 0)
                               .windowExt(10, 5)
                               .brush(0x000000FF)   // red
                               .select(0)
                               .record(0x02FA, {5, 0, 0, 0, 0})  // null pen
                               .select(1)
                               .rectangle(1, 1, 4, 4)
                               .pen(0x00FF0000)     // blue
                               .select(2)
                               .moveTo(5, 3)
                               .lineTo(9, 3)
                               .bytes();
    const auto img = readPicture(wmf);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->size(), QSize(100, 50));
    EXPECT_EQ(img->devicePixelRatio(), 1.0);
    EXPECT_EQ(at(*img, 25, 25), kRed);             // inside the rectangle (10..40)
    EXPECT_EQ(at(*img, 5, 5), kTransparent);       // outside it nothing is drawn
    EXPECT_EQ(at(*img, 45, 25), kTransparent);
    // The line is one logical unit (10 pixels) wide with round ends.
    EXPECT_EQ(at(*img, 70, 30), 0xFF0000FFu);
    EXPECT_EQ(at(*img, 70, 26), 0xFF0000FFu);
    EXPECT_EQ(at(*img, 70, 20), kTransparent);
    EXPECT_EQ(at(*img, 44, 24), kTransparent);
}

TEST(Wmf, EndCapAndJoinBitsLeaveTheDashPatternAlone)
{
    const auto line = [](quint16 style) {
        return readPicture(WmfBuilder(0, 0, 100, 10)
                               .windowOrg(0, 0)
                               .windowExt(100, 10)
                               .pen(0x00000000, 1, style)
                               .select(0)
                               .moveTo(0, 5)
                               .lineTo(99, 5)
                               .bytes());
    };
    for (const quint16 dashes : {1, 2, 3, 4}) {
        SCOPED_TRACE(dashes);
        const auto plain = line(dashes);
        const auto flagged = line(quint16(dashes | 0x0200 | 0x1000));  // flat ends, mitred joins
        ASSERT_TRUE(plain.has_value());
        ASSERT_TRUE(flagged.has_value());
        EXPECT_EQ(*flagged, *plain);
    }
}

TEST(Wmf, SizeComesFromTheBoundsAndUnitsPerInch)
{
    // 1440 units per inch: 2880 x 720 units are 192 x 48 pixels at 96 dpi.
    const auto img = readPlaceableWmf(WmfBuilder(100, 200, 2980, 920, 1440).bytes());
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->size(), QSize(192, 48));
}

TEST(Wmf, EmbeddedBitmapIsStretchedToItsDestination)
{
    QByteArray params;
    WmfBuilder::u32(params, 0x00CC0020);  // copy
    for (int w : {0, 2, 2, 0, 0, 20, 20, 10, 10})
        WmfBuilder::u16(params, quint16(w));
    params.append(dib2x2());
    const auto img = readPlaceableWmf(WmfBuilder(0, 0, 40, 40).raw(0x0F43, params).bytes());
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(at(*img, 14, 14), kRed);
    EXPECT_EQ(at(*img, 25, 14), 0xFFFFFFFFu);
    EXPECT_EQ(at(*img, 14, 25), 0xFF0000FFu);
    EXPECT_EQ(at(*img, 25, 25), 0xFF00FF00u);
    EXPECT_EQ(at(*img, 5, 5), kTransparent);
}

TEST(Wmf, UnknownRecordsAreSkippedAndObjectsKeepTheirSlots)
{
    const QByteArray wmf = WmfBuilder(0, 0, 20, 20)
                               .record(0x0626, {1, 2, 3})        // an escape: skipped
                               .record(0x00F7, {0x300, 0})       // a palette takes slot 0
                               .brush(0x0000FF00)                // green in slot 1
                               .select(1)
                               .record(0x02FA, {5, 0, 0, 0, 0})
                               .select(2)
                               .rectangle(0, 0, 10, 10)
                               .bytes();
    const auto img = readPlaceableWmf(wmf);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(at(*img, 5, 5), 0xFF00FF00u);
}

TEST(Wmf, TextBackgroundsAndSavedStates)
{
    QByteArray font;
    for (int w : {-20, 0, 0, 0, 700})  // 20 pixels high, bold
        WmfBuilder::u16(font, quint16(w));
    font.append(QByteArray(8, '\0'));
    font.append("Arial");
    const QByteArray wmf =
        WmfBuilder(0, 0, 120, 80)
            .raw(0x02FB, font)
            .select(0)
            .record(0x0209, {0, 0xFF})                       // text blue
            .record(0x0102, {1})                             // transparent background
            .record(0x0521, {5, 'H' | ('e' << 8), 'l' | ('l' << 8), 'o', 5, 5})
            .record(0x0201, {0xFFFF, 0})                     // background yellow
            .record(0x0A32, {60, 70, 1, 2, 0, 40, 60, 60, 'x'})  // opaque box (0,40)-(60,60)
            .record(0x001E, {})                              // save
            .brush(0x000000FF)
            .select(1)
            .record(0x0127, {-1})                            // restore: the white default brush
            .rectangle(80, 10, 110, 30)
            .bytes();
    const auto img = readPlaceableWmf(wmf);
    ASSERT_TRUE(img.has_value());
    int blue = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            blue += img->pixel(x, y) == 0xFF0000FFu;
    EXPECT_GT(blue, 20);
    EXPECT_EQ(img->pixel(3, 3), kTransparent);           // nothing behind transparent text
    EXPECT_EQ(img->pixel(55, 45), 0xFFFFFF00u);           // the opaque box
    EXPECT_EQ(img->pixel(95, 20), 0xFFFFFFFFu);           // filled white, not red
}

TEST(Wmf, ClippingAndSinglePixels)
{
    const QByteArray wmf = WmfBuilder(0, 0, 40, 40)
                               .brush(0x000000FF)
                               .select(0)
                               .record(0x001E, {})                  // save
                               .record(0x0416, {30, 30, 10, 10})    // clip to (10,10)-(30,30)
                               .rectangle(0, 0, 40, 40)
                               .record(0x0127, {-1})                // restore: no clip
                               .record(0x041F, {0xFF00, 0, 35, 5})  // a green pixel at (5, 35)
                               .bytes();
    const auto img = readPlaceableWmf(wmf);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(at(*img, 20, 20), kRed);
    EXPECT_EQ(at(*img, 10, 10), kRed);
    EXPECT_EQ(at(*img, 9, 20), kTransparent);
    EXPECT_EQ(at(*img, 30, 20), kTransparent);
    EXPECT_EQ(at(*img, 5, 35), 0xFF00FF00u);
}

TEST(Wmf, AFileOfEndlessHugeShapesIsCutShort)
{
    // 4096 x 4096 pixels: 100 red fills over the whole picture are far more
    // than any picture needs; the green one after them is never reached.
    WmfBuilder b(0, 0, 4096, 4096);
    b.brush(0x000000FF).select(0).record(0x02FA, {5, 0, 0, 0, 0}).select(1);
    for (int i = 0; i < 100; ++i)
        b.rectangle(0, 0, 4096, 4096);
    b.brush(0x0000FF00).select(2).rectangle(0, 0, 4096, 4096);
    const auto img = readPlaceableWmf(b.bytes());
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(at(*img, 2000, 2000), kRed);
}

TEST(Wmf, DamagedDataIsNoPictureOrAPartialOneNeverACrash)
{
    const QByteArray good = WmfBuilder(0, 0, 64, 64)
                                .brush(0x000000FF)
                                .select(0)
                                .ellipse(0, 0, 64, 64)
                                .record(0x0324, {3, 0, 0, 60, 0, 30, 60})   // polygon
                                .record(0x0521, {5, 'H' | ('e' << 8), 'l' | ('l' << 8), 'o', 10, 10})
                                .bytes();
    ASSERT_TRUE(readPlaceableWmf(good).has_value());
    // Every prefix, and every single byte flipped, reads or fails cleanly.
    for (qsizetype n = 0; n < good.size(); ++n)
        (void)readPicture(good.left(n));
    for (qsizetype i = 0; i < good.size(); ++i) {
        QByteArray bad = good;
        bad[i] = char(~bad[i]);
        (void)readPicture(bad);
    }
    EXPECT_FALSE(readPlaceableWmf(good.left(30)).has_value());  // header cut short
}

TEST(Wmf, HeadersThatDescribeNoSensiblePictureAreRejected)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray badMetaHeader = WmfBuilder(0, 0, 10, 10).bytes();
    badMetaHeader[24] = 7;  // header size must be 9 words
    const Case cases[] = {
        {"no units per inch", WmfBuilder(0, 0, 10, 10, 0).bytes()},
        {"empty bounds", WmfBuilder(5, 5, 5, 40).bytes()},
        {"larger than 4096 pixels", WmfBuilder(0, 0, 30000, 10, 96).bytes()},
        {"bad metafile header", badMetaHeader},
        {"not a metafile", QByteArray("GIF89a not really")},
        {"nothing", QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(readPicture(c.bytes).has_value()) << c.what;
    // Reversed bounds are the same rectangle.
    const auto img = readPlaceableWmf(WmfBuilder(40, 30, 0, 0).bytes());
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->size(), QSize(40, 30));
}

TEST(Wmf, RecordRunningPastTheEndStopsPlaying)
{
    QByteArray wmf = WmfBuilder(0, 0, 20, 20).brush(0x000000FF).select(0).bytes(false);
    WmfBuilder::u32(wmf, 1000);  // claims far more than is there
    WmfBuilder::u16(wmf, 0x041B);
    const auto img = readPlaceableWmf(wmf);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(at(*img, 10, 10), kTransparent);
}

TEST(Wmf, AFileLayingOutEndlessTextIsCutShort)
{
    // Far more text than any picture holds: the rectangle after it is never reached.
    WmfBuilder b(0, 0, 100, 100);
    b.font(-10, "Arial").select(0);
    const QByteArray text(32000, 'x');
    for (int i = 0; i < 100; ++i)
        b.extTextOut(0, -50, text);
    b.brush(0x000000FF).select(1).rectangle(0, 0, 100, 100);
    const auto img = readPlaceableWmf(b.bytes());
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(at(*img, 50, 50), kTransparent);
}

// Object slots and the free-slot table.

TEST(WmfObjects, NewObjectsTakeTheLowestFreeSlotAndAFullTableDropsThem)
{
    constexpr QRgb kYellow = 0xFFFFFF00, kWhite = 0xFFFFFFFF, kBlue = 0xFF0000FF;
    // Three slots: red, green, blue; the first two freed (the higher first) and
    // filled again by yellow and white; black finds no slot.
    const QByteArray wmf = WmfBuilder(0, 0, 60, 20, 96, 3)
                               .brush(0x000000FF)
                               .brush(0x0000FF00)
                               .brush(0x00FF0000)
                               .deleteObject(1)
                               .deleteObject(0)
                               .deleteObject(0)   // already free: changes nothing
                               .brush(0x0000FFFF)
                               .brush(0x00FFFFFF)
                               .brush(0x00000000)
                               .select(0)
                               .rectangle(0, 0, 20, 20)
                               .select(1)
                               .rectangle(20, 0, 40, 20)
                               .select(2)
                               .rectangle(40, 0, 60, 20)
                               .bytes();
    const auto img = readPlaceableWmf(wmf);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(at(*img, 10, 10), kYellow);
    EXPECT_EQ(at(*img, 30, 10), kWhite);
    EXPECT_EQ(at(*img, 50, 10), kBlue);
}

TEST(WmfObjects, SlotsStayLowestFirstAcrossAWholeTable)
{
    // 65,535 slots filled, then slot 40,000 and slot 70 freed: the next two
    // objects land in 70 and 40,000, the one after finds the table full.
    WmfBuilder b(0, 0, 30, 10, 96, 65535);
    for (int i = 0; i < 65535; ++i)
        b.brush(0x00FFFFFF);
    b.deleteObject(40000).deleteObject(70);
    b.brush(0x000000FF).brush(0x0000FF00).brush(0x00FF0000);
    b.select(70).rectangle(0, 0, 10, 10).select(40000).rectangle(10, 0, 20, 10).select(65534).rectangle(20, 0, 30, 10);
    const auto img = readPlaceableWmf(b.bytes());
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(at(*img, 5, 5), kRed);
    EXPECT_EQ(at(*img, 15, 5), 0xFF00FF00u);
    EXPECT_EQ(at(*img, 25, 5), 0xFFFFFFFFu);
}

// Text as word processors write equations: runs placed at the current
// position, characters spaced one by one, turned text, Symbol letters.

namespace {

constexpr QRgb kInk = 0xFF0000FF;  // blue text

// Text in blue on a transparent background, in a picture of w x h units at 96 dpi.
WmfBuilder textPicture(int w, int h, const char* face = "Arial", int escapement = 0)
{
    WmfBuilder b(0, 0, qint16(w), qint16(h));
    b.font(-20, face, escapement).select(0).record(0x0209, {0, 0xFF}).record(0x0102, {1});
    return b;
}

QRect inkBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kInk)
                box |= QRect(x, y, 1, 1);
    return box;
}

// First columns of the runs of inked columns, left to right.
std::vector<int> inkRuns(const QImage& img)
{
    std::vector<int> starts;
    bool before = false;
    for (int x = 0; x < img.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < img.height() && !inked; ++y)
            inked = img.pixel(x, y) == kInk;
        if (inked && !before)
            starts.push_back(x);
        before = inked;
    }
    return starts;
}

} // namespace

TEST(WmfText, RunsAtTheCurrentPositionFollowOneAnother)
{
    constexpr int kBaseline = 0x18, kRight = 0x02, kUpdate = 0x01;
    const auto draw = [](int align, int runs, const QByteArray& text) {
        WmfBuilder b = textPicture(300, 60);
        b.textAlign(align).moveTo(150, 40);
        for (int i = 0; i < runs; ++i)
            b.extTextOut(0, 0, text);
        const auto img = readPlaceableWmf(b.bytes());
        return img ? inkBox(*img) : QRect();
    };
    // The reference: the whole text drawn in one run at the point moved to.
    WmfBuilder one = textPicture(300, 60);
    one.textAlign(kBaseline).extTextOut(150, 40, "HIHIHI");
    const auto reference = readPlaceableWmf(one.bytes());
    ASSERT_TRUE(reference.has_value());
    const QRect expected = inkBox(*reference);
    ASSERT_FALSE(expected.isEmpty());

    // Three runs at the current position cover what the one run covers, not (0, 0).
    const QRect left = draw(kBaseline | kUpdate, 3, "HI");
    EXPECT_NEAR(left.left(), expected.left(), 1);
    EXPECT_NEAR(left.right(), expected.right(), 2);
    EXPECT_EQ(left.bottom(), expected.bottom());
    // Right aligned, each run ends where the one before began.
    const QRect right = draw(kBaseline | kUpdate | kRight, 3, "HI");
    EXPECT_LE(right.right(), 150);
    EXPECT_NEAR(right.width(), expected.width(), 2);
    // Without the flag the runs are drawn at their own point, above the picture.
    EXPECT_TRUE(draw(kBaseline, 3, "HI").isEmpty());
}

TEST(WmfText, CharacterSpacingPlacesEachCharacter)
{
    // The window halves the picture: 15 units between characters are 30 pixels.
    const auto runs = [](std::initializer_list<int> dx) {
        WmfBuilder b = textPicture(200, 40);
        b.windowOrg(0, 0).windowExt(100, 20).textAlign(0x18).extTextOut(5, 15, "lll", dx);
        const auto img = readPlaceableWmf(b.bytes());
        return img ? inkRuns(*img) : std::vector<int>();
    };
    const std::vector<int> spaced = runs({15, 15, 15});
    ASSERT_EQ(spaced.size(), 3u);
    EXPECT_NEAR(spaced[1] - spaced[0], 30, 1);
    EXPECT_NEAR(spaced[2] - spaced[1], 30, 1);
    EXPECT_NEAR(spaced[0], 10, 3);
    // Without the spacing the font's own advances keep them close together.
    const std::vector<int> plain = runs({});
    ASSERT_FALSE(plain.empty());
    EXPECT_LT(plain.back() - plain.front(), 20);
}

TEST(WmfText, EscapementTurnsTheBaseline)
{
    // A quarter turn: the text runs upwards from its point, its tops to the left.
    WmfBuilder b = textPicture(60, 200, "Arial", 900);
    b.textAlign(0x18).extTextOut(40, 180, "HHHHHH");
    const auto img = readPlaceableWmf(b.bytes());
    ASSERT_TRUE(img.has_value());
    const QRect box = inkBox(*img);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GT(box.height(), 2 * box.width());
    EXPECT_LE(box.right(), 40);
    EXPECT_LE(box.bottom(), 180);
    EXPECT_GT(box.bottom(), 170);
}

TEST(WmfText, SymbolFontDrawsGreekAndMathematicalLetters)
{
    // "a", "p", 0xE5 and 0xA3 of the Symbol font are alpha, pi, the sum sign and "less or equal".
    WmfBuilder b = textPicture(120, 40, "Symbol");
    b.textAlign(0x18).extTextOut(10, 30, "ap\xE5\xA3");
    const auto img = readPlaceableWmf(b.bytes());
    ASSERT_TRUE(img.has_value());

    QImage expected(img->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        QFont f(substituteFamily(QStringLiteral("Times New Roman")));
        f.setPixelSize(20);
        f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        p.setPen(QColor(kInk));
        p.drawText(QPointF(10, 30), QString::fromUtf8("απ∑≤"));
    }
    EXPECT_FALSE(inkBox(expected).isEmpty());
    EXPECT_TRUE(*img == expected) << "the letters differ from the Unicode ones";
}

// Brushes filled with a pattern, tiled from the picture's corner.

TEST(WmfBrushes, BitmapPatternIsTiled)
{
    QByteArray params;
    WmfBuilder::u16(params, 5);  // a pattern of a device-independent bitmap
    WmfBuilder::u16(params, 0);  // its own colours
    params.append(dib2x2());
    const auto img = readPlaceableWmf(WmfBuilder(0, 0, 40, 40)
                                          .raw(0x0142, params)
                                          .select(0)
                                          .record(0x02FA, {5, 0, 0, 0, 0})
                                          .select(1)
                                          .rectangle(5, 5, 35, 35)
                                          .bytes());
    ASSERT_TRUE(img.has_value());
    // Top row red, white; bottom row blue, green; every 2 pixels again.
    for (const int x0 : {10, 20}) {
        EXPECT_EQ(at(*img, x0, x0), kRed);
        EXPECT_EQ(at(*img, x0 + 1, x0), 0xFFFFFFFFu);
        EXPECT_EQ(at(*img, x0, x0 + 1), 0xFF0000FFu);
        EXPECT_EQ(at(*img, x0 + 1, x0 + 1), 0xFF00FF00u);
    }
    EXPECT_EQ(at(*img, 2, 2), kTransparent);
}

TEST(WmfBrushes, TwoColourPatternPaintsInTheTextAndBackgroundColours)
{
    // 8 x 8 stripes: rows of set bits, then rows of clear bits; rows padded to 16 bits.
    QByteArray params;
    for (int w : {0, 8, 8, 2})
        WmfBuilder::u16(params, quint16(w));
    params.append(char(1)).append(char(1));       // one plane, one bit a pixel
    params.append(QByteArray(4 + 18, '\0'));
    for (int row = 0; row < 8; ++row)
        params.append(QByteArray::fromHex(row % 2 ? "0000" : "ff00"));
    const auto img = readPlaceableWmf(WmfBuilder(0, 0, 40, 40)
                                          .raw(0x01F9, params)
                                          .select(0)
                                          .record(0x02FA, {5, 0, 0, 0, 0})
                                          .select(1)
                                          .record(0x0209, {0xFF, 0})     // text red
                                          .record(0x0201, {0, 0xFF})     // background blue
                                          .rectangle(0, 0, 40, 40)
                                          .bytes());
    ASSERT_TRUE(img.has_value());
    for (const int y : {8, 16, 30}) {
        EXPECT_EQ(at(*img, 20, y), 0xFF0000FFu) << y;      // set bits: background
        EXPECT_EQ(at(*img, 20, y + 1), kRed) << y + 1;     // clear bits: text colour
    }
}

class PictureFiles : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString save(const QString& name, const char* format)
    {
        QImage img(7, 5, QImage::Format_RGB32);
        img.fill(qRgb(0, 0, 255));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path, format));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PictureFiles, EachFormatLoadsByContentNotByName)
{
    // One red pixel (Qt has no GIF writer, so the bytes are written by hand).
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000"
                                               "ff0000000000"
                                               "2c000000000100010000"
                                               "0202440100"
                                               "3b");
    const QString paths[] = {save("a.bmp", "BMP"), save("b.jpg", "JPG"), write("c.gif", gif),
                             write("d.wmf", WmfBuilder(0, 0, 7, 5).bytes())};
    const QSize sizes[] = {{7, 5}, {7, 5}, {1, 1}, {7, 5}};
    for (int i = 0; i < 4; ++i) {
        const PictureLoad load = loadPicture(paths[i]);
        ASSERT_TRUE(load.ok()) << paths[i].toStdString();
        EXPECT_EQ(load.image.size(), sizes[i]) << paths[i].toStdString();
        EXPECT_EQ(load.image.devicePixelRatio(), 1.0);
    }
    EXPECT_EQ(loadPicture(paths[2]).image.pixel(0, 0), 0xFFFF0000u);
    // A bitmap under a wrong name is still a bitmap.
    QFile::copy(paths[0], dir.filePath("e.gif"));
    EXPECT_TRUE(loadPicture(dir.filePath("e.gif")).ok());
    EXPECT_EQ(qBlue(loadPicture(paths[0]).image.pixel(3, 2)), 255);
}

TEST_F(PictureFiles, FailuresAreReportedByKind)
{
    struct Case {
        QString path;
        PictureStatus status;
    };
    save("real.png", "PNG");
    const Case cases[] = {
        {QString(), PictureStatus::Empty},
        {dir.filePath("gone.bmp"), PictureStatus::FileNotFound},
        {dir.filePath("no-folder/gone.bmp"), PictureStatus::PathNotFound},
        {write("text.bmp", "this is no picture"), PictureStatus::NotAPicture},
        {write("empty.jpg", QByteArray()), PictureStatus::NotAPicture},
        {dir.filePath("real.png"), PictureStatus::NotAPicture},  // not one of the four formats
        {dir.path(), PictureStatus::NotAPicture},                // a folder
    };
    for (const Case& c : cases) {
        const PictureLoad load = loadPicture(c.path);
        EXPECT_EQ(load.status, c.status) << c.path.toStdString();
        EXPECT_TRUE(load.image.isNull());
    }
    EXPECT_TRUE(loadPicture(dir.filePath("gone.bmp")).missing());
    EXPECT_TRUE(loadPictureOrNull(dir.filePath("text.bmp")).isNull());
}

TEST_F(PictureFiles, PathsWrittenOnWindowsAreFound)
{
    QDir(dir.path()).mkdir("sub");
    save("sub/p.bmp", "BMP");
    QString windowsPath = dir.path() + QStringLiteral("\\sub\\p.bmp");
    EXPECT_TRUE(loadPicture(windowsPath).ok());
}
