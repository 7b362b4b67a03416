// Opening a document as a user meets it: the first read in a fresh process.
// For each size a new process reads the document (the reader the open
// command calls), and another new process reads the same file line by line
// with the standard library's buffered reader: the floor. Each child times
// its own read, so process start-up is left out of both. The reading child
// also tells how much memory the open set holds over the program before it
// read anything. The figures are the medians of the runs.

#include "bench/support/BenchSupport.h"
#include "bench/support/MixedSet.h"

#include "document/KbxReader.h"
#include "document/KbxWriter.h"
#include "document/SetState.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

using namespace vh;
using Clock = std::chrono::steady_clock;

// The same program acts as both parent and child. Run with this flag, a reading method and a path,
// it does one read and prints a line of seconds, held KB and peak KB. Otherwise it runs the
// benchmark, which makes the document once for each size and starts a reader child and a plain
// child on each iteration. The parent parses each child's line and keeps the figures per record
// count, and main prints their medians once the benchmark has finished.
constexpr const char* kChildFlag = "--read-as=";
constexpr int kRuns = 7;

// ---- the children

double plainLineRead(const std::string& path)
{
    const auto t = Clock::now();
    std::ifstream file(path, std::ios::binary);
    std::string line;
    long lines = 0;
    while (std::getline(file, line)) {
        benchmark::DoNotOptimize(line.data());
        ++lines;
    }
    benchmark::DoNotOptimize(lines);
    return std::chrono::duration<double>(Clock::now() - t).count();
}

int child(const std::string& how, const char* path)
{
    if (how == "plain") {
        // The plain child prints zero memory figures so that its line has the same three fields
        // the parent parses.
        std::printf("%.9f 0 0\n", plainLineRead(path));
        return 0;
    }
    // Both memory figures are taken relative to the resident size before the read: with 20,000 KB
    // before, 50,000 after and a high-water mark of 65,000, the line shows 30000 and 45000.
    const long before = bench::procStatusKb("VmRSS");
    CardSet set;
    const auto t = Clock::now();
    const bool ok = ReadCardSet(set, QString::fromLocal8Bit(path));
    const double s = std::chrono::duration<double>(Clock::now() - t).count();
    const long after = bench::procStatusKb("VmRSS");
    const long peak = bench::procStatusKb("VmHWM");
    // A failed read or an empty set exits with 1, which the parent counts as a failed child.
    if (!ok || set.NumCards < 1)
        return 1;
    std::printf("%.9f %ld %ld\n", s, after - before, peak - before);
    return 0;
}

// ---- the parent

std::string self;

struct Figures {
    qint64 fileBytes = 0;
    std::vector<double> read, plain, heldKb, peakKb;
};
std::map<int, Figures> figures;

const QString& documentFor(int records, qint64* bytes)
{
    // Both statics live until exit, so each size is generated and written once and reused by every
    // run. If the file cannot be opened, none exists, its size reads 0, and main skips that size.
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    QString& path = made[records];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("set %1.kbx").arg(records));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(cardSetDocument(bench::mixedSet(records)));
    }
    *bytes = QFileInfo(path).size();
    return path;
}

bool runChild(const QString& how, const QString& path, double* seconds, long* heldKb, long* peakKb)
{
    QProcess p;
    p.start(QString::fromStdString(self), {QString::fromLatin1(kChildFlag) + how, path});
    // A child that runs past two minutes or exits with a nonzero code fails the iteration.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return false;
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != 3)
        return false;
    *seconds = parts[0].toDouble();
    *heldKb = parts[1].toLong();
    *peakKb = parts[2].toLong();
    return true;
}

void FirstOpenInFreshProcess(benchmark::State& state)
{
    const int records = int(state.range(0));
    Figures& f = figures[records];
    const QString path = documentFor(records, &f.fileBytes);
    for (auto _ : state) {
        double read = 0, plain = 0;
        long held = 0, peak = 0, unused = 0;
        if (!runChild(QStringLiteral("reader"), path, &read, &held, &peak)
            || !runChild(QStringLiteral("plain"), path, &plain, &unused, &unused)) {
            state.SkipWithError("a child failed");
            return;
        }
        // The benchmark's time is the reader's seconds; the floor and the ratio are carried along
        // as counters.
        state.SetIterationTime(read);
        state.counters["plain_ms"] = plain * 1e3;
        state.counters["ratio"] = read / plain;
        f.read.push_back(read);
        f.plain.push_back(plain);
        f.heldKb.push_back(double(held));
        f.peakKb.push_back(double(peak));
    }
}

BENCHMARK(FirstOpenInFreshProcess)
    ->ArgName("records")
    ->Arg(10000)
    ->Arg(30000)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A child needs both the flag and a path; it builds no Qt application object, which only the
    // parent makes.
    if (argc > 2 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0)
        return child(argv[1] + std::strlen(kChildFlag), argv[2]);
    self = argv[0];
    QCoreApplication app(argc, argv);
    bench::runRegistered(argc, argv);
    for (const auto& [records, f] : figures) {
        const double read = bench::median(f.read), plain = bench::median(f.plain);
        const double fileKb = double(f.fileBytes) / 1024;
        const double held = bench::median(f.heldKb), peak = bench::median(f.peakKb);
        // Memory ratios are taken over the file size: a 4,000 KB file with a median of 10,000 KB
        // held prints 2.50 x.
        if (plain <= 0 || fileKb <= 0)
            continue;
        std::printf("First open of a document of %d records (%.0f KB) in a fresh process: %.2f ms; floor, a plain "
                    "line-by-line read of the same file: %.2f ms; ratio %.2f (target <= 4)\n",
                    records, fileKb, read * 1e3, plain * 1e3, read / plain);
        std::printf("  memory over the empty program: %.0f KB held by the open set (%.2f x the file; target <= 3), "
                    "%.0f KB at the peak (%.2f x) (medians of %zu runs)\n",
                    held, held / fileKb, peak, peak / fileKb, f.read.size());
    }
    return 0;
}
