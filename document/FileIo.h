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
// The whole file, or the reason it cannot be read.
std::optional<FileError> loadWhole(const QString& path, QByteArray& data);
// Opens `file` on `path` for reading, with the errors loadWhole reports.
std::optional<FileError> openForReading(const QString& path, QFile& file);

// "<head>" CR LF CR LF "<number>, <description>"
QString errorMessage(const QString& head, const FileError& e);
// The error box of every writer whose file could not be saved.
void reportNotSaved(const FileError& e);

} // namespace vh::fileio
