// Printing through a real print service: a private scheduler on a port and
// a local socket of its own, with a queue that keeps each job's document in
// a file (skipped where the scheduler or its tools are not installed or do
// not start); stand-ins in front of it that misbehave; and services that are
// not there or never answer.

#include "output/PrintRun.h"
#include "output/Printing.h"

#include "support/HangGuard.h"
#include "support/ScriptedDialogs.h"

#include "FakeEditor.h"
#include "ReadBack.h"
#include "StandIns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <ostream>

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

// Binds `s` to a port of the loopback that is free just now; the port, or 0.
int bindLoopback(int s)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        return ntohs(a.sin_port);
    return 0;
}

// A port on the loopback that nobody listens on just now.
int freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const int port = bindLoopback(s);
    if (s >= 0)
        ::close(s);
    return port;
}

// A print service that takes every connection and never says a word.
class SilentService {
public:
    SilentService()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        port = bindLoopback(fd);
        if (port != 0 && ::listen(fd, 16) != 0)
            port = 0;
    }
    ~SilentService()
    {
        if (fd >= 0)
            ::close(fd);
    }
    SilentService(const SilentService&) = delete;
    SilentService& operator=(const SilentService&) = delete;

    int fd = -1;
    int port = 0;
};

// A local socket file that nobody listens on any more.
bool makeDeadSocket(const QString& path)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(a.sun_path, name.constData(), std::min(size_t(name.size()), sizeof a.sun_path - 1));
    const bool made = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (s >= 0)
        ::close(s);
    return made;
}

// Standard input is a pipe that nobody ever writes, so that anything that
// reads it would wait for good.
class SilentInput {
public:
    SilentInput()
    {
        if (::pipe(ends) == 0) {
            saved = ::dup(STDIN_FILENO);
            ::dup2(ends[0], STDIN_FILENO);
        }
    }
    ~SilentInput()
    {
        if (saved >= 0) {
            ::dup2(saved, STDIN_FILENO);
            ::close(saved);
        }
        for (int e : ends)
            if (e >= 0)
                ::close(e);
    }
    SilentInput(const SilentInput&) = delete;
    SilentInput& operator=(const SilentInput&) = delete;

private:
    int ends[2] = {-1, -1};
    int saved = -1;
};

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

// The longest time the window's thread went without running its events,
// measured by a timer of its own while this lives.
class LongestGap {
public:
    LongestGap()
    {
        clock_.start();
        last_ = 0;
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        timer_.start();
    }
    // In milliseconds, up to now.
    qint64 longest() const { return std::max(longest_, clock_.elapsed() - last_); }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// The program's side of printing with no printer choices of the user or
// the machine, asking whichever print service a test names.
class PrintService : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        qputenv("CUPS_SERVERROOT", root.path().toUtf8());
        qputenv("HOME", root.path().toUtf8());
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        ed = std::make_unique<FakeEditor>(test::outputSet(root.path(), 1));
        ed->set.Settings.SetName = QStringLiteral("Monsters");
        ed->set.Cards[1].Title = QStringLiteral("GIANT SPIDER");
    }
    void TearDown() override { cupsSetServer(nullptr); }

    QString failure(const QString& why) const
    {
        return QStringLiteral("The card is NOT printed.\r\n\r\n482, ") + why;
    }

    QTemporaryDir root;
    test::ScriptedDialogs script;
    std::unique_ptr<FakeEditor> ed;
};

class PrintQueue : public PrintService {
protected:
    void SetUp() override
    {
        PrintService::SetUp();
        const QString cupsd = tool(QStringLiteral("cupsd"));
        lpadmin = tool(QStringLiteral("lpadmin"));
        const QString exec = QStringLiteral("/usr/lib/cups/daemon");
        if (cupsd.isEmpty() || lpadmin.isEmpty() || tool(QStringLiteral("cupsreject")).isEmpty()
            || tool(QStringLiteral("lpoptions")).isEmpty()
            || tool(QStringLiteral("cupsdisable")).isEmpty() || !QFile::exists(exec + QStringLiteral("/cups-exec")))
            GTEST_SKIP() << "the print scheduler and its tools are not installed";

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
        socket = r + QStringLiteral("/cups.sock");
        const QByteArray conf = QStringLiteral("Listen %1\nListen %2\n"
                                               "LogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                               "</Policy>\n"
                                               // Printing takes a user's password.
                                               "<Policy password>\n"
                                               "  <Limit Create-Job Print-Job Print-URI Validate-Job Send-Document>\n"
                                               "    AuthType Basic\n    Require user vhclerk\n"
                                               "    Order deny,allow\n  </Limit>\n"
                                               "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                               "</Policy>\n")
                                    .arg(host, socket)
                                    .toUtf8();
        const QByteArray files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                                "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                                "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                                "ServerBin %1/bin\nDataDir /usr/share/cups\n"
                                                // Nothing is written outside the folder.
                                                "Printcap %1/printcap\nServerKeychain %1/ssl\n")
                                     .arg(r)
                                     .toUtf8();
        ASSERT_TRUE(writeFile(d.filePath(QStringLiteral("cupsd.conf")), conf));
        ASSERT_TRUE(writeFile(d.filePath(QStringLiteral("cups-files.conf")), files));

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
        PrintService::TearDown();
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
    // The scheduler's jobs in `state`.
    int jobsIn(ipp_jstate_t state) const
    {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        const int in = int(std::count_if(jobs, jobs + std::max(n, 0), [state](const cups_job_t& j) {
            return j.state == state;
        }));
        cupsFreeJobs(n, jobs);
        return in;
    }
    int jobsTaken() const
    {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(n, jobs);
        return n;
    }

    // The name the queue was given for its newest job.
    QString newestJobName() const
    {
        QStringList jobs = documents();
        if (jobs.isEmpty())
            return QStringLiteral("<no job>");
        std::sort(jobs.begin(), jobs.end(),
                  [](const QString& a, const QString& b) { return a.chopped(4).toInt() < b.chopped(4).toInt(); });
        QFile title(root.filePath(QStringLiteral("out/") + jobs.last().chopped(4) + QStringLiteral(".title")));
        return title.open(QIODevice::ReadOnly) ? QString::fromUtf8(title.readAll()) : QStringLiteral("<no name>");
    }

    QString lpadmin;
    int port = 0;
    QString host;
    QString socket;   // the scheduler's local socket
    std::unique_ptr<QProcess> daemon;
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
    // The scheduler keeps its list of queues in its own folder, not the machine's.
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("printcap"))));

    // With the scheduler gone the user learns that too.
    daemon->terminate();
    ASSERT_TRUE(daemon->waitForFinished(10000));
    script.clear();
    PrintCurrentCard(*ed);
    EXPECT_EQ(script.lastMessage(),
              failure(QStringLiteral("The print service (%1) is not running or cannot be reached (connection "
                                     "refused).")
                          .arg(host)));
}

TEST_F(PrintQueue, APrinterThatAsksForAPasswordIsToldAndNobodyIsAsked)
{
    ASSERT_TRUE(admin({QStringLiteral("-p"), QStringLiteral("vhlocked"), QStringLiteral("-v"),
                       QStringLiteral("vhfile:") + root.filePath(QStringLiteral("out")), QStringLiteral("-E"),
                       QStringLiteral("-o"), QStringLiteral("printer-op-policy=password")}));
    const QString user = QString::fromUtf8(cupsUser());
    // Over the network the printer asks for a password; through the local
    // socket the service knows the user already, and refuses it.
    const struct {
        QString server;
        QString told;
    } cases[] = {
        {host, QStringLiteral("The printer \"vhlocked\" asks for a password (user \"%1\"), and this program does not "
                              "ask for printer passwords.")
                   .arg(user)},
        {socket, QStringLiteral("The printer \"vhlocked\" refuses this user (\"%1\").").arg(user)},
    };
    for (const auto& c : cases) {
        script.clear();
        cupsSetServer(c.server.toUtf8().constData());
        {
            // A question on the terminal or on standard input would wait
            // here for good.
            const SilentInput input;
            const test::HangGuard guard(std::chrono::seconds(60), "printing to a printer that asks for a password");
            PrintCurrentCard(*ed);
        }
        cupsSetServer(host.toUtf8().constData());
        ASSERT_EQ(script.messages().size(), 1u) << c.server.toStdString();
        EXPECT_EQ(script.messages()[0].icon, Icon::Critical);
        EXPECT_EQ(script.lastMessage(), failure(c.told));
    }
    EXPECT_EQ(jobsTaken(), 0);
}

TEST_F(PrintQueue, AJobKeepsItsNameCleanedAndCutToWhatTheServiceTakes)
{
    ASSERT_TRUE(admin({QStringLiteral("-p"), QStringLiteral("vhpdf"), QStringLiteral("-v"),
                       QStringLiteral("vhfile:") + root.filePath(QStringLiteral("out")), QStringLiteral("-E")}));
    const QString set = QStringLiteral("Monsters - ");   // 11 bytes before the title
    const QChar euro(0x20AC);                             // 3 bytes
    const struct {
        QString title;
        QString job;
    } cases[] = {
        {QString(300, QLatin1Char('A')), set + QString(244, QLatin1Char('A'))},
        {QString(90, euro), set + QString(81, euro)},   // the 82nd would end at byte 257
        {QStringLiteral("GIANT\tSPIDER"), set + QStringLiteral("GIANT SPIDER")},
        {QStringLiteral("GIANT\x01SPIDER"), set + QStringLiteral("GIANT SPIDER")},
        {QStringLiteral("GIANT\x7fSPIDER"), set + QStringLiteral("GIANT SPIDER")},
    };
    int printed = 0;
    for (const auto& c : cases) {
        ed->set.Cards[1].Title = c.title;
        script.clear();
        PrintCurrentCard(*ed);
        ASSERT_EQ(script.lastMessage(), QStringLiteral("Printing done!")) << c.job.toStdString();
        ASSERT_TRUE(waitForDocuments(++printed));
        EXPECT_EQ(newestJobName(), c.job);
    }
}

TEST_F(PrintService, AServiceThatNeverAnswersHoldsTheWindowOnlyAFewSeconds)
{
    const SilentService silent;
    ASSERT_NE(silent.port, 0);
    const QString server = QStringLiteral("127.0.0.1:%1").arg(silent.port);
    cupsSetServer(server.toUtf8().constData());
    QElapsedTimer held;
    const LongestGap gap;
    {
        const test::HangGuard guard(std::chrono::seconds(60), "printing to a print service that never answers");
        held.start();
        PrintCurrentCard(*ed);
    }
    // The library's own waits would hold the window for two minutes; the
    // wait ends with the first limit that runs out, and the window's thread
    // keeps running its events meanwhile.
    EXPECT_LT(held.elapsed(), 30000);
    EXPECT_LT(gap.longest(), 3000);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, Icon::Critical);
    EXPECT_EQ(script.lastMessage(),
              failure(QStringLiteral("The print service (%1) is not running or cannot be reached (no answer within "
                                     "5 seconds).")
                          .arg(server)));
}

TEST_F(PrintService, AServiceThatIsNotThereIsToldWithTheRealCause)
{
    const int closed = freePort();
    ASSERT_NE(closed, 0);
    const QString port = QStringLiteral("127.0.0.1:%1").arg(closed);
    const QString missing = root.filePath(QStringLiteral("missing.sock"));
    const QString dead = root.filePath(QStringLiteral("dead.sock"));
    ASSERT_TRUE(makeDeadSocket(dead));
    const struct {
        QString server;
        QString cause;
    } cases[] = {
        {port, QStringLiteral("connection refused")},
        {dead, QStringLiteral("connection refused")},
        {missing, QStringLiteral("not found")},
    };
    for (const auto& c : cases) {
        cupsSetServer(c.server.toUtf8().constData());
        script.clear();
        PrintCurrentCard(*ed);
        ASSERT_EQ(script.messages().size(), 1u) << c.server.toStdString();
        EXPECT_EQ(script.lastMessage(),
                  failure(QStringLiteral("The print service (%1) is not running or cannot be reached (%2).")
                              .arg(c.server, c.cause)));
    }
}

// Each kind of misbehaving service, in front of the scheduler: what the
// user is told ("%1" is the address the program talks to), and whether the
// card is printed.
struct Misbehaviour {
    const char* name;
    enum class Kind {
        Swallow,
        Slow,
        OneConnection,
        BusyPrinter,
        Unavailable,
        NotAPrintService,
        SlowPaperQuestion
    } kind;
    const char* told;
    bool printed;
};

const Misbehaviour kMisbehaviours[] = {
    {"SwallowsTheDocument", Misbehaviour::Kind::Swallow,
     "The print service (%1) stopped answering (no answer within 10 seconds).", false},
    {"AnswersEveryRequestFourSecondsLate", Misbehaviour::Kind::Slow, nullptr, true},
    {"TakesOneConnectionOnly", Misbehaviour::Kind::OneConnection,
     "The print service (%1) is not running or cannot be reached (no answer within 5 seconds).", false},
    {"SaysThePrinterIsBusy", Misbehaviour::Kind::BusyPrinter,
     "The print service (%1) did not take the card within 30 seconds. The printer \"vhpdf\" answers that it is "
     "busy.",
     false},
    {"SaysItIsUnavailable", Misbehaviour::Kind::Unavailable, "The print service (%1) is busy and takes no job now.",
     false},
    {"IsNotAPrintService", Misbehaviour::Kind::NotAPrintService,
     "The address %1 does not answer as a print service (it answers \"404 Not Found\").", false},
    {"AnswersThePaperQuestionLate", Misbehaviour::Kind::SlowPaperQuestion, nullptr, true},
};

void PrintTo(const Misbehaviour& m, std::ostream* out) { *out << m.name; }

class MisbehavingService : public PrintQueue, public ::testing::WithParamInterface<Misbehaviour> {};

// Whatever the service does, the window keeps answering, the user is told
// once whether the card was printed and why not, and a job the service was
// left with is cancelled.
TEST_P(MisbehavingService, NeverHoldsTheWindowAndTellsWhetherTheCardIsPrinted)
{
    using test::StandIn;
    using Kind = Misbehaviour::Kind;
    const Misbehaviour& m = GetParam();
    ASSERT_TRUE(admin({QStringLiteral("-p"), QStringLiteral("vhpdf"), QStringLiteral("-v"),
                       QStringLiteral("vhfile:") + root.filePath(QStringLiteral("out")), QStringLiteral("-E")}));

    std::unique_ptr<StandIn> standIn;
    std::unique_ptr<test::OneConnection> one;
    auto rule = [&m](int operation, const QByteArray& body) {
        constexpr int kSendDocument = 0x0006;
        constexpr int kFirstOfTheScheduler = 0x4000;   // its own operations, such as the printer list
        constexpr int kBusy = 0x0507;
        switch (m.kind) {
        case Kind::Swallow: return operation == kSendDocument ? StandIn::swallow() : StandIn::forward();
        case Kind::Slow: return StandIn::forward(std::chrono::seconds(4));
        case Kind::BusyPrinter:
            return operation < kFirstOfTheScheduler
                       ? StandIn::answer(StandIn::ippAnswer(kBusy, body, "The printer is busy."))
                       : StandIn::forward();
        case Kind::Unavailable: return StandIn::answer(StandIn::httpAnswer(503, "Service Unavailable"));
        case Kind::NotAPrintService: return StandIn::answer(StandIn::httpAnswer(404, "Not Found"));
        case Kind::SlowPaperQuestion:
            return StandIn::forward(body.contains("media-col-default") ? std::chrono::seconds(7)
                                                                       : std::chrono::seconds(0));
        case Kind::OneConnection: break;
        }
        return StandIn::forward();
    };
    if (m.kind == Kind::OneConnection)
        one = std::make_unique<test::OneConnection>();
    else
        standIn = std::make_unique<StandIn>(m.kind == Kind::NotAPrintService ? 0 : port, rule);
    const int standInPort = one ? one->port() : standIn->port();
    ASSERT_NE(standInPort, 0);
    const QString server = QStringLiteral("127.0.0.1:%1").arg(standInPort);

    cupsSetServer(server.toUtf8().constData());
    const LongestGap gap;
    {
        const test::HangGuard guard(std::chrono::seconds(120), "printing to a misbehaving print service");
        PrintCurrentCard(*ed);
    }
    EXPECT_LT(gap.longest(), 3000);
    cupsSetServer(host.toUtf8().constData());

    ASSERT_EQ(script.messages().size(), 1u);
    ASSERT_EQ(script.requests()[0].kind, test::Recorded::Kind::Wait);
    EXPECT_EQ(script.requests()[0].title, QStringLiteral("Printing\u2026"));
    if (m.printed) {
        EXPECT_EQ(script.lastMessage(), QStringLiteral("Printing done!"));
        EXPECT_EQ(script.messages()[0].icon, Icon::Information);
        EXPECT_TRUE(waitForDocuments(1));
        return;
    }
    EXPECT_EQ(script.lastMessage(), failure(QString::fromUtf8(m.told).arg(server)));
    EXPECT_EQ(script.messages()[0].icon, Icon::Critical);

    // A service that never took a connection leaves nothing behind; its
    // talk stays in the library's own waits and ends with the program.
    if (m.kind == Kind::OneConnection)
        return;
    ASSERT_TRUE(output::waitForPrintTalks(std::chrono::seconds(60)));
    EXPECT_EQ(m.kind == Kind::Swallow ? 1u : 0u, unsigned(jobsIn(IPP_JSTATE_CANCELED)));
    EXPECT_EQ(jobsTaken(), jobsIn(IPP_JSTATE_CANCELED));
    EXPECT_TRUE(documents().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(StandIns, MisbehavingService, ::testing::ValuesIn(kMisbehaviours),
                         [](const ::testing::TestParamInfo<Misbehaviour>& info) { return info.param.name; });

// Cancel ends the wait at once, whatever the service is doing; a job it
// was left with is cancelled once the talk gets back to it.
TEST_F(PrintQueue, CancelEndsTheWaitAtOnceAndTheJobLeftBehindIsCancelled)
{
    using test::StandIn;
    ASSERT_TRUE(admin({QStringLiteral("-p"), QStringLiteral("vhpdf"), QStringLiteral("-v"),
                       QStringLiteral("vhfile:") + root.filePath(QStringLiteral("out")), QStringLiteral("-E")}));
    const StandIn swallowing(port, [](int operation, const QByteArray&) {
        return operation == 0x0006 ? StandIn::swallow() : StandIn::forward();
    });
    const SilentService silent;
    ASSERT_NE(swallowing.port(), 0);
    ASSERT_NE(silent.port, 0);
    const struct {
        int port;
        std::function<bool()> cancelNow;
    } cases[] = {
        // while the service sits on the document
        {swallowing.port(), [&swallowing] { return swallowing.swallowed() > 0; }},
        // while the printer is asked for
        {silent.port, {}},
    };
    for (const auto& c : cases) {
        script.clear();
        if (c.cancelNow)
            script.cancelWaitingWhen(c.cancelNow);
        else
            script.cancelWaiting(std::chrono::seconds(1));
        cupsSetServer(QStringLiteral("127.0.0.1:%1").arg(c.port).toUtf8().constData());
        const LongestGap gap;
        QElapsedTimer held;
        held.start();
        PrintCurrentCard(*ed);
        cupsSetServer(host.toUtf8().constData());
        // Far below the limits of the steps the talk is in.
        EXPECT_LT(held.elapsed(), 4000) << c.port;
        EXPECT_LT(gap.longest(), 3000) << c.port;
        ASSERT_EQ(script.messages().size(), 1u) << c.port;
        EXPECT_EQ(script.lastMessage(), QStringLiteral("The card is NOT printed.\r\n\r\nPrinting is cancelled."));
        EXPECT_EQ(script.messages()[0].icon, Icon::Information);
    }
    EXPECT_EQ(swallowing.swallowed(), 1);
    ASSERT_TRUE(output::waitForPrintTalks(std::chrono::seconds(60)));
    EXPECT_EQ(jobsTaken(), 1);
    EXPECT_EQ(jobsIn(IPP_JSTATE_CANCELED), 1);
    EXPECT_TRUE(documents().isEmpty());
}

// The default printer the user chose, and deleted since: the user is told
// which one is gone, whether the choice is in the user's own options
// (where "lpoptions -d" writes it), in the machine's or in the environment.
TEST_F(PrintQueue, ADeletedDefaultPrinterIsToldByName)
{
    for (const char* name : {"vhpdf", "vhother", "vhgone"})
        ASSERT_TRUE(admin({QStringLiteral("-p"), QString::fromLatin1(name), QStringLiteral("-v"),
                           QStringLiteral("vhfile:") + root.filePath(QStringLiteral("out")), QStringLiteral("-E")}));
    ASSERT_TRUE(run(QStringLiteral("lpoptions"), {QStringLiteral("-d"), QStringLiteral("vhgone")}));
    ASSERT_TRUE(admin({QStringLiteral("-x"), QStringLiteral("vhgone")}));
    const QString told = failure(QStringLiteral("The printer \"vhgone\", chosen as the default printer, no longer "
                                                "exists (installed: vhother, vhpdf). Choose the default printer in "
                                                "the system's printer settings, or with the command \"lpoptions "
                                                "-d\" followed by the printer's name."));
    const QString userOptions = root.filePath(QStringLiteral(".cups/lpoptions"));
    const QString machineOptions = root.filePath(QStringLiteral("lpoptions"));
    ASSERT_TRUE(QFile::exists(userOptions));
    // Each choice alone, the one before taken back.
    const struct {
        const char* where;
        std::function<void()> choose;
    } cases[] = {
        {"the user's options", [] {}},
        {"the machine's options",
         [&] {
             QFile::remove(userOptions);
             writeFile(machineOptions, "Default vhgone\n");
         }},
        {"the environment",
         [&] {
             QFile::remove(machineOptions);
             qputenv("LPDEST", "vhgone");
         }},
    };
    for (const auto& c : cases) {
        c.choose();
        script.clear();
        PrintCurrentCard(*ed);
        ASSERT_EQ(script.messages().size(), 1u) << c.where;
        EXPECT_EQ(script.lastMessage(), told) << c.where;
    }
    qunsetenv("LPDEST");
    EXPECT_EQ(jobsTaken(), 0);
}

} // namespace
