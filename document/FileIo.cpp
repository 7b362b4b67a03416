#include "FileIo.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vh::fileio {
namespace {

FileError openFailure(const QString& path, bool forWriting)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return {76, QStringLiteral("Path not found")};
    if (!forWriting && !info.exists())
        return {53, QStringLiteral("File not found")};
    if (forWriting) {
        const QFileInfo dir(info.absolutePath());
        if (!dir.isWritable() || (info.exists() && !info.isWritable()))
            return {70, QStringLiteral("Permission denied")};
    }
    return {75, QStringLiteral("Path/File access error")};
}

} // namespace

std::optional<FileError> saveWhole(const QString& path, const QByteArray& data)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return FileError{75, QStringLiteral("Path/File access error")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return openFailure(path, true);
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        file.commit();
        return FileError{57, QStringLiteral("Device I/O error")};
    }
    if (!file.commit()) {
        // A late write failure (the data is flushed here) or the file could
        // not be put in place under its name.
        if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
            return FileError{57, QStringLiteral("Device I/O error")};
        return FileError{75, QStringLiteral("Path/File access error")};
    }
    return std::nullopt;
}

std::optional<FileError> openForReading(const QString& path, QFile& file)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return FileError{75, QStringLiteral("Path/File access error")};
    file.setFileName(path);
    // Callers read large pieces or the whole file: no copy through QFile's buffer.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return openFailure(path, false);
    return std::nullopt;
}

std::optional<FileError> loadWhole(const QString& path, QByteArray& data)
{
    QFile file;
    if (const auto error = openForReading(path, file))
        return error;
    data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileError{57, QStringLiteral("Device I/O error")};
    return std::nullopt;
}

QString errorMessage(const QString& head, const FileError& e)
{
    return head + QStringLiteral("\r\n\r\n") + QString::number(e.number) + QStringLiteral(", ") + e.description;
}

void reportNotSaved(const FileError& e)
{
    platform::messageBox(errorMessage(QStringLiteral("The file is NOT saved due to an error."), e),
                         platform::Icon::Critical, platform::Buttons::Ok, QStringLiteral("Error"));
}

} // namespace vh::fileio
