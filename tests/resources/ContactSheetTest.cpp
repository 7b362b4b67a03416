// The art generator's contact sheet: every picture it draws stands on the
// sheet whole, pixel for pixel (the small ones enlarged four times).
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// The picture as the sheet shows it: enlarged when small, laid over the page.
QImage asOnSheet(const QImage& picture, QRgb page)
{
    // Pictures whose larger side is at most 16 are shown four times as large: a 16 by 16 glyph
    // becomes 64 by 64, while one 17 wide keeps its size.
    const int scale = std::max(picture.width(), picture.height()) <= 16 ? 4 : 1;
    QImage out(picture.size() * scale, QImage::Format_RGB32);
    // Filling with the page colour first makes transparent parts come out as the sheet's
    // background; drawImage stretches the picture to the enlarged rect.
    out.fill(page);
    QPainter p(&out);
    p.drawImage(out.rect(), picture);
    p.end();
    return out;
}

bool standsAt(const QImage& sheet, const QImage& picture, int x, int y)
{
    // Whole rows are compared as raw bytes, which works only because both images are RGB32, four
    // bytes per pixel.
    const size_t rowBytes = size_t(picture.width()) * sizeof(QRgb);
    for (int row = 0; row < picture.height(); ++row)
        if (std::memcmp(sheet.constScanLine(y + row) + size_t(x) * sizeof(QRgb), picture.constScanLine(row),
                        rowBytes) != 0)
            return false;
    return true;
}

bool foundWhole(const QImage& sheet, const QImage& picture)
{
    // Checking the first pixel before comparing whole rows skips most positions cheaply.
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y + picture.height() <= sheet.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        for (int x = 0; x + picture.width() <= sheet.width(); ++x)
            if (line[x] == first && standsAt(sheet, picture, x, y))
                return true;
    }
    return false;
}

TEST(ContactSheet, ShowsEveryPictureWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sheetPath = dir.filePath(QStringLiteral("sheet.png"));
    QProcess gen;
    // The generator writes its pictures into the art folder and the sheet to sheetPath; it gets a
    // minute to finish.
    gen.start(QStringLiteral(VH_ARTGEN), {dir.filePath(QStringLiteral("art")), QStringLiteral("--sheet"), sheetPath});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

    const QImage sheet = QImage(sheetPath).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sheet.isNull());
    // The top-left pixel gives the page colour used to lay each picture over.
    const QRgb page = sheet.pixel(0, 0);
    const QFileInfoList files =
        QDir(dir.filePath(QStringLiteral("art"))).entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    // More than 60 pictures guards against a generator that wrote almost nothing and would pass
    // trivially.
    ASSERT_GT(files.size(), 60);
    for (const QFileInfo& f : files) {
        const QImage picture(f.filePath());
        ASSERT_FALSE(picture.isNull()) << f.fileName().toStdString();
        EXPECT_TRUE(foundWhole(sheet, asOnSheet(picture, page))) << f.fileName().toStdString();
    }
}

} // namespace
