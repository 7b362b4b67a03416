// Draws every built-in picture into a folder as PNG files (lossless, so the
// exact colours that flood fills and masks rely on survive).
//
//   vh_artgen <folder>                  write the pictures
//   vh_artgen <folder> --sheet <file>   also write a contact sheet to look at
#include "Art.h"

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool write(const QDir& dir, const QString& name, const QImage& img)
{
    // A null image counts as a failure without any save being tried. Either failure prints the
    // full path to stderr and returns false, so the caller can fold it into its result.
    const QString path = dir.filePath(name);
    if (img.isNull() || !img.save(path, "PNG")) {
        std::fprintf(stderr, "vh_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString two(int n)
{
    // Pads to at least two digits: 7 gives "07", 12 stays "12", and 100 stays "100".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Every picture whole on one grey page, side by side in rows as wide as the
// page; pictures of 16 pixels or less enlarged four times, pixel for pixel.
// The page grows as tall as its rows.
QImage contactSheet()
{
    std::vector<QImage> pictures;
    for (int i = 0; i < 27; ++i)
        pictures.push_back(gen::cardBack(i));
    for (int i = 0; i < 3; ++i)
        pictures.push_back(gen::characterBack(i));
    pictures.push_back(gen::largeBack());
    pictures.push_back(gen::characterArtwork());
    pictures.push_back(gen::aboutPicture());
    pictures.push_back(gen::backTemplate());
    for (int size : gen::kProgramIconSizes)
        pictures.push_back(gen::programIcon(size));
    for (int size : gen::kProgramIconSizes)
        pictures.push_back(gen::documentIcon(size));
    for (const QString& key : gen::toolbarKeys())
        pictures.push_back(gen::toolbarImage(key));
    pictures.push_back(gen::whitePicture());
    pictures.push_back(gen::addGlyph());
    pictures.push_back(gen::deleteGlyph());

    constexpr int kWidth = 1450, kGap = 10;
    std::vector<QRect> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const QImage& img : pictures) {
        // Pictures whose larger side is 16 pixels or less are shown four times larger. A 16 × 16
        // picture takes 64 × 64.
        const int scale = std::max(img.width(), img.height()) <= 16 ? 4 : 1;
        const QSize size = img.size() * scale;
        // Wraps when the picture would pass the right margin at 1440. The x > kGap test means a
        // picture wider than the page still gets a row of its own instead of pushing an empty row.
        // For example, at x = 1300 a 302-wide back wraps.
        if (x > kGap && x + size.width() > kWidth - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.emplace_back(QPoint(x, y), size);
        x += size.width() + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The page height comes from the last row's top plus its tallest picture and one more gap.
    QImage sheet(kWidth, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 100));
    QPainter p(&sheet);
    for (size_t i = 0; i < pictures.size(); ++i)
        p.drawImage(places[i], pictures[i]);
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    // Accepts only a folder, or a folder followed by exactly "--sheet" and a file name. Anything
    // else exits with 2.
    if (argc != 2 && !(argc == 4 && QByteArray(argv[2]) == "--sheet")) {
        std::fprintf(stderr, "usage: vh_artgen <folder> [--sheet <file>]\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath creates the folder and any missing parents, and succeeds if it already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "vh_artgen: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (int i = 0; i < 27; ++i)
        ok &= write(dir, QStringLiteral("back_%1.png").arg(two(i)), gen::cardBack(i));
    for (int i = 0; i < 3; ++i)
        ok &= write(dir, QStringLiteral("charback_%1.png").arg(i), gen::characterBack(i));
    ok &= write(dir, QStringLiteral("largeback.png"), gen::largeBack());
    ok &= write(dir, QStringLiteral("charart.png"), gen::characterArtwork());
    ok &= write(dir, QStringLiteral("template.png"), gen::backTemplate());
    ok &= write(dir, QStringLiteral("white.png"), gen::whitePicture());
    ok &= write(dir, QStringLiteral("about.png"), gen::aboutPicture());
    for (const QString& key : gen::toolbarKeys())
        ok &= write(dir, QStringLiteral("tb_%1.png").arg(key), gen::toolbarImage(key));
    ok &= write(dir, QStringLiteral("add.png"), gen::addGlyph());
    ok &= write(dir, QStringLiteral("delete.png"), gen::deleteGlyph());
    for (int size : gen::kProgramIconSizes)
        ok &= write(dir, QStringLiteral("icon_%1.png").arg(size), gen::programIcon(size));
    for (int size : gen::kProgramIconSizes)
        ok &= write(dir, QStringLiteral("document_%1.png").arg(size), gen::documentIcon(size));
    if (argc == 4) {
        const QString sheet = QString::fromLocal8Bit(argv[3]);
        // The sheet draws all pictures afresh instead of reusing the ones written above.
        if (!contactSheet().save(sheet, "PNG")) {
            std::fprintf(stderr, "vh_artgen: cannot write %s\n", argv[3]);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
