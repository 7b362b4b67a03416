/*
 * Turns a picture into a GIF, first in memory and then on disk. QuantizePicture reduces the
 * picture to at most 256 colours. A picture with that few distinct colours keeps them exactly; any
 * other goes through a median cut over its distinct colours, then a few k-means rounds. EncodeGIF
 * hands the palette and the per-pixel indexes to giflib, whose output callback appends to a
 * QByteArray. SaveGIF then writes that buffer in one piece.
 */
#include "output/GifWriter.h"

#include "output/FileWriting.h"
#include "output/OutputError.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <unordered_map>
#include <vector>

#include <gif_lib.h>

namespace vh::output {

namespace {

constexpr int kMaxColours = 256;
// The refinement loop runs rounds 0 to 3: four assignments of colours to palette entries, with the
// palette recomputed after each of the first three.
constexpr int kRefineRounds = 3;

// One distinct colour and the number of pixels that have it; the counts weight every mean and
// error below.
struct Entry {
    QRgb colour;
    quint32 count;
};

int channel(QRgb c, int ch)
{
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// A box of the median cut: a range of the entry list.
struct Box {
    size_t begin = 0;
    size_t end = 0;
    double error = 0;   // weighted squared error around the mean
    int axis = 0;       // channel with the widest spread
};

// For each channel, the sum of n·v² minus (the sum of n·v)² divided by the total weight is the
// weighted squared deviation. The three add up to the box error, and the largest picks the split
// axis, the first channel on ties. For example, red 0 and red 10 with one pixel each give 100 −
// 10²/2 = 50.
void measure(const std::vector<Entry>& entries, Box& box)
{
    double w = 0;
    std::array<double, 3> sum{}, sq{};
    for (size_t i = box.begin; i < box.end; ++i) {
        const double n = entries[i].count;
        w += n;
        for (int ch = 0; ch < 3; ++ch) {
            const double v = channel(entries[i].colour, ch);
            sum[ch] += n * v;
            sq[ch] += n * v * v;
        }
    }
    box.error = 0;
    double widest = -1;
    for (int ch = 0; ch < 3; ++ch) {
        const double e = w > 0 ? sq[ch] - sum[ch] * sum[ch] / w : 0;
        box.error += e;
        if (e > widest) {
            widest = e;
            box.axis = ch;
        }
    }
    // A box with one colour cannot be split, so its error is forced to 0 and the split loop never
    // picks it.
    if (box.end - box.begin < 2)
        box.error = 0;
}

// Splits at the point along the box's axis that leaves the least error.
size_t splitPoint(std::vector<Entry>& entries, const Box& box)
{
    const int ch = box.axis;
    // Sorting reorders only this box's range, which is why boxes are index ranges and both halves
    // are measured again after a split.
    std::sort(entries.begin() + qsizetype(box.begin), entries.begin() + qsizetype(box.end),
              [ch](const Entry& a, const Entry& b) { return channel(a.colour, ch) < channel(b.colour, ch); });
    double tw = 0, ts = 0, tq = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        const double n = entries[i].count, v = channel(entries[i].colour, ch);
        tw += n;
        ts += n * v;
        tq += n * v * v;
    }
    double lw = 0, ls = 0, lq = 0;
    double best = -1;
    size_t at = box.begin + 1;
    // Prefix sums give the left side's error at each boundary, and the totals minus them give the
    // right side's. Each side holds at least one entry with a count of at least 1, so neither
    // weight is zero. On ties, the earliest boundary is kept.
    for (size_t i = box.begin; i + 1 < box.end; ++i) {
        const double n = entries[i].count, v = channel(entries[i].colour, ch);
        lw += n;
        ls += n * v;
        lq += n * v * v;
        if (channel(entries[i].colour, ch) == channel(entries[i + 1].colour, ch))
            continue;   // never split between equal values
        const double rw = tw - lw, rs = ts - ls, rq = tq - lq;
        const double e = (lq - ls * ls / lw) + (rq - rs * rs / rw);
        if (best < 0 || e < best) {
            best = e;
            at = i + 1;
        }
    }
    return at;
}

// Nearest palette entry by squared distance. The palette is searched in
// order of red outwards from the colour's own red, stopping once red alone
// is farther than the best match: a few dozen tests instead of 256.
class NearestColour {
public:
    explicit NearestColour(const QVector<QRgb>& palette)
    {
        for (qsizetype i = 0; i < palette.size(); ++i)
            byRed_.push_back({qRed(palette[i]), qGreen(palette[i]), qBlue(palette[i]), int(i)});
        std::sort(byRed_.begin(), byRed_.end(), [](const P& a, const P& b) { return a.r < b.r; });
    }

    int operator()(QRgb c) const
    {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        // mid is the first entry whose red is not below the colour's red; the search widens both
        // ways from there.
        const auto mid = std::lower_bound(byRed_.begin(), byRed_.end(), r, [](const P& p, int v) { return p.r < v; });
        int best = 0;
        int bestD = INT_MAX;
        auto test = [&](const P& p) {
            const int dr = r - p.r, dg = g - p.g, db = b - p.b;
            const int d = dr * dr + dg * dg + db * db;
            // Equal distances go to the lower palette index, and entries at exactly the best red
            // distance are still tested.
            if (d < bestD || (d == bestD && p.index < best)) {
                bestD = d;
                best = p.index;
            }
        };
        auto up = mid;
        auto down = mid;
        while (up != byRed_.end() || down != byRed_.begin()) {
            bool going = false;
            // A side is visited only while its red difference squared could still match or beat
            // the best distance. bestD starts at INT_MAX, so the first entries are always tested,
            // and the search ends once neither side can improve. With an empty palette nothing is
            // tested and 0 is returned.
            if (up != byRed_.end() && (up->r - r) * (up->r - r) <= bestD) {
                test(*up++);
                going = true;
            }
            if (down != byRed_.begin() && (r - (down - 1)->r) * (r - (down - 1)->r) <= bestD) {
                test(*--down);
                going = true;
            }
            if (!going)
                break;
        }
        return best;
    }

private:
    struct P {
        int r, g, b, index;
    };
    std::vector<P> byRed_;
};

int gifWrite(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the QByteArray given to EGifOpen; returning the full length tells giflib every
    // byte was taken.
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

OutputError gifError(int code)
{
    const char* text = GifErrorString(code);
    return OutputError(code, text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code));
}

} // namespace

IndexedPicture QuantizePicture(const QImage& picture)
{
    IndexedPicture out;
    if (picture.isNull())
        return out;
    // Any input format is brought to 32-bit pixels so that rows can be read as QRgb.
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    out.width = img.width();
    out.height = img.height();

    std::unordered_map<QRgb, quint32> counts;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            ++counts[row[x] | 0xFF000000u];
    }
    std::vector<Entry> entries;
    entries.reserve(counts.size());
    for (const auto& [c, n] : counts)
        entries.push_back({c, n});
    // The hash map's order is unspecified, so sorting by colour value makes the palette and the
    // splits repeatable.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.colour < b.colour; });

    std::unordered_map<QRgb, int> index;
    // With 256 or fewer distinct colours the palette is exact, in ascending colour value.
    if (entries.size() <= size_t(kMaxColours)) {
        for (const Entry& e : entries) {
            index[e.colour] = int(out.palette.size());
            out.palette.push_back(e.colour);
        }
    } else {
        std::vector<Box> boxes(1);
        boxes[0].end = entries.size();
        measure(entries, boxes[0]);
        while (boxes.size() < size_t(kMaxColours)) {
            auto worst = std::max_element(boxes.begin(), boxes.end(),
                                          [](const Box& a, const Box& b) { return a.error < b.error; });
            // Stops early when no box holds two colours to split, which leaves fewer than 256
            // palette entries.
            if (worst->error <= 0)
                break;
            Box left = *worst;
            Box right = *worst;
            const size_t at = splitPoint(entries, *worst);
            left.end = at;
            right.begin = at;
            measure(entries, left);
            measure(entries, right);
            *worst = left;
            boxes.push_back(right);
        }
        for (const Box& b : boxes) {
            double w = 0, r = 0, g = 0, bl = 0;
            for (size_t i = b.begin; i < b.end; ++i) {
                const double n = entries[i].count;
                w += n;
                r += n * qRed(entries[i].colour);
                g += n * qGreen(entries[i].colour);
                bl += n * qBlue(entries[i].colour);
            }
            // Each palette entry is the pixel-weighted mean of its box, rounded to the nearest
            // value. Every box holds at least one entry, so w is never zero.
            out.palette.push_back(qRgb(int(r / w + 0.5), int(g / w + 0.5), int(bl / w + 0.5)));
        }
        // A few rounds of k-means over the distinct colours.
        std::vector<int> assign(entries.size(), 0);
        for (int round = 0; round <= kRefineRounds; ++round) {
            const NearestColour nearest(out.palette);
            for (size_t i = 0; i < entries.size(); ++i)
                assign[i] = nearest(entries[i].colour);
            if (round == kRefineRounds)
                break;
            // Each palette entry gathers the pixel count and the weighted channel sums of the
            // colours now nearest to it.
            std::vector<std::array<double, 4>> acc(size_t(out.palette.size()), std::array<double, 4>{});
            for (size_t i = 0; i < entries.size(); ++i) {
                auto& a = acc[size_t(assign[i])];
                const double n = entries[i].count;
                a[0] += n;
                a[1] += n * qRed(entries[i].colour);
                a[2] += n * qGreen(entries[i].colour);
                a[3] += n * qBlue(entries[i].colour);
            }
            for (qsizetype k = 0; k < out.palette.size(); ++k) {
                const auto& a = acc[size_t(k)];
                // An entry that no colour chose keeps its previous value.
                if (a[0] > 0)
                    out.palette[k] = qRgb(int(a[1] / a[0] + 0.5), int(a[2] / a[0] + 0.5), int(a[3] / a[0] + 0.5));
            }
        }
        // Colours map to the indexes of the last assignment, which was made against the final
        // palette.
        for (size_t i = 0; i < entries.size(); ++i)
            index[entries[i].colour] = assign[i];
    }

    out.indexes.resize(qsizetype(out.width) * out.height);
    char* dst = out.indexes.data();
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            *dst++ = char(index[row[x] | 0xFF000000u]);
    }
    return out;
}

QByteArray EncodeGIF(const QImage& picture)
{
    if (picture.isNull())
        throw OutputError(481, QStringLiteral("Invalid picture"));
    const IndexedPicture q = QuantizePicture(picture);

    // Finds the smallest bit depth, at least 1, whose table holds the palette. For example, 5
    // colours give 3 bits and an 8-entry table whose last three entries stay black.
    int bits = 1;
    while ((1 << bits) < q.palette.size())
        ++bits;
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < q.palette.size(); ++i)
        colours[size_t(i)] = GifColorType{GifByteType(qRed(q.palette[i])), GifByteType(qGreen(q.palette[i])),
                                          GifByteType(qBlue(q.palette[i]))};

    QByteArray data;
    int error = 0;
    GifFileType* gif = EGifOpen(&data, gifWrite, &error);
    if (!gif)
        throw gifError(error);
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    if (!map) {
        // The GIF handle is closed before throwing, so it is not left open.
        EGifCloseFile(gif, &error);
        throw OutputError(7, QStringLiteral("Out of memory"));
    }
    // Sets a global colour table with background index 0, then one image covering the whole
    // screen, not interlaced, with no local table.
    bool ok = EGifPutScreenDesc(gif, q.width, q.height, bits, 0, map) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, q.width, q.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(size_t(q.width));
    for (int y = 0; ok && y < q.height; ++y) {
        // Each row is copied into a writable buffer because EGifPutLine takes a non-const line;
        // writing stops at the first failed line.
        std::memcpy(line.data(), q.indexes.constData() + qsizetype(y) * q.width, line.size());
        ok = EGifPutLine(gif, line.data(), q.width) == GIF_OK;
    }
    // The error code is read before EGifCloseFile, which releases gif. The map is freed and the
    // file closed before anything is thrown, and a write failure is reported ahead of a close
    // failure.
    const int lastError = gif->Error;
    GifFreeMapObject(map);
    int closeError = 0;
    const bool closed = EGifCloseFile(gif, &closeError) == GIF_OK;
    if (!ok)
        throw gifError(lastError);
    if (!closed)
        throw gifError(closeError);
    return data;
}

bool SaveGIF(const QImage& picture, const QString& fileName)
{
    // The whole GIF is encoded in memory before the file is touched, so an encoding error leaves
    // any existing file as it was. Failures throw, so the function returns true whenever it
    // returns.
    WriteFileReplacing(fileName, EncodeGIF(picture));
    return true;
}

} // namespace vh::output
