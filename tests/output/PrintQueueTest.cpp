// Printing through a real print service: a private scheduler on a port of
// its own, with a queue that keeps each job's document in a file. Skipped
// where the scheduler or its tools are not installed or do not start.

#include "output/Printing.h"

#include "support/ScriptedDialogs.h"

#include "FakeEditor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <memory>

using namespace vh;
using namespace vh::output;
using platform::Icon;
using test::FakeEditor;

namespace {

QString tool(const QString& name)
{
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/sbin")});
}

// A port on the loopback that nobody listens on just now.
int freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (s >= 0)
        ::close(s);
    return port;
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// Keeps each job as <job id>.pdf and its name as <job id>.title in the
// folder the queue's device names.
constexpr char kBackend[] = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
dir="${DEVICE_URI#vhfile:}"
if [ -n "$6" ]; then cat "$6" > "$dir/$1.part"; else cat > "$dir/$1.part"; fi
printf '%s' "$3" > "$dir/$1.title"
mv "$dir/$1.part" "$dir/$1.pdf"
)";

class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString cupsd = tool(QStringLiteral("cupsd"));
        lpadmin = tool(QStringLiteral("lpadmin"));
        const QString exec = QStringLiteral("/usr/lib/cups/daemon");
        if (cupsd.isEmpty() || lpadmin.isEmpty() || tool(QStringLiteral("cupsreject")).isEmpty()
            || tool(QStringLiteral("cupsdisable")).isEmpty() || !QFile::exists(exec + QStringLiteral("/cups-exec")))
            GTEST_SKIP() << "the print scheduler and its tools are not installed";
        ASSERT_TRUE(root.isValid());

        // The scheduler runs the queue's device as another user, who must
        // reach the folders.
        const QString r = root.path();
        QFile::setPermissions(r, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                     | QFileDevice::ExeGroup);
        QDir d(r);
        for (const char* sub : {"spool", "tmp", "cache", "state", "log", "bin/backend", "out", "other"})
            ASSERT_TRUE(d.mkpath(QString::fromLatin1(sub)));
        for (const char* open : {"out", "other"})
            QFile::setPermissions(d.filePath(QString::fromLatin1(open)), QFileDevice::Permissions(0x7777));
        ASSERT_TRUE(writeFile(d.filePath(QStringLiteral("bin/backend/vhfile")), kBackend));
        QFile::setPermissions(d.filePath(QStringLiteral("bin/backend/vhfile")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                  | QFileDevice::ExeOther);
        ASSERT_TRUE(QFile::link(exec, d.filePath(QStringLiteral("bin/daemon"))));

        port = freePort();
        ASSERT_NE(port, 0);
        host = QStringLiteral("127.0.0.1:%1").arg(port);
        const QByteArray conf = QStringLiteral("Listen %1\n"
                                               "LogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                               "</Policy>\n")
                                    .arg(host)
                                    .toUtf8();
        const QByteArray files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                                "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                                "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                                "ServerBin %1/bin\nDataDir /usr/share/cups\n")
                                     .arg(r)
                                     .toUtf8();
        ASSERT_TRUE(writeFile(d.filePath(QStringLiteral("cupsd.conf")), conf));
        ASSERT_TRUE(writeFile(d.filePath(QStringLiteral("cups-files.conf")), files));

        // The program's side asks this scheduler only, with no printer
        // choices of the user or the machine.
        qputenv("CUPS_SERVERROOT", r.toUtf8());
        qputenv("HOME", r.toUtf8());
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        cupsSetServer(host.toUtf8().constData());

        daemon = std::make_unique<QProcess>();
        daemon->setProcessChannelMode(QProcess::MergedChannels);
        // The scheduler ends with the test even when the test is killed.
        daemon->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        daemon->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("cupsd.conf")),
                              QStringLiteral("-s"), d.filePath(QStringLiteral("cups-files.conf"))});
        if (!daemon->waitForStarted(10000))
            GTEST_SKIP() << "the print scheduler does not start";
        QElapsedTimer clock;
        clock.start();
        while (!admin({QStringLiteral("-p"), QStringLiteral("probe"), QStringLiteral("-v"),
                       QStringLiteral("vhfile:") + r + QStringLiteral("/other")})) {
            if (daemon->state() == QProcess::NotRunning || clock.hasExpired(20000))
                GTEST_SKIP() << "the print scheduler does not answer: " << daemon->readAll().toStdString();
            QThread::msleep(100);
        }
        ASSERT_TRUE(admin({QStringLiteral("-x"), QStringLiteral("probe")}));

        ed = std::make_unique<FakeEditor>(test::outputSet(r, 1));
        ed->set.Settings.SetName = QStringLiteral("Monsters");
        ed->set.Cards[1].Title = QStringLiteral("GIANT SPIDER");
    }

    void TearDown() override
    {
        if (daemon && daemon->state() != QProcess::NotRunning) {
            daemon->terminate();
            if (!daemon->waitForFinished(10000)) {
                daemon->kill();
                daemon->waitForFinished(5000);
            }
        }
        cupsSetServer(nullptr);
    }

    // Runs one of the scheduler's tools on this scheduler.
    bool run(const QString& name, QStringList args)
    {
        args.prepend(host);
        args.prepend(QStringLiteral("-h"));
        QProcess p;
        p.start(name == QLatin1String("lpadmin") ? lpadmin : tool(name), args);
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    bool admin(const QStringList& args) { return run(QStringLiteral("lpadmin"), args); }

    QStringList documents() const
    {
        return QDir(root.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    // Waits for the queue to have written `n` documents.
    bool waitForDocuments(int n) const
    {
        QElapsedTimer clock;
        clock.start();
        while (documents().size() < n && !clock.hasExpired(30000))
            QThread::msleep(50);
        return documents().size() == n;
    }
    int jobsTaken() const
    {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(n, jobs);
        return n;
    }

    QTemporaryDir root;
    QString lpadmin;
    int port = 0;
    QString host;
    std::unique_ptr<QProcess> daemon;
    test::ScriptedDialogs script;
    std::unique_ptr<FakeEditor> ed;
};

TEST_F(PrintQueue, AQueueTakesTheJobOnceAndARefusalIsTold)
{
    const QString out = QStringLiteral("vhfile:") + root.filePath(QStringLiteral("out"));
    const QString other = QStringLiteral("vhfile:") + root.filePath(QStringLiteral("other"));

    // The only printer is used though nobody chose it as the default.
    ASSERT_TRUE(admin({QStringLiteral("-p"), QStringLiteral("vhpdf"), QStringLiteral("-v"), out,
                       QStringLiteral("-E")}));
    PrintCurrentCard(*ed);
    ASSERT_EQ(script.lastMessage(), QStringLiteral("Printing done!"));
    ASSERT_TRUE(waitForDocuments(1)) << documents().join(QLatin1Char(' ')).toStdString();
    const QString job = documents()[0].chopped(4);
    QFile pdf(root.filePath(QStringLiteral("out/") + job + QStringLiteral(".pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    QFile title(root.filePath(QStringLiteral("out/") + job + QStringLiteral(".title")));
    ASSERT_TRUE(title.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(title.readAll()), QStringLiteral("Monsters - GIANT SPIDER"));

    // Two printers and no default: the user is told to choose one.
    ASSERT_TRUE(admin({QStringLiteral("-p"), QStringLiteral("vhother"), QStringLiteral("-v"), other,
                       QStringLiteral("-E")}));
    script.clear();
    PrintCurrentCard(*ed);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, Icon::Critical);
    EXPECT_EQ(script.lastMessage(),
              QStringLiteral("The card is NOT printed.\r\n\r\n482, No printer is chosen as the default printer "
                             "(installed: vhother, vhpdf). Choose the default printer in the system's printer "
                             "settings, or with the command \"lpoptions -d\" followed by the printer's name."));

    // The default printer refuses jobs: the scheduler's reason is told.
    ASSERT_TRUE(admin({QStringLiteral("-d"), QStringLiteral("vhpdf")}));
    ASSERT_TRUE(run(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("Out of paper"),
                                                   QStringLiteral("vhpdf")}));
    script.clear();
    PrintCurrentCard(*ed);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, Icon::Critical);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("The card is NOT printed.\r\n\r\n482, Destination \"vhpdf\" is "
                                                   "not accepting jobs. The printer says: Out of paper"));

    // A stopped printer would keep the job without printing it.
    ASSERT_TRUE(run(QStringLiteral("cupsaccept"), {QStringLiteral("vhpdf")}));
    ASSERT_TRUE(run(QStringLiteral("cupsdisable"), {QStringLiteral("-r"), QStringLiteral("Paper jam"),
                                                    QStringLiteral("vhpdf")}));
    script.clear();
    PrintCurrentCard(*ed);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("The card is NOT printed.\r\n\r\n482, The printer \"vhpdf\" is "
                                                   "stopped. The printer says: Paper jam"));

    // Only the first job ever reached the scheduler.
    EXPECT_EQ(jobsTaken(), 1);
    EXPECT_EQ(documents().size(), 1);

    // With the scheduler gone the user learns that too.
    daemon->terminate();
    ASSERT_TRUE(daemon->waitForFinished(10000));
    script.clear();
    PrintCurrentCard(*ed);
    EXPECT_TRUE(script.lastMessage().startsWith(
        QStringLiteral("The card is NOT printed.\r\n\r\n482, The print service (%1) is not running or cannot be "
                       "reached (")
            .arg(host)))
        << script.lastMessage().toStdString();
}

} // namespace
