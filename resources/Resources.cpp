// The built-in pictures, read from the PNG files that the generator drew and
// the build compiled in.
#include "BuiltinArt.h"
#include "ToolbarKeys.h"

#include <QColor>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QImageReader>
#include <QStringList>

namespace vh::art {
namespace {

// A picture that cannot be read still comes back at its size, so no caller
// ever draws from an empty image; the tests make sure this never happens.
QImage load(const QString& name, int w, int h, QRgb fallback = 0xFF808080)
{
    // Read as PNG outright: letting the reader guess would load every image
    // format plugin on the first picture, a large part of start-up.
    QImageReader reader(QStringLiteral(":/art/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    QImage img = reader.read();
    if (img.isNull() || img.width() != w || img.height() != h) {
        img = QImage(w, h, QImage::Format_RGB32);
        img.fill(fallback);
    }
    return img;
}

} // namespace

QImage cardBack(int index)
{
    if (index < 0 || index >= kCardBackCount)
        return QImage();
    return load(QStringLiteral("back_%1.png").arg(index, 2, 10, QLatin1Char('0')), 150, 254,
                index == kCardBackCount - 1 ? 0xFFFFFFFF : 0xFF808080);
}

QImage characterBack(int index)
{
    if (index < 0 || index >= kCharacterBackCount)
        return QImage();
    return load(QStringLiteral("charback_%1.png").arg(index), 302, 254);
}

QImage largeCardBack() { return load(QStringLiteral("largeback.png"), 304, 256); }
QImage characterArtwork() { return load(QStringLiteral("charart.png"), 302, 254); }
QImage backTemplate() { return load(QStringLiteral("template.png"), 254, 150, 0xFFFFFFFF); }
QImage whitePicture() { return load(QStringLiteral("white.png"), 16, 16, 0xFFFFFFFF); }
QImage aboutPicture() { return load(QStringLiteral("about.png"), 121, 262); }

QImage toolbarImage(const QString& key)
{
    // Only the known keys: a key must never pick some other resource.
    if (!toolbarKeys().contains(key))
        return load(QString(), 16, 16, 0xFFC0C0C0);
    return load(QStringLiteral("tb_%1.png").arg(key), 16, 16, 0xFFC0C0C0);
}

// Every list's add and delete buttons show these: read once, shared.
QImage addGlyph()
{
    static const QImage img = load(QStringLiteral("add.png"), 8, 8, 0xFF000000);
    return img;
}
QImage deleteGlyph()
{
    static const QImage img = load(QStringLiteral("delete.png"), 8, 8, 0xFF000000);
    return img;
}
QImage programIcon() { return load(QStringLiteral("icon_128.png"), 128, 128); }

const QList<int>& programIconSizes()
{
    static const QList<int> sizes{16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

namespace {

// The seven sizes are decoded when a picture of the icon is first asked for:
// the window names its icon at start, but only a window system draws it.
class ProgramIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("vh-program-icon"); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int size : programIconSizes())
                sizes.append(QSize(size, size));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    bool isNull() override { return false; }

private:
    const QIcon& decoded()
    {
        if (icon_.isNull())
            for (int size : programIconSizes())
                icon_.addPixmap(QPixmap::fromImage(load(QStringLiteral("icon_%1.png").arg(size), size, size)));
        return icon_;
    }
    QIcon icon_;
};

} // namespace

QIcon programIconSet()
{
    return QIcon(new ProgramIconEngine);
}

} // namespace vh::art
