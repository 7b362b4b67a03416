// Picture files: placeable metafiles through our own reader, the other
// formats through Qt's, and every kind of unreadable file as "not a picture".

#include "render/PictureFile.h"
#include "WmfBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
