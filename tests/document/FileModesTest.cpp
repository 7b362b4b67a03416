// Who may read a file while it is written and after: the new text is its
// writer's alone until it is whole, then the file takes the old file's mode
// (or the usual mode of a new one); and a document shared in a group stays
// in that group when another member of it saves it.

#include "DocumentFixtures.h"
#include "support/FullDisk.h"
#include "support/HangGuard.h"
#include "support/ScriptedDialogs.h"

#include "document/FileIo.h"
#include "document/KbxWriter.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vh;

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// Every file opened in a folder while this lives, as it is at its opening:
// the opener waits until this has looked, so nothing is written into a new
// file before. Needs root and a kernel with open permission events;
// otherwise watching() is false.
class OpenWatch {
public:
    struct Seen {
        QString name;
        mode_t mode = 0;
        off_t size = 0;
    };

    explicit OpenWatch(const QString& folder)
    {
        fan_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC | O_LARGEFILE);
        stop_ = ::eventfd(0, EFD_CLOEXEC);
        if (fan_ < 0 || stop_ < 0)
            return;
        // The thread answers before anything can be opened.
        thread_ = std::thread([this] { answer(); });
        watching_ = ::fanotify_mark(fan_, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD,
                                    QFile::encodeName(folder).constData())
                    == 0;
    }
    ~OpenWatch()
    {
        if (thread_.joinable()) {
            const uint64_t one = 1;
            (void)!::write(stop_, &one, sizeof one);
            thread_.join();
        }
        // Closing allows whatever still waits.
        if (fan_ >= 0)
            ::close(fan_);
        if (stop_ >= 0)
            ::close(stop_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool watching() const { return watching_; }
    std::vector<Seen> seen()
    {
        const std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void answer()
    {
        alignas(fanotify_event_metadata) char buffer[4096];
        for (;;) {
            pollfd fds[2] = {{fan_, POLLIN, 0}, {stop_, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents)
                return;
            if (!fds[0].revents)
                continue;
            ssize_t n = ::read(fan_, buffer, sizeof buffer);
            if (n <= 0)
                continue;
            for (auto* m = reinterpret_cast<fanotify_event_metadata*>(buffer); FAN_EVENT_OK(m, n);
                 m = FAN_EVENT_NEXT(m, n)) {
                if (m->fd < 0)
                    continue;
                struct stat st {};
                char link[64];
                char target[4096] = {};
                std::snprintf(link, sizeof link, "/proc/self/fd/%d", m->fd);
                const ssize_t len = ::readlink(link, target, sizeof target - 1);
                if (::fstat(m->fd, &st) == 0 && S_ISREG(st.st_mode) && len > 0) {
                    const std::lock_guard lock(mutex_);
                    seen_.push_back({QFileInfo(QFile::decodeName(QByteArray(target, int(len)))).fileName(),
                                     mode_t(st.st_mode & 07777), st.st_size});
                }
                const fanotify_response r{m->fd, FAN_ALLOW};
                (void)!::write(fan_, &r, sizeof r);
                ::close(m->fd);
            }
        }
    }

    int fan_ = -1;
    int stop_ = -1;
    bool watching_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Seen> seen_;
};

// The process's umask for as long as this lives.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

struct ModeCase {
    const char* what;
    int oldMode;   // the file saved over, or -1: a new file
    mode_t umask;
    mode_t finalMode;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.what; }

class TemporaryFiles : public ::testing::TestWithParam<ModeCase> {};

} // namespace

TEST_P(TemporaryFiles, AreTheirOwnersAloneUntilWholeThenTakeTheFinalMode)
{
    const ModeCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Umask mask(c.umask);
    const QString path = dir.filePath(QStringLiteral("set.kbx"));
    CardSet set = test::newSet();
    // More than a write buffer holds.
    set.Cards[1].Information = QString(70 * 1024, u'x');
    if (c.oldMode >= 0) {
        test::ScriptedDialogs dialogs;
        ASSERT_TRUE(WriteCardSet(set, path));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(c.oldMode)), 0);
    }

    // The document, saved on its own.
    {
        OpenWatch watch(dir.path());
        if (!watch.watching())
            GTEST_SKIP() << "watching opens needs root and open permission events";
        test::ScriptedDialogs dialogs;
        const test::HangGuard guard(std::chrono::seconds(60), "a save watched");
        ASSERT_TRUE(WriteCardSet(set, path));
        const auto seen = watch.seen();
        ASSERT_EQ(seen.size(), 1u) << "one temporary file, opened once";
        EXPECT_TRUE(seen[0].name.startsWith(QStringLiteral(".vh-"))) << seen[0].name.toStdString();
        EXPECT_EQ(seen[0].size, 0);
        EXPECT_EQ(seen[0].mode, mode_t(0600)) << std::oct << seen[0].mode;
    }
    EXPECT_EQ(modeOf(path), c.finalMode) << std::oct << modeOf(path);

    // Files of a run keep their temporary names, still their writer's
    // alone, until the run's end.
    const QString other = dir.filePath(QStringLiteral("other.kbx"));
    if (c.oldMode >= 0) {
        ASSERT_TRUE(QFile::copy(path, other));
        ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), mode_t(c.oldMode)), 0);
    }
    {
        fileio::SyncAtRunEnd run;
        ASSERT_FALSE(fileio::saveWhole(path, "first"));
        ASSERT_FALSE(fileio::saveWhole(other, "second"));
        QStringList temporary;
        for (const QString& name : test::namesIn(dir.path()))
            if (name.startsWith(QStringLiteral(".vh-"))) {
                temporary << name;
                EXPECT_EQ(modeOf(dir.filePath(name)), mode_t(0600)) << name.toStdString();
            }
        EXPECT_EQ(temporary.size(), 2);
        const fileio::SyncAtRunEnd::End end = run.finish();
        EXPECT_FALSE(end.failure);
        EXPECT_TRUE(end.notInPlace.isEmpty());
    }
    EXPECT_EQ(test::fileBytes(path), QByteArray("first"));
    EXPECT_EQ(test::fileBytes(other), QByteArray("second"));
    EXPECT_EQ(modeOf(path), c.finalMode) << std::oct << modeOf(path);
    EXPECT_EQ(modeOf(other), c.finalMode) << std::oct << modeOf(other);
    EXPECT_EQ(test::namesIn(dir.path()), QStringList({"other.kbx", "set.kbx"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TemporaryFiles,
                         ::testing::Values(ModeCase{"privateDocument", 0600, 022, 0600},
                                           ModeCase{"groupReadable", 0640, 022, 0640},
                                           ModeCase{"sharedInItsGroup", 0660, 077, 0660},
                                           ModeCase{"newUnderUmask022", -1, 022, 0644},
                                           ModeCase{"newUnderUmask027", -1, 027, 0640},
                                           ModeCase{"newUnderUmask0", -1, 0, 0666}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace {

// Users and groups of their own, known to no one on the machine.
constexpr uid_t kOwner = 61001;
constexpr uid_t kSaver = 61002;
constexpr gid_t kShared = 61010;
constexpr gid_t kOwnerGroup = 61011;
constexpr gid_t kSaverGroup = 61012;

// Runs `work` in a child process as `uid` with primary group `gid` and the
// supplementary `groups`; the reply is what work returned, or nullopt.
std::optional<QByteArray> asUser(uid_t uid, gid_t gid, std::vector<gid_t> groups,
                                 const std::function<QByteArray()>& work)
{
    return test::inChild([&]() -> QByteArray {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0
            || ::geteuid() != uid)
            ::_exit(3);
        return work();
    });
}

struct GroupCase {
    const char* what;
    bool saverInGroup;
    mode_t folderMode;
    mode_t fileMode;
    gid_t groupAfter;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.what; }

class SharedDocuments : public ::testing::TestWithParam<GroupCase> {};

} // namespace

TEST_P(SharedDocuments, StayReadableByTheirOwnerWhenAnotherUserSavesThem)
{
    const GroupCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as other users needs root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, kShared), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
    const QString path = folder + QStringLiteral("/set.kbx");
    CardSet set = test::newSet();
    set.Settings.SetName = QStringLiteral("Before");
    {
        test::ScriptedDialogs dialogs;
        ASSERT_TRUE(WriteCardSet(set, path));
    }
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOwner, kShared), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.fileMode), 0);

    std::vector<gid_t> groups;
    if (c.saverInGroup)
        groups.push_back(kShared);
    const auto saved = asUser(kSaver, kSaverGroup, groups, [&] {
        test::ScriptedDialogs dialogs;
        CardSet edited = test::newSet();
        edited.Settings.SetName = QStringLiteral("After");
        const bool written = WriteCardSet(edited, path);
        QStringList boxes;
        for (const auto& m : dialogs.messages())
            boxes << m.text;
        QByteArray out;
        QDataStream(&out, QIODevice::WriteOnly) << written << boxes;
        return out;
    });
    ASSERT_TRUE(saved) << "the saver's child did not end normally";
    bool written = false;
    QStringList boxes;
    QDataStream(*saved) >> written >> boxes;
    EXPECT_TRUE(written) << "the save failed";
    EXPECT_EQ(boxes, QStringList({"The card set is saved."}));

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, kSaver) << "another owner is not the saver's to give";
    EXPECT_EQ(st.st_gid, c.groupAfter);
    EXPECT_EQ(st.st_mode & 07777, c.fileMode) << std::oct << (st.st_mode & 07777);
    EXPECT_TRUE(test::fileBytes(path).contains("After"));

    // The owner, a member of the group, reads the saved document.
    const auto read = asUser(kOwner, kOwnerGroup, {kShared}, [&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return QByteArray(fd >= 0 ? "read" : "refused");
    });
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, QByteArray("read"));
    EXPECT_EQ(test::namesIn(folder), QStringList({"set.kbx"})) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedDocuments,
    ::testing::Values(
        // A member of the group may give the file its group back.
        GroupCase{"saverInTheGroup", true, 0770, 0660, kShared},
        // Not even the group is the saver's to give: the save still succeeds.
        GroupCase{"saverOutsideTheGroup", false, 0777, 0666, kSaverGroup}),
    [](const auto& info) { return std::string(info.param.what); });
