// "Create cardsheets" for 1,000 ordinary cards into 2 x 3 JPG sheets (167
// sheets), against the JPEG encoding alone of the same sheets, in the same
// run. The whole command should cost at most 1.5 times the encoding:
// drawing the cards, painting them on the sheets and writing the files must
// stay a small part. The command encodes and writes on another thread while
// it draws the next cards.
//
// The floor encodes the sheets the command wrote, decoded back into
// bitmaps outside the clock. Each figure printed at the end is the median
// of the iterations.

#include "bench/support/BenchSupport.h"
#include "dialogs/frmCardSheet.h"
#include "output/CardSheets.h"
#include "output/DibSection.h"
#include "output/JpegWriter.h"
#include "platform/Dialogs.h"

#include "FakeEditor.h"
#include "bench/support/TextCards.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kCards = 1000;
constexpr int kIterations = 5;

// Answers the size dialog with its defaults (2 x 3) and every message with OK.
class DefaultGrid final : public vh::platform::Dialogs {
public:
    vh::platform::Answer message(const vh::platform::MessageRequest&) override { return vh::platform::Answer::Ok; }
    std::optional<vh::platform::FileResult> chooseFile(const vh::platform::FileRequest&) override { return {}; }
    std::optional<quint32> chooseColor(quint32, const QString&) override { return {}; }
    std::optional<vh::platform::FontChoice> chooseFont(const vh::platform::FontChoice&, const QString&) override
    {
        return {};
    }
    std::optional<QString> chooseFolder(const QString&) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
    int showModal(QDialog& form) override
    {
        static_cast<vh::dialogs::frmCardSheet&>(form).cmdOK_Click();
        return form.result();
    }
    std::unique_ptr<vh::platform::Waiting> showWaiting(const vh::platform::WaitRequest&) override
    {
        return std::make_unique<vh::platform::QuietWaiting>();
    }
};

std::vector<double> commands;
std::vector<double> encodings;
std::vector<double> drawings;
int sheetsWritten = 0;

vh::CardSet benchSet(const QString& folder)
{
    vh::CardSet set = vh::bench::textCards(folder, kCards);
    set.Settings.SetName = QStringLiteral("Bench");
    for (int i = 1; i <= kCards; ++i)
        set.Cards[size_t(i)].Copies = 1;
    return set;
}

void SheetsVsEncoding(benchmark::State& state)
{
    DefaultGrid grid;
    vh::platform::Dialogs* previous = vh::platform::installDialogs(&grid);
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };

    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        vh::test::FakeEditor ed(benchSet(dir.path()));
        ed.stampFaces = false;   // what the renderers draw, nothing else
        state.ResumeTiming();

        auto t = Clock::now();
        vh::output::CreateCardSheets(ed, -1);
        const double command = since(t);

        const QStringList sheets = QDir(dir.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files);
        sheetsWritten = int(sheets.size());
        double encoding = 0;
        for (const QString& name : sheets) {
            vh::output::cDIBSection dib;
            dib.CreateFromPicture(QImage(dir.filePath(name)));
            t = Clock::now();
            const QByteArray jpg = vh::output::EncodeJPG(dib, 90);
            encoding += since(t);
            benchmark::DoNotOptimize(jpg.data());
        }
        // The other stage alone: drawing the cards in the editor.
        t = Clock::now();
        for (int i = 1; i <= kCards; ++i)
            ed.ShowCard(i);
        drawings.push_back(since(t));

        state.SetIterationTime(command);
        state.counters["command_s"] = command;
        state.counters["encoding_s"] = encoding;
        state.counters["ratio"] = command / encoding;
        commands.push_back(command);
        encodings.push_back(encoding);
    }
    vh::platform::installDialogs(previous);
}

BENCHMARK(SheetsVsEncoding)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    vh::bench::preferOffscreen();
    QApplication app(argc, argv);
    vh::bench::runRegistered(argc, argv);
    const double command = vh::bench::median(commands);
    const double encoding = vh::bench::median(encodings);
    if (encoding > 0)
        std::printf("Create cardsheets, %d cards on %d JPG sheets of 2 x 3: %.3f s; JPEG encoding alone of the same "
                    "sheets: %.3f s; ratio %.2f (target <= 1.5; medians of %zu runs)\n",
                    kCards, sheetsWritten, command, encoding, command / encoding, commands.size());
    std::printf("  drawing the cards alone: %.3f s\n", vh::bench::median(drawings));
    return 0;
}
