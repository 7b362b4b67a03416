// Saving a large set as the save command does (the whole document built and
// put in place of the old file, on disk when it returns), against writing
// the same bytes line by line with a plain loop and one flush to disk at the
// end: the floor. Both replace a file of the run before in the same folder.
// The figures are the medians of the runs.

#include "bench/support/BenchSupport.h"
#include "bench/support/MixedSet.h"

#include "document/KbxWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>

namespace {

using namespace vh;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 9;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The floor: every line written by a plain loop through the C library's
// buffer, then one flush to disk.
bool plainWrite(const QByteArray& path, const QList<QByteArrayView>& lines)
{
    FILE* f = std::fopen(path.constData(), "wb");
    if (!f)
        return false;
    bool ok = true;
    for (const QByteArrayView l : lines)
        ok = ok && std::fwrite(l.data(), 1, size_t(l.size()), f) == size_t(l.size())
             && std::fwrite("\r\n", 1, 2, f) == 2;
    ok = ok && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    return std::fclose(f) == 0 && ok;
}

struct Figures {
    qsizetype bytes = 0;
    std::vector<double> save, plain;
};
std::map<int, Figures> figures;

void SaveVsPlainWrite(benchmark::State& state)
{
    const int records = int(state.range(0));
    QTemporaryDir dir;
    const CardSet set = bench::mixedSet(records);
    const QString saved = dir.filePath(QStringLiteral("saved.kbx"));
    const QByteArray plainPath = QFile::encodeName(dir.filePath(QStringLiteral("plain.kbx")));
    const QByteArray document = cardSetDocument(set);
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < document.size();) {
        const qsizetype end = document.indexOf("\r\n", start);
        lines.append(QByteArrayView(document).sliced(start, end - start));
        start = end + 2;
    }
    Figures& f = figures[records];
    f.bytes = document.size();
    // A file of a run before to replace, for both.
    WriteCardSet(set, saved);
    plainWrite(plainPath, lines);
    for (auto _ : state) {
        auto t = Clock::now();
        const bool ok = WriteCardSet(set, saved);
        const double save = since(t);
        t = Clock::now();
        const bool plainOk = plainWrite(plainPath, lines);
        const double plain = since(t);
        if (!ok || !plainOk) {
            state.SkipWithError("a file was not written");
            return;
        }
        state.SetIterationTime(save);
        state.counters["plain_ms"] = plain * 1e3;
        state.counters["ratio"] = save / plain;
        f.save.push_back(save);
        f.plain.push_back(plain);
    }
    QFile written(saved);
    if (!written.open(QIODevice::ReadOnly) || written.readAll() != document)
        state.SkipWithError("the saved file differs from the document");
}

BENCHMARK(SaveVsPlainWrite)
    ->ArgName("records")
    ->Arg(10000)
    ->Arg(30000)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runRegistered(argc, argv);
    for (const auto& [records, f] : figures) {
        const double save = bench::median(f.save), plain = bench::median(f.plain);
        if (plain > 0)
            std::printf("Saving a set of %d records (%.0f KB): %.2f ms; floor, the same bytes written line by line "
                        "with one flush to disk: %.2f ms; ratio %.2f (target <= 1.5; medians of %zu runs)\n",
                        records, double(f.bytes) / 1024, save * 1e3, plain * 1e3, save / plain, f.save.size());
    }
    return 0;
}
