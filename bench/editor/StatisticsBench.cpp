// "Show statistics" on a set of 30,000 ordinary cards of 500 card types,
// through the main window, against a floor measured in the same run: one pass
// that forms every card's type name and counts it in a hash, the least any
// count by type must do. The box must show well within 0.1 s.

#include "bench/support/BenchSupport.h"
#include "editor/MainWindow.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace vh;

constexpr int kCards = 30000;
constexpr int kTypes = 500;

// The set's own 500 types; the cards use them unevenly, and every 50th card
// carries a type of its own that no row names.
void fillSet(CardSet& set)
{
    set.NumCardTypes = kTypes;
    set.CardTypes.assign(kTypes + 1, CardType{});
    for (int k = 1; k <= kTypes; ++k) {
        set.CardTypes[size_t(k)].TypeLeft = QStringLiteral("TYPE-%1").arg(k);
        set.CardTypes[size_t(k)].SubTypeLeft = k % 3 ? QStringLiteral("Beast") : QString();
    }
    set.NumCards = kCards;
    set.CurrentCard = 1;
    set.Cards.assign(kCards + 1, Card{});
    for (int c = 1; c <= kCards; ++c) {
        Card& card = set.Cards[size_t(c)];
        const int k = 1 + (c * 7919 % kTypes) % (1 + c % kTypes);
        card.TypeLeft = c % 50 ? set.CardTypes[size_t(k)].TypeLeft : QStringLiteral("OWN-%1").arg(c % 300);
        card.SubTypeLeft = c % 50 ? set.CardTypes[size_t(k)].SubTypeLeft : QString();
        card.BackKind = Int16(1 + c % std::max<int>(1, set.NumCardBackKinds));
    }
}

vh::editor::frmQDV& window()
{
    static vh::editor::frmQDV* w = [] {
        auto* win = new vh::editor::frmQDV;
        win->Form_Load(QString());
        fillSet(win->set_);
        return win;
    }();
    return *w;
}

int floorPass(const CardSet& set)
{
    QHash<QString, int> counts;
    int backs = 0;
    for (int c = 1; c <= set.NumCards; ++c) {
        const Card& card = set.Cards[size_t(c)];
        const QString name =
            card.SubTypeLeft.isEmpty() ? card.TypeLeft : card.TypeLeft + QLatin1Char(' ') + card.SubTypeLeft;
        ++counts[name];
        backs += card.BackKind;
    }
    return int(counts.size()) + backs;
}

void BM_Statistics(benchmark::State& state)
{
    auto& w = window();
    for (auto _ : state)
        w.Statistics();
}

void BM_Floor(benchmark::State& state)
{
    auto& w = window();
    for (auto _ : state)
        benchmark::DoNotOptimize(floorPass(w.set_));
}

BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

// Median of several timed runs, in milliseconds.
double medianMillis(const std::function<void()>& run)
{
    std::vector<double> runs;
    for (int i = 0; i < 9; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return vh::bench::median(runs);
}

} // namespace

int main(int argc, char** argv)
{
    vh::bench::preferOffscreen();
    QApplication app(argc, argv);
    vh::bench::QuietDialogs quiet;   // the statistics box returns at once
    vh::bench::runRegistered(argc, argv);

    auto& w = window();
    const double stats = medianMillis([&w] { w.Statistics(); });
    int sink = 0;
    const double floor = medianMillis([&] { sink += floorPass(w.set_); });
    std::printf("Statistics of %d cards of %d types: %.2f ms (budget 100 ms); floor, one counting pass: %.2f ms; "
                "ratio %.2f\n",
                kCards, kTypes, stats, floor, stats / floor);
    benchmark::DoNotOptimize(sink);
    return 0;
}
