// Writing and reading a large set, against a plain line-by-line read of the
// same file, so the reader's own cost shows as a ratio.

#include "document/KbxReader.h"
#include "document/KbxWriter.h"
#include "document/SetState.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

using namespace vh;

// One set, built on first use, serves all three benchmarks. The fixture writes it once as a
// document into a temporary folder. The write benchmark saves it again to a second file, the read
// benchmark loads the first file into a fresh set on each pass, and the line-read floor scans that
// same file. A reporter keeps each benchmark's real time per iteration, and main prints the
// read-to-floor ratio from it once all runs are done.
constexpr int kCards = 6000;
constexpr int kLargeCards = 2000;
constexpr int kCharacters = 1500;
constexpr int kNewCardBacks = 500;   // 10,000 records in all

CardSet bigSet()
{
    CardSet s;
    InitCardTypes(s);
    InitCardBackKinds(s);
    InitSetSettings(s.Settings);
    // Record vectors leave slot 0 unused and address records 1 to the count, hence kCards + 1
    // entries.
    s.Cards.resize(kCards + 1);
    s.NumCards = kCards;
    for (int i = 1; i <= kCards; ++i) {
        InitCard(s, i);
        Card& c = s.Cards[static_cast<size_t>(i)];
        c.TypeIndex = static_cast<Int16>(i % 15 + 1);
        c.PicturePath = QStringLiteral("C:\\Pictures\\Vornhald\\card %1.jpg").arg(i);
        // Fields vary with i so that records differ; card 6, for example, gets PicTop 1.5, PicLeft
        // -9 and TypeIndex 7.
        c.PicTop = i * 0.25;
        c.PicLeft = -i * 1.5;
        c.Artist = QStringLiteral("Ann Artist");
        c.BoldText = QStringLiteral("STRENGTH +%1").arg(i % 5);
        c.Information = QStringLiteral("Roll a die.\r\nOn a 1 to 3 lose one life;\r\notherwise gain %1 gold.")
                            .arg(i % 7);
    }
    s.LargeCards.resize(kLargeCards + 1);
    s.NumLargeCards = kLargeCards;
    for (int i = 1; i <= kLargeCards; ++i) {
        InitLargeCard(s, i);
        s.LargeCards[static_cast<size_t>(i)].Information = QStringLiteral("A large place.\r\nMove on.");
        s.LargeCards[static_cast<size_t>(i)].PicTop = i / 3.0;
    }
    s.Characters.resize(kCharacters + 1);
    s.NumCharacters = kCharacters;
    for (int i = 1; i <= kCharacters; ++i) {
        InitCharacter(s, i);
        s.Characters[static_cast<size_t>(i)].SpecialAbilities = QStringLiteral("Sees in the dark.\r\nHeals once.");
    }
    s.NewCardBacks.resize(kNewCardBacks + 1);
    s.NumNewCardBacks = kNewCardBacks;
    for (int i = 1; i <= kNewCardBacks; ++i)
        InitNewCardBack(s, i);
    s.CurrentCard = 1;
    return s;
}

struct Fixture {
    QTemporaryDir dir;
    QString path;
    CardSet set;
    // dir is declared before path, so the folder exists when its file path is formed. If the write
    // fails, only a note is printed, and the read benchmark then skips on a card count that does
    // not match.
    Fixture() : path(dir.filePath(QStringLiteral("big.kbx"))), set(bigSet())
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(cardSetDocument(set)) < 0)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
};

Fixture& fixture()
{
    // Built by the first benchmark to call it, before that benchmark's timed loop, and kept until
    // exit.
    static Fixture f;
    return f;
}

void BM_WriteDocument(benchmark::State& state)
{
    Fixture& f = fixture();
    // A second file, so the document that the read benchmarks use is never overwritten.
    const QString out = f.dir.filePath(QStringLiteral("written.kbx"));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteCardSet(f.set, out));
}

void BM_ReadDocument(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // Each pass reads into an empty set, and the card count shows whether the whole document
        // came through.
        CardSet s;
        benchmark::DoNotOptimize(ReadCardSet(s, f.path));
        if (s.NumCards != kCards)
            state.SkipWithError("document not read");
    }
}

// The floor: open the same file and take every line, with the standard
// library's buffered line reader.
void BM_PlainLineRead(benchmark::State& state)
{
    Fixture& f = fixture();
    const std::string path = f.path.toStdString();
    for (auto _ : state) {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            state.SkipWithError("cannot open");
        std::string line;
        qsizetype lines = 0;
        while (std::getline(file, line)) {
            benchmark::DoNotOptimize(line.data());
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
}

BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLineRead)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Only iteration runs are kept, not aggregate rows; the value is in seconds, so main
    // multiplies it by 1e3.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.iterations > 0 && r.run_type == Run::RT_Iteration)
                perIteration[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
    }
    std::map<std::string, double> perIteration;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Found by plain name because the benchmarks take no arguments; a benchmark left out by a
    // filter means no ratio is printed. With 30 ms and 12 ms per read, the line shows ratio 2.50.
    const auto read = reporter.perIteration.find("BM_ReadDocument");
    const auto plain = reporter.perIteration.find("BM_PlainLineRead");
    if (read != reporter.perIteration.end() && plain != reporter.perIteration.end() && plain->second > 0)
        std::printf("document read %.2f ms, plain line read %.2f ms, ratio %.2f (target <= 3)\n",
                    read->second * 1e3, plain->second * 1e3, read->second / plain->second);
    benchmark::Shutdown();
    return 0;
}
