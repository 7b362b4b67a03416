// The program as a user starts it: its own binary and main, a document on
// its command line, the signals as a shell leaves them. The user's clicks
// come from the driver plugin (ProgramDriver.cpp), which reports every box.

#include "document/KbxWriter.h"
#include "document/SetState.h"
#include "support/FullDisk.h"
#include "support/ScriptedDialogs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace vh;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct LimitCase {
    const char* what;
    rlim_t limit;        // on the size of a file the program writes; 0: none
    const char* box;     // the box after the save, as the driver reports it
    bool fileChanges;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class Program : public ::testing::TestWithParam<LimitCase> {};

} // namespace

TEST_P(Program, SavesOrTellsWhyNotUnderAFileSizeLimit)
{
    const LimitCase& c = GetParam();
    QTemporaryDir home;
    QTemporaryDir dir;
    ASSERT_TRUE(home.isValid() && dir.isValid());
    const QString path = dir.filePath(QStringLiteral("set.kbx"));
    {
        CardSet set;
        InitCardTypes(set);
        InitCardBackKinds(set);
        InitSetSettings(set.Settings);
        set.Settings.SaveTo = dir.path() + QLatin1Char('/');
        set.NumCards = 1;
        set.Cards.resize(2);
        InitCard(set, 1);
        set.CurrentCard = 1;
        set.Cards[1].Title = QStringLiteral("Dragon");
        // Far beyond the limit, so the save crosses it.
        set.Cards[1].Information = QString(64 * 1024, u'x');
        test::ScriptedDialogs dialogs;
        ASSERT_TRUE(WriteCardSet(set, path));
    }
    // The program writes the set in its own words: whether the save was
    // done shows in the file's time, not only in its text.
    const QByteArray old = bytesOf(path);
    const struct timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), longAgo, 0), 0);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VH_DRIVER_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("vhdriver"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    program.setProcessEnvironment(env);
    const rlim_t limit = c.limit;
    program.setChildProcessModifier([limit] {
        // As a shell with "ulimit -f" starts it: the signal at its default.
        std::signal(SIGXFSZ, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGXFSZ);
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        if (limit > 0) {
            rlimit r{};
            getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &r);
        }
    });
    program.start(QStringLiteral(VH_PROGRAM), {path});
    ASSERT_TRUE(program.waitForStarted(30000));
    const bool ended = program.waitForFinished(120000);
    if (!ended) {
        program.kill();
        program.waitForFinished(10000);
    }
    const QString said = QString::fromUtf8(program.readAllStandardOutput());
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    ASSERT_TRUE(ended) << "the program did not end\n" << said.toStdString();
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit)
        << "the program was ended by a signal\n" << said.toStdString() << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << said.toStdString() << errors.toStdString();

    const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList boxes = lines.filter(QRegularExpression(QStringLiteral("^box: ")));
    // The opener's box, the file dialog's own question, then the save's box.
    ASSERT_EQ(boxes.size(), 3) << said.toStdString();
    EXPECT_EQ(boxes[0], QStringLiteral("box: Open file: The card set is loaded."));
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("already exists"))) << boxes[1].toStdString();
    EXPECT_EQ(boxes[2], QString::fromUtf8(c.box));
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("done"));

    const QFileInfo after(path);
    EXPECT_EQ(after.lastModified() != QDateTime::fromSecsSinceEpoch(1000000000), c.fileChanges);
    if (!c.fileChanges) {
        EXPECT_EQ(bytesOf(path), old);
    }
    EXPECT_EQ(test::namesIn(dir.path()), QStringList({"set.kbx"})) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Program,
    ::testing::Values(LimitCase{"noLimit", 0, "box: Save file: The card set is saved.", true},
                      LimitCase{"belowTheDocument", 16 * 1024,
                                "box: Error: The file is NOT saved due to an error.\\n\\n57, Device I/O error", false}),
    [](const auto& info) { return std::string(info.param.what); });
