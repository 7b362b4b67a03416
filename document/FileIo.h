#pragma once
// File plumbing shared by the document writer, reader and text export.
// Failures carry a number and a description for the error boxes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace vh::fileio {

struct FileError {
    int number = 0;
    QString description;
};

// Writes `data` to a temporary file beside `path` and renames it over `path`
// only when everything is written, so a failure leaves the old file intact.
std::optional<FileError> saveWhole(const QString& path, const QByteArray& data);
// The most a text file the program reads may hold: many times the document
// of the largest set a user builds.
inline constexpr qint64 kMaxTextFileBytes = 256LL * 1024 * 1024;

// Opens `file` on `path` for reading, or tells why it cannot be read.
// Only a regular file of at most `maxBytes` is opened: a device, a named
// pipe or a folder is refused at once, without waiting on it.
std::optional<FileError> openForReading(const QString& path, QFile& file, qint64 maxBytes);
// The rest of `file`, or nullopt when it fails to read or holds more than
// `maxBytes` (what the file said of its size when it was opened is not trusted).
std::optional<QByteArray> readAtMost(QFile& file, qint64 maxBytes);

// A file that is not a regular one, or cannot be opened as such.
inline const FileError kAccessError{75, QStringLiteral("Path/File access error")};
// A file larger than the reader takes.
inline const FileError kTooLarge{7, QStringLiteral("Out of memory")};

// "<head>" CR LF CR LF "<number>, <description>"
QString errorMessage(const QString& head, const FileError& e);
// The error box of every writer whose file could not be saved.
void reportNotSaved(const FileError& e);

} // namespace vh::fileio
