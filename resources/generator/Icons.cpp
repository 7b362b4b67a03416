// Toolbar pictures, the small add and delete glyphs and the program icon.
// The toolbar pictures are drawn pixel by pixel without smoothing: at 16 x 16
// crisp edges read better, and no edge pixel blends into the light grey that
// the toolbar treats as transparent.
#include "Art.h"
#include "Draw.h"
#include "resources/ToolbarKeys.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <functional>
#include <map>

namespace gen {
namespace {

// Every toolbar picture starts in this grey, and shapes write it back where a corner must stay
// blank, as in page and saveIcon.
const QColor kMask(0xC0, 0xC0, 0xC0);
const QColor kInk(0x20, 0x20, 0x28);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kPaper(0xF8, 0xF8, 0xF0);
const QColor kShade(0x90, 0x90, 0x98);
const QColor kYellow(0xF0, 0xC8, 0x40);
const QColor kYellowDark(0xB0, 0x88, 0x18);
const QColor kBlue(0x28, 0x50, 0xC0);
const QColor kBlueLight(0x70, 0x98, 0xE8);
const QColor kRed(0xC0, 0x20, 0x20);
const QColor kGreen(0x20, 0x90, 0x30);
const QColor kGreenLight(0x70, 0xD0, 0x60);
const QColor kCardRed(0x90, 0x18, 0x20);
const QColor kGold(0xE8, 0xC0, 0x50);
const QColor kBrown(0x88, 0x58, 0x28);

// Pixel-exact painting helpers; every rectangle covers whole pixels.
struct Px {
    // RGB32 has no alpha channel, so blankness is carried only by kMask.
    QImage img;
    // Active on img from construction until done().
    QPainter p;

    Px() : img(16, 16, QImage::Format_RGB32)
    {
        img.fill(kMask);
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    // Ends painting before handing the image out; call it last.
    QImage done()
    {
        p.end();
        return img;
    }
    void dot(int x, int y, const QColor& c)
    {
        // Out-of-range coordinates are ignored, so shapes may run off the edge.
        if (img.valid(x, y))
            img.setPixelColor(x, y, c);
    }
    // With antialiasing off and an integer QRect, exactly w x h pixels are covered.
    void fill(int x, int y, int w, int h, const QColor& c) { p.fillRect(QRect(x, y, w, h), c); }
    // Ends are inclusive: hline(3, 6, y) covers 4 pixels.
    void hline(int x0, int x1, int y, const QColor& c) { fill(x0, y, x1 - x0 + 1, 1, c); }
    void vline(int x, int y0, int y1, const QColor& c) { fill(x, y0, 1, y1 - y0 + 1, c); }
    // A box with a one-pixel outline, outer size w x h.
    void box(int x, int y, int w, int h, const QColor& inside, const QColor& line)
    {
        // Line colour fills the whole box and the inside overwrites all but a 1-pixel border.
        fill(x, y, w, h, line);
        fill(x + 1, y + 1, w - 2, h - 2, inside);
    }
    // A straight line of single pixels (Bresenham), so diagonals stay crisp.
    void line(int x0, int y0, int x1, int y1, const QColor& c)
    {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        // err tracks dx + dy with dy negative; a step moves x when 2 err >= dy and y when 2 err <=
        // dx. From (14, 7) to (12, 13) this gives (14, 8), (13, 9), (13, 10), (13, 11), (12, 12),
        // (12, 13): one pixel per row.
        int err = dx + dy;
        for (;;) {
            if (x0 >= 0 && x0 < 16 && y0 >= 0 && y0 < 16)
                dot(x0, y0, c);
            if (x0 == x1 && y0 == y1)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    void polygon(std::initializer_list<QPoint> pts, const QColor& inside, const QColor& line)
    {
        // Pen and brush stay set on p for later painter calls.
        p.setPen(line);
        p.setBrush(inside);
        p.drawPolygon(QPolygon(QList<QPoint>(pts)));
    }
};

// A page with a folded top-right corner.
void page(Px& g, int x, int y, int w, int h, const QColor& paper = kPaper)
{
    g.box(x, y, w, h, paper, kInk);
    // The fold: above the diagonal is outside the page, below it the flap.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // (i, j) walks the top-right 4 x 4 block; the diagonal, its left column and bottom row
            // become ink, the rest shade. In the top row only (0, 0) stays ink.
            const int px = x + w - 4 + i, py = y + j;
            if (i > j)
                g.dot(px, py, kMask);
            else if (i == j || i == 0 || j == 3)
                g.dot(px, py, kInk);
            else
                g.dot(px, py, kShade);
        }
}

// A small playing card standing upright: red back, gold frame.
void card(Px& g, int x, int y, int w, int h, const QColor& ground = kCardRed)
{
    g.box(x, y, w, h, ground, kInk);
    g.p.setPen(kGold);
    g.p.setBrush(Qt::NoBrush);
    // A 1-pixel pen on drawRect covers w - 3 + 1 pixels, so this traces x + 1 to x + w - 2, the
    // ring just inside the border.
    g.p.drawRect(QRect(x + 1, y + 1, w - 3, h - 3));
    // Diamond emblem in the middle.
    const int cx = x + w / 2, cy = y + h / 2;
    g.dot(cx, cy - 1, kGold);
    g.dot(cx - 1, cy, kGold);
    g.dot(cx, cy, kWhite);
    g.dot(cx + 1, cy, kGold);
    g.dot(cx, cy + 1, kGold);
}

void arrowRight(Px& g, int x, int y, const QColor& c, const QColor& edge)
{
    // Shaft 4 x 3 and a head of 4 columns; (x, y) is the shaft's top-left.
    g.fill(x, y, 4, 3, c);
    // Edge lines above and below the shaft and at its left end.
    g.hline(x, x + 3, y - 1, edge);
    g.hline(x, x + 3, y + 3, edge);
    g.vline(x, y, y + 2, edge);
    // Head column i spans y - 2 + i to y + 4 - i, 7 pixels narrowing to 1 at i 3; edge dots cap
    // each column, and one more closes the tip at x + 8.
    for (int i = 0; i < 4; ++i) {
        g.vline(x + 4 + i, y - 2 + i, y + 4 - i, c);
        g.dot(x + 4 + i, y - 3 + i, edge);
        g.dot(x + 4 + i, y + 5 - i, edge);
    }
    g.dot(x + 8, y + 1, edge);
}

void arrowDown(Px& g, int x, int y, const QColor& c, const QColor& edge)
{
    // Shaft 3 wide, 3 high from (x, y); head below.
    g.fill(x, y, 3, 3, c);
    g.vline(x - 1, y, y + 2, edge);
    g.vline(x + 3, y, y + 2, edge);
    // This overwrites the shaft's top row with the edge colour.
    g.hline(x, x + 2, y, edge);
    // Head row i runs x - 2 + i to x + 4 - i, 7 pixels down to 1 under the shaft's middle column;
    // edge dots flank each row and one closes the point at y + 7.
    for (int i = 0; i < 4; ++i) {
        g.hline(x - 2 + i, x + 4 - i, y + 3 + i, c);
        g.dot(x - 3 + i, y + 3 + i, edge);
        g.dot(x + 5 - i, y + 3 + i, edge);
    }
    g.dot(x + 1, y + 7, edge);
}

void plus(Px& g, int cx, int cy, const QColor& c, const QColor& edge)
{
    // Two overlapping rectangles form a 7 x 7 edge outline with clipped corners; the 5-pixel arms
    // sit one pixel inside it.
    g.fill(cx - 3, cy - 2, 7, 5, edge);
    g.fill(cx - 2, cy - 3, 5, 7, edge);
    g.hline(cx - 2, cx + 2, cy, c);
    g.vline(cx, cy - 2, cy + 2, c);
    g.dot(cx - 1, cy - 1, edge);
}

void folder(Px& g, bool open)
{
    // Back and tab.
    g.box(1, 3, 6, 3, kYellowDark, kInk);
    // The back box overlaps the tab, sharing its bottom border at row 4.
    g.box(1, 4, 13, 10, kYellowDark, kInk);
    if (open) {
        g.box(3, 7, 12, 7, kYellow, kInk);
        for (int i = 0; i < 6; ++i)
            g.dot(2 + i / 3, 13 - i, kInk);
        g.fill(2, 8, 1, 5, kYellow);
        g.vline(1, 8, 13, kInk);
        g.hline(3, 14, 7, kInk);
        // The front panel is filled, then trimmed: mask at columns 13 and 14 cuts away what lies
        // right of the slant, which erases (14, 8) to (13, 11) of this edge, so it is drawn again
        // after the clear.
        g.line(14, 7, 12, 13, kInk);
        g.p.setPen(Qt::NoPen);
        g.polygon({{3, 8}, {13, 8}, {11, 12}, {2, 12}}, kYellow, kYellow);
        g.hline(1, 12, 13, kInk);
        g.fill(13, 8, 2, 6, kMask);
        g.line(14, 7, 12, 13, kInk);
        g.hline(4, 12, 8, QColor(0xF8, 0xE0, 0x90));
    } else {
        // A full-width front over the back's lower part.
        g.box(1, 6, 14, 8, kYellow, kInk);
        g.hline(2, 13, 7, QColor(0xF8, 0xE0, 0x90));
    }
}

QImage newIcon()
{
    Px g;
    page(g, 3, 1, 10, 14);
    // A sparkle: something fresh.
    g.vline(12, 9, 15, kYellowDark);
    g.hline(9, 15, 12, kYellowDark);
    g.fill(11, 11, 3, 3, kYellow);
    g.dot(12, 12, kWhite);
    return g.done();
}

QImage openIcon()
{
    Px g;
    folder(g, true);
    // Arrow rising out of the folder.
    g.fill(10, 1, 3, 1, kGreen);
    g.fill(9, 2, 5, 1, kGreen);
    g.fill(10, 3, 3, 3, kGreen);
    g.dot(11, 1, kGreenLight);
    return g.done();
}

QImage saveIcon()
{
    Px g;
    g.box(1, 1, 14, 14, kBlue, kInk);
    // The top-right corner is cut: its pixel returns to mask and two ink dots draw the bevel.
    g.dot(14, 1, kMask);
    g.dot(13, 1, kInk);
    g.dot(14, 2, kInk);
    // Label.
    g.box(3, 1, 10, 7, kWhite, kInk);
    g.hline(5, 10, 3, kShade);
    g.hline(5, 10, 5, kShade);
    // Shutter.
    g.box(4, 10, 8, 5, QColor(0xD8, 0xD8, 0xE0), kInk);
    g.fill(9, 11, 2, 3, kBlue);
    g.dot(2, 13, kBlueLight);
    return g.done();
}

QImage exitIcon()
{
    Px g;
    // Door frame and an open door.
    g.box(2, 1, 9, 14, QColor(0x30, 0x20, 0x10), kInk);
    g.polygon({{3, 2}, {7, 3}, {7, 15}, {3, 14}}, kBrown, kInk);
    g.dot(6, 8, kGold);
    // Arrow leaving.
    arrowRight(g, 7, 7, kRed, QColor(0x60, 0x08, 0x08));
    return g.done();
}

QImage cardEditorIcon()
{
    Px g;
    card(g, 1, 1, 9, 13);
    // Pencil across the card's corner.
    for (int i = 0; i < 7; ++i) {
        g.dot(6 + i, 14 - i, kYellowDark);
        g.dot(7 + i, 14 - i, kYellow);
        g.dot(7 + i, 15 - i, kInk);
        g.dot(5 + i, 14 - i, kInk);
    }
    g.dot(13, 7, kInk);
    g.dot(14, 7, kRed);
    g.dot(14, 8, kRed);
    g.dot(13, 8, kRed);
    g.dot(15, 8, kInk);
    g.dot(14, 6, kInk);
    g.dot(5, 15, kInk);
    g.dot(6, 15, QColor(0xE0, 0xC0, 0x90));
    g.dot(5, 14, QColor(0xE0, 0xC0, 0x90));
    return g.done();
}

QImage createOneIcon()
{
    Px g;
    card(g, 2, 1, 9, 13);
    plus(g, 12, 12, kGreenLight, QColor(0x10, 0x50, 0x18));
    return g.done();
}

QImage createAllIcon()
{
    Px g;
    // Each card is 3 right and 2 down from the last; later calls overdraw, so the default red card
    // is in front.
    card(g, 1, 1, 8, 11, QColor(0x20, 0x40, 0x90));
    card(g, 4, 3, 8, 11, QColor(0x18, 0x68, 0x30));
    card(g, 7, 5, 8, 11);
    return g.done();
}

QImage statisticsIcon()
{
    Px g;
    // Every bar's box ends at row 13, just above the axis at row 14.
    g.vline(1, 1, 14, kInk);
    g.hline(1, 15, 14, kInk);
    g.box(3, 8, 3, 6, kRed, kInk);
    g.box(6, 4, 3, 10, kBlueLight, kInk);
    g.box(9, 10, 3, 4, kGreenLight, kInk);
    g.box(12, 6, 3, 8, kYellow, kInk);
    return g.done();
}

QImage htmlIcon()
{
    Px g;
    // A globe: blue sea, green land, meridians.
    g.p.setRenderHint(QPainter::Antialiasing, false);
    g.p.setPen(kInk);
    g.p.setBrush(kBlue);
    g.p.drawEllipse(QRect(1, 1, 13, 13));
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(kGreen);
    g.p.drawPolygon(QPolygon({QPoint(4, 3), QPoint(8, 3), QPoint(7, 6), QPoint(5, 8), QPoint(3, 6)}));
    g.p.drawPolygon(QPolygon({QPoint(9, 8), QPoint(12, 7), QPoint(12, 11), QPoint(9, 12)}));
    // The meridian lines overdraw the land.
    g.hline(3, 12, 7, kBlueLight);
    g.vline(7, 2, 13, kBlueLight);
    g.p.setPen(kBlueLight);
    g.p.setBrush(Qt::NoBrush);
    g.p.drawEllipse(QRect(4, 1, 7, 13));
    g.p.setPen(kInk);
    // Redrawing the rim in ink last covers where the meridian ellipse touches it at top and
    // bottom.
    g.p.drawEllipse(QRect(1, 1, 13, 13));
    return g.done();
}

QImage aboutIcon()
{
    Px g;
    g.p.setPen(QColor(0x10, 0x28, 0x78));
    g.p.setBrush(kBlue);
    g.p.drawEllipse(QRect(1, 1, 13, 13));
    g.dot(5, 4, kBlueLight);
    g.dot(4, 5, kBlueLight);
    // The letter i as two shapes.
    g.fill(7, 3, 2, 2, kWhite);
    g.fill(6, 6, 3, 1, kWhite);
    g.fill(7, 7, 2, 4, kWhite);
    g.fill(6, 11, 4, 1, kWhite);
    return g.done();
}

QImage createSheetIcon()
{
    Px g;
    g.box(1, 0, 14, 16, kWhite, kInk);
    // A 3 x 3 grid of 4 x 5 cards packed edge to edge; the bottom row's borders land on the
    // sheet's bottom row.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.box(2 + c * 4, 1 + r * 5, 4, 5, kCardRed, kInk);
    // Each 2 x 3 centre sits inside its card's border, alternating gold and lighter red by (r + c)
    // parity.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.fill(3 + c * 4, 2 + r * 5, 2, 3, (r + c) % 2 ? kGold : QColor(0xC0, 0x40, 0x40));
    return g.done();
}

QImage printIcon()
{
    Px g;
    // Paper in, body, paper out.
    g.box(4, 1, 8, 6, kWhite, kInk);
    g.box(1, 6, 14, 6, QColor(0xA0, 0xA0, 0xA8), kInk);
    g.hline(2, 13, 7, QColor(0xE0, 0xE0, 0xE8));
    g.dot(12, 9, kGreenLight);
    g.box(3, 10, 10, 6, kWhite, kInk);
    g.hline(5, 10, 12, kShade);
    g.hline(5, 9, 14, kShade);
    return g.done();
}

QImage chooseFontIcon()
{
    Px g;
    // A serif capital A from strokes, with a coloured baseline bar.
    const QColor a(0x10, 0x10, 0x60);
    // Each leg is two adjacent one-pixel lines, so strokes are two pixels thick; the crossbar and
    // serifs are straight runs.
    g.line(7, 1, 2, 12, a);
    g.line(8, 1, 3, 12, a);
    g.line(8, 1, 13, 12, a);
    g.line(9, 1, 14, 12, a);
    g.hline(5, 11, 8, a);
    g.hline(1, 5, 12, a);
    g.hline(11, 15, 12, a);
    g.fill(1, 14, 14, 2, kRed);
    return g.done();
}

QImage copyIcon()
{
    Px g;
    page(g, 1, 1, 9, 11);
    g.hline(3, 6, 5, kShade);
    g.hline(3, 7, 7, kShade);
    // The second page overlaps the first.
    page(g, 6, 4, 9, 12);
    g.hline(8, 12, 9, kShade);
    g.hline(8, 12, 11, kShade);
    g.hline(8, 11, 13, kShade);
    return g.done();
}

QImage pasteIcon()
{
    Px g;
    // Clipboard with its clip, a page on top.
    g.box(1, 2, 11, 13, kBrown, kInk);
    // The clip overdraws the board's top edge.
    g.box(4, 1, 5, 3, QColor(0xD0, 0xD0, 0xD8), kInk);
    page(g, 6, 5, 9, 11);
    g.hline(8, 12, 10, kShade);
    g.hline(8, 12, 12, kShade);
    return g.done();
}

QImage exportBackIcon()
{
    Px g;
    card(g, 1, 1, 9, 14, QColor(0x20, 0x40, 0x90));
    // This panel covers the card's centre diamond; new gold and white dots replace it.
    g.fill(3, 3, 5, 10, QColor(0x38, 0x60, 0xB8));
    g.dot(5, 7, kWhite);
    g.dot(4, 5, kGold);
    g.dot(6, 5, kGold);
    g.dot(4, 10, kGold);
    g.dot(6, 10, kGold);
    arrowRight(g, 7, 9, kGreenLight, QColor(0x10, 0x50, 0x18));
    return g.done();
}

QImage changePicPathIcon()
{
    Px g;
    folder(g, false);
    // A small landscape picture laid on the folder.
    g.box(6, 0, 10, 8, QColor(0x90, 0xC8, 0xF0), kInk);
    g.fill(7, 5, 8, 2, kGreen);
    g.line(8, 5, 10, 3, kGreen);
    g.line(10, 3, 12, 5, kGreen);
    g.fill(9, 4, 3, 1, kGreen);
    g.dot(13, 2, kYellow);
    g.dot(13, 1, kYellow);
    g.dot(14, 2, kYellow);
    return g.done();
}

QImage exportTextIcon()
{
    Px g;
    page(g, 1, 1, 10, 14);
    for (int y = 5; y <= 12; y += 2)
        g.hline(3, y == 12 ? 6 : 8, y, kInk);
    // The head spans columns 8 to 16, overlapping the page's right edge; column 16 falls off the
    // image and is ignored.
    arrowDown(g, 11, 5, kGreenLight, QColor(0x10, 0x50, 0x18));
    return g.done();
}

using Maker = std::function<QImage()>;

const std::map<QString, Maker>& makers()
{
    // Built on first call and shared after; keys map to functions that draw a fresh image each
    // time.
    static const std::map<QString, Maker> m = {
        {QStringLiteral("new"), newIcon},
        {QStringLiteral("open"), openIcon},
        {QStringLiteral("save"), saveIcon},
        {QStringLiteral("exit"), exitIcon},
        {QStringLiteral("cardeditor"), cardEditorIcon},
        {QStringLiteral("createone"), createOneIcon},
        {QStringLiteral("createall"), createAllIcon},
        {QStringLiteral("statistics"), statisticsIcon},
        {QStringLiteral("html"), htmlIcon},
        {QStringLiteral("about"), aboutIcon},
        {QStringLiteral("createsheet"), createSheetIcon},
        {QStringLiteral("print"), printIcon},
        {QStringLiteral("choosefont"), chooseFontIcon},
        {QStringLiteral("copy"), copyIcon},
        {QStringLiteral("paste"), pasteIcon},
        {QStringLiteral("exportback"), exportBackIcon},
        {QStringLiteral("changepicpath"), changePicPathIcon},
        {QStringLiteral("exporttext"), exportTextIcon},
    };
    return m;
}

QImage glyph(const std::function<void(QImage&)>& draw)
{
    // Unlike the toolbar pictures, 8 x 8 with a real alpha channel, starting clear so only pixels
    // the callback sets show.
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    draw(img);
    return img;
}

} // namespace

const QStringList& toolbarKeys() { return vh::art::toolbarKeys(); }

QImage toolbarImage(const QString& key)
{
    const auto it = makers().find(key);
    // Unknown keys give a null QImage.
    return it == makers().end() ? QImage() : it->second();
}

QImage addGlyph()
{
    return glyph([](QImage& img) {
        const QColor edge(0x10, 0x50, 0x18);
        // First pass: rows 2 to 5 across and columns 2 to 5 down in the edge colour, a plus with
        // 4-wide arms; the second paints rows and columns 3 and 4 from 1 to 6 in light green,
        // leaving a 1-pixel edge.
        for (int i = 0; i < 8; ++i) {
            for (int j = 2; j < 6; ++j) {
                img.setPixelColor(i, j, edge);
                img.setPixelColor(j, i, edge);
            }
        }
        for (int i = 1; i < 7; ++i) {
            for (int j = 3; j < 5; ++j) {
                img.setPixelColor(i, j, kGreenLight);
                img.setPixelColor(j, i, kGreenLight);
            }
        }
    });
}

QImage deleteGlyph()
{
    return glyph([](QImage& img) {
        const QColor edge(0x60, 0x08, 0x08);
        const QColor red(0xE0, 0x30, 0x30);
        // Per row i, columns i - 1, i and i + 1 and their mirrors 7 - k form the X; d 0 is red,
        // its neighbours edge. An edge pixel never overwrites red, so where the strokes cross or
        // run side by side the red stays whole.
        for (int i = 0; i < 8; ++i) {
            for (int d = -1; d <= 1; ++d) {
                for (int k : {i + d}) {
                    // Skips columns past the border on the first and last rows.
                    if (k < 0 || k > 7)
                        continue;
                    const QColor c = d == 0 ? red : edge;
                    if (d == 0 || img.pixelColor(k, i) != red)
                        img.setPixelColor(k, i, c);
                    if (d == 0 || img.pixelColor(7 - k, i) != red)
                        img.setPixelColor(7 - k, i, c);
                }
            }
        }
    });
}

namespace {

// The two card faces of the program icon, on its 256 grid.
const Palette kIconBackCard{{40, 10, 10}, {150, 40, 36}, {70, 14, 14}, {232, 190, 90}, {255, 236, 180}, {30, 8, 8}};
// Both palettes list rim, centre, edge, gold, light and ink in Palette's field order.
const Palette kIconFrontCard{{10, 16, 40}, {50, 80, 170}, {16, 26, 80}, {236, 196, 96}, {255, 240, 190}, {10, 12, 30}};

// One card of the program icon, 124 x 200 on the 256 grid before `scale`,
// turned by `angle` about `centre`; the front card carries the emblem.
void iconCard(QPainter& p, double angle, const QPointF& centre, double scale, const Palette& pal, bool emblem)
{
    // Drawing is in card-local coordinates centred on 0; save and restore keep each card's
    // translate, rotate and scale out of the next call.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.scale(scale, scale);
    const QRectF r(-62, -100, 124, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(r.translated(5, 7), 14, 14);
    QRadialGradient g(QPointF(0, -10), 130);
    g.setColorAt(0, pal.centre);
    g.setColorAt(1, pal.edge);
    p.setBrush(g);
    p.setPen(QPen(pal.rim, 4));
    p.drawRoundedRect(r, 14, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal.gold, 5));
    p.drawRoundedRect(r.adjusted(10, 10, -10, -10), 8, 8);
    p.setPen(QPen(alpha(pal.gold, 170), 2));
    p.drawRoundedRect(r.adjusted(19, 19, -19, -19), 5, 5);
    if (emblem) {
        // The gold star at the default -90 rotation points along the axes; the smaller light star
        // at -45 fills the diagonals, then a rim dot and blue centre.
        metalFill(p, star(QPointF(0, 0), 46, 14, 4), pal.gold, pal.rim, 2.5);
        metalFill(p, star(QPointF(0, 0), 26, 9, 4, -45), pal.light, pal.rim, 2);
        p.setBrush(pal.rim);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, 0), 7, 7);
        p.setBrush(QColor(120, 200, 255));
        p.drawEllipse(QPointF(0, 0), 4, 4);
    } else {
        // The inner save and restore limit the clip to the lattice.
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(r.adjusted(20, 20, -20, -20), 5, 5);
        p.setClipPath(clip);
        lattice(p, r.adjusted(20, 20, -20, -20), 16, alpha(pal.gold, 90), true);
        p.restore();
    }
    p.restore();
}

} // namespace

QImage programIcon(int size)
{
    // Drawn on a 256 grid and scaled by the painter, so every size shows the
    // same picture: two fanned cards, the front one with a gold-framed emblem.
    QImage img = canvas(size, size);
    QPainter p;
    begin(p, img);
    // For size 32 the factor is 0.125, so the back card's centre (100, 124) lands at (12.5, 15.5).
    p.scale(size / 256.0, size / 256.0);
    // Back card first, so the front card overlaps it.
    iconCard(p, -16, QPointF(100, 124), 1.0, kIconBackCard, false);
    iconCard(p, 10, QPointF(150, 132), 1.0, kIconFrontCard, true);
    p.end();
    return img;
}

QImage documentIcon(int size)
{
    // A sheet of paper with a folded corner, as documents look on a desktop,
    // carrying the program icon's two cards: the same 256 grid.
    QImage img = canvas(size, size);
    QPainter p;
    begin(p, img);
    p.scale(size / 256.0, size / 256.0);

    // Sheet bounds on the 256 grid; fold is both width and height of the cut corner.
    const double left = 34, top = 8, right = 222, bottom = 248, fold = 56;
    QPainterPath sheet;
    sheet.moveTo(left, top);
    // The top edge stops at 166 and a diagonal cuts to (222, 64).
    sheet.lineTo(right - fold, top);
    sheet.lineTo(right, top + fold);
    sheet.lineTo(right, bottom);
    sheet.lineTo(left, bottom);
    sheet.closeSubpath();
    QLinearGradient paper(QPointF(left, top), QPointF(right, bottom));
    paper.setColorAt(0, QColor(255, 255, 252));
    paper.setColorAt(1, QColor(226, 226, 218));
    p.setBrush(paper);
    // Miter joins keep the sheet's corners sharp.
    p.setPen(QPen(QColor(96, 96, 104), 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(sheet);

    // The fold, a little darker, with its shadow on the sheet.
    QPainterPath flap;
    // The flap is the triangle under the cut corner.
    flap.moveTo(right - fold, top);
    flap.lineTo(right - fold, top + fold);
    flap.lineTo(right, top + fold);
    flap.closeSubpath();
    p.setBrush(QColor(200, 200, 192));
    p.setPen(QPen(QColor(96, 96, 104), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(flap);

    // Two lines of writing at the top left, as on a page of text.
    p.setPen(QPen(QColor(150, 150, 160), 8, Qt::SolidLine, Qt::RoundCap));
    // Lines stop 22 and 48 short of the fold, so the second is shorter.
    p.drawLine(QPointF(left + 22, top + 28), QPointF(right - fold - 22, top + 28));
    p.drawLine(QPointF(left + 22, top + 50), QPointF(right - fold - 48, top + 50));

    // At 0.62 each 124 x 200 card becomes about 77 x 124, placed in the sheet's lower part.
    iconCard(p, -14, QPointF(108, 160), 0.62, kIconBackCard, false);
    iconCard(p, 9, QPointF(144, 166), 0.62, kIconFrontCard, true);
    p.end();
    return img;
}

} // namespace gen
