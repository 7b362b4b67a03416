// "Generate HTML" for 10,000 ordinary cards (1,667 pages), which should take
// under 0.2 s, against a floor measured in the same run: the same page
// bytes, made outside the clock, written into as many files with plain
// writes. Each figure printed at the end is the median of the iterations.

#include "bench/support/BenchSupport.h"
#include "output/Html.h"

#include "FakeEditor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCards = 10000;
constexpr int kIterations = 7;

std::vector<double> commands;
std::vector<double> floors;
int pages = 0;

void HtmlPages(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
    // Each iteration builds its set in a fresh pair of temporary folders with the clock paused, so
    // the command always writes into an empty folder and the floor into another empty one; both
    // folders are removed when the iteration ends.
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        QTemporaryDir plain;
        vh::test::FakeEditor ed(vh::test::outputSet(dir.path(), kCards));
        vh::CardSet& set = ed.set;
        set.Settings.SetName = QStringLiteral("Heroes of the North");
        set.Settings.AddCardNumber = true;
        // Every card gets a numbered name and one copy, so all 10,000 cards go onto the pages.
        for (int i = 1; i <= kCards; ++i) {
            set.Cards[size_t(i)].FileName = QStringLiteral("Dragon of the North %1").arg(i);
            set.Cards[size_t(i)].Copies = 1;
        }
        state.ResumeTiming();

        auto t = Clock::now();
        // The set was built on dir, so the pages the floor lists next are those this command wrote
        // there.
        vh::output::CreateHTMLSheets(ed);
        const double command = since(t);

        // The floor: the same bytes into as many files.
        const QStringList names = QDir(dir.path()).entryList({QStringLiteral("*.htm")}, QDir::Files);
        pages = int(names.size());
        std::vector<QByteArray> bytes;
        // Reading runs outside the clock; a page that cannot be opened adds an empty array, which
        // keeps bytes aligned index by index with names.
        for (const QString& name : names) {
            QFile f(dir.filePath(name));
            bytes.push_back(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        t = Clock::now();
        // Only these writes are timed, and each QFile closes as its loop turn ends, so opening,
        // writing and closing all count in the floor.
        for (size_t k = 0; k < bytes.size(); ++k) {
            QFile f(plain.filePath(names[qsizetype(k)]));
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes[k]);
        }
        const double floor = since(t);

        // With UseManualTime the reported time is the command alone; the floor and the ratio
        // appear only as counters.
        state.SetIterationTime(command);
        state.counters["command_s"] = command;
        state.counters["floor_s"] = floor;
        state.counters["ratio"] = command / floor;
        commands.push_back(command);
        floors.push_back(floor);
    }
}

BENCHMARK(HtmlPages)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    vh::bench::preferOffscreen();
    QApplication app(argc, argv);
    vh::bench::runRegistered(argc, argv);
    const double command = vh::bench::median(commands);
    const double floor = vh::bench::median(floors);
    // The line prints only when the floor median is positive, so the ratio never divides by zero.
    if (floor > 0)
        std::printf("Generate HTML, %d cards on %d pages: %.3f s (target < 0.2 s); the same bytes written plainly "
                    "into as many files: %.3f s; ratio %.2f (medians of %zu runs)\n",
                    kCards, pages, command, floor, command / floor, commands.size());
    return 0;
}
