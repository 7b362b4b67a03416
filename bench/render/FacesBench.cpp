// Drawing each card kind's face, as the editor does at every keystroke of a
// live preview. The ordinary face must stay far inside one frame (budget:
// well under 1 ms).

#include "bench/support/BenchSupport.h"
#include "document/SetState.h"
#include "render/Render.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace vh;

// Colours wrap at 256, so the picture is a repeating pattern rather than a flat fill; for example,
// pixel (100, 60) is red 300 & 255 = 44, green 44, blue 120.
QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 3 & 0xFF, y * 5 & 0xFF, 120));
    return img;
}

// Holds one card of each kind in set, plus the preview surfaces p that every benchmark and main
// draw on. The constructor sets each picture on its surface before the matching Place call that
// uses it.
struct Scene {
    CardSet set;
    render::CardPreviews p;

    Scene()
    {
        InitCardTypes(set);
        InitCardBackKinds(set);
        InitSetSettings(set.Settings);
        set.Settings.Autonumber = true;
        set.Settings.SymbolPath = QStringLiteral("symbol.bmp");
        p.picSymbol->setPicture(picture(5, 5));
        p.picSymbolLarge->setPicture(picture(9, 9));
        p.picSymbolCharacter->setPicture(picture(9, 9));

        // Cards are addressed from 1, so resizing to 2 makes index 1 exist and leaves slot 0 at
        // its default; the same pattern repeats for large cards, characters and new backs.
        set.NumCards = set.CurrentCard = 1;
        set.Cards.resize(2);
        InitCard(set, 1);
        Card& c = set.Cards[1];
        c.PicturePath = QStringLiteral("picture.bmp");
        c.PicLeft = -150;
        c.PicTop = 60;
        c.Artist = QStringLiteral("Ann Example");
        c.BoldText = QStringLiteral("STRENGTH +2");
        c.Information = QStringLiteral(
            "When this card is drawn, every player loses one gold. Place it face up beside the board; the next "
            "player-character who lands here fights it (strength 4).\r\n\r\nIt cannot be evaded.");
        p.picImage->setPicture(picture(200, 150));
        render::PlaceCardPicture(p, set, 1);
        render::DrawArtistCredit(p, set, c.Artist);

        set.NumLargeCards = set.CurrentLargeCard = 1;
        set.LargeCards.resize(2);
        InitLargeCard(set, 1);
        LargeCard& l = set.LargeCards[1];
        l.PicturePath = QStringLiteral("picture.bmp");
        l.Title = QStringLiteral("THE GREAT\r\nDRAGON OF THE NORTH");
        // The two copies of the ordinary text are joined by a line break, so the large face lays
        // out about twice as much text as the ordinary one.
        l.Information = c.Information + QStringLiteral("\r\n") + c.Information;
        p.picImageLarge->setPicture(picture(150, 260));
        render::PlaceLargeCardPicture(p, set, 1);

        set.NumCharacters = set.CurrentCharacter = 1;
        set.Characters.resize(2);
        InitCharacter(set, 1);
        CharacterCard& ch = set.Characters[1];
        ch.PicturePath = QStringLiteral("picture.bmp");
        ch.PiecePicturePath = QStringLiteral("piece.bmp");
        ch.SpecialAbilities = c.Information;
        p.picImageCharacter->setPicture(picture(150, 230));
        p.picPlayingPieceImage->setPicture(picture(132, 222));
        // Attribute plates 0 to 3 each get "+3" before the character picture and piece are placed.
        for (Int16 k = 0; k < 4; ++k)
            render::DrawCharAttribute(p, k, QStringLiteral("+3"));
        render::PlaceCharacterPicture(p, set, 1);
        render::PlacePlayingPiecePicture(p, set, 1);

        set.NumNewCardBacks = set.CurrentNewCardBack = 1;
        set.NewCardBacks.resize(2);
        InitNewCardBack(set, 1);
        set.NewCardBacks[1].Text = QStringLiteral("Vornhald");
        render::PrepareNewBackPicture(p, set.NewCardBacks[1]);
    }
};

// A function-local static, built on its first call. Benchmarks reach it only inside runRegistered,
// and main calls it only after that, so QApplication always exists by the time Scene is built.
Scene& scene()
{
    static Scene s;
    return s;
}

// The same text is drawn in every iteration, unlike the next benchmark.
void BM_OrdinaryFace(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state)
        render::DrawCard(s.p, s.set, 1);
}

// Every drawing with a text not seen before, as when the user types.
void BM_OrdinaryFaceNewText(benchmark::State& state)
{
    // A rising counter is put in front of the text, giving "1When this card…", "2When this card…"
    // and so on, so no two drawings share a text. The original is put back afterwards because
    // later benchmarks and main use the same shared scene.
    Scene& s = scene();
    const QString base = s.set.Cards[1].Information;
    long n = 0;
    for (auto _ : state) {
        s.set.Cards[1].Information = QString::number(++n) + base;
        render::DrawCard(s.p, s.set, 1);
    }
    s.set.Cards[1].Information = base;
}

void BM_LargeFace(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state)
        render::DrawLargeCard(s.p, s.set, 1);
}

void BM_CharacterFaceAndPiece(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state)
        render::DrawCharacterCard(s.p, s.set, 1);
}

void BM_UserMadeBack(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state)
        render::DrawNewCardBack(s.p, s.set, 1);
}

void BM_AttributePlate(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state)
        render::DrawCharAttribute(s.p, 0, QStringLiteral("+9"));
}

void BM_ArtistStrip(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state)
        render::DrawArtistCredit(s.p, s.set, s.set.Cards[1].Artist);
}

BENCHMARK(BM_OrdinaryFace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrdinaryFaceNewText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargeFace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterFaceAndPiece)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserMadeBack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AttributePlate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArtistStrip)->Unit(benchmark::kMicrosecond);

// Median of several timed runs, in microseconds per drawing.
double medianMicros(const std::function<void()>& draw)
{
    // Seven runs of 200 drawings each. Each run is reduced to microseconds per drawing, so a run
    // of 40,000 us counts as 200 us, and the middle run, runs[3] after sorting, is returned.
    constexpr int kRuns = 7;
    constexpr int kPerRun = 200;
    double runs[kRuns];
    for (double& r : runs) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kPerRun; ++i)
            draw();
        r = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / kPerRun;
    }
    std::sort(std::begin(runs), std::end(runs));
    return runs[kRuns / 2];
}

} // namespace

int main(int argc, char** argv)
{
    vh::bench::preferOffscreen();
    QApplication app(argc, argv);
    vh::bench::runRegistered(argc, argv);

    Scene& s = scene();
    // These figures are measured again outside the benchmark library, against the same shared
    // scene.
    const double ordinary = medianMicros([&s] { render::DrawCard(s.p, s.set, 1); });
    const QString base = s.set.Cards[1].Information;
    long n = 0;
    const double typed = medianMicros([&] {
        s.set.Cards[1].Information = QString::number(++n) + base;
        render::DrawCard(s.p, s.set, 1);
    });
    // The text is restored before the remaining faces are measured.
    s.set.Cards[1].Information = base;
    const double large = medianMicros([&s] { render::DrawLargeCard(s.p, s.set, 1); });
    const double character = medianMicros([&s] { render::DrawCharacterCard(s.p, s.set, 1); });
    const double back = medianMicros([&s] { render::DrawNewCardBack(s.p, s.set, 1); });
    std::printf("ordinary face %.0f us, with a newly typed text %.0f us (budget: well under 1000 us); "
                "large face %.0f us, character face and piece %.0f us, user-made back %.0f us\n",
                ordinary, typed, large, character, back);
    return 0;
}
