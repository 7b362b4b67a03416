// "Create all cards" as JPG through the real main window, as a user's click
// runs it: the set is opened from its document, the toolbar button is
// clicked, and every card is shown, drawn, composed, encoded and written.
// Each card has a background picture (one shared by the whole set), a
// framed picture (one of a few) and five lines of text.
//
// The floor is the JPEG encoding alone of the same pictures: after each run
// the window draws and composes every card again and only the encoder is
// timed. The figures printed are the medians of the runs.

#include "bench/support/BenchSupport.h"

#include "document/KbxWriter.h"
#include "document/SetState.h"
#include "editor/MainWindow.h"
#include "output/Composition.h"
#include "output/DibSection.h"
#include "output/JpegWriter.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

using namespace vh;
using Clock = std::chrono::steady_clock;

constexpr int kFramedPictures = 8;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A picture with enough detail that JPEG has real work to do.
QImage artwork(int w, int h, int seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = std::sin((x + seed * 7) * 0.11) * std::cos((y - seed) * 0.07);
            img.setPixel(x, y, qRgb(int(127 + 120 * v), (x * 5 + y * 3 + seed * 40) % 256, (x ^ y) % 256));
        }
    return img;
}

struct Case {
    QTemporaryDir dir;
    QString document;
    int cards = 0;

    explicit Case(int n) : cards(n)
    {
        const QString background = dir.filePath(QStringLiteral("background.jpg"));
        artwork(150, 254, 1).save(background, "JPG", 90);
        QStringList framed;
        for (int k = 0; k < kFramedPictures; ++k) {
            framed << dir.filePath(QStringLiteral("picture %1.jpg").arg(k));
            artwork(139, 105, k + 2).save(framed.back(), "JPG", 90);
        }
        CardSet s;
        InitCardTypes(s);
        InitCardBackKinds(s);
        InitSetSettings(s.Settings);
        s.Settings.SaveFormat = 1;   // JPG
        s.NumCards = Int16(n);
        s.Cards.resize(size_t(n) + 1);
        for (int i = 1; i <= n; ++i) {
            InitCard(s, i);
            Card& c = s.Cards[size_t(i)];
            c.Title = QStringLiteral("Dragon of the North %1").arg(i);
            c.PicturePath = framed[i % kFramedPictures];
            c.BackgroundPath = background;
            c.Artist = QStringLiteral("A. Painter");
            c.BoldText = QStringLiteral("Fights with +2");
            c.Information = QStringLiteral("When this card is drawn,\r\nevery player in the same region\r\n"
                                           "loses one life unless\r\nhe discards a weapon.\r\nKeep until used.");
            c.BackKind = Int16(1 + i % 26);
        }
        s.CurrentCard = 1;
        document = dir.filePath(QStringLiteral("set.kbx"));
        WriteCardSet(s, document);
    }
};

struct Figures {
    std::vector<double> command;
    std::vector<double> encoding;
};
std::map<int, Figures> figures;

void CreateAllThroughWindow(benchmark::State& state)
{
    const int n = int(state.range(0));
    Case data(n);
    bench::QuietDialogs dialogs;
    editor::frmQDV window;
    window.Form_Load(QString());
    window.show();
    if (!window.DoOpenKBX(data.document) || window.set_.NumCards != n) {
        state.SkipWithError("document not opened");
        return;
    }
    for (auto _ : state) {
        auto out = std::make_unique<QTemporaryDir>();
        window.set_.Settings.SaveTo = out->path() + QLatin1Char('/');
        dialogs.lastMessage.clear();
        auto t = Clock::now();
        window.tbCardCreator_ButtonClick(QStringLiteral("createall"));
        const double command = since(t);
        if (!dialogs.lastMessage.startsWith(QString::number(n) + QStringLiteral(" cards are created."))
            || QDir(out->path()).entryList(QDir::Files).size() != n) {
            state.SkipWithError(qPrintable(QStringLiteral("not every card written: ") + dialogs.lastMessage));
            return;
        }

        // The floor: the same pictures, drawn and composed off the clock.
        double encoding = 0;
        for (int i = 1; i <= n; ++i) {
            window.ShowCard(i);
            output::cDIBSection dib;
            output::ComposeCardBitmap(output::PictureKind::Card, window.cardSurface(), window.cardBackPicture(),
                                      false, dib);
            t = Clock::now();
            benchmark::DoNotOptimize(output::EncodeJPG(dib, 90));
            encoding += since(t);
        }
        window.ShowCard(window.set_.CurrentCard);
        state.SetIterationTime(command);
        state.counters["encoding_s"] = encoding;
        state.counters["ratio"] = command / encoding;
        figures[n].command.push_back(command);
        figures[n].encoding.push_back(encoding);
    }
}

BENCHMARK(CreateAllThroughWindow)->ArgName("cards")->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CreateAllThroughWindow)->ArgName("cards")->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    vh::bench::preferOffscreen();
    QApplication app(argc, argv);
    vh::bench::runRegistered(argc, argv);
    for (const auto& [n, f] : figures) {
        const double command = bench::median(f.command);
        const double encoding = bench::median(f.encoding);
        if (encoding > 0)
            std::printf("Create all cards through the main window, %d cards as JPG: %.3f s; floor, the JPEG encoding "
                        "alone of the same pictures: %.3f s; ratio %.2f (target <= 1.4; medians of %zu runs)\n",
                        n, command, encoding, command / encoding, f.command.size());
    }
    return 0;
}
