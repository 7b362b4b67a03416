/*
 * Splits paths at the last "/" or "\" and picks the default output folder, falling back from the
 * pictures location to home.
 */
#include "Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace vh::paths {
namespace {
qsizetype lastSeparator(const QString& path)
{
    // Each search gives -1 when absent, so -1 means no separator; for "C:\pics\x.bmp" it gives 7,
    // so the file part is "x.bmp" and the folder part "C:\pics\".
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}
} // namespace

QString filePart(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString folderPart(const QString& path) { return path.left(lastSeparator(path) + 1); }

QString defaultSaveTo()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::homePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace vh::paths
