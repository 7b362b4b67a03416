// The card list and the picture folders dialog on a set of 30,000 ordinary
// cards, through the main window, each against a floor measured in the same
// run:
//  - "List" on the Card tab: the dialog opens, lays out and paints its table
//    and closes, and the window shows the current card again (budget 0.2 s);
//    floor: one pass that forms the four texts of every row, the least a
//    list that filled every row at once would do.
//  - "Change picture path": Select all, then Change path, in the dialog
//    (budget 0.1 s); floor: a plain loop that puts a new folder in front of
//    the file name of every card's picture path.
// Each figure is the median of nine runs.

#include "bench/support/BenchSupport.h"
#include "dialogs/frmPicPath.h"
#include "document/Paths.h"
#include "document/SetState.h"
#include "editor/MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace vh;
using Clock = std::chrono::steady_clock;

constexpr int kCards = 30000;

double millis(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Shows each form as the real gate would, lets `step` act on it, then hides it.
class ShowingDialogs final : public platform::Dialogs {
public:
    ShowingDialogs() { previous_ = platform::installDialogs(this); }
    ~ShowingDialogs() override { platform::installDialogs(previous_); }
    platform::Answer message(const platform::MessageRequest&) override { return platform::Answer::Ok; }
    std::optional<platform::FileResult> chooseFile(const platform::FileRequest&) override { return std::nullopt; }
    std::optional<quint32> chooseColor(quint32, const QString&) override { return std::nullopt; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(const QString&) override { return std::nullopt; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    int showModal(QDialog& form) override
    {
        form.show();
        QApplication::processEvents();   // laid out and painted
        if (step)
            step(form);
        form.hide();
        return 0;
    }
    std::unique_ptr<platform::Waiting> showWaiting(const platform::WaitRequest&) override
    {
        return std::make_unique<platform::QuietWaiting>();
    }
    std::function<void(QDialog&)> step;

private:
    platform::Dialogs* previous_ = nullptr;
};

editor::frmQDV& window()
{
    static editor::frmQDV* w = [] {
        auto* win = new editor::frmQDV;
        win->Form_Load(QString());
        CardSet& set = win->set_;
        set.NumCards = kCards;
        set.Cards.resize(kCards + 1);
        for (int c = 2; c <= kCards; ++c)
            InitCard(set, c);
        for (int c = 1; c <= kCards; ++c) {
            Card& card = set.Cards[size_t(c)];
            card.Title = QStringLiteral("Dragon of the North %1").arg(c);
            card.SubTypeLeft = c % 3 ? QStringLiteral("Beast") : QString();
            card.BackKind = Int16(1 + c % 27);
            card.PicturePath = c % 5 ? QStringLiteral("C:\\pics\\old\\dragon%1.bmp").arg(c) : QString();
        }
        win->hsbCard->setMax(kCards);
        return win;
    }();
    return *w;
}

int rowTextsPass(const CardSet& set)
{
    qsizetype total = 0;
    for (int c = 1; c <= set.NumCards; ++c) {
        const Card& card = set.Cards[size_t(c)];
        const QString type =
            card.SubTypeLeft.isEmpty() ? card.TypeLeft : card.TypeLeft + QLatin1Char(' ') + card.SubTypeLeft;
        const QString back = set.CardBackKinds[size_t(card.BackKind)].Name;
        const QString picture = card.PicturePath.isEmpty() ? QStringLiteral("No") : QStringLiteral("Yes");
        total += card.Title.size() + type.size() + back.size() + picture.size();
    }
    return int(total);
}

void movePathsPass(CardSet& set, const QString& folder)
{
    for (int c = 1; c <= set.NumCards; ++c) {
        QString& p = set.Cards[size_t(c)].PicturePath;
        if (!p.isEmpty())
            p = folder + paths::filePart(p);
    }
}

double medianOf(const std::function<double()>& run)
{
    std::vector<double> runs;
    for (int i = 0; i < 9; ++i)
        runs.push_back(run());
    return bench::median(runs);
}

double cardListOpen()
{
    const auto t0 = Clock::now();
    window().cmdSort_Click();
    return millis(t0);
}

double rowTexts()
{
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(rowTextsPass(window().set_));
    return millis(t0);
}

double changePaths(ShowingDialogs& gate, int run)
{
    double ms = 0;
    gate.step = [&](QDialog& f) {
        auto& d = dynamic_cast<dialogs::frmPicPath&>(f);
        d.txtNewPath->setText(QStringLiteral("/srv/art%1").arg(run));
        const auto t0 = Clock::now();
        d.cmdSelectAll_Click();
        d.cmdChange_Click();
        ms = millis(t0);
    };
    window().ChangePicturePath();
    gate.step = nullptr;
    return ms;
}

double movePaths(int run)
{
    const auto t0 = Clock::now();
    movePathsPass(window().set_, QStringLiteral("/srv/floor%1/").arg(run));
    return millis(t0);
}

void BM_CardListOpen(benchmark::State& state)
{
    for (auto _ : state)
        window().cmdSort_Click();
}
BENCHMARK(BM_CardListOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    vh::bench::preferOffscreen();
    QApplication app(argc, argv);
    ShowingDialogs gate;
    vh::bench::runRegistered(argc, argv);

    window();
    const double list = medianOf(cardListOpen);
    const double listFloor = medianOf(rowTexts);
    std::printf("Card list of %d cards opens: %.2f ms (budget 200 ms); floor, forming every row's texts: %.2f ms; "
                "ratio %.2f\n",
                kCards, list, listFloor, list / listFloor);

    int run = 0;
    const double change = medianOf([&] { return changePaths(gate, ++run); });
    const double changeFloor = medianOf([&] { return movePaths(++run); });
    std::printf("Change picture path of %d cards: %.2f ms (budget 100 ms); floor, a plain loop over the paths: "
                "%.2f ms; ratio %.2f\n",
                kCards, change, changeFloor, change / changeFloor);
    return 0;
}
