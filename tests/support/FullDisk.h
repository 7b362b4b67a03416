#pragma once
// Disks that are really full, for tests of what a writer does when a write
// fails: a limit on the size of files this process writes (root is bound by
// it too), a tiny file system that is filled to the last byte (root only),
// and a child process to run a write in, so that a limit binds nothing else.

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Dialogs.h"

namespace vh::test {

// While alive, a write of more than `bytes` bytes to any file fails, as on a
// full disk; root is bound by it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A tmpfs of `bytes` on a fresh temporary folder for as long as this lives.
// Only root may mount one: elsewhere, or when mounting fails, mounted() is
// false and the caller skips.
class SmallTmpfs {
public:
    explicit SmallTmpfs(qint64 bytes)
    {
        if (::geteuid() != 0 || !dir_.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.constData())
                   == 0;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Mounts it again read-only, as a write-protected disk: every write then
    // fails, for root too.
    bool makeReadOnly() const
    {
        return mounted_
               && ::mount(nullptr, QFile::encodeName(dir_.path()).constData(), nullptr,
                          MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
                      == 0;
    }

    // Takes all the room that is left with a file of its own in the top
    // folder; true once the file system has said it is full.
    bool fill() const
    {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        static const char block[4096] = {};
        bool full = false;
        for (size_t size : {sizeof block, size_t(1)}) {
            for (;;) {
                const ssize_t w = ::write(fd, block, size);
                if (w > 0)
                    continue;
                full = w < 0 && errno == ENOSPC;
                break;
            }
        }
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Runs `work` in a forked child and returns the bytes it handed back, or
// nullopt when the child did not end normally. The child must not touch
// widgets or other threads' work; it ends without running any destructor.
inline std::optional<QByteArray> inChild(const std::function<QByteArray()>& work)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray out = work();
        const char* p = out.constData();
        qsizetype n = out.size();
        while (n > 0) {
            const ssize_t w = ::write(fds[1], p, size_t(n));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                ::_exit(2);
            p += w;
            n -= w;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray got;
    char buffer[4096];
    for (;;) {
        const ssize_t r = ::read(fds[0], buffer, sizeof buffer);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got.append(buffer, r);
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return got;
}

// The names in `folder`, hidden ones included: a temporary file left
// behind shows here.
inline QStringList namesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The boxes a child showed, carried back to the test through its bytes.
inline void writeMessages(QDataStream& stream, const std::vector<platform::MessageRequest>& messages)
{
    stream << qint32(messages.size());
    for (const platform::MessageRequest& m : messages)
        stream << qint32(m.icon) << m.caption << m.text;
}

inline std::vector<platform::MessageRequest> readMessages(QDataStream& stream)
{
    std::vector<platform::MessageRequest> messages;
    qint32 count = 0;
    stream >> count;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        platform::MessageRequest m;
        qint32 icon = 0;
        stream >> icon >> m.caption >> m.text;
        m.icon = platform::Icon(icon);
        messages.push_back(m);
    }
    return messages;
}

} // namespace vh::test
