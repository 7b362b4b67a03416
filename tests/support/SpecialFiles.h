#pragma once
// Files that are no ordinary readable file: a named pipe that waits for a
// writer, and a file that says it is huge without taking the room on disk.

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace vh::test {

inline bool makeNamedPipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool makeSparseFile(const QString& path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

} // namespace vh::test
