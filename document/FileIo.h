#pragma once
// File plumbing of the document writer, reader and text export; every whole
// file the program writes (pictures and pages too) goes through saveWhole.
// Failures carry a number and a description for the error boxes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

namespace vh::fileio {

struct FileError {
    int number = 0;
    QString description;
};

// The one way the program writes a whole file. `data` goes to a new
// temporary file in the folder of `path`, readable by its owner only while
// it is written; only once every byte of it is on disk is it given its mode
// and renamed over `path`. Any failure on the way leaves the old file as it
// was and no temporary file behind. A link is followed: the file it points
// to is replaced. A replaced file's permissions (and owner, or at least its
// group, where allowed) carry over, and with `keepTimes` its access and
// modification times too; a new file gets the usual mode (0666 less the
// umask). A file we may not write, a folder or a device is left alone.
// Within a run (below) the file keeps its temporary name until the run's end.
std::optional<FileError> saveWhole(const QString& path, const QByteArray& data, bool keepTimes = false);
// A run of many files (all cards of a kind, the pages, the sheets): while
// one lives, saveWhole does not wait for the disk file by file, and no old
// file is replaced yet. finish() waits once for every file written since;
// only when they are all on disk are they renamed over the old ones. A run
// inside a run belongs to the outer one.
class SyncAtRunEnd {
public:
    SyncAtRunEnd();
    // A run ended without finish() (by an exception) replaces nothing.
    ~SyncAtRunEnd();
    SyncAtRunEnd(const SyncAtRunEnd&) = delete;
    SyncAtRunEnd& operator=(const SyncAtRunEnd&) = delete;

    struct End {
        // The first failure, to be told: of the wait, of putting a file in
        // place, or of the folders' sync after (the files are in place then).
        std::optional<FileError> failure;
        // The files of the run, as named to saveWhole, that are not in
        // place: every one when the wait failed, their old files untouched.
        QStringList notInPlace;
    };
    // When the files of two writes of the run are one, the later write is
    // the one put in place.
    End finish();

private:
    bool finished_ = false;
};

// The error of a failed file call, from its errno.
FileError errorFromErrno(int err);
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
