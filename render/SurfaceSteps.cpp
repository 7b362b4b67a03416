#include "render/SurfaceSteps.h"

#include "render/PictureFile.h"

#include <QDateTime>
#include <QFileInfo>

namespace vh::render::steps {
namespace {

// The live preview draws the face at every edit: a background file is read
// again only when it changed on disk.
QImage backgroundPicture(const QString& path)
{
    struct Entry {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        QImage picture;
    };
    static Entry last;
    QFileInfo info(path);
    if (!info.exists() && path.contains(QLatin1Char('\\')))
        info = QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!info.isFile())
        return QImage();
    const QDateTime modified = info.lastModified();
    if (last.path == path && last.modified == modified && last.size == info.size())
        return last.picture;
    last = {path, modified, info.size(), loadPictureOrNull(path)};
    return last.picture;
}

} // namespace

void startFace(PictureBox& surface, const PictureBox& preview, const QString& backgroundPath, Colour back)
{
    surface.setHeight(preview.Height());
    surface.setWidth(preview.Width());
    surface.clearPicture();
    if (!backgroundPath.isEmpty()) {
        const QImage background = backgroundPicture(backgroundPath);
        if (!background.isNull())
            surface.setPicture(background);
    }
    surface.setBackColor(back);
}

QRect frameRect(const PictureBox& frame)
{
    return QRect(toPixel(frame.leftPx()), toPixel(frame.topPx()), toPixel(frame.widthPx()),
                 toPixel(frame.heightPx()));
}

void whitenFrame(CardPreviews& p, PictureBox& surface, const QRect& frame)
{
    surface.paintPictureStretched(p.picWhite->Picture(), frame.x(), frame.y(), frame.width(), frame.height());
}

void frameLine(PictureBox& surface, const QRect& frame)
{
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    surface.drawBox(frame.x(), frame.y(), frame.x() + frame.width() - 1, frame.y() + frame.height() - 1, kBlack);
}

void paintBoxPicture(PictureBox& surface, const PictureBox& box, double dx, double dy)
{
    if (!box.hasPicture())
        return;
    surface.paintPictureAt(box.Picture(), toPixel(box.leftPx() + dx), toPixel(box.topPx() + dy));
}

} // namespace vh::render::steps
