// Quarter turns of a picture box's drawing into another box, pixel by pixel,
// and the plates and artist strip made with them.

#include "render/Render.h"

#include <algorithm>

namespace vh::render {
namespace {

// Copies the w x h area at (sx0, sy0) of src into dst at (dx0, dy0), turned a
// quarter. Pixels outside either drawing are neither read nor written.
void turn(const QImage& src, QImage& dst, int sx0, int sy0, int w, int h, int dx0, int dy0, bool clockwise)
{
    if (src.isNull() || dst.isNull())
        return;
    const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
    // Base pointers once: scanLine() per pixel checks for sharing every time.
    uchar* const dbits = dst.bits();
    const qsizetype dbpl = dst.bytesPerLine();
    const uchar* const sbits = src.constBits();
    const qsizetype sbpl = src.bytesPerLine();
    for (int x = 0; x < w; ++x) {
        const int sx = sx0 + x;
        if (sx < 0 || sx >= sw)
            continue;
        for (int y = 0; y < h; ++y) {
            const int sy = sy0 + y;
            if (sy < 0 || sy >= sh)
                continue;
            const int tx = dx0 + (clockwise ? h - 1 - y : y);
            const int ty = dy0 + (clockwise ? x : w - 1 - x);
            if (tx < 0 || ty < 0 || tx >= dw || ty >= dh)
                continue;
            reinterpret_cast<QRgb*>(dbits + ty * dbpl)[tx] = reinterpret_cast<const QRgb*>(sbits + sy * sbpl)[sx];
        }
    }
}

void swapOuterSize(const PictureBox& source, PictureBox& dest)
{
    dest.setGeometryPx(dest.leftPx(), dest.topPx(), source.heightPx(), source.widthPx());
}

// Turns the outer size less `inset` pixels each way.
void rotateBox(PictureBox& Source, PictureBox& Dest, bool Clockwise, int inset)
{
    Dest.clearPicture();
    swapOuterSize(Source, Dest);
    const int w = toPixel(Source.widthPx()) - inset;
    const int h = toPixel(Source.heightPx()) - inset;
    turn(Source.Image(), Dest.imageRef(), 0, 0, w, h, 0, 0, Clockwise);
    Dest.setPictureFromImage();
    Dest.Refresh();
}

} // namespace

void RotatePicture90(PictureBox& Source, PictureBox& Dest, bool Clockwise)
{
    rotateBox(Source, Dest, Clockwise, 0);
}

void RotatePicture90Back(PictureBox& Source, PictureBox& Dest, bool Clockwise)
{
    // The drawing areas lie inside the one-pixel borders: outer size less 2.
    rotateBox(Source, Dest, Clockwise, 2);
}

void DrawCharAttribute(CardPreviews& p, Int16 Kind, const QString& Value)
{
    struct Plate {
        const char* title;
        Colour colour;
        bool clockwise;
    };
    static const Plate kPlates[4] = {
        {"STRENGTH", 0x00101FFF, true},
        {"CRAFT", 0x00F0BF00, true},
        {"GOLD", 0x000FB0FF, false},
        {"LIVES", 0x0000B700, false},
    };
    if (Kind < 0 || Kind > 3)
        return;
    const Plate& plate = kPlates[Kind];
    PictureBox& box = *p.picCharAttribute;

    box.clearPicture();
    box.setForeColor(plate.colour);
    const QString title = QLatin1String(plate.title);
    QString text;
    if (Value == QLatin1String("---"))
        text = title;
    else if (Value.startsWith(QLatin1Char('+')))
        text = title + Value;
    else
        text = title + QLatin1Char(' ') + Value;

    // The box measures in twips: centre in pixels, place in twips, unrounded.
    const double t = kTwipsPerPixel;
    const double W = box.widthPx();
    const double H = box.heightPx();
    const double w = box.TextWidth(text) / t;
    const double h = box.TextHeight(text) / t;
    box.setCurrentX((W / 2 - w / 2) * t);
    box.setCurrentY((H / 2 - h / 2) * t);
    box.Print(text);
    box.setPictureFromImage();

    RotatePicture90(box, *p.picCharAttrDisp[size_t(Kind)], plate.clockwise);
}

void PrepareArtistStrip(CardPreviews& p, const CardSet& set, Int16 Index)
{
    if (Index < 1 || size_t(Index) >= set.Cards.size())
        return;
    const Card& c = set.Cards[size_t(Index)];
    PictureBox& strip = *p.picArtist;
    strip.clearPicture();
    p.picArtistDest->clearPicture();
    if (c.BackgroundPath.isEmpty()) {
        strip.setBackColor(c.BackColor);
    } else {
        // The card's own pixels from under the strip, turned a quarter back so
        // the clockwise turn puts each one where it came from.
        const int top = toPixel(p.picArtistDest->topPx());
        const int sw = strip.faceWidth();
        const int sh = strip.faceHeight();
        for (int x = 0; x < sh; ++x)
            for (int y = 0; y < sw; ++y)
                if (const auto colour = p.picCard->Point(x, top + y))
                    strip.PSet(y, sh - 1 - x, *colour);
    }
    strip.setPictureFromImage();
}

void DrawArtistCredit(CardPreviews& p, const CardSet& set, const QString& Artist)
{
    const Int16 current = set.CurrentCard;
    if (current < 1 || size_t(current) >= set.Cards.size())
        return;
    if (set.Cards[size_t(current)].Artist.isEmpty()) {
        p.picArtistDest->hide();
        return;
    }
    PrepareArtistStrip(p, set, current);
    PictureBox& strip = *p.picArtist;
    // The text's top two pixels stand above the strip.
    strip.setCurrentX(0);
    strip.setCurrentY(-2.0 * kTwipsPerPixel);
    strip.setForeColor(set.Settings.ArtistColor);
    strip.Print(Artist);
    strip.setPictureFromImage();
    RotatePicture90(strip, *p.picArtistDest, true);
    p.picArtistDest->show();
}

} // namespace vh::render
