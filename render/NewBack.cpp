// User-made card backs: the template's region fills on picNewBack, the title
// placement and the renderer that turns the prepared back into the output.

#include "render/PictureStore.h"
#include "render/Render.h"
#include "render/TextPlacement.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace vh::render {
namespace {

struct Seed {
    int x, y;
};

constexpr Seed kOuterSeed{1, 1};
constexpr Seed kInnerSeed{50, 50};
// One point in each of the 18 frame segments, in the order they are filled.
constexpr std::array<Seed, 18> kFrameSeeds{{{17, 15}, {54, 13}, {88, 13}, {124, 13}, {160, 13}, {191, 13},
                                            {232, 13}, {15, 56}, {237, 54}, {15, 92}, {237, 91}, {16, 133},
                                            {54, 133}, {92, 133}, {123, 133}, {164, 133}, {194, 133},
                                            {226, 133}}};

// The centre of picNewBack's face, where the title block is centred.
constexpr double kBackCentreX = 128;
constexpr double kBackCentreY = 76;

void fillFrom(PictureBox& box, Colour fill, Colour surface, const Seed* seeds, size_t count)
{
    box.setFillColor(fill);
    for (size_t i = 0; i < count; ++i)
        box.FloodFill(seeds[i].x, seeds[i].y, surface);
}

// Which region of the pristine template each pixel belongs to. Found once by
// 4-connected fills of exactly the seed's colour, so the colours a user picks
// later can never join two regions.
enum Region : quint8 { None = 0, Outer, Inner, Frame };

struct RegionMap {
    qint64 key = 0;
    QImage templ;
    std::vector<quint8> regions;
};

void markRegion(const QImage& img, std::vector<quint8>& regions, Seed seed, Region region)
{
    const int w = img.width();
    const int h = img.height();
    if (seed.x < 0 || seed.y < 0 || seed.x >= w || seed.y >= h)
        return;
    auto colourAt = [&img](int x, int y) {
        return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] & 0xFFFFFF;
    };
    const QRgb colour = colourAt(seed.x, seed.y);
    auto index = [w](int x, int y) { return size_t(y) * size_t(w) + size_t(x); };
    if (regions[index(seed.x, seed.y)] != None)
        return;
    std::vector<Seed> stack{seed};
    regions[index(seed.x, seed.y)] = region;
    while (!stack.empty()) {
        const Seed c = stack.back();
        stack.pop_back();
        const Seed next[4] = {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
        for (const Seed& n : next) {
            if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h)
                continue;
            quint8& r = regions[index(n.x, n.y)];
            if (r == None && colourAt(n.x, n.y) == colour) {
                r = region;
                stack.push_back(n);
            }
        }
    }
}

const RegionMap& regionMap()
{
    static std::mutex mutex;
    static RegionMap map;
    const std::lock_guard lock(mutex);
    const QImage& templ = store::picBackTemplate();
    if (map.key != templ.cacheKey() || map.templ.isNull()) {
        map.key = templ.cacheKey();
        map.templ = templ.convertToFormat(QImage::Format_RGB32);
        map.regions.assign(size_t(map.templ.width()) * size_t(map.templ.height()), None);
        if (!map.templ.isNull()) {
            // The order of the fills of a back: outer margin, black part, frame segments.
            markRegion(map.templ, map.regions, kOuterSeed, Outer);
            markRegion(map.templ, map.regions, kInnerSeed, Inner);
            for (const Seed& s : kFrameSeeds)
                markRegion(map.templ, map.regions, s, Frame);
        }
    }
    return map;
}

// The lines a back's text is drawn in: with a CR LF in it, both CR LF and "|"
// break; without one, the whole text is a single line, "|" and all.
QStringList backTextLines(const QString& text)
{
    if (!text.contains(QLatin1String("\r\n")))
        return {text};
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("|"));
    return t.split(QLatin1Char('|'));
}

} // namespace

void FillBackInner(CardPreviews& p, Colour fillColour, Colour surfaceColour)
{
    fillFrom(*p.picNewBack, fillColour, surfaceColour, &kInnerSeed, 1);
}

void FillBackFrame(CardPreviews& p, Colour fillColour, Colour surfaceColour)
{
    fillFrom(*p.picNewBack, fillColour, surfaceColour, kFrameSeeds.data(), kFrameSeeds.size());
}

void FillBackOuter(CardPreviews& p, Colour fillColour, Colour surfaceColour)
{
    fillFrom(*p.picNewBack, fillColour, surfaceColour, &kOuterSeed, 1);
}

void CenterBackTitle(CardPreviews& p)
{
    Label& title = *p.lblBackTitle;
    title.setLeft(kBackCentreX - title.Width() / 2);
    // The label counts its lines at CR LF only; the block on the back also
    // breaks at "|", so it is centred by the lines that are drawn.
    const double lineHeight = cardMetrics(cardFont(title.TextFont())).height();
    const double height = lineHeight * double(backTextLines(title.Caption()).size());
    title.setTop(kBackCentreY - height / 2);
}

QString BackTitleCaption(const QString& text)
{
    return backTextLines(text).join(QLatin1String("\r\n"));
}

QImage ColourBackTemplate(Colour inner, Colour frame, Colour outer)
{
    const RegionMap& map = regionMap();
    QImage out = map.templ.copy();
    if (out.isNull())
        return out;
    const QRgb colours[4] = {0, toQRgb(outer), toQRgb(inner), toQRgb(frame)};
    const int w = out.width();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const quint8* regions = map.regions.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            if (regions[x] != None)
                line[x] = colours[regions[x]];
    }
    return out;
}

PictureStatus PrepareNewBackPicture(CardPreviews& p, const NewCardBack& back)
{
    PictureBox& box = *p.picNewBack;
    PictureStatus status = PictureStatus::Ok;
    if (back.UsePicture) {
        const PictureLoad load = loadPicture(back.PicturePath);
        status = load.status;
        // A back whose file is gone shows no picture, never the one shown before.
        if (load.ok())
            box.setPicture(load.image);
        else
            box.clearPicture();
    } else {
        box.setPicture(ColourBackTemplate(back.InnerColor, back.FrameColor, back.OuterColor));
    }
    box.setPictureFromImage();
    return status;
}

void DrawNewCardBack(CardPreviews& p, const CardSet& set, Int16 Index)
{
    if (Index < 1 || Index > set.NumNewCardBacks || size_t(Index) >= set.NewCardBacks.size())
        return;
    const NewCardBack& back = set.NewCardBacks[size_t(Index)];
    PictureBox& s = *p.picACardPP;

    s.setHeight(p.picNewBack->Height());
    s.setWidth(p.picNewBack->Width());
    s.clearPicture();
    s.setPicture(p.picNewBack->Picture());

    SetACardPPFont(p, back.Font);
    const QStringList lines = backTextLines(back.Text);
    const double top = p.lblBackTitle->Top();
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString& line = lines[k];
        const double y = double(k) * s.TextHeight(line) + top;
        const double x = std::floor(s.Width() / 2 - s.TextWidth(line) / 2);
        s.setCurrentX(x);
        s.setCurrentY(y);
        s.Print(line);
    }

    applyLabelFont(s, *p.lblWatermark[4]);
    printSingle(s, p.lblWatermark[4]->Caption(), *p.lblWatermark[4], Placement::Centred);
    s.setPictureFromImage();
    RotatePicture90Back(s, *p.picACard, true);
}

} // namespace vh::render
