// The 27 card backs of 150 x 254, one design per deck.
#include "Art.h"
#include "Draw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

namespace gen {
namespace {

// Card width and height in pixels, matching the 150 x 254 size listed for cardBack, so every
// design below can use absolute coordinates on the full card.
constexpr double W = 150;
constexpr double H = 254;
// The card centre, (75, 127). Many emblems and the radial patterns (rays, rings, the spiral) are
// placed around this point.
const QPointF C(W / 2, H / 2);
constexpr double kPi = std::numbers::pi;

using Layer = std::function<void(QPainter&, const QRectF&)>;

// Builds one back in a fixed order: ground, then the pattern clipped to the inner area, then the
// frame, then the emblem on top. A null pattern or emblem is skipped; highlands and city pass
// nullptr for the emblem. corner is handed to frame unchanged and defaults to 0.
QImage back(const Palette& pal, const Layer& pattern, const Layer& emblem, int corner = 0)
{
    QImage img = canvas(int(W), int(H));
    QPainter p;
    begin(p, img);
    // ground paints the base of the card from the palette and returns the inner rectangle. Both
    // layers are given this rectangle as the area to fill.
    const QRectF inner = ground(p, QSizeF(W, H), pal);
    // The save and restore around the clip confine the rounded-rect clip to the pattern. Without
    // them the frame and emblem would also be cut to the inner rectangle.
    p.save();
    QPainterPath clip;
    // A 6-pixel corner radius, so patterns that run past the inner rectangle, such as rays of
    // length 200 or towers reaching y 260, are trimmed to a rounded edge.
    clip.addRoundedRect(inner, 6, 6);
    p.setClipPath(clip);
    if (pattern)
        pattern(p, inner);
    p.restore();
    // The frame is drawn after the pattern so its border covers the ragged pattern edges. It is
    // drawn before the emblem, so an emblem may overlap the frame, as the torches at x 22 and 128
    // in dungeon do.
    frame(p, QSizeF(W, H), pal, corner);
    if (emblem)
        emblem(p, inner);
    p.end();
    // The canvas is converted to RGB32, which keeps no alpha channel, so the finished back is
    // fully opaque whatever the layers left translucent.
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// ---- patterns -------------------------------------------------------------

void lattice(QPainter& p, const QRectF& r, double step, const QColor& col, bool dots)
{
    // Draws two families of 45-degree lines. Each line spans the rectangle's height vertically and
    // the same distance horizontally. Starting one height left of the rectangle and ending one
    // height past its right edge lets the slanted lines still cross every corner.
    p.setPen(QPen(col, 0.7));
    for (double x = r.left() - r.height(); x < r.right() + r.height(); x += step) {
        p.drawLine(QPointF(x, r.top()), QPointF(x + r.height(), r.bottom()));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    }
    // Dots are laid in rows every half step. Odd rows are shifted by half a step, which puts each
    // dot where two lines cross. With step 16, rows fall at 0, 8, 16 and so on below the top, and
    // dots at 0, 16, 32 or at 8, 24, 40.
    if (dots) {
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        // Both loops run one step past the bottom and right edges, so the last row and column are
        // not lost to rounding. The clip set in back trims the overhang.
        for (double y = r.top(); y < r.bottom() + step; y += step / 2)
            for (double x = r.left() + (int((y - r.top()) / (step / 2)) % 2 ? step / 2 : 0);
                 x < r.right() + step; x += step)
                p.drawEllipse(QPointF(x, y), 1.1, 1.1);
    }
}

// Fans n thin wedges out from c. Wedge i covers only the first half of its sector, from i to i +
// 0.5 of 2π/n. For n = 32 each wedge and each gap is 5.625 degrees wide. The colours alternate:
// even wedges take b and odd wedges take a.
void rays(QPainter& p, QPointF c, int n, double len, const QColor& a, const QColor& b)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        // Angles in radians, measured from the +x axis. Because y grows downward on screen, angles
        // grow clockwise.
        const double a0 = i * 2 * kPi / n;
        const double a1 = (i + 0.5) * 2 * kPi / n;
        QPainterPath w;
        w.moveTo(c);
        w.lineTo(c.x() + len * std::cos(a0), c.y() + len * std::sin(a0));
        w.lineTo(c.x() + len * std::cos(a1), c.y() + len * std::sin(a1));
        w.closeSubpath();
        // In omen, b is fully transparent, so only the odd wedges show and the gaps stay plain.
        p.setBrush(i % 2 ? a : b);
        p.drawPath(w);
    }
}

// Concentric unfilled circles from radius from in steps of step, stopping below to. For spell's
// call (56, 130, 9) this draws 9 rings, of radius 56 to 128.
void rings(QPainter& p, QPointF c, double from, double to, double step, const QColor& col)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(col, 0.8));
    for (double r = from; r < to; r += step)
        p.drawEllipse(c, r, r);
}

// Fills the whole rectangle with mortar first. Each brick is then inset 0.8 px on every side, so a
// 1.6 px mortar gap stays between neighbours.
void bricks(QPainter& p, const QRectF& r, double bw, double bh, const QColor& stone,
            const QColor& mortar, Rng& rng)
{
    p.fillRect(r, mortar);
    int row = 0;
    // row counts the courses so that odd rows can start half a brick further left, giving the
    // running bond. With bw 22 they start 11 px left of the rectangle.
    for (double y = r.top(); y < r.bottom(); y += bh, ++row) {
        for (double x = r.left() - (row % 2 ? bw / 2 : 0); x < r.right(); x += bw) {
            const QRectF b(x + 0.8, y + 0.8, bw - 1.6, bh - 1.6);
            QLinearGradient g(b.topLeft(), b.bottomRight());
            // Each brick gets its own shade: a lighter factor of 85 plus up to 35 times
            // rng.unit(). In Qt a factor under 100 darkens the colour, so some stones come out
            // darker than the base stone colour.
            const QColor s = stone.lighter(int(85 + rng.unit() * 35));
            // A diagonal gradient from lighter at the top-left to darker at the bottom-right, so
            // every brick looks lit from the same corner.
            g.setColorAt(0, s.lighter(115));
            g.setColorAt(1, s.darker(125));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(b, 1.5, 1.5);
        }
    }
}

// Overlapping scales. Rows advance only 0.55 of a scale height, so each later row is painted over
// the lower part of the row above. Every row and column starts one scale before the rectangle and
// ends one scale past it.
void scales(QPainter& p, const QRectF& r, double sw, double sh, const QColor& base,
            const QColor& edge)
{
    int row = 0;
    for (double y = r.top() - sh; y < r.bottom() + sh; y += sh * 0.55, ++row) {
        for (double x = r.left() - sw + (row % 2 ? sw / 2 : 0); x < r.right() + sw; x += sw) {
            QPainterPath s;
            s.moveTo(x, y);
            // A cubic from (x, y) to (x + sw, y) whose control points sit 1.1·sh lower. This makes
            // a U-shaped scale about 0.83·sh deep. closeSubpath shuts it with a straight top edge.
            s.cubicTo(x, y + sh * 1.1, x + sw, y + sh * 1.1, x + sw, y);
            s.closeSubpath();
            // The gradient's centre is set left of middle and near the top of each scale, fading
            // to half brightness at 0.8 of the scale width, which rounds the scale.
            QRadialGradient g(QPointF(x + sw * 0.45, y + sh * 0.2), sw * 0.8);
            g.setColorAt(0, base.lighter(150));
            g.setColorAt(0.6, base);
            g.setColorAt(1, base.darker(200));
            p.setBrush(g);
            p.setPen(QPen(edge, 0.8));
            p.drawPath(s);
        }
    }
}

// Draws one open wave line per row, step apart. Each row repeats a motif every 2·step. Odd rows
// are shifted by step and all rows by phase, so crests in neighbouring rows alternate.
void waves(QPainter& p, const QRectF& r, double step, const QColor& col, double phase)
{
    p.setBrush(Qt::NoBrush);
    int row = 0;
    for (double y = r.top(); y < r.bottom() + step; y += step, ++row) {
        QPainterPath w;
        // The row offset plus phase moves both the starting point and the loop start, so the motif
        // shifts sideways without changing its shape.
        const double off = (row % 2 ? step : 0) + phase;
        w.moveTo(r.left() - 2 * step + off, y);
        for (double x = r.left() - 2 * step + off; x < r.right() + 2 * step; x += 2 * step) {
            w.cubicTo(x + step * 0.5, y - step * 0.6, x + step * 1.2, y - step * 0.6, x + step * 1.2,
                      y - step * 0.1);
            w.cubicTo(x + step * 1.2, y + step * 0.2, x + step * 0.8, y + step * 0.2, x + step * 0.9,
                      y - step * 0.05);
            // moveTo breaks the path here, so the curl drawn by the two cubics above stays
            // separate from the trailing stroke that follows.
            w.moveTo(x + step * 1.2, y - step * 0.1);
            w.cubicTo(x + step * 1.5, y + step * 0.3, x + step * 1.8, y + step * 0.2, x + 2 * step, y);
        }
        p.setPen(QPen(col, 1.0));
        p.drawPath(w);
    }
}

// Hexagon tiling. hw, √3·s, is the horizontal spacing between hexagons; rows are 1.5·s apart, and
// odd rows move half a hexagon right. For terrain's s = 10 that is about 17.3 px across and 15 px
// down per row.
void hexes(QPainter& p, const QRectF& r, double s, Rng& rng, const QColor* fills, int nFill,
           const QColor& line)
{
    const double hw = std::sqrt(3.0) * s;
    int row = 0;
    for (double y = r.top(); y < r.bottom() + s; y += s * 1.5, ++row)
        for (double x = r.left() + (row % 2 ? hw / 2 : 0); x < r.right() + hw; x += hw) {
            // Each cell's fill is chosen as rng.next() modulo nFill, so nFill must be at least 1
            // and fills must hold that many colours.
            const QColor f = fills[rng.next() % nFill];
            // The gradient centre sits up and left of the cell centre, so each cell looks lit from
            // the top-left, and hexes share this light with bricks.
            QRadialGradient g(QPointF(x - s * 0.3, y - s * 0.3), s * 1.3);
            g.setColorAt(0, f.lighter(120));
            g.setColorAt(1, f.darker(120));
            p.setBrush(g);
            p.setPen(QPen(line, 0.8));
            // polygon comes from the shared drawing helpers. Here it is given the cell centre, the
            // size s, 6 sides and 30 as its last argument.
            p.drawPath(polygon(QPointF(x, y), s, 6, 30));
        }
}

// Draws a glyph with the caller's pen. It sets neither pen nor brush, so callers choose colour and
// width, as runeDuel does when it draws the same glyph twice with different pens.
void runeGlyph(QPainter& p, QPointF c, double s, int kind)
{
    // Angular marks built from a few strokes; kind picks a shape.
    QPainterPath g;
    // Every glyph starts with a vertical stem 2·s tall centred on c. The half-width w, s/2, limits
    // how far the side strokes reach.
    const double h = s, w = s * 0.5;
    g.moveTo(c.x(), c.y() - h);
    g.lineTo(c.x(), c.y() + h);
    // Only kind modulo 8 matters, so kinds 3 and 11 draw the same mark. Kind 7, the case with no
    // label, falls to default.
    switch (kind % 8) {
    case 0: g.moveTo(c.x(), c.y() - h * 0.5); g.lineTo(c.x() + w, c.y() - h); break;
    case 1: g.moveTo(c.x(), c.y() - h); g.lineTo(c.x() + w, c.y() - h * 0.4); g.lineTo(c.x(), c.y()); break;
    case 2: g.moveTo(c.x() - w, c.y() - h * 0.6); g.lineTo(c.x() + w, c.y() + h * 0.2); break;
    case 3: g.moveTo(c.x(), c.y() - h * 0.2); g.lineTo(c.x() + w, c.y() - h * 0.7); g.moveTo(c.x(), c.y() - h * 0.2); g.lineTo(c.x() - w, c.y() - h * 0.7); break;
    case 4: g.moveTo(c.x() + w, c.y() - h); g.lineTo(c.x() - w, c.y() + h); break;
    case 5: g.moveTo(c.x(), c.y()); g.lineTo(c.x() + w, c.y() + h); g.moveTo(c.x(), c.y()); g.lineTo(c.x() - w, c.y() + h); break;
    case 6: g.moveTo(c.x(), c.y() - h * 0.3); g.lineTo(c.x() + w, c.y()); g.lineTo(c.x(), c.y() + h * 0.3); break;
    default: g.moveTo(c.x() - w, c.y() - h); g.lineTo(c.x() + w, c.y() - h * 0.3); break;
    }
    p.drawPath(g);
}

// Places n glyphs evenly on a circle of radius r, the first at the top because of the −π/2 shift.
// Each glyph is translated to its spot and rotated by its angle plus 90 degrees, so its stem
// points away from the centre.
void runeRing(QPainter& p, QPointF c, double r, int n, double s, const QColor& col, int seed)
{
    p.setPen(QPen(col, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * kPi / n - kPi / 2;
        // Each glyph's translate and rotate must be undone before the next, so save and restore
        // bracket them; otherwise the rotations would accumulate.
        p.save();
        p.translate(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        p.rotate(a * 180 / kPi + 90);
        // Kind i·3 + seed gives neighbours different shapes. With seed 1 the first glyphs use
        // kinds 1, 4, 7, 2 and so on.
        runeGlyph(p, QPointF(0, 0), s, i * 3 + seed);
        p.restore();
    }
}

// Heater-shield outline hanging from top. It has a flat top w wide and straight sides down to 45%
// of h; two mirrored cubics then meet in a point at top.y + h.
QPainterPath shieldPath(QPointF top, double w, double h)
{
    QPainterPath s;
    s.moveTo(top.x() - w / 2, top.y());
    s.lineTo(top.x() + w / 2, top.y());
    s.lineTo(top.x() + w / 2, top.y() + h * 0.45);
    s.cubicTo(top.x() + w / 2, top.y() + h * 0.8, top.x() + w * 0.15, top.y() + h * 0.92, top.x(),
              top.y() + h);
    s.cubicTo(top.x() - w * 0.15, top.y() + h * 0.92, top.x() - w / 2, top.y() + h * 0.8,
              top.x() - w / 2, top.y() + h * 0.45);
    s.closeSubpath();
    return s;
}

// Coin seen slightly edge-on: an ellipse r wide and 0.85·r tall. The gradient centre is shifted
// up-left, and an inner rim 0.65·r by 0.55·r is drawn in a darker outline.
void coin(QPainter& p, QPointF c, double r, const QColor& gold)
{
    p.setPen(QPen(gold.darker(220), 0.6));
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.4);
    g.setColorAt(0, gold.lighter(160));
    g.setColorAt(0.5, gold);
    g.setColorAt(1, gold.darker(170));
    p.setBrush(g);
    p.drawEllipse(c, r, r * 0.85);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold.darker(150), 0.5));
    p.drawEllipse(c, r * 0.65, r * 0.55);
}

// A hexagonal stone: a gradient-filled outer hexagon with a dark edge, a faint white inner hexagon
// at half the radius for the facet, and a small white glint placed up-left.
void gem(QPainter& p, QPointF c, double r, const QColor& col)
{
    const QPainterPath outer = polygon(c, r, 6, 0);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.3);
    g.setColorAt(0, col.lighter(190));
    g.setColorAt(0.5, col);
    g.setColorAt(1, col.darker(200));
    p.setBrush(g);
    p.setPen(QPen(col.darker(250), 0.7));
    p.drawPath(outer);
    p.setPen(QPen(alpha(Qt::white, 120), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polygon(c, r * 0.5, 6, 0));
    p.setBrush(alpha(Qt::white, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c - QPointF(r * 0.3, r * 0.35), r * 0.15, r * 0.15);
}

// A three-tier fir, h tall, standing on base. The trunk is 0.08·h wide and 0.18·h tall. Tiers are
// drawn from the top down; each lower one is wider and overlaps the one above.
void tree(QPainter& p, QPointF base, double h, const QColor& col)
{
    p.setPen(Qt::NoPen);
    p.setBrush(col.darker(150));
    p.drawRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.18, h * 0.08, h * 0.18));
    for (int i = 0; i < 3; ++i) {
        // For tier i, top is h·(1 − 0.22·i) above the base and bot is h·(0.12 + 0.18·(2 − i))
        // above it. Tier 0 runs from −h to −0.48·h with half-width 0.18·h. Tier 2 runs from
        // −0.56·h to −0.12·h with half-width 0.34·h.
        const double top = base.y() - h + i * h * 0.22;
        const double bot = base.y() - h * 0.12 - (2 - i) * h * 0.18;
        const double half = h * (0.18 + i * 0.08);
        QPainterPath t;
        t.moveTo(base.x(), top);
        t.lineTo(base.x() + half, bot);
        t.lineTo(base.x() - half, bot);
        t.closeSubpath();
        // A horizontal gradient across the tier, so its left side is light and its right side
        // dark.
        QLinearGradient g(base.x() - half, 0, base.x() + half, 0);
        g.setColorAt(0, col.lighter(125));
        g.setColorAt(1, col.darker(140));
        p.setBrush(g);
        p.drawPath(t);
    }
}

// Returns a closed ridge shape that starts and ends 10 px below and outside the rectangle, so when
// filled it covers everything under the ridge. The width plus 20 is split into peaks equal
// segments.
QPainterPath mountains(const QRectF& r, double baseY, Rng& rng, int peaks, double hMin, double hMax)
{
    QPainterPath m;
    m.moveTo(r.left() - 10, r.bottom() + 10);
    m.lineTo(r.left() - 10, baseY);
    const double step = (r.width() + 20) / peaks;
    for (int i = 0; i < peaks; ++i) {
        const double x0 = r.left() - 10 + i * step;
        // In each segment a peak rises hMin to hMax above baseY, at a random 35% to 65% of the way
        // across. The segment then ends on a saddle at most hMin/2 above baseY. Highlands' nearest
        // layer, i = 3, has baseY 214, 6 peaks and heights of 32 to 42.
        m.lineTo(x0 + step * rng.range(0.35, 0.65), baseY - rng.range(hMin, hMax));
        m.lineTo(x0 + step, baseY - rng.range(0, hMin * 0.5));
    }
    m.lineTo(r.right() + 10, r.bottom() + 10);
    m.closeSubpath();
    return m;
}

// A soft halo whose alpha falls from 200 at the centre to 90 at 40% of the radius and to 0 at the
// edge. Several designs draw a bright shape over it, so the halo appears to come from that shape.
void glow(QPainter& p, QPointF c, double r, const QColor& col)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, alpha(col, 200));
    g.setColorAt(0.4, alpha(col, 90));
    g.setColorAt(1, alpha(col, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Lightning between two points. The line is split into 6 equal parts; the 5 inner points are
// pushed sideways by up to ±3·w and the two ends stay fixed.
void bolt(QPainter& p, QPointF from, QPointF to, double w, Rng& rng, const QColor& col)
{
    QPainterPath b;
    const int n = 6;
    QPointF pts[n + 1];
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        pts[i] = from + (to - from) * t;
        // The jitter is applied only along x, so the zigzag reads best on steep bolts like the
        // ones in harbinger and runeDuel.
        if (i > 0 && i < n)
            pts[i] += QPointF(rng.range(-w * 3, w * 3), 0);
    }
    b.moveTo(pts[0]);
    for (int i = 1; i <= n; ++i)
        b.lineTo(pts[i]);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked three times, widest first: a faint halo 4·w wide, the coloured core
    // w wide, and a white centre 0.4·w wide, so each narrower pass sits on top of the wider one.
    p.setPen(QPen(alpha(col, 70), w * 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(b);
    p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(b);
    p.setPen(QPen(Qt::white, w * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(b);
}

// Almond eye centred on c, 2·w wide. A quadratic's midpoint lies halfway to its control point, so
// controls 2·h away put the lid tips h above and below c.
void eye(QPainter& p, QPointF c, double w, double h, const QColor& iris, bool slit)
{
    QPainterPath e;
    e.moveTo(c.x() - w, c.y());
    e.quadTo(c.x(), c.y() - h * 2, c.x() + w, c.y());
    e.quadTo(c.x(), c.y() + h * 2, c.x() - w, c.y());
    p.setPen(QPen(QColor(20, 10, 5), 1.2));
    // In slit mode the white of the eye is replaced by a lighter iris colour, and the iris ellipse
    // below widens to the full w, so the whole almond reads as iris.
    p.setBrush(slit ? iris.lighter(130) : QColor(245, 238, 220));
    p.drawPath(e);
    p.save();
    // The iris and pupil are clipped to the almond, so the round iris cannot spill past the lids.
    // restore removes the clip before the next caller draws.
    p.setClipPath(e);
    QRadialGradient g(c, h * 1.1);
    g.setColorAt(0, iris.lighter(170));
    g.setColorAt(0.7, iris);
    g.setColorAt(1, iris.darker(200));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, slit ? w : h * 1.1, h * 1.1);
    p.setBrush(QColor(10, 5, 5));
    if (slit) {
        QPainterPath s;
        s.moveTo(c.x(), c.y() - h);
        // The slit pupil is a narrow lens h tall. Its sides bow out 0.35·h via the quadratic
        // controls, which puts the widest point about 0.17·h either side of centre.
        s.quadTo(c.x() + h * 0.35, c.y(), c.x(), c.y() + h);
        s.quadTo(c.x() - h * 0.35, c.y(), c.x(), c.y() - h);
        p.drawPath(s);
    } else {
        p.drawEllipse(c, h * 0.45, h * 0.45);
    }
    p.setBrush(alpha(Qt::white, 220));
    // A highlight up and left of centre, drawn after the pupil so it sits on top of it.
    p.drawEllipse(c + QPointF(-h * 0.35, -h * 0.4), h * 0.2, h * 0.2);
    p.restore();
}

namespace {

// ---- the decks --------------------------------------------------------------

QImage adventure()
{
    // Palette values come in a fixed field order. Below, the named fields gold, ink and light are
    // used for metal and outlines.
    const Palette pal{{28, 12, 6}, {150, 52, 32}, {62, 18, 10}, {222, 178, 86}, {255, 232, 170}, {40, 14, 8}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // Rays of length 200 reach past every corner: the farthest corner from C is about
            // 147.5 px away, so the whole card is striped and the clip trims the rest.
            rays(p, C, 32, 200, QColor(255, 200, 140, 22), QColor(0, 0, 0, 22));
            lattice(p, r, 18, QColor(255, 210, 150, 30), false);
        },
        [&](QPainter& p, const QRectF&) {
            // The two swords are drawn first, so the shield painted next covers the point where
            // they cross.
            sword(p, {122, 192}, {30, 66}, 6, QColor(210, 215, 225), pal.gold);
            sword(p, {28, 192}, {120, 66}, 6, QColor(210, 215, 225), pal.gold);
            const QPainterPath sh = shieldPath({75, 92}, 58, 74);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 100));
            // A drop shadow: the shield shape moved 2 right and 3 down in translucent black, drawn
            // before the shield itself. Alliance, omen, dragonHoard and frostmarch repeat this
            // offset.
            p.drawPath(sh.translated(2, 3));
            metalFill(p, sh, pal.gold, pal.ink, 1.0);
            // The inner field starts 5 px lower and is 10 by 11 px smaller, leaving a gold rim
            // around the blue field.
            const QPainterPath in = shieldPath({75, 97}, 48, 63);
            QLinearGradient g(0, 97, 0, 160);
            g.setColorAt(0, QColor(40, 60, 130));
            g.setColorAt(1, QColor(16, 24, 70));
            p.setBrush(g);
            p.setPen(QPen(pal.ink, 0.8));
            p.drawPath(in);
            // A compass star on the shield: the road ahead.
            metalFill(p, star({75, 124}, 17, 4, 4), pal.gold, pal.ink, 0.6);
            metalFill(p, star({75, 124}, 9, 2.5, 4, -45), pal.light, pal.ink, 0.4);
            p.setBrush(pal.ink);
            p.drawEllipse(QPointF(75, 124), 2, 2);
        });
}

QImage spell()
{
    const Palette pal{{10, 6, 28}, {72, 48, 160}, {18, 12, 58}, {196, 184, 255}, {240, 236, 255}, {12, 8, 40}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // Each pattern builds its own Rng from a fixed number, so what it draws does not
            // depend on how many values other decks took.
            Rng rng(2);
            starField(p, r, 70, rng, QColor(220, 210, 255), 1.6);
            // Rings from radius 56 to 128 every 9 px surround the emblem's circles at 42 and 50,
            // and glow at 62 softens where they begin.
            rings(p, C, 56, 130, 9, QColor(200, 190, 255, 35));
        },
        [&](QPainter& p, const QRectF&) {
            glow(p, C, 62, QColor(150, 120, 255));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(pal.gold, 1.6));
            p.drawEllipse(C, 50, 50);
            p.setPen(QPen(pal.gold, 0.8));
            p.drawEllipse(C, 42, 42);
            // 16 glyphs on radius 46, in the band between the two gold circles at 42 and 50.
            runeRing(p, C, 46, 16, 2.6, pal.light, 1);
            // Five-pointed star drawn as one line, point up.
            QPainterPath pent;
            // Stepping 4π/5, or 144 degrees, visits every second vertex of a pentagon, which
            // traces the star in one line. i runs to 5 because 5 × 144 is 720 degrees, which
            // brings the path back to the top point and closes it.
            for (int i = 0; i <= 5; ++i) {
                const double a = -kPi / 2 + i * 4 * kPi / 5;
                const QPointF pt(C.x() + 40 * std::cos(a), C.y() + 40 * std::sin(a));
                if (i == 0)
                    pent.moveTo(pt);
                else
                    pent.lineTo(pt);
            }
            p.setPen(QPen(pal.light, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(pent);
            // Sparkles sit on the same five points, stepped 72 degrees from the top.
            for (int i = 0; i < 5; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / 5;
                sparkle(p, QPointF(C.x() + 40 * std::cos(a), C.y() + 40 * std::sin(a)), 5,
                        QColor(255, 250, 210));
            }
            sparkle(p, C, 14, QColor(255, 255, 255));
            sparkle(p, {75, 40}, 8, pal.light);
            sparkle(p, {75, 214}, 8, pal.light);
        },
        1);
}

QImage market()
{
    const Palette pal{{16, 30, 14}, {64, 126, 66}, {18, 58, 28}, {232, 192, 74}, {255, 240, 180}, {20, 36, 16}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) { lattice(p, r, 16, QColor(255, 230, 150, 45), true); },
        [&](QPainter& p, const QRectF&) {
            medallion(p, C, 56, pal, QColor(30, 80, 44));
            // Balance scales.
            const QColor m = pal.gold;
            QPainterPath post;
            // The post runs from x 73 to 77, centred on the card's x of 75. The beam above spans
            // 40 to 110, so the pan hooks at 44 and 106 lie just inside its ends.
            post.addRect(QRectF(73, 90, 4, 62));
            metalFill(p, post, m, pal.ink, 0.6);
            QPainterPath foot;
            foot.moveTo(60, 160);
            foot.lineTo(90, 160);
            foot.lineTo(80, 150);
            foot.lineTo(70, 150);
            foot.closeSubpath();
            metalFill(p, foot, m, pal.ink, 0.6);
            QPainterPath beam;
            beam.addRoundedRect(QRectF(40, 95, 70, 4), 2, 2);
            metalFill(p, beam, m, pal.ink, 0.6);
            metalFill(p, star({75, 88}, 5, 2, 4), pal.light, pal.ink, 0.5);
            // Each pan hangs from two cords running from (x, 98) to 12 px either side at y 124;
            // there the pan's rim of 30 px begins.
            for (double x : {44.0, 106.0}) {
                p.setPen(QPen(m.lighter(120), 0.7));
                p.drawLine(QPointF(x, 98), QPointF(x - 12, 124));
                p.drawLine(QPointF(x, 98), QPointF(x + 12, 124));
                QPainterPath pan;
                pan.moveTo(x - 15, 124);
                pan.quadTo(x, 138, x + 15, 124);
                pan.closeSubpath();
                metalFill(p, pan, m, pal.ink, 0.6);
            }
            coin(p, {44, 120}, 5, QColor(240, 200, 70));
            coin(p, {106, 121}, 4, QColor(220, 220, 230));
            // Four coins 3 px apart, from y 158 up to 149. Each later, higher coin is painted over
            // the one below, which makes the stack.
            for (int i = 0; i < 4; ++i)
                coin(p, QPointF(98, 158 - i * 3), 6, QColor(240, 196, 64));
            coin(p, {56, 157}, 6, QColor(200, 120, 60));
        },
        2);
}

QImage highlands()
{
    const Palette pal{{20, 28, 24}, {120, 150, 170}, {60, 80, 90}, {214, 196, 140}, {250, 245, 230}, {22, 30, 26}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // The sky gradient runs over the inner rectangle's height: deep blue at the top, warm
            // at the middle, pale at the bottom, and the sun is drawn over it before any
            // mountains.
            QLinearGradient sky(0, r.top(), 0, r.bottom());
            sky.setColorAt(0, QColor(40, 70, 120));
            sky.setColorAt(0.5, QColor(220, 170, 130));
            sky.setColorAt(1, QColor(240, 210, 160));
            p.fillRect(r, sky);
            glow(p, {75, 120}, 50, QColor(255, 240, 190));
            p.setBrush(QColor(255, 244, 210));
            p.drawEllipse(QPointF(75, 120), 16, 16);
            Rng rng(4);
            // Mountain layers go from the farthest, lightest one to the nearest, darkest one. Each
            // later layer has a lower base, more peaks and smaller heights, and is painted over
            // the ones behind.
            const QColor layers[4] = {{110, 110, 150}, {80, 90, 110}, {50, 70, 70}, {28, 48, 40}};
            for (int i = 0; i < 4; ++i) {
                // For layer i the base is at 130 + 28·i, with 3 + i peaks 20 + 4·i to 60 − 6·i
                // high. Layer 0 has base 130, 3 peaks, 20 to 60 high.
                const QPainterPath m = mountains(r, 130 + i * 28, rng, 3 + i, 20 + i * 4, 60 - i * 6);
                p.setPen(Qt::NoPen);
                p.setBrush(layers[i]);
                p.drawPath(m);
                // Only the two back layers, 0 and 1, get snow.
                if (i < 2) {
                    // Snow on the far peaks.
                    p.save();
                    p.setClipPath(m);
                    // Clipped to the ridge, a fill from y 0 down to a snow line whitens only what
                    // rises above it. That line, 130 + 28·i − 40 + 4·i, gives y 90 for layer 0 and
                    // y 122 for layer 1.
                    p.fillRect(QRectF(r.left(), 0, r.width(), 130 + i * 28 - 40 + i * 4),
                               QColor(245, 248, 255, 200));
                    p.restore();
                }
            }
            // Birds.
            p.setPen(QPen(QColor(30, 30, 40), 1.0));
            p.setBrush(Qt::NoBrush);
            // Three birds drawn as two shallow quadratic wings meeting at the point b.
            for (const QPointF b : {QPointF(40, 60), QPointF(52, 52), QPointF(100, 70)}) {
                QPainterPath v;
                v.moveTo(b.x() - 5, b.y() - 2);
                v.quadTo(b.x() - 2, b.y() - 3, b.x(), b.y());
                v.quadTo(b.x() + 2, b.y() - 3, b.x() + 5, b.y() - 2);
                p.drawPath(v);
            }
        },
        nullptr);
}

QImage dungeon()
{
    const Palette pal{{12, 12, 14}, {84, 82, 88}, {30, 30, 34}, {150, 140, 120}, {230, 220, 200}, {10, 10, 12}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(5);
            bricks(p, r, 22, 11, QColor(88, 86, 92), QColor(24, 22, 26), rng);
        },
        [&](QPainter& p, const QRectF&) {
            // Arched doorway with a portcullis.
            QPainterPath arch;
            // Inner opening: walls at x 40 and 110, with a half circle from the rectangle 40,75 to
            // 110,145 on top. The arc starts at 180 degrees and sweeps −180, which goes over the
            // top from left to right and joins the wall at (40, 110).
            arch.moveTo(40, 200);
            arch.lineTo(40, 110);
            arch.arcTo(QRectF(40, 75, 70, 70), 180, -180);
            arch.lineTo(110, 200);
            arch.closeSubpath();
            QPainterPath stones;
            stones.moveTo(32, 204);
            stones.lineTo(32, 110);
            // The stone surround uses the same construction 8 px larger on every side. subtracted
            // then leaves an 8 px ring of voussoirs around the opening.
            stones.arcTo(QRectF(32, 67, 86, 86), 180, -180);
            stones.lineTo(118, 204);
            stones.closeSubpath();
            metalFill(p, stones.subtracted(arch), QColor(130, 124, 118), QColor(20, 20, 20), 1.0);
            QLinearGradient dark(0, 80, 0, 200);
            dark.setColorAt(0, QColor(8, 6, 6));
            dark.setColorAt(1, QColor(50, 26, 14));
            p.setBrush(dark);
            p.setPen(Qt::NoPen);
            p.drawPath(arch);
            p.save();
            // The ember glow and portcullis bars are clipped to the opening, so the bars stop at
            // the arch and do not run over the stones.
            p.setClipPath(arch);
            glow(p, {75, 200}, 40, QColor(255, 120, 40));
            p.setPen(QPen(QColor(70, 66, 64), 2.2));
            for (double x = 46; x < 110; x += 9)
                p.drawLine(QPointF(x, 70), QPointF(x, 200));
            for (double y = 96; y < 200; y += 14)
                p.drawLine(QPointF(36, y), QPointF(114, y));
            p.setPen(QPen(QColor(130, 126, 120), 0.6));
            for (double x = 46; x < 110; x += 9)
                p.drawLine(QPointF(x - 0.6, 70), QPointF(x - 0.6, 200));
            p.restore();
            // Two torches.
            for (double x : {22.0, 128.0}) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(70, 40, 20));
                p.drawRect(QRectF(x - 2, 104, 4, 20));
                glow(p, {x, 98}, 18, QColor(255, 160, 50));
                QPainterPath f;
                f.moveTo(x, 84);
                f.quadTo(x + 6, 96, x, 104);
                f.quadTo(x - 6, 96, x, 84);
                p.setBrush(QColor(255, 210, 90));
                p.drawPath(f);
            }
            p.setPen(QPen(QColor(230, 220, 200, 160), 1));
            metalFill(p, polygon({75, 52}, 7, 4, 0), pal.gold, pal.ink, 0.6);
        });
}

QImage deepMines()
{
    const Palette pal{{20, 12, 6}, {100, 66, 40}, {36, 22, 14}, {200, 160, 100}, {250, 230, 190}, {24, 14, 8}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(6);
            p.setBrush(Qt::NoBrush);
            // A rock stratum every 9 px, built from 20 px quadratic segments whose control points
            // wander up to 5 px.
            for (double y = r.top(); y < r.bottom(); y += 9) {
                QPainterPath s;
                s.moveTo(r.left(), y);
                for (double x = r.left(); x < r.right(); x += 20)
                    s.quadTo(x + 10, y + rng.range(-5, 5), x + 20, y + rng.range(-2, 2));
                p.setPen(QPen(QColor(0, 0, 0, 60), 2));
                p.drawPath(s);
                p.setPen(QPen(QColor(255, 220, 170, 25), 0.8));
                p.drawPath(s.translated(0, 2));
            }
            const QColor gems[4] = {{60, 200, 230}, {220, 40, 60}, {60, 200, 90}, {170, 90, 230}};
            // 16 gems at random points, cycling through the four colours, so each colour is used
            // four times.
            for (int i = 0; i < 16; ++i)
                gem(p, QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom())),
                    rng.range(2.5, 5), gems[i % 4]);
        },
        [&](QPainter& p, const QRectF&) {
            medallion(p, C, 50, pal, QColor(50, 34, 24));
            // Crossed pickaxes.
            for (int s : {-1, 1}) {
                p.save();
                p.translate(C);
                p.rotate(s * 40);
                QPainterPath handle;
                handle.addRoundedRect(QRectF(-2, -30, 4, 64), 2, 2);
                metalFill(p, handle, QColor(150, 100, 55), pal.ink, 0.6);
                QPainterPath head;
                head.moveTo(-26, -22);
                head.quadTo(0, -40, 26, -22);
                head.quadTo(0, -32, -26, -22);
                metalFill(p, head, QColor(180, 185, 195), pal.ink, 0.7);
                p.restore();
            }
            // The centre gem is drawn before the two small ones, so the side gems overlap its
            // edges.
            gem(p, {75, 150}, 9, QColor(60, 200, 230));
            gem(p, {62, 152}, 5, QColor(220, 40, 60));
            gem(p, {88, 152}, 5, QColor(60, 200, 90));
        },
        2);
}

QImage timeway()
{
    const Palette pal{{8, 26, 28}, {40, 110, 112}, {10, 44, 48}, {212, 164, 84}, {250, 230, 180}, {8, 24, 24}};
    return back(
        pal,
        [&](QPainter& p, const QRectF&) {
            // Rings every 14 px from radius 20 to 146 fill the card behind the dial.
            rings(p, C, 20, 150, 14, QColor(210, 170, 90, 40));
            // Spiral of time.
            QPainterPath sp;
            // An Archimedean spiral: the radius grows by 6 px per radian from 4. After 400 steps
            // of 0.06 rad the angle reaches about 23.9 rad, nearly 3.8 turns, at a radius of about
            // 148, so the spiral reaches the card's corners.
            for (int i = 0; i < 400; ++i) {
                const double a = i * 0.06;
                const double r = 4 + a * 6;
                const QPointF pt(C.x() + r * std::cos(a), C.y() + r * std::sin(a));
                if (i == 0)
                    sp.moveTo(pt);
                else
                    sp.lineTo(pt);
            }
            p.setPen(QPen(QColor(240, 200, 120, 50), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(sp);
        },
        [&](QPainter& p, const QRectF&) {
            medallion(p, C, 58, pal, QColor(16, 60, 62));
            p.setPen(QPen(pal.gold, 1.2));
            // 60 ticks every 6 degrees between radius 41 or 45 and 47. Every fifth tick, where i %
            // 5 is zero, starts at 41 and so is longer, like the hour marks on a clock.
            for (int i = 0; i < 60; ++i) {
                const double a = i * kPi / 30;
                const double r0 = i % 5 ? 45 : 41;
                p.drawLine(QPointF(C.x() + r0 * std::cos(a), C.y() + r0 * std::sin(a)),
                           QPointF(C.x() + 47 * std::cos(a), C.y() + 47 * std::sin(a)));
            }
            // Hourglass.
            QPainterPath glass;
            // The bulbs are symmetric about x 75, pinching to a 6 px neck from x 72 to 78 at y
            // 127.
            glass.moveTo(58, 92);
            glass.lineTo(92, 92);
            glass.cubicTo(92, 115, 78, 120, 78, 127);
            glass.cubicTo(78, 134, 92, 139, 92, 162);
            glass.lineTo(58, 162);
            glass.cubicTo(58, 139, 72, 134, 72, 127);
            glass.cubicTo(72, 120, 58, 115, 58, 92);
            p.setBrush(QColor(200, 240, 250, 70));
            p.setPen(QPen(QColor(230, 250, 255, 200), 0.9));
            p.drawPath(glass);
            // Sand is clipped to the glass. The rectangle from y 108 to 128 fills the lower part
            // of the top bulb, a mound fills the base, and a 1.4 px stream runs from the neck at
            // 126 down to 156.
            p.save();
            p.setClipPath(glass);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(236, 196, 110));
            p.drawRect(QRectF(50, 108, 50, 20));
            QPainterPath pile;
            pile.moveTo(56, 162);
            pile.quadTo(75, 138, 94, 162);
            p.drawPath(pile);
            p.drawRect(QRectF(74.3, 126, 1.4, 30));
            p.restore();
            // The end plates at y 88 and 162 and the rods at x 55 and 95 are drawn after the
            // glass, so their metal covers its outline.
            for (double y : {88.0, 162.0}) {
                QPainterPath plate;
                plate.addRoundedRect(QRectF(52, y, 46, 5), 2, 2);
                metalFill(p, plate, pal.gold, pal.ink, 0.6);
            }
            for (double x : {55.0, 95.0}) {
                QPainterPath rod;
                rod.addRect(QRectF(x - 1, 93, 2, 69));
                metalFill(p, rod, pal.gold, pal.ink, 0.4);
            }
        });
}

QImage city()
{
    const Palette pal{{18, 10, 28}, {120, 70, 120}, {40, 20, 60}, {226, 186, 110}, {255, 236, 190}, {16, 10, 24}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // The sky's colour stops are fractions of the inner rectangle's height, so the warm
            // horizon band sits behind where the towers stand.
            QLinearGradient sky(0, r.top(), 0, r.bottom());
            sky.setColorAt(0, QColor(20, 18, 60));
            sky.setColorAt(0.55, QColor(120, 60, 110));
            sky.setColorAt(0.8, QColor(230, 130, 80));
            sky.setColorAt(1, QColor(250, 190, 110));
            p.fillRect(r, sky);
            Rng rng(8);
            // Stars only in the top 90 px, above most tower tops. This call takes values from the
            // same rng that later decides which windows are lit.
            starField(p, QRectF(r.left(), r.top(), r.width(), 90), 40, rng, QColor(255, 250, 230), 1.3);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 246, 220));
            p.drawPath(crescent({104, 52}, 13, 6, -140));
            // Skyline: towers with battlements and spires.
            struct Tower { double x, w, top; int roof; };
            const Tower towers[] = {{10, 20, 150, 1}, {28, 16, 120, 2}, {42, 22, 170, 0}, {60, 30, 96, 1},
                                    {86, 18, 135, 2}, {100, 26, 112, 0}, {122, 22, 160, 1}};
            for (const Tower& t : towers) {
                QPainterPath tw;
                // Every tower body runs down to y 260, past the card's bottom, so no base edge
                // shows inside the clip.
                tw.addRect(QRectF(t.x, t.top, t.w, 260 - t.top));
                if (t.roof == 1) {
                    QPainterPath roof;
                    roof.moveTo(t.x - 3, t.top);
                    // The spire overhangs 3 px on each side and rises 1.1 times the tower width.
                    // For the tower at x 60, 30 wide with its top at 96, the tip is at (75, 63).
                    roof.lineTo(t.x + t.w / 2, t.top - t.w * 1.1);
                    roof.lineTo(t.x + t.w + 3, t.top);
                    roof.closeSubpath();
                    tw = tw.united(roof);
                } else if (t.roof == 2) {
                    QPainterPath dome;
                    // A circle as wide as the tower, centred on its top edge, so half of it rises
                    // above the roof line.
                    dome.addEllipse(QRectF(t.x, t.top - t.w / 2, t.w, t.w));
                    tw = tw.united(dome);
                } else {
                    // Merlons 3 px wide every 5 px, and 4 px tall, stopping at least 2 px before
                    // the tower's right edge.
                    for (double x = t.x; x < t.x + t.w - 2; x += 5)
                        tw.addRect(QRectF(x, t.top - 4, 3, 4));
                }
                p.setBrush(QColor(26, 16, 36));
                p.drawPath(tw);
                p.setBrush(QColor(255, 210, 110));
                // Windows on a 7 by 13 px grid inside each tower, from 8 px below its top down to
                // y 232. Each window is lit when rng.unit() is below 0.45.
                for (double y = t.top + 8; y < 232; y += 13)
                    for (double x = t.x + 4; x < t.x + t.w - 4; x += 7)
                        if (rng.unit() < 0.45)
                            p.drawRect(QRectF(x, y, 2.4, 4));
            }
            // Flags on the tallest tower.
            p.setPen(QPen(QColor(26, 16, 36), 1));
            // The flagpole rises from y 63, which is the tip of the x 60 tower's spire, computed
            // as shown above, up to y 52.
            p.drawLine(QPointF(75, 63), QPointF(75, 52));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 40, 40));
            p.drawPolygon(QPolygonF({QPointF(75, 52), QPointF(84, 55), QPointF(75, 58)}));
        },
        nullptr);
}

QImage wildwood()
{
    const Palette pal{{8, 22, 10}, {50, 110, 50}, {10, 40, 16}, {190, 200, 110}, {240, 250, 200}, {6, 20, 8}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(9);
            // Four rows of trees, back to front. The green moves from darker to lighter as layer /
            // 3 goes from 0 to 1, and darker(110 + 10·(3 − layer)) dims the back row most, with
            // factor 140 against 110 for the front row.
            for (int layer = 0; layer < 4; ++layer) {
                const QColor col = mix(QColor(20, 60, 30), QColor(40, 120, 50), layer / 3.0);
                for (int i = 0; i < 9; ++i) {
                    const double x = rng.range(r.left() - 10, r.right() + 10);
                    // Row bases fall 58 px apart, starting 40 px below the top, with up to 30 px
                    // of random drop. The trees are 40 to 60 px tall, so each row overlaps the one
                    // behind it.
                    const double y = r.top() + 40 + layer * 58 + rng.range(0, 30);
                    tree(p, QPointF(x, y), rng.range(40, 60), col.darker(110 + 10 * (3 - layer)));
                }
            }
            // Fireflies: 24 small glows of radius 2 to 4 at random points, drawn last so they sit
            // over every tree row.
            for (int i = 0; i < 24; ++i)
                glow(p, QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom())),
                     rng.range(2, 4), QColor(230, 255, 120));
        },
        [&](QPainter& p, const QRectF&) {
            medallion(p, C, 44, pal, QColor(30, 70, 34));
            // Oak leaf.
            QPainterPath leaf;
            leaf.moveTo(75, 96);
            const double lobes[] = {8, 13, 11, 15, 12, 10};
            // The right edge of the leaf goes down in six lobes 9 px apart, each bulging by its
            // lobes entry plus 6. The loop at 830 walks the same table upward on the left, so both
            // sides match.
            for (int i = 0; i < 6; ++i) {
                const double y = 100 + i * 9;
                leaf.quadTo(75 + lobes[i] + 6, y, 75 + lobes[i] * 0.55, y + 5);
            }
            leaf.quadTo(80, 154, 75, 158);
            for (int i = 5; i >= 0; --i) {
                const double y = 100 + i * 9;
                leaf.quadTo(75 - lobes[i] - 6, y + 4, 75 - lobes[i] * 0.55, y - 3);
            }
            leaf.closeSubpath();
            metalFill(p, leaf, QColor(120, 170, 60), QColor(20, 40, 10), 0.8);
            p.setPen(QPen(QColor(40, 70, 20), 1.0));
            p.drawLine(QPointF(75, 98), QPointF(75, 164));
            // The centre vein, then five pairs of side veins, each slanting 5 px up and 9 px out
            // from the vein.
            for (int i = 0; i < 5; ++i) {
                p.drawLine(QPointF(75, 108 + i * 9), QPointF(84, 103 + i * 9));
                p.drawLine(QPointF(75, 108 + i * 9), QPointF(66, 103 + i * 9));
            }
            // Acorns.
            for (double x : {58.0, 92.0}) {
                p.setPen(QPen(QColor(40, 24, 10), 0.6));
                p.setBrush(QColor(170, 110, 50));
                p.drawEllipse(QPointF(x, 152), 4, 5);
                p.setBrush(QColor(100, 70, 30));
                // drawChord takes angles in sixteenths of a degree, so 0 to 180·16 is the upper
                // half of the ellipse: the acorn's cap over the nut.
                p.drawChord(QRectF(x - 5, 144, 10, 8), 0, 180 * 16);
            }
        });
}

// An open stroke-only path with six arms every 60 degrees, the first pointing straight up. Each
// arm has two pairs of barbs, at 45% and 70% of its length.
QPainterPath snowflake(QPointF c, double r)
{
    QPainterPath f;
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 - kPi / 2;
        const QPointF d(std::cos(a), std::sin(a));
        // n is d turned 90 degrees. Each barb goes 0.8·l outward along the arm and l sideways, so
        // it slants away from the centre.
        const QPointF n(-d.y(), d.x());
        f.moveTo(c);
        f.lineTo(c + d * r);
        for (double t : {0.45, 0.7}) {
            const QPointF b = c + d * (r * t);
            // Barbs at 45% are 0.3·r long and those at 70% are 0.2·r, so the barbs get shorter
            // toward the tip.
            const double l = r * (t < 0.5 ? 0.3 : 0.2);
            f.moveTo(b);
            f.lineTo(b + d * l * 0.8 + n * l);
            f.moveTo(b);
            f.lineTo(b + d * l * 0.8 - n * l);
        }
    }
    return f;
}

QImage frostmarch()
{
    const Palette pal{{16, 34, 62}, {196, 226, 246}, {70, 120, 170}, {232, 244, 255}, {255, 255, 255}, {20, 40, 80}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(10);
            // 26 frost scratches of 10 to 40 px at random angles between 0 and π.
            p.setPen(QPen(QColor(255, 255, 255, 60), 0.7));
            for (int i = 0; i < 26; ++i) {
                const QPointF a(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
                const double ang = rng.range(0, kPi);
                const double l = rng.range(10, 40);
                p.drawLine(a, a + QPointF(l * std::cos(ang), l * std::sin(ang)));
            }
            for (int i = 0; i < 22; ++i) {
                const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
                p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
                p.drawPath(snowflake(c, rng.range(2.5, 5)));
            }
        },
        [&](QPainter& p, const QRectF&) {
            const QPainterPath hex = polygon(C, 52, 6, -90);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 20, 60, 80));
            p.drawPath(hex.translated(2, 3));
            metalFill(p, hex, QColor(190, 215, 240), pal.ink, 1.0);
            QRadialGradient g(C, 46);
            g.setColorAt(0, QColor(90, 150, 210));
            g.setColorAt(1, QColor(20, 50, 110));
            p.setBrush(g);
            p.setPen(QPen(pal.ink, 0.8));
            p.drawPath(polygon(C, 45, 6, -90));
            // The flake is stroked twice, first 5 px wide in dark blue and then 2.4 px in near
            // white, so the white strokes have a dark outline against the blue centre.
            const QPainterPath f = snowflake(C, 38);
            p.setPen(QPen(QColor(20, 50, 110), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(f);
            p.setPen(QPen(QColor(240, 250, 255), 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(f);
            metalFill(p, polygon(C, 7, 6, -90), QColor(230, 245, 255), QColor(20, 50, 110), 0.8);
        },
        1);
}

QImage dragonScale()
{
    const Palette pal{{14, 24, 10}, {60, 120, 50}, {20, 50, 20}, {214, 186, 90}, {250, 240, 180}, {10, 20, 8}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) { scales(p, r, 16, 16, QColor(50, 120, 60), QColor(10, 30, 12)); },
        [&](QPainter& p, const QRectF&) {
            lozenge(p, C, 46, 62, pal, QColor(60, 14, 10));
            // The slit eye is centred in the lozenge. Its width of 32 either side of centre makes
            // it 64 px across.
            eye(p, C, 32, 13, QColor(240, 170, 30), true);
        });
}

QImage dragonHoard()
{
    const Palette pal{{30, 6, 4}, {120, 30, 20}, {40, 8, 6}, {236, 192, 70}, {255, 240, 170}, {30, 8, 4}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            glow(p, {75, 180}, 90, QColor(255, 190, 60));
            Rng rng(12);
            // A mound of coins, back rows first.
            for (int i = 0; i < 320; ++i) {
                const double t = double(i) / 320;
                const double y = 120 + t * 135;
                // The spread widens as the mound goes down: at y 120 coins fall within ±9 px of x
                // 75, and at y 250 within ±126. Coins whose centre lands more than 5 px outside
                // the rectangle are skipped.
                const double spread = (y - 110) * 0.9;
                const double x = 75 + rng.range(-spread, spread);
                if (x < r.left() - 5 || x > r.right() + 5)
                    continue;
                // Roughly one coin in eight, when rng.unit() is below 0.12, is silver instead of
                // gold.
                coin(p, QPointF(x, y), rng.range(4, 6.5),
                     rng.unit() < 0.12 ? QColor(215, 215, 225) : QColor(240, 190, 60));
            }
            const QColor gems[3] = {{220, 30, 50}, {40, 180, 220}, {50, 200, 90}};
            for (int i = 0; i < 10; ++i)
                gem(p, QPointF(75 + rng.range(-55, 55), rng.range(170, 240)), rng.range(3, 5), gems[i % 3]);
        },
        [&](QPainter& p, const QRectF&) {
            // A crown on top of the hoard.
            QPainterPath crown;
            // The crown's points are at x 42, 75 and 108. The loop at 972 puts a pearl on each of
            // them.
            crown.moveTo(46, 122);
            crown.lineTo(42, 86);
            crown.lineTo(58, 104);
            crown.lineTo(75, 78);
            crown.lineTo(92, 104);
            crown.lineTo(108, 86);
            crown.lineTo(104, 122);
            crown.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 120));
            p.drawPath(crown.translated(2, 3));
            metalFill(p, crown, pal.gold, pal.ink, 1.0);
            QPainterPath band;
            band.addRoundedRect(QRectF(45, 114, 60, 9), 2, 2);
            metalFill(p, band, pal.gold.darker(110), pal.ink, 0.8);
            gem(p, {75, 118}, 4, QColor(220, 30, 50));
            gem(p, {58, 118}, 3, QColor(40, 180, 220));
            gem(p, {92, 118}, 3, QColor(40, 180, 220));
            for (const QPointF t : {QPointF(42, 86), QPointF(75, 78), QPointF(108, 86)}) {
                p.setBrush(QColor(255, 245, 200));
                p.setPen(QPen(pal.ink, 0.6));
                p.drawEllipse(t, 3, 3);
            }
            sparkle(p, {60, 96}, 6, QColor(255, 255, 220));
            sparkle(p, {118, 150}, 5, QColor(255, 255, 220));
            // Dragon eye watching from the dark.
            eye(p, {75, 44}, 16, 6, QColor(250, 120, 20), true);
        },
        2);
}

QImage harbinger()
{
    const Palette pal{{14, 12, 20}, {84, 80, 104}, {24, 22, 34}, {190, 190, 210}, {240, 240, 250}, {12, 10, 18}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(13);
            for (int i = 0; i < 60; ++i) {
                // 60 soft cloud puffs in the top 110 px, each an ellipse s wide and 0.7·s tall,
                // with a random grey that has a little more blue than red or green.
                const QPointF c(rng.range(r.left() - 10, r.right() + 10), rng.range(r.top(), r.top() + 110));
                const double s = rng.range(10, 24);
                QRadialGradient g(c, s);
                const int v = int(rng.range(50, 110));
                g.setColorAt(0, QColor(v, v, v + 20, 120));
                g.setColorAt(1, QColor(v, v, v + 20, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(c, s, s * 0.7);
            }
            for (int i = 0; i < 40; ++i) {
                const double x = rng.range(r.left(), r.right());
                const double y = rng.range(r.top() + 60, r.bottom());
                p.setPen(QPen(QColor(170, 180, 210, 60), 0.6));
                // Rain streaks from 60 px below the top to the bottom, each leaning 3 px left over
                // 10 px down.
                p.drawLine(QPointF(x, y), QPointF(x - 3, y + 10));
            }
        },
        [&](QPainter& p, const QRectF&) {
            // The emblem has its own Rng, seeded 31, and both bolts take their jitter from it in
            // turn, so the second bolt's shape follows from the first.
            Rng rng(31);
            bolt(p, {40, 30}, {60, 220}, 1.4, rng, QColor(200, 210, 255));
            bolt(p, {118, 50}, {100, 200}, 1.0, rng, QColor(200, 210, 255));
            // Comet: the herald of what comes.
            QPainterPath tail;
            // The tail is a crescent-like sliver between two quadratics, from the upper left at
            // 30,70 to the head at 100,150. Its gradient runs the same way, from transparent to
            // bright, so the tail fades away from the head.
            tail.moveTo(30, 70);
            tail.quadTo(80, 120, 100, 150);
            tail.quadTo(96, 140, 26, 80);
            tail.closeSubpath();
            QLinearGradient tg(30, 70, 100, 150);
            tg.setColorAt(0, QColor(255, 200, 120, 0));
            tg.setColorAt(1, QColor(255, 220, 160, 220));
            p.setPen(Qt::NoPen);
            p.setBrush(tg);
            p.drawPath(tail);
            glow(p, {100, 150}, 22, QColor(255, 200, 120));
            sparkle(p, {100, 150}, 10, QColor(255, 250, 230));
            // Raven in flight.
            QPainterPath raven;
            raven.moveTo(75, 184);
            raven.cubicTo(60, 170, 44, 168, 30, 176);
            raven.cubicTo(46, 176, 56, 182, 64, 190);
            raven.lineTo(70, 198);
            raven.lineTo(66, 206);
            raven.lineTo(75, 200);
            raven.lineTo(84, 206);
            raven.lineTo(80, 198);
            raven.lineTo(86, 190);
            raven.cubicTo(94, 182, 104, 176, 120, 176);
            raven.cubicTo(106, 168, 90, 170, 75, 184);
            p.setBrush(QColor(8, 8, 12));
            p.setPen(QPen(QColor(120, 120, 150), 0.5));
            p.drawPath(raven);
            p.setBrush(QColor(8, 8, 12));
            p.drawEllipse(QPointF(75, 183), 4, 4);
        });
}

QImage omen()
{
    const Palette pal{{4, 20, 22}, {30, 90, 90}, {6, 30, 34}, {200, 214, 170}, {240, 250, 230}, {4, 16, 18}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // 48 rays; with transparent b only the odd wedges show. There is no emblem darkening
            // here, so the rays reach the frame.
            rays(p, C, 48, 220, QColor(220, 255, 220, 20), QColor(0, 0, 0, 0));
            Rng rng(14);
            starField(p, r, 40, rng, QColor(220, 255, 240), 1.2);
        },
        [&](QPainter& p, const QRectF&) {
            // Moon phases above and below.
            for (int i = 0; i < 5; ++i) {
                const double x = 35 + i * 20;
                for (double y : {36.0, 218.0}) {
                    p.setPen(QPen(pal.gold, 0.6));
                    p.setBrush(QColor(10, 30, 30));
                    p.drawEllipse(QPointF(x, y), 6, 6);
                    p.setPen(Qt::NoPen);
                    p.setBrush(pal.light);
                    if (i == 2)
                        p.drawEllipse(QPointF(x, y), 6, 6);
                    else
                        p.drawPath(crescent(QPointF(x, y), 6, 2 + std::abs(i - 2) * 3.0, i < 2 ? 180 : 0));
                }
            }
            // Eye in a triangle.
            const QPainterPath tri = polygon({75, 135}, 52, 3, -90);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 100));
            p.drawPath(tri.translated(2, 3));
            metalFill(p, tri, pal.gold, pal.ink, 1.0);
            QRadialGradient g({75, 140}, 40);
            g.setColorAt(0, QColor(40, 110, 100));
            g.setColorAt(1, QColor(6, 30, 30));
            p.setBrush(g);
            p.setPen(QPen(pal.ink, 0.8));
            p.drawPath(polygon({75, 135}, 42, 3, -90));
            // The eye sits 8 px below the triangle's centre, on the wider lower part, and uses the
            // round-pupil mode.
            eye(p, {75, 143}, 20, 8, QColor(60, 150, 200), false);
        },
        2);
}

QImage warlockQuest()
{
    const Palette pal{{14, 4, 20}, {80, 30, 100}, {20, 6, 30}, {150, 230, 120}, {220, 255, 200}, {12, 4, 18}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(15);
            starField(p, r, 50, rng, QColor(200, 255, 190), 1.3);
            p.setPen(QPen(QColor(150, 230, 120, 40), 1.0));
            for (int i = 0; i < 10; ++i) {
                QPainterPath s;
                const double x = rng.range(r.left(), r.right());
                s.moveTo(x, r.bottom());
                // Ten rising wisps from the bottom edge to the top. Their two control points sit
                // at fixed heights, y 180 and y 100, and are scattered up to 40 px sideways.
                s.cubicTo(x + rng.range(-40, 40), 180, x + rng.range(-40, 40), 100, x + rng.range(-30, 30), r.top());
                p.drawPath(s);
            }
        },
        [&](QPainter& p, const QRectF&) {
            p.setPen(QPen(pal.gold, 1.2));
            p.setBrush(Qt::NoBrush);
            // The ring and runes are centred at y 110, higher than C, so they frame the orb at the
            // staff's head, not the card's middle.
            p.drawEllipse(QPointF(75, 110), 50, 50);
            runeRing(p, {75, 110}, 44, 14, 3, pal.gold, 3);
            // The staff.
            QPainterPath staff;
            // A staff about 5 px wide whose edges sway in matching cubics from y 96 down to 226.
            staff.moveTo(73, 96);
            staff.cubicTo(71, 140, 76, 180, 72, 226);
            staff.lineTo(77, 226);
            staff.cubicTo(81, 180, 76, 140, 78, 96);
            staff.closeSubpath();
            metalFill(p, staff, QColor(120, 80, 50), pal.ink, 0.7);
            QPainterPath claw;
            claw.moveTo(64, 80);
            claw.quadTo(62, 98, 75, 100);
            claw.quadTo(88, 98, 86, 80);
            claw.quadTo(84, 94, 75, 95);
            claw.quadTo(66, 94, 64, 80);
            metalFill(p, claw, QColor(180, 150, 90), pal.ink, 0.6);
            // The glow is drawn after the claw and before the orb, so it lights the claw but the
            // orb stays crisp on top of it.
            glow(p, {75, 84}, 34, QColor(120, 255, 120));
            // The gradient centre is 3 px left and 4 px up from the orb's centre, so the bright
            // spot sits off-centre.
            QRadialGradient orb(QPointF(72, 80), 11);
            orb.setColorAt(0, QColor(240, 255, 230));
            orb.setColorAt(0.5, QColor(100, 230, 110));
            orb.setColorAt(1, QColor(20, 90, 40));
            p.setBrush(orb);
            p.setPen(QPen(QColor(10, 40, 10), 0.7));
            p.drawEllipse(QPointF(75, 84), 10, 10);
            sparkle(p, {71, 80}, 4, Qt::white);
        },
        1);
}

QImage stranger()
{
    const Palette pal{{12, 16, 22}, {110, 124, 140}, {34, 40, 52}, {176, 180, 190}, {230, 232, 240}, {10, 12, 16}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // A road to the horizon.
            QPainterPath road;
            // The road is a trapezoid 10 px wide at the horizon, y 120, that widens past both
            // edges at the bottom, giving perspective.
            road.moveTo(70, 120);
            road.lineTo(80, 120);
            road.lineTo(r.right() + 10, r.bottom());
            road.lineTo(r.left() - 10, r.bottom());
            road.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 64, 70, 150));
            p.drawPath(road);
            Rng rng(16);
            for (int i = 0; i < 30; ++i) {
                const QPointF c(rng.range(r.left() - 20, r.right() + 20), rng.range(r.top(), r.bottom()));
                QRadialGradient g(c, 30);
                g.setColorAt(0, QColor(220, 225, 235, 45));
                g.setColorAt(1, QColor(220, 225, 235, 0));
                p.setBrush(g);
                // The mist ellipses are 40 by 16 px but the gradient fades out at radius 30, so
                // each puff's ends are already clear before the ellipse edge.
                p.drawEllipse(c, 40, 16);
            }
        },
        [&](QPainter& p, const QRectF&) {
            // Hooded figure.
            QPainterPath cloak;
            cloak.moveTo(75, 60);
            cloak.cubicTo(100, 60, 104, 90, 100, 104);
            cloak.cubicTo(112, 140, 118, 190, 124, 214);
            cloak.lineTo(26, 214);
            cloak.cubicTo(32, 190, 38, 140, 50, 104);
            cloak.cubicTo(46, 90, 50, 60, 75, 60);
            QLinearGradient g(40, 0, 120, 0);
            g.setColorAt(0, QColor(40, 42, 50));
            g.setColorAt(1, QColor(14, 14, 18));
            p.setBrush(g);
            p.setPen(QPen(QColor(120, 126, 140), 0.8));
            p.drawPath(cloak);
            QPainterPath face;
            // The dark hood opening is drawn over the cloak. The two glows and dots at x 69 and 81
            // make eyes inside it.
            face.addEllipse(QPointF(75, 90), 14, 17);
            p.setBrush(QColor(4, 4, 6));
            p.setPen(Qt::NoPen);
            p.drawPath(face);
            glow(p, {69, 90}, 4, QColor(180, 230, 255));
            glow(p, {81, 90}, 4, QColor(180, 230, 255));
            p.setBrush(QColor(220, 245, 255));
            p.drawEllipse(QPointF(69, 90), 1.2, 1.0);
            p.drawEllipse(QPointF(81, 90), 1.2, 1.0);
            p.setPen(QPen(QColor(80, 84, 96), 0.8));
            p.drawLine(QPointF(75, 110), QPointF(72, 212));
            // Lantern.
            p.setPen(QPen(QColor(30, 30, 30), 1));
            p.drawLine(QPointF(104, 150), QPointF(104, 160));
            // The lantern glow is drawn before the lamp body, so the body and its cross bars sit
            // on top of the light.
            glow(p, {104, 168}, 30, QColor(255, 190, 90));
            QPainterPath lamp;
            lamp.addRoundedRect(QRectF(98, 160, 12, 16), 2, 2);
            p.setBrush(QColor(255, 220, 140));
            p.setPen(QPen(QColor(40, 30, 20), 1.2));
            p.drawPath(lamp);
            p.drawLine(QPointF(104, 160), QPointF(104, 176));
            p.drawLine(QPointF(98, 168), QPointF(110, 168));
        });
}

QImage relic()
{
    const Palette pal{{40, 26, 12}, {214, 188, 140}, {130, 100, 62}, {120, 80, 30}, {255, 244, 210}, {60, 36, 14}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            p.setBrush(Qt::NoBrush);
            // k counts every glyph in the grid, so the shapes cycle through all eight kinds, and
            // neighbouring rows start from different kinds.
            int k = 0;
            for (double y = r.top() + 12; y < r.bottom(); y += 16)
                for (double x = r.left() + 10; x < r.right(); x += 14) {
                    p.setPen(QPen(QColor(90, 60, 30, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
                    runeGlyph(p, QPointF(x, y), 4, k++);
                }
        },
        [&](QPainter& p, const QRectF&) {
            medallion(p, C, 58, pal, QColor(90, 60, 40));
            // Chalice.
            QPainterPath cup;
            // The chalice is symmetric about x 75: a bowl from 52 to 98, a 6 px stem from 72 to
            // 78, and a foot widening from 56 to 94 at y 164.
            cup.moveTo(52, 92);
            cup.lineTo(98, 92);
            cup.cubicTo(98, 120, 86, 132, 78, 134);
            cup.lineTo(78, 150);
            cup.cubicTo(78, 156, 92, 158, 94, 164);
            cup.lineTo(56, 164);
            cup.cubicTo(58, 158, 72, 156, 72, 150);
            cup.lineTo(72, 134);
            cup.cubicTo(64, 132, 52, 120, 52, 92);
            metalFill(p, cup, QColor(230, 190, 80), QColor(60, 36, 10), 1.0);
            p.setPen(QPen(QColor(255, 240, 190), 0.8));
            p.drawLine(QPointF(54, 98), QPointF(96, 98));
            gem(p, {75, 112}, 6, QColor(180, 20, 40));
            gem(p, {62, 106}, 3, QColor(40, 120, 200));
            gem(p, {88, 106}, 3, QColor(40, 120, 200));
            // The glow above the rim is drawn after the gems, so its light washes over the cup's
            // top edge.
            glow(p, {75, 88}, 22, QColor(255, 250, 200));
            sparkle(p, {75, 84}, 8, Qt::white);
        },
        2);
}

QImage terrain()
{
    const Palette pal{{20, 24, 14}, {140, 150, 100}, {60, 70, 40}, {230, 210, 150}, {255, 250, 220}, {20, 24, 14}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(18);
            const QColor lands[6] = {{90, 150, 70}, {40, 100, 50}, {140, 130, 120}, {60, 120, 190}, {220, 200, 130}, {110, 160, 80}};
            // Hexagons of size 10, each given one of six land colours, with a translucent dark
            // outline.
            hexes(p, r, 10, rng, lands, 6, QColor(30, 30, 20, 160));
        },
        [&](QPainter& p, const QRectF&) {
            medallion(p, C, 36, pal, QColor(40, 60, 90));
            // Two stars, the second smaller and turned −45 degrees, so its points fall between the
            // first star's points.
            metalFill(p, star(C, 30, 6, 4), QColor(240, 220, 160), pal.ink, 0.7);
            metalFill(p, star(C, 18, 4, 4, -45), QColor(200, 60, 50), pal.ink, 0.6);
            p.setBrush(pal.ink);
            p.drawEllipse(C, 2.5, 2.5);
        },
        2);
}

QImage alliance()
{
    const Palette pal{{10, 14, 40}, {40, 60, 140}, {12, 18, 60}, {230, 196, 90}, {255, 240, 190}, {10, 12, 30}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // The left half is tinted blue and the right half red. The right half starts at C.x,
            // 75, which matches the middle of the inner rectangle only when that rectangle is
            // centred on the card.
            p.fillRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()), QColor(30, 46, 120, 120));
            p.fillRect(QRectF(C.x(), r.top(), r.width() / 2, r.height()), QColor(130, 24, 30, 140));
            lattice(p, r, 20, QColor(255, 230, 160, 30), true);
        },
        [&](QPainter& p, const QRectF&) {
            // Two banners crossing behind the shield.
            for (int s : {-1, 1}) {
                p.save();
                p.translate(75, 206);
                p.rotate(s * 14);
                QPainterPath pole;
                pole.addRoundedRect(QRectF(-1.5, -140, 3, 140), 1.5, 1.5);
                metalFill(p, pole, pal.gold, pal.ink, 0.5);
                QPainterPath flag;
                flag.moveTo(s * 1.5, -136);
                // The flag's outer edge has a V notch: it goes in to 21 at y −120, between the
                // outer corners at 28.
                flag.lineTo(s * 28, -131);
                flag.lineTo(s * 21, -120);
                flag.lineTo(s * 28, -108);
                flag.lineTo(s * 1.5, -111);
                flag.closeSubpath();
                p.setBrush(s < 0 ? QColor(40, 70, 170) : QColor(180, 30, 40));
                p.setPen(QPen(pal.ink, 0.6));
                p.drawPath(flag);
                metalFill(p, polygon(QPointF(0, -142), 3, 4, 0), pal.gold, pal.ink, 0.4);
                p.restore();
            }
            const QPainterPath sh = shieldPath({75, 96}, 56, 72);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 110));
            p.drawPath(sh.translated(2, 3));
            metalFill(p, sh, pal.gold, pal.ink, 1.0);
            const QPainterPath in = shieldPath({75, 101}, 46, 61);
            // The inner shield is clipped and split into quarters at x 75 and y 131, blue at
            // top-left and bottom-right, red at the others. The gold cross at 1314 then covers the
            // seams.
            p.save();
            p.setClipPath(in);
            p.fillRect(QRectF(50, 100, 25, 31), QColor(40, 70, 170));
            p.fillRect(QRectF(75, 131, 25, 40), QColor(40, 70, 170));
            p.fillRect(QRectF(75, 100, 25, 31), QColor(180, 30, 40));
            p.fillRect(QRectF(50, 131, 25, 40), QColor(180, 30, 40));
            p.restore();
            p.setPen(QPen(pal.gold, 2.5));
            p.drawLine(QPointF(75, 101), QPointF(75, 162));
            p.drawLine(QPointF(52, 131), QPointF(98, 131));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(pal.ink, 0.8));
            p.drawPath(in);
            // Clasped rings: two linked circles.
            p.setPen(QPen(pal.gold, 2.2));
            p.drawEllipse(QPointF(69, 131), 6, 6);
            p.drawEllipse(QPointF(81, 131), 6, 6);
            // Laurel branches hugging the shield's lower half.
            for (int s : {-1, 1})
                for (int i = 0; i < 6; ++i) {
                    const double t = 62 + i * 18;
                    const double a = t * kPi / 180;
                    const QPointF c(75 + s * 36 * std::sin(a), 128 - 36 * std::cos(a));
                    p.save();
                    p.translate(c);
                    // Turning each leaf by s·(t − 90) lines it up along the circle, and the sign
                    // mirrors the turn on the two sides.
                    p.rotate(s * (t - 90));
                    p.setPen(QPen(QColor(30, 50, 20), 0.5));
                    p.setBrush(QColor(120, 170, 70));
                    p.drawEllipse(QPointF(s * 2.6, 0), 2.2, 5);
                    p.setBrush(QColor(96, 146, 56));
                    p.drawEllipse(QPointF(-s * 2.6, 2), 2, 4.5);
                    p.restore();
                }
        },
        1);
}

QImage fate()
{
    const Palette pal{{8, 8, 26}, {50, 50, 120}, {12, 12, 44}, {224, 200, 120}, {255, 245, 210}, {8, 8, 22}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(20);
            starField(p, r, 55, rng, QColor(255, 245, 220), 1.4);
            // Three threads of fate.
            const QColor threads[3] = {{230, 80, 80, 150}, {240, 220, 120, 150}, {120, 170, 255, 150}};
            for (int i = 0; i < 3; ++i) {
                QPainterPath t;
                t.moveTo(r.left() + 20 + i * 55, r.top());
                // Three threads, each starting at the top and ending at the bottom; the constants
                // grow with i, so the threads cross one another in the middle of the card.
                t.cubicTo(r.left() - 20 + i * 70, 90, r.right() + 10 - i * 60, 170, 40 + i * 35, r.bottom());
                p.setPen(QPen(threads[i], 1.2));
                p.setBrush(Qt::NoBrush);
                p.drawPath(t);
            }
        },
        [&](QPainter& p, const QRectF&) {
            // Wheel of fortune.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 100));
            p.drawEllipse(C + QPointF(2, 3), 50, 50);
            QPainterPath rim;
            rim.addEllipse(C, 50, 50);
            QPainterPath hole;
            hole.addEllipse(C, 42, 42);
            // The rim is a ring 8 px wide, made by subtracting the radius-42 disc from the
            // radius-50 disc, so only the band is given the metal fill.
            metalFill(p, rim.subtracted(hole), pal.gold, pal.ink, 1.0);
            p.setBrush(QColor(20, 20, 60, 200));
            p.setPen(Qt::NoPen);
            p.drawEllipse(C, 42, 42);
            // Eight spokes every 45 degrees. At radius 56, outside the rim, odd spokes get a
            // five-point star and even ones a crescent.
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                p.setPen(QPen(pal.gold, 2.4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(C, QPointF(C.x() + 42 * std::cos(a), C.y() + 42 * std::sin(a)));
                const QPointF e(C.x() + 56 * std::cos(a), C.y() + 56 * std::sin(a));
                if (i % 2)
                    metalFill(p, star(e, 6, 2.5, 5), QColor(255, 240, 190), pal.ink, 0.5);
                else {
                    p.setBrush(QColor(255, 240, 200));
                    p.setPen(Qt::NoPen);
                    p.drawPath(crescent(e, 5.5, 3, -45));
                }
            }
            QPainterPath hub;
            hub.addEllipse(C, 11, 11);
            metalFill(p, hub, pal.gold, pal.ink, 0.8);
            gem(p, C, 6, QColor(60, 140, 230));
        },
        1);
}

QImage curse()
{
    const Palette pal{{6, 14, 6}, {60, 80, 40}, {10, 22, 10}, {170, 190, 110}, {220, 240, 170}, {6, 12, 6}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            glow(p, C, 90, QColor(140, 220, 60));
            Rng rng(21);
            // Nine vines, each a single cubic from 5 px past the left edge to 5 px past the right,
            // with random heights and control points.
            for (int i = 0; i < 9; ++i) {
                QPainterPath v;
                const double y0 = rng.range(r.top(), r.bottom());
                v.moveTo(r.left() - 5, y0);
                QPointF c1(rng.range(20, 130), rng.range(r.top(), r.bottom()));
                QPointF c2(rng.range(20, 130), rng.range(r.top(), r.bottom()));
                QPointF e(r.right() + 5, rng.range(r.top(), r.bottom()));
                v.cubicTo(c1, c2, e);
                // Each vine is stroked dark and wide first, then thin and green, which gives it an
                // outline.
                p.setPen(QPen(QColor(20, 30, 10), 2.4));
                p.setBrush(Qt::NoBrush);
                p.drawPath(v);
                p.setPen(QPen(QColor(90, 110, 50), 0.8));
                p.drawPath(v);
                // Thorns along the vine.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(30, 40, 16));
                // 12 thorns, at t = 0.05, 0.13 and so on to 0.93 along the vine. Each is a
                // triangle with a 4 px base along the direction from angleAtPercent and a tip 5 px
                // out along the perpendicular n.
                for (double t = 0.05; t < 1; t += 0.08) {
                    const QPointF a = v.pointAtPercent(t);
                    const double ang = v.angleAtPercent(t) * kPi / 180;
                    const double s = (int(t * 100) % 2) ? 1 : -1;
                    const QPointF n(std::sin(ang) * s, std::cos(ang) * s);
                    QPolygonF th({a + QPointF(std::cos(ang), -std::sin(ang)) * 2, a - QPointF(std::cos(ang), -std::sin(ang)) * 2, a + n * 5});
                    p.drawPolygon(th);
                }
            }
        },
        [&](QPainter& p, const QRectF&) {
            lozenge(p, C, 44, 58, pal, QColor(20, 34, 14));
            // Skull.
            QPainterPath skull;
            skull.addEllipse(QRectF(55, 98, 40, 36));
            QPainterPath jaw;
            jaw.addRoundedRect(QRectF(63, 126, 24, 16), 4, 4);
            // The jaw is merged with the cranium, then the eyes and nose are subtracted, so those
            // holes show whatever lies behind the skull.
            skull = skull.united(jaw);
            QPainterPath holes;
            holes.addEllipse(QPointF(66, 118), 6, 6.5);
            holes.addEllipse(QPointF(84, 118), 6, 6.5);
            QPainterPath nose;
            nose.moveTo(75, 124);
            nose.lineTo(72, 131);
            nose.lineTo(78, 131);
            nose.closeSubpath();
            holes.addPath(nose);
            metalFill(p, skull.subtracted(holes), QColor(220, 220, 190), QColor(10, 20, 8), 0.9);
            glow(p, {66, 118}, 6, QColor(150, 255, 80));
            glow(p, {84, 118}, 6, QColor(150, 255, 80));
            p.setPen(QPen(QColor(30, 30, 20), 0.9));
            // Five teeth lines, at x 67, 71, 75, 79 and 83, across the jaw.
            for (double x = 67; x <= 83; x += 4)
                p.drawLine(QPointF(x, 134), QPointF(x, 141));
            // Cracked sigil ring.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(pal.gold, 1.4));
            // drawArc angles are in sixteenths of a degree: an upper arc from 30 to 150 degrees
            // and a lower arc from 200 to 330, on ovals offset 14 px vertically, so the ring has
            // gaps and does not close.
            p.drawArc(QRectF(43, 80, 64, 80), 30 * 16, 120 * 16);
            p.drawArc(QRectF(43, 94, 64, 80), 200 * 16, 130 * 16);
        });
}

QImage seaVoyage()
{
    const Palette pal{{6, 16, 34}, {40, 100, 160}, {10, 30, 70}, {220, 200, 140}, {250, 245, 225}, {6, 14, 30}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // Sky from the top down to y 140; the sea from 140 to the bottom. Waves start 10 px
            // below the horizon so the horizon line stays clean.
            QLinearGradient sky(0, r.top(), 0, 140);
            sky.setColorAt(0, QColor(10, 30, 70));
            sky.setColorAt(1, QColor(90, 140, 190));
            p.fillRect(QRectF(r.left(), r.top(), r.width(), 140 - r.top()), sky);
            Rng rng(22);
            starField(p, QRectF(r.left(), r.top(), r.width(), 70), 25, rng, QColor(255, 255, 240), 1.2);
            QLinearGradient sea(0, 140, 0, r.bottom());
            sea.setColorAt(0, QColor(30, 90, 140));
            sea.setColorAt(1, QColor(6, 30, 60));
            p.fillRect(QRectF(r.left(), 140, r.width(), r.bottom() - 140), sea);
            waves(p, QRectF(r.left(), 150, r.width(), r.bottom() - 150), 11, QColor(200, 230, 255, 110));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 245, 220));
            p.drawEllipse(QPointF(40, 50), 11, 11);
        },
        [&](QPainter& p, const QRectF&) {
            // Ship.
            QPainterPath hull;
            // The hull's deck spans 34 to 118 at y 140 and narrows to a keel from 54 to 96 at y
            // 164.
            hull.moveTo(34, 140);
            hull.lineTo(118, 140);
            hull.quadTo(112, 160, 96, 164);
            hull.lineTo(54, 164);
            hull.quadTo(40, 160, 34, 140);
            metalFill(p, hull, QColor(120, 70, 36), QColor(30, 16, 8), 0.9);
            p.setPen(QPen(QColor(230, 200, 120), 0.8));
            p.drawLine(QPointF(40, 147), QPointF(112, 147));
            p.setPen(QPen(QColor(60, 36, 20), 2));
            p.drawLine(QPointF(76, 140), QPointF(76, 62));
            p.drawLine(QPointF(56, 140), QPointF(56, 84));
            // Three sails given by their bounding boxes. Each edge is a quadratic pulled inward at
            // the top and bottom by 4 px and outward at the sides by 5 px, so the sail looks
            // filled with wind.
            for (const QRectF s : {QRectF(62, 68, 28, 26), QRectF(60, 98, 32, 32), QRectF(44, 90, 24, 36)}) {
                QPainterPath sail;
                sail.moveTo(s.topLeft());
                sail.quadTo(QPointF(s.center().x(), s.top() + 4), s.topRight());
                sail.quadTo(QPointF(s.right() + 5, s.center().y()), s.bottomRight());
                sail.quadTo(QPointF(s.center().x(), s.bottom() - 4), s.bottomLeft());
                sail.quadTo(QPointF(s.left() + 5, s.center().y()), s.topLeft());
                QLinearGradient g(s.topLeft(), s.bottomRight());
                g.setColorAt(0, QColor(250, 246, 230));
                g.setColorAt(1, QColor(190, 180, 160));
                p.setBrush(g);
                p.setPen(QPen(QColor(60, 50, 40), 0.6));
                p.drawPath(sail);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(190, 30, 40));
            p.drawPolygon(QPolygonF({QPointF(76, 62), QPointF(88, 65), QPointF(76, 68)}));
            // Compass rose lower down.
            metalFill(p, star({75, 205}, 16, 3.5, 4), pal.gold, pal.ink, 0.6);
            metalFill(p, star({75, 205}, 9, 2.5, 4, -45), pal.light, pal.ink, 0.4);
        });
}

QImage desertSands()
{
    const Palette pal{{50, 26, 8}, {230, 170, 90}, {150, 90, 40}, {120, 60, 20}, {255, 240, 200}, {70, 34, 10}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // The gradient ends at y 130, but the fill covers the whole inner rectangle, so below
            // 130 the last colour continues until the dunes cover it.
            QLinearGradient sky(0, r.top(), 0, 130);
            sky.setColorAt(0, QColor(240, 140, 70));
            sky.setColorAt(1, QColor(255, 220, 150));
            p.fillRect(r, sky);
            glow(p, {75, 100}, 60, QColor(255, 250, 210));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 250, 225));
            p.drawEllipse(QPointF(75, 100), 20, 20);
            // Pyramids on the horizon.
            p.setBrush(QColor(170, 100, 50));
            p.drawPolygon(QPolygonF({QPointF(20, 136), QPointF(44, 108), QPointF(68, 136)}));
            p.setBrush(QColor(140, 80, 40));
            // A darker triangle over the right half of the left pyramid gives it a shaded face.
            p.drawPolygon(QPolygonF({QPointF(44, 108), QPointF(68, 136), QPointF(54, 136)}));
            p.setBrush(QColor(180, 110, 60));
            p.drawPolygon(QPolygonF({QPointF(96, 136), QPointF(112, 118), QPointF(128, 136)}));
            const QColor dunes[5] = {{230, 170, 90}, {220, 150, 70}, {200, 128, 56}, {176, 104, 44}, {150, 84, 34}};
            // Five dunes, 24 px apart from y 130, each filled down past the bottom. Alternate
            // dunes swap the direction of their curve through i % 2, and each later, lower dune
            // covers the one before.
            for (int i = 0; i < 5; ++i) {
                QPainterPath d;
                const double y = 130 + i * 24;
                d.moveTo(r.left() - 5, y + 10);
                d.cubicTo(40, y - 20 + (i % 2) * 20, 90, y + 20 - (i % 2) * 24, r.right() + 5, y - 4);
                d.lineTo(r.right() + 5, r.bottom() + 5);
                d.lineTo(r.left() - 5, r.bottom() + 5);
                d.closeSubpath();
                QLinearGradient g(0, y - 20, 0, y + 30);
                g.setColorAt(0, dunes[i].lighter(115));
                g.setColorAt(1, dunes[i].darker(115));
                p.setBrush(g);
                p.setPen(QPen(QColor(255, 230, 180, 120), 0.8));
                p.drawPath(d);
            }
            // Wind lines in the sand.
            p.setPen(QPen(QColor(120, 60, 20, 60), 0.7));
            for (int i = 0; i < 12; ++i) {
                const double y = 170 + i * 6;
                // Short wind lines every 6 px from y 170. Their x offsets, (17·i) mod 60, give 0,
                // 17, 34, 51, 8 and so on, which spreads them without an Rng.
                p.drawLine(QPointF(30 + (i * 17) % 60, y), QPointF(60 + (i * 17) % 60, y - 2));
            }
        },
        [&](QPainter& p, const QRectF&) {
            // A scarab-like sun disc emblem at the top.
            metalFill(p, star({75, 40}, 16, 6, 8), QColor(250, 200, 90), pal.ink, 0.6);
            p.setBrush(QColor(140, 50, 20));
            p.setPen(QPen(pal.ink, 0.6));
            p.drawEllipse(QPointF(75, 40), 6, 6);
        },
        2);
}

QImage starChart()
{
    const Palette pal{{4, 8, 24}, {24, 40, 90}, {6, 10, 34}, {210, 200, 150}, {250, 245, 220}, {4, 6, 20}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            p.setPen(QPen(QColor(200, 210, 255, 35), 0.6));
            p.setBrush(Qt::NoBrush);
            for (double y = r.top(); y < r.bottom(); y += 16)
                p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
            for (int i = 1; i < 6; ++i)
                p.drawEllipse(QPointF(75, -60), 90 + i * 40, 90 + i * 40);
            Rng rng(24);
            starField(p, r, 90, rng, QColor(255, 250, 230), 1.4);
            // Constellations.
            const QPointF groups[3][5] = {{{24, 40}, {40, 30}, {56, 44}, {70, 34}, {86, 50}},
                                          {{100, 190}, {116, 176}, {126, 194}, {112, 210}, {100, 190}},
                                          {{20, 200}, {34, 214}, {30, 232}, {46, 226}, {58, 236}}};
            for (const auto& g : groups) {
                p.setPen(QPen(QColor(230, 220, 160, 150), 0.6));
                for (int i = 0; i < 4; ++i)
                    p.drawLine(g[i], g[i + 1]);
                for (const QPointF s : g)
                    sparkle(p, s, 3.4, QColor(255, 250, 220));
            }
        },
        [&](QPainter& p, const QRectF&) {
            // Astrolabe.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(pal.gold, 2));
            p.drawEllipse(C, 46, 46);
            p.setPen(QPen(pal.gold, 0.8));
            p.drawEllipse(C, 40, 40);
            // 72 ticks every 5 degrees; every sixth tick, one per 30 degrees, starts at 40 and so
            // is longer.
            for (int i = 0; i < 72; ++i) {
                const double a = i * kPi / 36;
                const double r0 = i % 6 ? 43 : 40;
                p.drawLine(QPointF(C.x() + r0 * std::cos(a), C.y() + r0 * std::sin(a)),
                           QPointF(C.x() + 46 * std::cos(a), C.y() + 46 * std::sin(a)));
            }
            p.save();
            p.translate(C);
            // Two orbit ellipses: the first is turned −25 degrees and the second a further 70, so
            // it ends at 45.
            p.rotate(-25);
            p.setPen(QPen(pal.gold, 1.2));
            p.drawEllipse(QPointF(0, 0), 40, 14);
            p.rotate(70);
            p.drawEllipse(QPointF(0, 0), 40, 22);
            p.restore();
            p.setPen(QPen(pal.light, 1.4));
            p.drawLine(QPointF(C.x() - 44, C.y() + 16), QPointF(C.x() + 44, C.y() - 16));
            metalFill(p, star(C, 12, 3, 8), QColor(255, 230, 150), pal.ink, 0.5);
            p.setPen(QPen(pal.gold, 1.5));
            p.drawEllipse(QPointF(75, 76), 4, 4);
        });
}

// A die of half-size s, turned rot degrees about c, showing pips pips. pips indexes the tables
// below directly, so it must be between 0 and 6.
void die(QPainter& p, QPointF c, double s, double rot, int pips)
{
    p.save();
    p.translate(c);
    p.rotate(rot);
    QPainterPath body;
    body.addRoundedRect(QRectF(-s, -s, 2 * s, 2 * s), s * 0.3, s * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(body.translated(2, 3));
    QLinearGradient g(-s, -s, s, s);
    g.setColorAt(0, QColor(255, 252, 240));
    g.setColorAt(1, QColor(210, 200, 180));
    p.setBrush(g);
    p.setPen(QPen(QColor(60, 40, 20), 0.9));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 20, 20));
    const double o = s * 0.5;
    // Pip positions: corners at 0 to 3, the centre at 4, and middle-left and middle-right at 5 and
    // 6, each half of s from the centre.
    const QPointF spots[7] = {{-o, -o}, {o, o}, {o, -o}, {-o, o}, {0, 0}, {-o, 0}, {o, 0}};
    // Each row lists the spots for one face. Three uses two opposite corners and the centre; six
    // uses the four corners and both side middles.
    const int sets[7][7] = {{}, {4}, {0, 1}, {0, 4, 1}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 5, 6}};
    const int counts[7] = {0, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < counts[pips]; ++i)
        p.drawEllipse(spots[sets[pips][i]], s * 0.17, s * 0.17);
    p.restore();
}

QImage tavernGame()
{
    const Palette pal{{30, 16, 6}, {150, 94, 50}, {70, 40, 18}, {220, 180, 100}, {255, 240, 200}, {40, 20, 8}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(25);
            // Wooden planks.
            for (double x = r.left(); x < r.right(); x += 24) {
                QLinearGradient g(x, 0, x + 24, 0);
                g.setColorAt(0, QColor(140, 86, 44));
                g.setColorAt(1, QColor(110, 64, 30));
                p.fillRect(QRectF(x, r.top(), 24, r.height()), g);
                p.setPen(QPen(QColor(50, 26, 10), 1.2));
                p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
                p.setPen(QPen(QColor(80, 46, 20, 120), 0.6));
                for (int k = 0; k < 5; ++k) {
                    QPainterPath grain;
                    const double gx = x + 3 + k * 4.5;
                    grain.moveTo(gx, r.top());
                    // The grain is built from 30 px quadratic steps that drift up to 2.5 px, so
                    // each line wanders a little down the plank.
                    for (double y = r.top(); y < r.bottom(); y += 30)
                        grain.quadTo(gx + rng.range(-2.5, 2.5), y + 15, gx + rng.range(-1, 1), y + 30);
                    p.drawPath(grain);
                }
                p.setBrush(QColor(60, 34, 14));
                p.setPen(Qt::NoPen);
                p.drawEllipse(QPointF(x + 12, r.top() + 12), 1.5, 1.5);
                p.drawEllipse(QPointF(x + 12, r.bottom() - 12), 1.5, 1.5);
            }
        },
        [&](QPainter& p, const QRectF&) {
            // Three small cards fanned, then two dice.
            for (int i = -1; i <= 1; ++i) {
                p.save();
                p.translate(75, 140);
                p.rotate(i * 18);
                QPainterPath card;
                card.addRoundedRect(QRectF(-17, -70, 34, 52), 3, 3);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 0, 0, 100));
                p.drawPath(card.translated(2, 2));
                p.setBrush(QColor(250, 244, 226));
                p.setPen(QPen(QColor(60, 40, 20), 0.8));
                p.drawPath(card);
                p.setPen(Qt::NoPen);
                const QColor suit = i == 0 ? QColor(170, 20, 30) : QColor(30, 30, 40);
                p.setBrush(suit);
                // The middle card shows a red star; the left a dark crescent; the right a dark
                // diamond, a four-sided polygon.
                if (i == 0) {
                    p.drawPath(star(QPointF(0, -44), 9, 3.5, 5));
                } else if (i < 0) {
                    p.drawPath(crescent(QPointF(0, -44), 8, 4, 0));
                } else {
                    p.drawPath(polygon(QPointF(0, -44), 9, 4, 0));
                }
                p.restore();
            }
            // Two dice drawn after the cards, so they lie over the bottom of the fan: one shows
            // five and one three.
            die(p, {56, 168}, 12, -15, 5);
            die(p, {94, 174}, 12, 20, 3);
            // Coins on the table.
            coin(p, {38, 200}, 6, QColor(240, 190, 60));
            coin(p, {112, 204}, 6, QColor(240, 190, 60));
            coin(p, {116, 200}, 6, QColor(220, 220, 228));
        },
        2);
}

QImage runeDuel()
{
    const Palette pal{{10, 12, 16}, {70, 76, 88}, {20, 22, 30}, {180, 186, 200}, {240, 244, 250}, {10, 12, 16}};
    return back(
        pal,
        [&](QPainter& p, const QRectF& r) {
            // A vertical wash, blue at the top and red at the bottom, fading to transparent at the
            // middle.
            QLinearGradient g(0, r.top(), 0, r.bottom());
            g.setColorAt(0, QColor(30, 60, 110, 120));
            g.setColorAt(0.5, QColor(0, 0, 0, 0));
            g.setColorAt(1, QColor(120, 40, 20, 120));
            p.fillRect(r, g);
            Rng rng(26);
            p.setPen(QPen(QColor(255, 255, 255, 25), 1.2, Qt::SolidLine, Qt::RoundCap));
            // 36 faint glyphs scattered at random; their kinds come from rng.next() mod 8.
            for (int i = 0; i < 36; ++i)
                runeGlyph(p, QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom())), 4,
                          int(rng.next() % 8));
        },
        [&](QPainter& p, const QRectF&) {
            // One rune stone: a rounded slab 48 by 64 px with a shadow, a glow, and its glyph
            // stroked twice, first 3.2 px wide in the lighter glow colour, then 1.2 px in white.
            auto stone = [&](QPointF c, const QColor& glowCol, int kind) {
                QPainterPath s;
                s.addRoundedRect(QRectF(c.x() - 24, c.y() - 32, 48, 64), 14, 18);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 0, 0, 120));
                p.drawPath(s.translated(2, 3));
                metalFill(p, s, QColor(110, 112, 120), QColor(20, 20, 24), 1.0);
                glow(p, c, 30, glowCol);
                p.setPen(QPen(glowCol.lighter(150), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                runeGlyph(p, c, 18, kind);
                p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                runeGlyph(p, c, 18, kind);
            };
            // The upper stone spans y 38 to 102 and the lower one 152 to 216. The bolt runs from y
            // 104 to 150, in the 50 px gap between them.
            stone({75, 70}, QColor(80, 160, 255), 3);
            stone({75, 184}, QColor(255, 110, 50), 5);
            Rng rng(62);
            bolt(p, {75, 104}, {75, 150}, 1.2, rng, QColor(180, 220, 255));
            glow(p, {75, 127}, 22, QColor(255, 230, 200));
            sparkle(p, {75, 127}, 9, Qt::white);
        },
        1);
}

// The one design with no palette, frame or emblem: a white RGB32 card of the same size.
QImage plainWhite()
{
    QImage img(int(W), int(H), QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

} // namespace

QImage cardBack(int index)
{
    using Maker = QImage (*)();
    // The table's order defines the index: 0 is adventure and 26 is plain white. The 27 entries
    // match the 0..26 range given for cardBack.
    static constexpr Maker makers[27] = {
        adventure, spell,   market,  highlands,    dungeon,  deepMines, timeway,  city,       wildwood,
        frostmarch, dragonScale, dragonHoard, harbinger, omen, warlockQuest, stranger, relic, terrain,
        alliance, fate, curse, seaVoyage, desertSands, starChart, tavernGame, runeDuel, plainWhite};
    // index is used directly as an array position, so it must lie in 0..26. Each call redraws the
    // back from scratch.
    return makers[index]();
}

} // namespace gen
