#include "FileIo.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh::fileio {
namespace {

FileError openFailure(const QString& path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return {76, QStringLiteral("Path not found")};
    if (!info.exists())
        return {53, QStringLiteral("File not found")};
    return kAccessError;
}

// Every byte or false with errno set; a write cut short by a signal or by
// the device goes on from where it stopped.
bool writeAll(int fd, const char* p, qsizetype n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, size_t(n));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (w == 0) {
            // No progress and no error: the device takes no more.
            errno = ENOSPC;
            return false;
        }
        p += w;
        n -= w;
    }
    return true;
}

// Read where the system shows it: setting it to learn it, and back, would
// give a file another thread creates in between the wrong mode.
mode_t currentUmask()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        char text[4096];
        ssize_t n = 0;
        do
            n = ::read(fd, text, sizeof text - 1);
        while (n < 0 && errno == EINTR);
        ::close(fd);
        if (n > 0) {
            text[n] = 0;
            if (const char* line = std::strstr(text, "\nUmask:"))
                return mode_t(std::strtoul(line + 7, nullptr, 8)) & 0777;
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// A file of the run written under its temporary name, to be renamed over
// its target at the run's end.
struct Held {
    QByteArray temp;
    QByteArray target;
    mode_t mode = 0;
    QStringList named;   // the paths saveWhole was given for it
};

// The run of many files now open: the folders written to, each open since
// before its first file was written, so that a sync of it reports every
// failure to store the run's files since; and the files held back.
struct RunSync {
    std::mutex mutex;
    int depth = 0;
    std::map<QByteArray, int> folders;
    std::vector<Held> held;
    std::map<QByteArray, size_t> heldByTarget;
    std::optional<mode_t> newFileMode;   // the umask is read once per run
};

RunSync& runSync()
{
    static RunSync r;
    return r;
}

// True when the open run syncs `folder` at its end; outside a run, or when
// the folder cannot be opened, each file is synced as it is written.
bool syncedAtRunEnd(const QByteArray& folder)
{
    RunSync& r = runSync();
    const std::lock_guard lock(r.mutex);
    if (r.depth == 0)
        return false;
    if (r.folders.count(folder))
        return true;
    const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    r.folders.emplace(folder, fd);
    return true;
}

mode_t newFileMode()
{
    RunSync& r = runSync();
    {
        const std::lock_guard lock(r.mutex);
        if (r.newFileMode)
            return *r.newFileMode;
    }
    const mode_t mode = 0666 & ~currentUmask();
    const std::lock_guard lock(r.mutex);
    if (r.depth > 0)
        r.newFileMode = mode;
    return mode;
}

// Hands a written file to the open run. A later file for the same target
// takes the earlier one's place: the earlier is never put in place.
bool holdForRun(Held file)
{
    RunSync& r = runSync();
    const std::lock_guard lock(r.mutex);
    if (r.depth == 0)
        return false;
    const auto [it, first] = r.heldByTarget.try_emplace(file.target, r.held.size());
    if (first) {
        r.held.push_back(std::move(file));
        return true;
    }
    Held& earlier = r.held[it->second];
    ::unlink(earlier.temp.constData());
    earlier.temp = file.temp;
    earlier.mode = file.mode;
    for (const QString& n : std::as_const(file.named))
        if (!earlier.named.contains(n))
            earlier.named << n;
    return true;
}

} // namespace

SyncAtRunEnd::SyncAtRunEnd()
{
    RunSync& r = runSync();
    const std::lock_guard lock(r.mutex);
    ++r.depth;
}

SyncAtRunEnd::~SyncAtRunEnd()
{
    if (finished_)
        return;
    finished_ = true;
    RunSync& r = runSync();
    const std::lock_guard lock(r.mutex);
    if (--r.depth > 0)
        return;
    for (const Held& h : r.held)
        ::unlink(h.temp.constData());
    for (const auto& [name, fd] : r.folders)
        ::close(fd);
    r.held.clear();
    r.heldByTarget.clear();
    r.folders.clear();
    r.newFileMode.reset();
}

SyncAtRunEnd::End SyncAtRunEnd::finish()
{
    End end;
    if (finished_)
        return end;
    finished_ = true;
    std::map<QByteArray, int> folders;
    std::vector<Held> held;
    {
        RunSync& r = runSync();
        const std::lock_guard lock(r.mutex);
        if (--r.depth > 0)
            return end;   // the run around this one syncs
        folders.swap(r.folders);
        held.swap(r.held);
        r.heldByTarget.clear();
        r.newFileMode.reset();
    }
    // The whole file system, data and names: the failures of every file of
    // the run are reported here.
    for (const auto& [name, fd] : folders)
        if (::syncfs(fd) != 0 && !end.failure)
            end.failure = errorFromErrno(errno);
    if (end.failure) {
        // Not one of them can be counted on: the old files stay.
        for (const Held& h : held) {
            ::unlink(h.temp.constData());
            end.notInPlace << h.named;
        }
    } else {
        for (const Held& h : held) {
            (void)::chmod(h.temp.constData(), h.mode);
            if (::rename(h.temp.constData(), h.target.constData()) == 0)
                continue;
            // The others are put in place all the same: each is whole.
            if (!end.failure)
                end.failure = errorFromErrno(errno);
            ::unlink(h.temp.constData());
            end.notInPlace << h.named;
        }
        // The new names and modes. The files are in place and whole
        // whatever this says, but may not stay so through a crash.
        for (const auto& [name, fd] : folders)
            if (::syncfs(fd) != 0 && !end.failure)
                end.failure = errorFromErrno(errno);
    }
    for (const auto& [name, fd] : folders)
        ::close(fd);
    return end;
}

FileError errorFromErrno(int err)
{
    switch (err) {
    case EACCES: case EPERM: case EROFS: case ETXTBSY:
        return {70, QStringLiteral("Permission denied")};
    case ENOENT: case ENOTDIR:
        return {76, QStringLiteral("Path not found")};
    case ENOSPC: case EDQUOT:
        return {61, QStringLiteral("Disk full")};
    case EFBIG: case EIO:
        return {57, QStringLiteral("Device I/O error")};
    case ENAMETOOLONG:
        return {52, QStringLiteral("Bad file name or number")};
    case EMFILE: case ENFILE:
        return {67, QStringLiteral("Too many files")};
    default:
        return kAccessError;
    }
}

std::optional<FileError> saveWhole(const QString& path, const QByteArray& data, bool keepTimes)
{
    if (path.isEmpty())
        return kAccessError;
    QByteArray target = QFile::encodeName(path);
    struct stat old {};
    if (::lstat(target.constData(), &old) == 0 && S_ISLNK(old.st_mode)) {
        char* real = ::realpath(target.constData(), nullptr);
        if (!real)
            return errorFromErrno(errno);
        target = real;
        std::free(real);
    }
    const bool existed = ::stat(target.constData(), &old) == 0;
    if (existed) {
        // A folder or a device is never replaced by a file.
        if (!S_ISREG(old.st_mode))
            return kAccessError;
        // A file the user may not change stays as it is, as it would on a plain overwrite.
        if (::access(target.constData(), W_OK) != 0)
            return errorFromErrno(errno);
    } else if (errno != ENOENT) {
        return errorFromErrno(errno);
    }

    // Same folder, so the rename never crosses file systems.
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    const bool syncLater = syncedAtRunEnd(folder);
    int fd = -1;
    QByteArray temp;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + ".vh-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        // Nobody else reads the new text while it is written, whatever the
        // file's final mode.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return errorFromErrno(errno);
    }
    if (fd < 0)
        return errorFromErrno(EEXIST);

    auto fail = [&](int err) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.constData());
        return errorFromErrno(err);
    };
    if (!writeAll(fd, data.constData(), data.size()))
        return fail(errno);
    mode_t mode = 0;
    if (existed) {
        // Best effort: ownership and times may not be ours to set. Another
        // owner is not ours to give; the group may still be, so that a file
        // shared in a group stays readable by its members.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), old.st_gid);
        mode = old.st_mode & 07777;
        if (keepTimes) {
            const struct timespec times[2] = {old.st_atim, old.st_mtim};
            (void)::futimens(fd, times);
        }
    } else {
        mode = newFileMode();
    }
    if (!syncLater) {
        // Its mode only now that the text is whole (a run gives it at its
        // end), before the sync, so that the mode reaches the disk too.
        (void)::fchmod(fd, mode);
        // Some file systems only find out here that the data has no room.
        if (::fsync(fd) != 0)
            return fail(errno);
    }
    const int closed = ::close(fd);
    fd = -1;
    // An interrupted close has closed the file and lost nothing the sync
    // would not find.
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    if (syncLater) {
        if (holdForRun({temp, target, mode, {path}}))
            return std::nullopt;
        return fail(EIO);   // the run ended while this file was written
    }
    if (::rename(temp.constData(), target.constData()) != 0)
        return fail(errno);

    // The new name has to reach the disk too. A folder we may not open or
    // whose file system cannot sync folders is left as it is; a sync that
    // fails is told, though the new file already stands in place of the old.
    const int dir = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        const int synced = ::fsync(dir);
        const int err = errno;
        ::close(dir);
        if (synced != 0 && err != EINVAL && err != ENOTSUP)
            return errorFromErrno(err);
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
        return openFailure(path);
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
