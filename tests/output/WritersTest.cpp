// The BMP, JPEG and GIF writers and the whole-file replacement under them:
// files written and read back with the real libraries.

#include "output/BmpWriter.h"
#include "output/FileWriting.h"
#include "output/GifWriter.h"
#include "output/JpegWriter.h"
#include "output/OutputError.h"

#include "ReadBack.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace vh::output;
using vh::test::fileBytes;

namespace {

// Top half red, bottom half blue, a green square in the top-left corner.
QImage card(int w = 152, int h = 256)
{
    // Three flat colours, so each writer's output can be checked at known points: red everywhere,
    // then blue from row h/2 down, then a 32 by 32 green square at the origin. With the default
    // 152 by 256 the blue starts at row 128.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(220, 20, 30));
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(20, 30, 210));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            img.setPixel(x, y, qRgb(10, 200, 40));
    return img;
}

// A picture with thousands of colours. Red climbs from 0 at x = 0 to 255 at x = w - 1, green does
// the same down the rows, and blue stays under 127. For 304 by 256 the far corner is (255, 255,
// 126), since 558 * 127 / 560 rounds down to 126. Width and height must be at least 2, as w - 1
// and h - 1 are divisors.
QImage gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 255) / (w - 1), (y * 255) / (h - 1), ((x + y) * 127) / (w + h)));
    return img;
}

// ASSERT_TRUE in a void helper ends only this helper when the open fails; the calling test carries
// on with no file written.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The result of stat is not checked: a path that cannot be read gives a zeroed struct, so its mode
// and times compare as 0.
struct stat statOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// umask can only be read by setting it, so it is set to 0 and put back at once. The result is the
// mode a plain new file gets, e.g. 0666 with umask 022 gives 0644.
mode_t normalMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Permission bits do not stop the effective root user, so the permission test skips under it.
bool isRoot() { return ::geteuid() == 0; }

// Each test gets its own temporary folder, removed with everything in it when the fixture ends;
// path() names a file inside it.
class PictureWriters : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

} // namespace

TEST_F(PictureWriters, BmpIs24BitWithExactPixels)
{
    const QImage pic = card(303, 20);   // rows with padding
    ASSERT_TRUE(SaveBMP(pic, path("a.bmp")));
    const vh::test::BmpFile bmp = vh::test::readBmp(path("a.bmp"));
    EXPECT_EQ(bmp.bitCount, 24);
    EXPECT_EQ(bmp.width, 303);
    EXPECT_EQ(bmp.height, 20);
    // Exact equality: 24-bit BMP loses nothing, and every row comes back in its right place.
    EXPECT_EQ(bmp.image, pic);
    // 303 pixels at 3 bytes make 909 bytes a row, padded to the next multiple of 4, which is 912;
    // with the 54 header bytes the file is 54 + 912 * 20 = 18294 bytes.
    EXPECT_EQ(QFileInfo(path("a.bmp")).size(), 54 + 912 * 20);
    // The written file has the mode a freshly created file gets under the current umask.
    EXPECT_EQ(statOf(path("a.bmp")).st_mode & 07777, normalMode());
    // Another reader agrees.
    EXPECT_EQ(QImage(path("a.bmp")).convertToFormat(QImage::Format_RGB32), pic);
}

TEST_F(PictureWriters, JpegDecodesUprightAtQuality90)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.CreateFromPicture(card(304, 256)));
    ASSERT_TRUE(SaveJPG(dib, path("a.jpg"), 90));
    const vh::test::JpegFile jpg = vh::test::readJpeg(path("a.jpg"));
    ASSERT_TRUE(jpg.ok);
    EXPECT_EQ(jpg.image.size(), QSize(304, 256));
    // The luminance quantisation table read from the file must be the one expected for quality 90;
    // that table is how the quality setting shows from outside.
    EXPECT_EQ(jpg.luminanceTable, vh::test::luminanceTableAt(90));
    // The points lie deep inside each colour area, away from the edges that JPEG smears, and a
    // tolerance of 8 per channel absorbs the rest. Red at row 60 and blue at row 200 also show the
    // picture is not stored upside down.
    EXPECT_TRUE(vh::test::near(jpg.image.pixel(100, 60), qRgb(220, 20, 30), 8));
    EXPECT_TRUE(vh::test::near(jpg.image.pixel(100, 200), qRgb(20, 30, 210), 8));
    EXPECT_TRUE(vh::test::near(jpg.image.pixel(10, 10), qRgb(10, 200, 40), 8));
    EXPECT_EQ(statOf(path("a.jpg")).st_mode & 07777, normalMode());

    // Another quality gives another table: the argument reaches the encoder.
    ASSERT_TRUE(SaveJPG(dib, path("b.jpg"), 50));
    EXPECT_EQ(vh::test::readJpeg(path("b.jpg")).luminanceTable, vh::test::luminanceTableAt(50));
}

TEST_F(PictureWriters, JpegRefusesAnEmptyBitmap)
{
    cDIBSection empty;
    // Both a never-created bitmap and one emptied by ClearUp are refused with OutputError, the
    // first checked for number 26001, and no target file is made.
    try {
        SaveJPG(empty, path("e.jpg"), 90);
        ADD_FAILURE() << "no error";
    } catch (const OutputError& e) {
        EXPECT_EQ(e.number, 26001);
    }
    cDIBSection cleared;
    ASSERT_TRUE(cleared.Create(10, 10));
    cleared.ClearUp();
    EXPECT_THROW(SaveJPG(cleared, path("e.jpg"), 90), OutputError);
    EXPECT_FALSE(QFileInfo::exists(path("e.jpg")));
}

TEST_F(PictureWriters, JpegEncoderErrorsComeBackAsErrors)
{
    // Too wide for the format: the library's own handler would end the process.
    cDIBSection wide;
    // 70000 pixels is more than the 65535 a JPEG header can store for a width, so the encoder
    // itself fails; the failure must come back as OutputError 26001 with its text and leave no
    // file.
    ASSERT_TRUE(wide.Create(70000, 2));
    try {
        SaveJPG(wide, path("wide.jpg"), 90);
        ADD_FAILURE() << "no error";
    } catch (const OutputError& e) {
        EXPECT_EQ(e.number, 26001);
        EXPECT_TRUE(e.description.startsWith(QStringLiteral("Failed to save to JPG "))) << e.description.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("wide.jpg")));

    // Output far beyond the first block of memory: the buffer grows intact.
    QImage noise(900, 700, QImage::Format_RGB32);
    // A linear congruential sequence gives reproducible noise, and seed >> 8 keeps the upper 24
    // bits as the colour. Noise barely compresses, so the 900 by 700 file passes 512 KiB.
    quint32 seed = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, seed >> 8);
        }
    cDIBSection dib;
    ASSERT_TRUE(dib.CreateFromPicture(noise));
    ASSERT_TRUE(SaveJPG(dib, path("noise.jpg"), 90));
    EXPECT_GT(QFileInfo(path("noise.jpg")).size(), 512 * 1024);
    const vh::test::JpegFile jpg = vh::test::readJpeg(path("noise.jpg"));
    ASSERT_TRUE(jpg.ok);
    EXPECT_EQ(jpg.image.size(), QSize(900, 700));
}

TEST_F(PictureWriters, ReplacedJpegKeepsItsTimesAndPermissions)
{
    // The old file gets mode 0640 and fixed access and modification times; after the replacement
    // all three must be as before.
    const QString target = path("old.jpg");
    writeFile(target, "old content");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    struct utimbuf times {};
    times.actime = 1000000000;    // 2001
    times.modtime = 1000000123;
    ASSERT_EQ(::utime(QFile::encodeName(target).constData(), &times), 0);

    cDIBSection dib;
    ASSERT_TRUE(dib.CreateFromPicture(card()));
    ASSERT_TRUE(SaveJPG(dib, target, 90));
    const struct stat st = statOf(target);
    EXPECT_EQ(st.st_mtime, 1000000123);
    EXPECT_EQ(st.st_atime, 1000000000);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0640));
    EXPECT_TRUE(vh::test::readJpeg(target).ok);

    // A new file carries the time of writing.
    ASSERT_TRUE(SaveJPG(dib, path("new.jpg"), 90));
    // Any write time passes this, since the fixed old time lies long in the past.
    EXPECT_GT(statOf(path("new.jpg")).st_mtime, 1000000123);
}

TEST_F(PictureWriters, GifKeepsAFewColoursExactly)
{
    // Five colours in all: red, blue, green, the black top row and one off-white pixel. They fit
    // an 8-entry palette, and exact equality shows none was approximated.
    QImage pic = card(152, 256);
    for (int x = 0; x < 152; ++x)
        pic.setPixel(x, 0, qRgb(0, 0, 0));       // an outline row
    pic.setPixel(75, 100, qRgb(255, 255, 254));  // a colour that 5 bits per channel would lose
    ASSERT_TRUE(SaveGIF(pic, path("a.gif")));
    const vh::test::GifFile gif = vh::test::readGif(path("a.gif"));
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.image, pic);
    EXPECT_LE(gif.palette.size(), 8u);
    EXPECT_EQ(statOf(path("a.gif")).st_mode & 07777, normalMode());
}

TEST_F(PictureWriters, GifKeeps256ColoursAndReducesMore)
{
    // Exactly 256 colours: kept.
    QImage exact(16, 16, QImage::Format_RGB32);
    // Each i gives a different red value, so the 16 by 16 picture has exactly 256 distinct
    // colours, the most a GIF palette holds; they must come back unchanged.
    for (int i = 0; i < 256; ++i)
        exact.setPixel(i % 16, i / 16, qRgb(i, 255 - i, (i * 5) % 256));
    ASSERT_TRUE(SaveGIF(exact, path("exact.gif")));
    EXPECT_EQ(vh::test::readGif(path("exact.gif")).image, exact);

    // Thousands of colours: a 256-colour palette close to the picture.
    const QImage smooth = gradient(304, 256);
    ASSERT_TRUE(SaveGIF(smooth, path("smooth.gif")));
    const vh::test::GifFile gif = vh::test::readGif(path("smooth.gif"));
    ASSERT_TRUE(gif.ok);
    ASSERT_EQ(gif.image.size(), smooth.size());
    EXPECT_EQ(gif.palette.size(), 256u);
    // The error for each pixel is the sum of the absolute channel differences, from 0 to 765. The
    // mean over all 304 * 256 pixels must stay under 12, and no pixel may be off by 60 or more.
    double total = 0;
    int worst = 0;
    for (int y = 0; y < smooth.height(); ++y)
        for (int x = 0; x < smooth.width(); ++x) {
            const QRgb a = smooth.pixel(x, y), b = gif.image.pixel(x, y);
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            total += d;
            worst = std::max(worst, d);
        }
    EXPECT_LT(total / (304.0 * 256.0), 12.0);
    EXPECT_LT(worst, 60);
}

TEST_F(PictureWriters, AFailedWriteLeavesTheOldFileAndNoLitter)
{
    const QString target = path("card.bmp");
    // Afterwards the old content and the folder listing are checked: a failed write must neither
    // touch the target nor leave a temporary file beside it.
    writeFile(target, "the old picture");
    {
        // The new content does not fit: the disk is "full" half way.
        vh::test::FileSizeLimit limit(4096);
        EXPECT_THROW(SaveBMP(card(), target), OutputError);
        cDIBSection dib;
        ASSERT_TRUE(dib.CreateFromPicture(gradient(304, 256)));
        EXPECT_THROW(SaveJPG(dib, target, 90), OutputError);
        EXPECT_THROW(SaveGIF(gradient(304, 256), target), OutputError);
    }
    EXPECT_EQ(fileBytes(target), QByteArray("the old picture"));
    EXPECT_EQ(vh::test::filesBelow(dir.path()), QStringList{QStringLiteral("card.bmp")});
}

// A file system that is really full: small or large, the new file does not
// fit, the writer throws and the old picture stays.
TEST_F(PictureWriters, AFullFileSystemKeepsTheOldPicture)
{
    // One small write and one just past 64 KiB, each on a fresh 256 KiB file system that fill()
    // then packs; GTEST_SKIP inside the loop ends the whole test.
    for (const qsizetype size : {qsizetype(1024), qsizetype(64 * 1024 + 1)}) {
        SCOPED_TRACE(size);
        vh::test::SmallTmpfs disk(256 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a file system needs root";
        const QString target = disk.filePath(QStringLiteral("card.bmp"));
        writeFile(target, "the old picture");
        ASSERT_TRUE(disk.fill());
        try {
            WriteFileReplacing(target, QByteArray(size, 'p'));
            ADD_FAILURE() << "no error";
        } catch (const OutputError& e) {
            // Both sizes must fail with number 61 and the text Disk full, not with some other
            // error.
            EXPECT_EQ(e.number, 61);
            EXPECT_EQ(e.description, QStringLiteral("Disk full"));
        }
        EXPECT_THROW(SaveBMP(card(), target), OutputError);
        EXPECT_EQ(fileBytes(target), QByteArray("the old picture"));
        // Only the old file and the filler remain, so the failed writes left nothing behind.
        EXPECT_EQ(vh::test::namesIn(disk.path()), QStringList({QStringLiteral("card.bmp"), QStringLiteral("filler")}));
    }
}

TEST_F(PictureWriters, AFolderOrFileWeMayNotWriteStaysAsItIs)
{
    if (isRoot())
        GTEST_SKIP() << "permissions do not bind root";
    // A folder with mode 0555 lets the old file be read but no new file be made beside it; the
    // error must be number 70.
    const QString sub = path("locked");
    ASSERT_TRUE(QDir().mkdir(sub));
    const QString target = sub + QStringLiteral("/card.bmp");
    writeFile(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(sub).constData(), 0555), 0);
    try {
        SaveBMP(card(), target);
        ADD_FAILURE() << "no error";
    } catch (const OutputError& e) {
        EXPECT_EQ(e.number, 70);
    }
    ::chmod(QFile::encodeName(sub).constData(), 0755);
    EXPECT_EQ(fileBytes(target), QByteArray("old"));

    // Now the folder is writable but the file itself is read-only; the writer must still refuse to
    // replace it.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    EXPECT_THROW(SaveBMP(card(), target), OutputError);
    EXPECT_EQ(fileBytes(target), QByteArray("old"));
}

TEST_F(PictureWriters, NoFolderOrAFolderInTheWay)
{
    // A path into a folder that does not exist throws, a path naming a folder throws too, and that
    // folder stays a folder.
    EXPECT_THROW(SaveBMP(card(), path("missing/card.bmp")), OutputError);
    ASSERT_TRUE(QDir().mkdir(path("card.bmp")));
    EXPECT_THROW(SaveBMP(card(), path("card.bmp")), OutputError);
    EXPECT_TRUE(QFileInfo(path("card.bmp")).isDir());
}
