#include "render/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vh::render {
namespace {

constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

QImage normalised(QImage img)
{
    if (img.isNull())
        return img;
    img.setDevicePixelRatio(1.0);
    if (img.hasAlphaChannel())
        return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return img.convertToFormat(QImage::Format_RGB32);
}

QString existingPath(const QString& path)
{
    if (QFileInfo::exists(path))
        return path;
    if (path.contains(QLatin1Char('\\'))) {
        QString alt = path;
        alt.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (QFileInfo::exists(alt))
            return alt;
    }
    return QString();
}

} // namespace

bool isPlaceableWmf(const QByteArray& bytes)
{
    return bytes.size() >= 4 && quint8(bytes[0]) == 0xD7 && quint8(bytes[1]) == 0xCD && quint8(bytes[2]) == 0xC6
           && quint8(bytes[3]) == 0x9A;
}

std::optional<QImage> readPicture(const QByteArray& bytes)
{
    if (isPlaceableWmf(bytes))
        return readPlaceableWmf(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format != "bmp" && format != "jpeg" && format != "jpg" && format != "gif")
        return std::nullopt;
    QImage img;
    if (!reader.read(&img) || img.isNull())
        return std::nullopt;
    return normalised(img);
}

PictureLoad loadPicture(const QString& path)
{
    PictureLoad result;
    if (path.isEmpty())
        return result;
    const QString found = existingPath(path);
    if (found.isEmpty()) {
        QString folder = path;
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString dir = QFileInfo(folder).path();
        result.status = QFileInfo(dir).isDir() ? PictureStatus::FileNotFound : PictureStatus::PathNotFound;
        return result;
    }
    QFile file(found);
    if (QFileInfo(found).isDir() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) {
        result.status = PictureStatus::NotAPicture;
        return result;
    }
    const auto img = readPicture(file.readAll());
    if (!img) {
        result.status = PictureStatus::NotAPicture;
        return result;
    }
    result.status = PictureStatus::Ok;
    result.image = *img;
    return result;
}

QImage loadPictureOrNull(const QString& path)
{
    return loadPicture(path).image;
}

} // namespace vh::render
