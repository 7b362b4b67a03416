#pragma once
// Drawing helpers shared by the art generator.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdint>

namespace gen {

// Fixed-seed generator so every build draws the same pictures.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    std::uint32_t next()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double unit() { return (next() >> 8) / 16777216.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint32_t s_;
};

struct Palette {
    QColor rim;     // outermost edge
    QColor centre;  // ground at the middle
    QColor edge;    // ground near the frame
    QColor gold;    // frame lines and emblem metal
    QColor light;   // highlights
    QColor ink;     // dark details
};

QColor mix(const QColor& a, const QColor& b, double t);
QColor alpha(const QColor& c, int a);

QImage canvas(int w, int h, const QColor& fill = Qt::transparent);
void begin(QPainter& p, QImage& img);

// Rim, radial ground; returns the inner field where patterns go.
QRectF ground(QPainter& p, const QSizeF& size, const Palette& pal);
// Double frame line, corner ornaments and a soft vignette.
void frame(QPainter& p, const QSizeF& size, const Palette& pal, int cornerStyle = 0);
void vignette(QPainter& p, const QRectF& r, int strength);

QPainterPath star(QPointF c, double ro, double ri, int points, double rotDeg = -90);
QPainterPath polygon(QPointF c, double r, int n, double rotDeg = -90);
QPainterPath crescent(QPointF c, double r, double cut, double angleDeg);

// A ring medallion with beads, filled with a radial ground.
void medallion(QPainter& p, QPointF c, double r, const Palette& pal, const QColor& inner);
// A lozenge plate behind an emblem.
void lozenge(QPainter& p, QPointF c, double rx, double ry, const Palette& pal, const QColor& inner);

void metalFill(QPainter& p, const QPainterPath& path, const QColor& base, const QColor& outline,
               double penWidth = 1.0);
void sword(QPainter& p, QPointF tip, QPointF pommel, double width, const QColor& blade,
           const QColor& hilt);
void sparkle(QPainter& p, QPointF c, double r, const QColor& col);
void starField(QPainter& p, const QRectF& r, int count, Rng& rng, const QColor& col, double maxR);

// Patterns and emblems (CardBacks.cpp).
void lattice(QPainter& p, const QRectF& r, double step, const QColor& col, bool dots);
void rays(QPainter& p, QPointF c, int n, double len, const QColor& a, const QColor& b);
void rings(QPainter& p, QPointF c, double from, double to, double step, const QColor& col);
void bricks(QPainter& p, const QRectF& r, double bw, double bh, const QColor& stone,
            const QColor& mortar, Rng& rng);
void scales(QPainter& p, const QRectF& r, double sw, double sh, const QColor& base,
            const QColor& edge);
void waves(QPainter& p, const QRectF& r, double step, const QColor& col, double phase = 0);
void hexes(QPainter& p, const QRectF& r, double s, Rng& rng, const QColor* fills, int nFill,
           const QColor& line);
void runeGlyph(QPainter& p, QPointF c, double s, int kind);
void runeRing(QPainter& p, QPointF c, double r, int n, double s, const QColor& col, int seed);
QPainterPath shieldPath(QPointF top, double w, double h);
void coin(QPainter& p, QPointF c, double r, const QColor& gold);
void gem(QPainter& p, QPointF c, double r, const QColor& col);
void tree(QPainter& p, QPointF base, double h, const QColor& col);
QPainterPath mountains(const QRectF& r, double baseY, Rng& rng, int peaks, double hMin, double hMax);
void glow(QPainter& p, QPointF c, double r, const QColor& col);
void bolt(QPainter& p, QPointF from, QPointF to, double w, Rng& rng, const QColor& col);
void eye(QPainter& p, QPointF c, double w, double h, const QColor& iris, bool slit);

} // namespace gen
