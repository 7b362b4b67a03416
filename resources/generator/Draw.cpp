/*
 * Paints the pieces of generated art with QPainter: colour arithmetic, canvas setup, a card ground
 * and frame, shape paths, and metal-shaded emblems. The shape builders star, polygon and crescent
 * only return paths; metalFill, medallion, lozenge, sword and sparkle paint with gradients and
 * leave their pen and brush set on the painter. ground fills the whole image, so it runs first and
 * returns the inset field for patterns. frame darkens that field with a vignette before drawing
 * its lines, so anything painted before it sits under both. starField takes a caller-owned Rng, so
 * the same seed repeats the layout.
 */
#include "Draw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace gen {

namespace {
// Multiplier from degrees to radians for std::cos and std::sin.
constexpr double kDeg = std::numbers::pi / 180.0;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Per-channel linear blend, rounded: t 0 gives a, t 1 gives b; red 100 and 200 at t 0.25 gives
    // 100 + 100 * 0.25 = 125. t is not clamped.
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

QColor alpha(const QColor& c, int a)
{
    // Only alpha changes; red, green and blue come from c.
    QColor r = c;
    r.setAlpha(a);
    return r;
}

QImage canvas(int w, int h, const QColor& fill)
{
    // Premultiplied ARGB keeps an alpha channel, so the default transparent fill leaves unpainted
    // areas see-through.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void begin(QPainter& p, QImage& img)
{
    // The caller must call p.end() before using img, as programIcon and documentIcon do.
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QRectF ground(QPainter& p, const QSizeF& size, const Palette& pal)
{
    // The rim colour fills everything; the rounded 4-pixel inset then covers it, so the rim shows
    // as a 4-pixel border and in the rounded corners.
    const QRectF all(QPointF(0, 0), size);
    p.fillRect(all, pal.rim);
    const QRectF inner = all.adjusted(4, 4, -4, -4);
    // Radius is half the inset's diagonal, so the edge colour is reached only at its corners: a
    // 200 x 300 image gives a 192 x 292 inset and radius about 174.7.
    QRadialGradient g(inner.center(), std::hypot(inner.width(), inner.height()) / 2);
    g.setColorAt(0, pal.centre);
    g.setColorAt(1, pal.edge);
    QPainterPath path;
    path.addRoundedRect(inner, 6, 6);
    p.fillPath(path, g);
    return inner;
}

void vignette(QPainter& p, const QRectF& r, int strength)
{
    // Clear out to 55% of the half-diagonal, then darkening to alpha strength (0 to 255) at the
    // corners; fillRect pads beyond the radius with the last stop.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, strength));
    p.fillRect(r, g);
}

void frame(QPainter& p, const QSizeF& size, const Palette& pal, int cornerStyle)
{
    const QRectF all(QPointF(0, 0), size);
    // This darkens whatever is already in the field, which is why frame paints after patterns.
    vignette(p, all.adjusted(4, 4, -4, -4), 110);
    // Dark moat between the rim and the line, so the line reads on light grounds too.
    p.setBrush(Qt::NoBrush);
    // The three lines nest at insets 5.5, 7 and 10.5; the 3-wide moat at 5.5 spans 4 to 7, meeting
    // the ground's 4-pixel inset.
    p.setPen(QPen(alpha(pal.rim, 200), 3));
    p.drawRoundedRect(all.adjusted(5.5, 5.5, -5.5, -5.5), 6, 6);
    p.setPen(QPen(pal.gold, 1.6));
    p.drawRoundedRect(all.adjusted(7, 7, -7, -7), 5, 5);
    p.setPen(QPen(alpha(pal.gold, 170), 0.8));
    p.drawRoundedRect(all.adjusted(10.5, 10.5, -10.5, -10.5), 3, 3);

    // Ornaments sit on the corners of the innermost line, 10.5 in from each edge.
    const QPointF corners[4] = {{10.5, 10.5},
                                {size.width() - 10.5, 10.5},
                                {10.5, size.height() - 10.5},
                                {size.width() - 10.5, size.height() - 10.5}};
    for (const QPointF& c : corners) {
        // This pen outlines only the style 2 discs; metalFill sets its own pen.
        p.setPen(QPen(pal.rim, 0.8));
        // Style 1 is a four-point star, 2 a gold disc with a rim-coloured centre, any other value
        // a square at rotation 0, so its corners point along the axes as a diamond.
        if (cornerStyle == 1) {
            metalFill(p, star(c, 5.5, 2.2, 4, 0), pal.gold, pal.rim, 0.6);
        } else if (cornerStyle == 2) {
            p.setBrush(pal.gold);
            p.drawEllipse(c, 3.5, 3.5);
            p.setBrush(pal.rim);
            p.drawEllipse(c, 1.4, 1.4);
        } else {
            metalFill(p, polygon(c, 4.5, 4, 0), pal.gold, pal.rim, 0.6);
        }
    }
    // Small studs halfway along each side.
    const QPointF mids[4] = {{size.width() / 2, 7}, {size.width() / 2, size.height() - 7},
                             {7, size.height() / 2}, {size.width() - 7, size.height() / 2}};
    // Studs are small diamonds centred on the gold line at inset 7.
    for (const QPointF& m : mids)
        metalFill(p, polygon(m, 3, 4, 0), pal.gold, pal.rim, 0.5);
}

namespace {
// A closed path through `corners` points evenly spaced around c.
template <class Radius> QPainterPath aroundCentre(QPointF c, int corners, double rotDeg, Radius radius)
{
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        // Vertex i is at rotDeg plus i steps of 360 / corners; 8 corners at -90 give -90, -45, 0
        // and so on, the first pointing straight up in y-down image space. With corners 0 the path
        // stays empty.
        const double a = (rotDeg + i * 360.0 / corners) * kDeg;
        const double r = radius(i);
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}
} // namespace

QPainterPath star(QPointF c, double ro, double ri, int points, double rotDeg)
{
    // Twice as many vertices as points: even indices take ro, odd ones ri, so a 5-point star is a
    // 10-vertex path.
    return aroundCentre(c, points * 2, rotDeg, [=](int i) { return (i % 2) ? ri : ro; });
}

QPainterPath polygon(QPointF c, double r, int n, double rotDeg)
{
    return aroundCentre(c, n, rotDeg, [=](int) { return r; });
}

// A disc minus a 92% disc moved cut along angleDeg; cut 0 leaves a ring 0.08 r wide, larger cuts
// leave a crescent opposite the bite.
QPainterPath crescent(QPointF c, double r, double cut, double angleDeg)
{
    QPainterPath full;
    full.addEllipse(c, r, r);
    const double a = angleDeg * kDeg;
    QPainterPath bite;
    bite.addEllipse(QPointF(c.x() + cut * std::cos(a), c.y() + cut * std::sin(a)), r * 0.92,
                    r * 0.92);
    return full.subtracted(bite);
}

void metalFill(QPainter& p, const QPainterPath& path, const QColor& base, const QColor& outline,
               double penWidth)
{
    // Diagonal gradient across the bounding box, lighter top-left, base near the middle, darker
    // bottom-right; penWidth 0 or less draws no outline.
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(160));
    p.setBrush(g);
    p.setPen(penWidth > 0 ? QPen(outline, penWidth) : Qt::NoPen);
    p.drawPath(path);
}

void medallion(QPainter& p, QPointF c, double r, const Palette& pal, const QColor& inner)
{
    // Order matters: offset shadow, metal disc, inner disc at 0.84 r leaving a gold band out to r,
    // then beads at 0.92 r on that band.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(1.5, 2), r + 1, r + 1);
    QPainterPath ring;
    ring.addEllipse(c, r, r);
    metalFill(p, ring, pal.gold, pal.rim, 1.0);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r);
    g.setColorAt(0, inner.lighter(140));
    g.setColorAt(1, inner.darker(130));
    p.setBrush(g);
    p.setPen(QPen(pal.rim, 0.8));
    p.drawEllipse(c, r * 0.84, r * 0.84);
    // Beads around the ring.
    const int beads = int(r / 2.2);
    for (int i = 0; i < beads; ++i) {
        const double a = i * 2 * std::numbers::pi / beads;
        const QPointF b(c.x() + r * 0.92 * std::cos(a), c.y() + r * 0.92 * std::sin(a));
        p.setBrush(pal.light);
        p.setPen(Qt::NoPen);
        p.drawEllipse(b, 0.7, 0.7);
    }
}

void lozenge(QPainter& p, QPointF c, double rx, double ry, const Palette& pal, const QColor& inner)
{
    // Diamond with half-widths rx and ry; the inner plate is the same diamond scaled by k about c,
    // leaving a metal border.
    QPainterPath outer;
    outer.moveTo(c.x(), c.y() - ry);
    outer.lineTo(c.x() + rx, c.y());
    outer.lineTo(c.x(), c.y() + ry);
    outer.lineTo(c.x() - rx, c.y());
    outer.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(outer.translated(1.5, 2));
    metalFill(p, outer, pal.gold, pal.rim, 1.0);
    QPainterPath in;
    const double k = 0.86;
    in.moveTo(c.x(), c.y() - ry * k);
    in.lineTo(c.x() + rx * k, c.y());
    in.lineTo(c.x(), c.y() + ry * k);
    in.lineTo(c.x() - rx * k, c.y());
    in.closeSubpath();
    QRadialGradient g(c, std::max(rx, ry));
    g.setColorAt(0, inner.lighter(135));
    g.setColorAt(1, inner.darker(140));
    p.setBrush(g);
    p.setPen(QPen(pal.rim, 0.8));
    p.drawPath(in);
}

void sword(QPainter& p, QPointF tip, QPointF pommel, double width, const QColor& blade,
           const QColor& hilt)
{
    // The painter is moved to the pommel and turned by the atan2 angle in degrees, so one set of
    // local coordinates serves any direction; save and restore keep the caller's transform.
    const QPointF d = tip - pommel;
    const double len = std::hypot(d.x(), d.y());
    const double ang = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
    p.save();
    p.translate(pommel);
    p.rotate(ang);
    // Along +x from pommel (0) to tip (len).
    const double grip = len * 0.22;
    const double w = width / 2;
    QPainterPath bladePath;
    bladePath.moveTo(grip + 2, -w);
    bladePath.lineTo(len - w * 3, -w);
    bladePath.lineTo(len, 0);
    bladePath.lineTo(len - w * 3, w);
    bladePath.lineTo(grip + 2, w);
    bladePath.closeSubpath();
    QLinearGradient g(0, -w, 0, w);
    g.setColorAt(0, blade.lighter(140));
    g.setColorAt(0.5, blade);
    // Stops 0.5 and 0.51 make a hard step between light and dark halves, a ridge down the blade.
    g.setColorAt(0.51, blade.darker(130));
    g.setColorAt(1, blade.darker(160));
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 20, 30), 0.7));
    p.drawPath(bladePath);
    p.setPen(QPen(blade.darker(180), 0.5));
    p.drawLine(QPointF(grip + 4, 0), QPointF(len - w * 4, 0));
    // Grip, guard and pommel.
    QPainterPath gripPath;
    gripPath.addRoundedRect(QRectF(2, -w * 0.6, grip, w * 1.2), 1, 1);
    metalFill(p, gripPath, hilt.darker(170), QColor(20, 10, 5), 0.6);
    QPainterPath guard;
    // The guard is 3 wide at x = grip and 6.4 half-widths tall, crossing the blade's start.
    guard.addRoundedRect(QRectF(grip, -w * 3.2, 3, w * 6.4), 1.5, 1.5);
    metalFill(p, guard, hilt, QColor(30, 20, 5), 0.6);
    QPainterPath pom;
    pom.addEllipse(QPointF(1.5, 0), w * 1.1, w * 1.1);
    metalFill(p, pom, hilt, QColor(30, 20, 5), 0.6);
    p.restore();
}

void sparkle(QPainter& p, QPointF c, double r, const QColor& col)
{
    p.setPen(Qt::NoPen);
    // Soft glow fading to clear at r, then a sharp star whose inner radius 0.18 r gives thin rays.
    QRadialGradient g(c, r);
    g.setColorAt(0, alpha(col, 230));
    g.setColorAt(1, alpha(col, 0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(col);
    p.drawPath(star(c, r, r * 0.18, 4, 0));
}

void starField(QPainter& p, const QRectF& r, int count, Rng& rng, const QColor& col, double maxR)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each star takes three values from rng, x, y, then size, so the same seed and count
        // repeat the layout.
        const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        const double s = rng.range(0.3, maxR);
        // Sizes above 80% of maxR become sparkles of radius 2.2 s; the rest are dots whose alpha
        // rises with size: maxR 2, s 1 gives 120 + 67.5, truncated to 187.
        if (s > maxR * 0.8) {
            sparkle(p, c, s * 2.2, col);
        } else {
            p.setBrush(alpha(col, int(120 + 135 * s / maxR)));
            p.drawEllipse(c, s * 0.6, s * 0.6);
        }
    }
}

} // namespace gen
