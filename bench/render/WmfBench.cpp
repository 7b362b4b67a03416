// Opening hostile metafiles as a user picking a picture file would, against
// a floor: reading the same file and walking its records without playing
// them. Loading must stay linear in the file's size with a small constant.

#include "bench/support/BenchSupport.h"
#include "render/PictureFile.h"
#include "WmfBuilder.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using vh::test::WmfBuilder;

// One generated metafile: its label, its path in the temporary folder, and its size in bytes,
// which is used for the MB figure.
struct Hostile {
    std::string name;
    QString path;
    qint64 bytes = 0;
};

QByteArray createsOnly()
{
    // Every slot the header allows, then far more creates than slots.
    WmfBuilder b(0, 0, 200, 200, 96, 65535);
    // A million brush creates against the 65,535 slots the header allows, so 934,465 of them find
    // no free slot.
    for (int i = 0; i < 1'000'000; ++i)
        b.brush(quint32(i));
    return b.bytes();
}

QByteArray createsAndDeletes()
{
    // A full table, then a million turns of freeing the lowest slot and taking it again.
    WmfBuilder b(0, 0, 200, 200, 96, 65535);
    // The first 65,535 creates fill the table; each later turn emits record 0x01F0 with argument 0
    // and then another create.
    for (int i = 0; i < 65535; ++i)
        b.brush(quint32(i));
    for (int i = 0; i < 1'000'000; ++i) {
        b.record(0x01F0, {0});
        b.brush(quint32(i));
    }
    return b.bytes();
}

QByteArray textRuns()
{
    // A million short text records with per-character spacing, each moving the current position.
    WmfBuilder b(0, 0, 400, 400);
    // Five 16-bit values (10 bytes), eight zero bytes, then the five letters of the name.
    QByteArray font;
    for (int w : {-12, 0, 0, 0, 400})
        WmfBuilder::u16(font, quint16(w));
    font.append(QByteArray(8, '\0'));
    font.append("Arial");
    b.raw(0x02FB, font).select(0).record(0x012E, {1}).moveTo(0, 20);
    for (int i = 0; i < 1'000'000; ++i)
        b.record(0x0A32, {0, 0, 4, 0, 'a' | ('b' << 8), 'c' | ('d' << 8), 3, 3, 3, 3});
    return b.bytes();
}

QByteArray tinyShapes()
{
    WmfBuilder b(0, 0, 400, 400);
    b.brush(0x000000FF).select(0);
    // Shapes are 3 x 3 and move one column per shape across 390 columns, then one row. Shape 1000,
    // for example, is (220, 2)-(223, 5). Positions repeat every 390 x 390 = 152,100 shapes, so a
    // million shapes overlap each spot several times.
    for (int i = 0; i < 1'000'000; ++i)
        b.rectangle(i % 390, i / 390 % 390, i % 390 + 3, i / 390 % 390 + 3);
    return b.bytes();
}

struct Files {
    QTemporaryDir dir;
    std::vector<Hostile> list;
    Files()
    {
        const std::pair<const char*, std::function<QByteArray()>> made[] = {
            {"65535 slots, 1,000,000 creates", createsOnly},
            {"full table, 1,000,000 delete+create", createsAndDeletes},
            {"1,000,000 text runs", textRuns},
            {"1,000,000 tiny shapes", tinyShapes},
        };
        for (const auto& [name, make] : made) {
            Hostile h;
            h.name = name;
            // Files are named 0.wmf to 3.wmf in list order, because list.size() is read before
            // each push.
            h.path = dir.filePath(QString::number(list.size()) + QStringLiteral(".wmf"));
            const QByteArray bytes = make();
            QFile f(h.path);
            // A failed write is only reported on stderr; bytes still records the generated size.
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                std::fprintf(stderr, "cannot write %s\n", qPrintable(h.path));
            h.bytes = bytes.size();
            list.push_back(h);
        }
    }
};

Files& files()
{
    // Built on the first call in main, so all four files exist before any benchmark is registered
    // or timed.
    static Files f;
    return f;
}

// The floor: the same file read whole and its records walked.
quint64 scan(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = f.readAll();
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    quint64 sum = 0;
    // The walk starts 40 bytes in. Each record's first four bytes give its length in 16-bit words,
    // so a record of 7 words moves at by 14 bytes.
    qsizetype at = 22 + 18;
    while (at + 6 <= bytes.size()) {
        const quint32 words = qFromLittleEndian<quint32>(d + at);
        // The walk stops at a record shorter than 3 words, which is the 6 bytes read here, or one
        // claiming more bytes than remain.
        if (words < 3 || qint64(words) * 2 > bytes.size() - at)
            break;
        // Summing the 16-bit value at offset 4 makes the result depend on every record walked. The
        // function returns 0 if the file cannot be opened.
        sum += qFromLittleEndian<quint16>(d + at + 4);
        at += qsizetype(words) * 2;
    }
    return sum;
}

void load(const QString& path)
{
    const vh::render::PictureLoad l = vh::render::loadPicture(path);
    // A failure is reported on stderr, but the image bits are still touched, so the call cannot be
    // dropped either way.
    if (!l.ok())
        std::fprintf(stderr, "not loaded: %s\n", qPrintable(path));
    benchmark::DoNotOptimize(l.image.constBits());
}

double medianMillis(const std::function<void()>& run)
{
    // Three runs; after sorting, runs[1] is the median.
    constexpr int kRuns = 3;
    double runs[kRuns];
    for (double& r : runs) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        r = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    std::sort(std::begin(runs), std::end(runs));
    return runs[kRuns / 2];
}

} // namespace

int main(int argc, char** argv)
{
    vh::bench::preferOffscreen();
    QGuiApplication app(argc, argv);
    for (const Hostile& h : files().list) {
        // Each lambda captures its own copy of the path, so it stays valid after this loop ends
        // and the name string built for registration is gone.
        benchmark::RegisterBenchmark(("Load/" + h.name).c_str(), [path = h.path](benchmark::State& s) {
            for (auto _ : s)
                load(path);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Scan/" + h.name).c_str(), [path = h.path](benchmark::State& s) {
            for (auto _ : s)
                benchmark::DoNotOptimize(scan(path));
        })->Unit(benchmark::kMillisecond);
    }
    vh::bench::runRegistered(argc, argv);

    for (const Hostile& h : files().list) {
        const double loaded = medianMillis([&h] { load(h.path); });
        const double floor = medianMillis([&h] { benchmark::DoNotOptimize(scan(h.path)); });
        // Sizes are shown in MB of 1,048,576 bytes.
        std::printf("%s (%.1f MB): load %.1f ms, plain scan %.1f ms, ratio %.1f\n", h.name.c_str(),
                    double(h.bytes) / (1 << 20), loaded, floor, loaded / floor);
    }
    return 0;
}
