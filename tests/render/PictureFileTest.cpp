// Decoded pictures are kept for the next record that shows the same file,
// and never outlive a change of the file.

#include "render/PictureFile.h"
#include "support/HangGuard.h"
#include "support/SpecialFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>

namespace vh::render {
namespace {

class KeptPictures : public ::testing::Test {
public:
    // A 20 x 10 bitmap of one colour: every colour gives a file of the same size.
    QString save(const QString& name, QRgb colour)
    {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path, "BMP"));
        return path;
    }
    static void setModified(const QString& path, const QDateTime& when)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    static QRgb colourOf(const QString& path) { return loadPicture(path).image.pixel(3, 3) | 0xFF000000; }

    QTemporaryDir dir;
};

TEST_F(KeptPictures, AnUnchangedFileIsDecodedOnce)
{
    const QString path = save("bg.bmp", 0xFF102030);
    const QImage first = loadPicture(path).image;
    const QImage second = loadPicture(path).image;
    EXPECT_EQ(first.cacheKey(), second.cacheKey());

    // Drawing on a loaded picture never reaches the next record's copy.
    QImage drawn = loadPicture(path).image;
    drawn.fill(0xFFFFFFFF);
    EXPECT_EQ(colourOf(path), 0xFF102030u);
}

TEST_F(KeptPictures, AChangedFileIsReadAgain)
{
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    struct Case {
        const char* what;
        bool oldFile;                   // written long before it is first shown
        void (*change)(KeptPictures&, const QString&);
    };
    const Case cases[] = {
        {"rewritten at once, same size", false,
         [](KeptPictures& t, const QString& p) { t.save(QFileInfo(p).fileName(), 0xFFC00000); }},
        {"rewritten and given back its old time", true,
         [](KeptPictures& t, const QString& p) {
             const QDateTime old = QFileInfo(p).lastModified();
             t.save(QFileInfo(p).fileName(), 0xFFC00000);
             setModified(p, old);
         }},
        {"replaced by another file", true,
         [](KeptPictures& t, const QString& p) {
             const QString other = t.save(QStringLiteral("other.bmp"), 0xFFC00000);
             ASSERT_TRUE(QFile::remove(p));
             ASSERT_TRUE(QFile::rename(other, p));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = save(QStringLiteral("pic%1.bmp").arg(++n), 0xFF00C000);
        if (c.oldFile)
            setModified(path, anHourAgo);
        ASSERT_EQ(colourOf(path), 0xFF00C000u);
        ASSERT_EQ(colourOf(path), 0xFF00C000u);
        c.change(*this, path);
        EXPECT_EQ(colourOf(path), 0xFFC00000u);
    }

    const QString gone = save("gone.bmp", 0xFF00C000);
    ASSERT_TRUE(loadPicture(gone).ok());
    ASSERT_TRUE(QFile::remove(gone));
    EXPECT_EQ(loadPicture(gone).status, PictureStatus::FileNotFound);

    // A kept picture whose file turned into no picture is not shown.
    const QString spoiled = save("spoiled.bmp", 0xFF00C000);
    ASSERT_TRUE(loadPicture(spoiled).ok());
    QFile f(spoiled);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no picture");
    f.close();
    EXPECT_EQ(loadPicture(spoiled).status, PictureStatus::NotAPicture);
}

// A photo of a current phone camera (48 megapixels) is a picture like any
// other; only a size no photo has (a made-up header of 20000 x 20000) is
// refused.
TEST(LargePictures, APhotoOf48MegapixelsLoadsAndAnImpossibleSizeIsRefused)
{
    QTemporaryDir dir;
    QImage photo(8000, 6000, QImage::Format_RGB32);
    photo.fill(0xFF2060A0);
    const QString photoPath = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo.save(photoPath, "JPEG", 10));
    photo = QImage();
    const PictureLoad loaded = loadPicture(photoPath);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.image.size(), QSize(8000, 6000));

    // A bitmap header that claims 20000 x 20000 pixels of 24 bits, and no pixels.
    QByteArray bmp(54, '\0');
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54u + 20000u * 20000u * 3u);
    put32(10, 54);
    put32(14, 40);
    put32(18, 20000);
    put32(22, 20000);
    bmp[26] = 1;
    bmp[28] = 24;
    const QString bmpPath = dir.filePath(QStringLiteral("huge.bmp"));
    QFile f(bmpPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bmp);
    f.close();
    EXPECT_FALSE(loadPicture(bmpPath).ok());
}

// A device gives bytes without end or none, a named pipe waits for a
// writer: a picture is read only from a regular file, and one larger than a
// picture may be is not read at all.
TEST(PicturePaths, ThatAreNoRegularFileAreNoPictureAtOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_TRUE(test::makeNamedPipe(pipe));
    const QString huge = dir.filePath(QStringLiteral("huge.bmp"));
    ASSERT_TRUE(test::makeSparseFile(huge, 257LL * 1024 * 1024));
    for (const QString& path : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"),
                                QStringLiteral("/dev/null"), pipe, dir.path(), huge}) {
        SCOPED_TRACE(path.toStdString());
        PictureLoad load;
        {
            test::HangGuard guard(std::chrono::seconds(5), "loading " + path.toStdString());
            load = loadPicture(path);
        }
        EXPECT_EQ(load.status, PictureStatus::NotAPicture);
        EXPECT_TRUE(load.image.isNull());
    }
}

} // namespace
} // namespace vh::render
