// Draws every built-in picture into a folder as PNG files (lossless, so the
// exact colours that flood fills and masks rely on survive).
//
//   vh_artgen <folder>                  write the pictures
//   vh_artgen <folder> --sheet <file>   also write a contact sheet to look at
#include "Art.h"

#include <QDir>
#include <QPainter>

#include <cstdio>

namespace {

bool write(const QDir& dir, const QString& name, const QImage& img)
{
    const QString path = dir.filePath(name);
    if (img.isNull() || !img.save(path, "PNG")) {
        std::fprintf(stderr, "vh_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Every picture on one grey page, the small ones enlarged four times.
QImage contactSheet()
{
    QImage sheet(1450, 1250, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 100));
    QPainter p(&sheet);
    for (int i = 0; i < 27; ++i)
        p.drawImage(10 + (i % 9) * 160, 10 + (i / 9) * 264, gen::cardBack(i));
    int y = 10 + 3 * 264;
    for (int i = 0; i < 3; ++i)
        p.drawImage(10 + i * 312, y, gen::characterBack(i));
    p.drawImage(946, y, gen::largeBack());
    p.drawImage(1260, y, gen::aboutPicture());
    y += 272;
    p.drawImage(10, y, gen::characterArtwork());
    p.drawImage(322, y, gen::backTemplate());
    p.drawImage(322, y + 160, gen::programIcon(48));
    p.drawImage(380, y + 160, gen::programIcon(128).scaled(64, 64));
    p.drawImage(586, y, gen::programIcon(256).scaled(160, 160, Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation));
    const QStringList& keys = gen::toolbarKeys();
    for (int i = 0; i < keys.size(); ++i)
        p.drawImage(QRect(760 + (i % 9) * 72, y + (i / 9) * 72, 64, 64), gen::toolbarImage(keys[i]));
    p.fillRect(QRect(760, y + 150, 80, 40), QColor(0xC0, 0xC0, 0xC0));
    p.drawImage(QRect(764, y + 154, 32, 32), gen::addGlyph());
    p.drawImage(QRect(804, y + 154, 32, 32), gen::deleteGlyph());
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && !(argc == 4 && QByteArray(argv[2]) == "--sheet")) {
        std::fprintf(stderr, "usage: vh_artgen <folder> [--sheet <file>]\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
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
    if (argc == 4) {
        const QString sheet = QString::fromLocal8Bit(argv[3]);
        if (!contactSheet().save(sheet, "PNG")) {
            std::fprintf(stderr, "vh_artgen: cannot write %s\n", argv[3]);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
