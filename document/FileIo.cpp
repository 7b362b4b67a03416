#include "FileIo.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    return kAccessError;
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

std::optional<FileError> openForReading(const QString& path, QFile& file, qint64 maxBytes)
{
    if (path.isEmpty())
        return kAccessError;
    const QByteArray native = QFile::encodeName(path);
    // Looked at before opening, so that no device is ever opened; the opened
    // file is looked at again, in case the path changed in between.
    struct stat st {};
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return kAccessError;
    // Without O_NONBLOCK a named pipe would block here until a writer came.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return openFailure(path, false);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kAccessError;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        return kTooLarge;
    }
    // Callers read large pieces or the whole file: no copy through QFile's buffer.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return kAccessError;
    }
    return std::nullopt;
}

std::optional<QByteArray> readAtMost(QFile& file, qint64 maxBytes)
{
    const qint64 expected = std::clamp<qint64>(file.size() - file.pos(), 0, maxBytes);
    QByteArray data(qsizetype(expected + 1), Qt::Uninitialized);
    qsizetype have = 0;
    for (;;) {
        if (have == data.size()) {
            if (have > maxBytes)
                return std::nullopt;
            data.resize(qsizetype(std::min<qint64>(2 * qint64(have) + 4096, maxBytes + 1)));
        }
        const qint64 n = file.read(data.data() + have, data.size() - have);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        have += qsizetype(n);
    }
    data.truncate(have);
    return data;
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
