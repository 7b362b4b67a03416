// "Create all cards" for 1,000 ordinary cards as JPG, against the JPEG
// encoding alone of the same 1,000 composed pictures, in the same run. The
// whole command should cost at most 1.5 times the encoding: drawing,
// composing and writing must stay a small part. The command encodes and
// writes on other threads while it draws the next card; here the other
// stages are timed one after the other on this thread, to show where the
// rest goes.
//
// Two cases: into an empty folder, and replacing the files of a run before
// (each replacement goes through a temporary file renamed over the old one).
// Each figure printed at the end is the median of the iterations, as the
// machine's other work makes single runs jump.

#include "bench/support/BenchSupport.h"
#include "output/Commands.h"
#include "output/Composition.h"
#include "output/DibSection.h"
#include "output/FileWriting.h"
#include "output/JpegWriter.h"

#include "FakeEditor.h"
#include "bench/support/TextCards.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kCards = 1000;

constexpr int kIterations = 5;

struct Figures {
    double command = 0;
    double encoding = 0;
    double drawing = 0;
    double composing = 0;
    double writing = 0;
};
std::array<std::vector<Figures>, 2> runs;   // by case: new files, replacing

double median(const std::vector<Figures>& all, double Figures::*field)
{
    std::vector<double> v;
    for (const Figures& f : all)
        v.push_back(f.*field);
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void CreateAllVsEncoding(benchmark::State& state)
{
    const bool replacing = state.range(0) == 1;
    auto dir = std::make_unique<QTemporaryDir>();
    auto copies = std::make_unique<QTemporaryDir>();
    vh::test::FakeEditor ed(vh::bench::textCards(dir->path(), kCards));
    ed.stampFaces = false;   // what the renderers draw, nothing else
    if (replacing)
        vh::output::CreateAllCards(ed);
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };

    for (auto _ : state) {
        if (!replacing) {
            state.PauseTiming();
            dir = std::make_unique<QTemporaryDir>();
            copies = std::make_unique<QTemporaryDir>();
            ed.set.Settings.SaveTo = dir->path() + QLatin1Char('/');
            state.ResumeTiming();
        }
        Figures f;
        auto t = Clock::now();
        vh::output::CreateAllCards(ed);
        f.command = since(t);

        // The same pictures, composed outside the encoder's clock.
        for (int i = 1; i <= kCards; ++i) {
            t = Clock::now();
            ed.ShowCard(i);
            f.drawing += since(t);
            t = Clock::now();
            vh::output::cDIBSection dib;
            vh::output::ComposeCardBitmap(vh::output::PictureKind::Card, ed.cardSurface(), ed.cardBackPicture(),
                                          false, dib);
            f.composing += since(t);
            t = Clock::now();
            const QByteArray jpg = vh::output::EncodeJPG(dib, 90);
            f.encoding += since(t);
            t = Clock::now();
            vh::output::WriteFileReplacing(copies->filePath(QStringLiteral("%1.jpg").arg(i)), jpg, true);
            f.writing += since(t);
        }
        state.SetIterationTime(f.command);
        state.counters["command_s"] = f.command;
        state.counters["encoding_s"] = f.encoding;
        state.counters["ratio"] = f.command / f.encoding;
        state.counters["draw_s"] = f.drawing;
        state.counters["compose_s"] = f.composing;
        state.counters["write_s"] = f.writing;
        runs[replacing ? 1 : 0].push_back(f);
    }
}

BENCHMARK(CreateAllVsEncoding)
    ->ArgName("replacing")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    vh::bench::preferOffscreen();
    QApplication app(argc, argv);
    vh::bench::runRegistered(argc, argv);
    const char* names[] = {"into an empty folder", "replacing earlier files"};
    for (int k = 0; k < 2; ++k) {
        const std::vector<Figures>& all = runs[size_t(k)];
        const double command = median(all, &Figures::command);
        const double encoding = median(all, &Figures::encoding);
        if (encoding <= 0)
            continue;
        std::printf("Create all cards, %d as JPG, %s: %.3f s; JPEG encoding alone: %.3f s; ratio %.2f (target <= 1.5)\n",
                    kCards, names[k], command, encoding, command / encoding);
        std::printf("  other stages alone: drawing %.3f s, composing into the bitmap %.3f s, writing files %.3f s"
                    " (medians of %zu runs)\n",
                    median(all, &Figures::drawing), median(all, &Figures::composing), median(all, &Figures::writing),
                    all.size());
    }
    return 0;
}
