// The landscape backs, the character card artwork, the about picture and the
// small white picture.
#include "Art.h"
#include "Draw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

namespace gen {
namespace {

// Wreath angles below are kept in degrees and turned into radians with this before std::sin and
// std::cos.
constexpr double kPi = std::numbers::pi;

QImage opaque(QImage img)
{
    // Converting to Format_RGB32 drops any transparency, so every finished picture that passes
    // through here comes out fully opaque.
    return img.convertToFormat(QImage::Format_RGB32);
}

// A helm seen from the front, centred on c, about 2r high.
void helm(QPainter& p, QPointF c, double r, const Palette& pal)
{
    // The outline runs clockwise from the lower left: straight sides at about ±0.66r, two cubic
    // curves meeting at the top centre c.y() - r, and a quadratic bottom edge that sags to 1.05r
    // for a rounded chin. With r = 38 the shell is about 50 pixels wide and 72 high.
    QPainterPath shell;
    shell.moveTo(c.x() - r * 0.62, c.y() + r * 0.9);
    shell.lineTo(c.x() - r * 0.66, c.y() - r * 0.1);
    shell.cubicTo(c.x() - r * 0.66, c.y() - r * 0.85, c.x() - r * 0.3, c.y() - r * 1.0, c.x(),
                  c.y() - r * 1.0);
    shell.cubicTo(c.x() + r * 0.3, c.y() - r * 1.0, c.x() + r * 0.66, c.y() - r * 0.85,
                  c.x() + r * 0.66, c.y() - r * 0.1);
    shell.lineTo(c.x() + r * 0.62, c.y() + r * 0.9);
    shell.quadTo(c.x(), c.y() + r * 1.05, c.x() - r * 0.62, c.y() + r * 0.9);
    // Plume first, so the shell covers its root.
    QPainterPath plume;
    // The plume starts just under the shell's top, sweeps right out to 1.2r and returns to c.y() -
    // 0.8r, so its root lies inside the shell that is painted over it next.
    plume.moveTo(c.x(), c.y() - r * 0.95);
    plume.cubicTo(c.x() + r * 0.2, c.y() - r * 1.6, c.x() + r * 1.1, c.y() - r * 1.5, c.x() + r * 1.2,
                  c.y() - r * 0.7);
    plume.cubicTo(c.x() + r * 0.8, c.y() - r * 1.1, c.x() + r * 0.3, c.y() - r * 1.05, c.x(),
                  c.y() - r * 0.8);
    plume.closeSubpath();
    p.setBrush(QColor(190, 30, 40));
    p.setPen(QPen(pal.ink, 0.8));
    p.drawPath(plume);
    metalFill(p, shell, QColor(196, 204, 220), pal.ink, 1.2);
    // Visor slits and the nose guard.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 16, 24));
    p.drawRoundedRect(QRectF(c.x() - r * 0.5, c.y() - r * 0.2, r * 0.42, r * 0.14), 2, 2);
    p.drawRoundedRect(QRectF(c.x() + r * 0.08, c.y() - r * 0.2, r * 0.42, r * 0.14), 2, 2);
    // Four breathing bars 0.18r apart, starting at -0.3r. Their left edges fall at -0.3r, -0.12r,
    // 0.06r and 0.24r, so the last one ends at 0.31r and the row sits nearly centred.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(c.x() - r * 0.3 + i * r * 0.18, c.y() + r * 0.25, r * 0.07, r * 0.38));
    QPainterPath crest;
    // The crest runs from just below the top (-0.98r) down 1.6r to 0.62r. It is painted after the
    // slits, so it lies over the shell and the gap between them.
    crest.addRoundedRect(QRectF(c.x() - r * 0.07, c.y() - r * 0.98, r * 0.14, r * 1.6), 2, 2);
    metalFill(p, crest, pal.gold, pal.ink, 0.6);
}

// A crown of five points with gems.
void crown(QPainter& p, QPointF c, double w, const Palette& pal)
{
    // The height follows the width: with w = 92, as the first master back uses, h is 50.6.
    const double h = w * 0.55;
    QPainterPath cr;
    cr.moveTo(c.x() - w / 2, c.y() + h / 2);
    cr.lineTo(c.x() - w / 2, c.y() - h * 0.1);
    // The points sit at x0 = left + i·w/4, so points 0 and 4 land on the two side edges. Even
    // points rise an extra 0.15h. With w = 92 the points are at -46, -23, 0, 23 and 46 from the
    // centre, and the valleys are 11.5 to their left.
    for (int i = 0; i < 5; ++i) {
        const double x0 = c.x() - w / 2 + i * w / 4;
        // The first point follows the left edge directly, so only the four later points get a
        // valley before them.
        if (i > 0)
            cr.lineTo(x0 - w / 8, c.y() + h * 0.05);
        cr.lineTo(x0, c.y() - h / 2 - (i % 2 ? 0 : h * 0.15));
    }
    // After the last point, which sits on the right edge, the path drops to the bottom right
    // corner, and closeSubpath draws the bottom edge.
    cr.lineTo(c.x() + w / 2, c.y() + h / 2);
    cr.closeSubpath();
    metalFill(p, cr, pal.gold, pal.ink, 1.0);
    QPainterPath band;
    // The band covers the crown from 0.22h to its bottom edge at 0.5h. The gems sit at 0.36h, the
    // band's middle.
    band.addRoundedRect(QRectF(c.x() - w / 2, c.y() + h * 0.22, w, h * 0.28), 2, 2);
    metalFill(p, band, pal.gold.darker(115), pal.ink, 0.8);
    gem(p, QPointF(c.x(), c.y() + h * 0.36), h * 0.12, QColor(200, 20, 40));
    gem(p, QPointF(c.x() - w * 0.3, c.y() + h * 0.36), h * 0.09, QColor(30, 90, 200));
    gem(p, QPointF(c.x() + w * 0.3, c.y() + h * 0.36), h * 0.09, QColor(30, 90, 200));
    for (int i = 0; i < 5; ++i) {
        const double x0 = c.x() - w / 2 + i * w / 4;
        p.setBrush(pal.light);
        p.setPen(QPen(pal.ink, 0.6));
        // The pearls use the same x0 and height formula as the outline, so each one lands on a
        // point tip. Their radius of 2.4 does not scale with w.
        p.drawEllipse(QPointF(x0, c.y() - h / 2 - (i % 2 ? 0 : h * 0.15)), 2.4, 2.4);
    }
}

// One wing of feathers, spreading to the side given by s (-1 left, 1 right).
void wing(QPainter& p, QPointF root, double span, int s, const QColor& col, const QColor& ink)
{
    // Row k has 7 - k feathers (7, 6, 5), so n - 1 is never zero in the division below. Each row
    // is drawn from its shortest feather (i = n - 1) to its longest (i = 0), so the long feathers
    // end up on top.
    for (int row = 0; row < 3; ++row) {
        const int n = 7 - row;
        for (int i = n - 1; i >= 0; --i) {
            const double t = double(i) / (n - 1);
            // At t = 0 a feather is the full span long, and at t = 1 it is 0.45 of it. Each later
            // row shrinks by a further 22%. With span 92, row 0 runs from 92 down to 41.4 pixels,
            // and row 2's longest feather is about 51.5.
            const double len = span * (0.45 + 0.55 * (1 - t)) * (1 - row * 0.22);
            // The angle runs from -70° to 25° across a row, plus 6° for each row. Since y grows
            // downward, the negative angles tilt the feathers upward.
            const double ang = -70 + t * 95 + row * 6;
            p.save();
            // Each row's root moves 4 pixels outward and 5 down. The scale by s mirrors the
            // rotated feather, so the same angles serve both wings. save/restore keeps these
            // transforms from piling up between feathers.
            p.translate(root + QPointF(s * row * 4, row * 5));
            p.scale(s, 1);
            p.rotate(ang);
            QPainterPath f;
            f.moveTo(0, 0);
            f.quadTo(len * 0.5, -len * 0.11, len, 0);
            f.quadTo(len * 0.5, len * 0.11, 0, 0);
            // The gradient runs along the feather from root to tip, dark at the root and light at
            // the tip. Later rows get less dark and lighter: row 0 uses darker(130) and
            // lighter(120), row 2 uses darker(110) and lighter(140).
            QLinearGradient g(0, 0, len, 0);
            g.setColorAt(0, col.darker(130 - row * 10));
            g.setColorAt(1, col.lighter(120 + row * 10));
            p.setBrush(g);
            p.setPen(QPen(ink, 0.6));
            p.drawPath(f);
            p.restore();
        }
    }
}

QImage landscapeBack(const QSize& size, const Palette& pal, int corner,
                     const std::function<void(QPainter&, const QRectF&)>& pattern,
                     const std::function<void(QPainter&, const QRectF&)>& emblem)
{
    QImage img = canvas(size.width(), size.height());
    QPainter p;
    begin(p, img);
    // ground paints the base and returns the inner rectangle that the pattern and the emblem work
    // in.
    const QRectF inner = ground(p, QSizeF(size), pal);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(inner, 6, 6);
    // The pattern is clipped to the rounded inner rectangle. The save/restore removes that clip
    // again, so the frame and the emblem after it are not cut.
    p.setClipPath(clip);
    pattern(p, inner);
    p.restore();
    frame(p, QSizeF(size), pal, corner);
    // The emblem gets no clip and is drawn after the frame, so it lies on top of everything.
    emblem(p, inner);
    // The painter is ended before the image is converted and returned.
    p.end();
    return opaque(img);
}

// The standard character back: a hero's helm on crossed blades.
QImage standardBack()
{
    const Palette pal{{8, 14, 30}, {44, 74, 130}, {12, 22, 52}, {214, 180, 100}, {250, 236, 190}, {8, 10, 24}};
    // This is the centre of the 302 × 254 picture. Both lambdas capture it and pal by reference,
    // which holds because landscapeBack calls them before this function returns.
    const QPointF c(151, 127);
    return landscapeBack(
        {302, 254}, pal, 0,
        [&](QPainter& p, const QRectF& r) {
            lattice(p, r, 18, QColor(230, 210, 160, 34), true);
            rays(p, c, 40, 260, QColor(255, 240, 200, 14), QColor(0, 0, 0, 18));
        },
        [&](QPainter& p, const QRectF&) {
            // The two blades run from the lower corners to the opposite upper corners and cross at
            // about (151, 125), just above c. The medallion is drawn next and covers the crossing.
            sword(p, {262, 214}, {60, 52}, 7, QColor(214, 220, 232), pal.gold);
            sword(p, {40, 214}, {242, 52}, 7, QColor(214, 220, 232), pal.gold);
            medallion(p, c, 64, pal, QColor(30, 50, 100));
            helm(p, c + QPointF(-4, 8), 38, pal);
            for (int s : {-1, 1})
                metalFill(p, star(c + QPointF(s * 100, 0), 10, 3, 4), pal.gold, pal.ink, 0.6);
        });
}

// First master back: a crown over a laurel wreath on crimson.
QImage masterBack1()
{
    const Palette pal{{30, 6, 8}, {150, 30, 40}, {56, 8, 14}, {236, 196, 90}, {255, 240, 190}, {30, 6, 8}};
    const QPointF c(151, 127);
    return landscapeBack(
        {302, 254}, pal, 1,
        [&](QPainter& p, const QRectF& r) {
            rays(p, c, 48, 260, QColor(255, 210, 140, 22), QColor(0, 0, 0, 26));
            // Here the lattice goes over the rays, the reverse of the standard back's order.
            lattice(p, r, 22, QColor(255, 220, 150, 22), false);
        },
        [&](QPainter& p, const QRectF&) {
            // The glow comes first, so the wreath and the crown are painted over it.
            glow(p, c, 90, QColor(255, 200, 120));
            // Wreath: two arcs of leaves closing below the crown.
            for (int s : {-1, 1})
                for (int i = 0; i < 13; ++i) {
                    // Each side has 13 leaves at angles from 30° to 168° in 11.5° steps, measured
                    // from the top of a 70-pixel circle centred 6 pixels below c. At 30° a leaf
                    // sits 35 pixels to the side and about 55 above c. At 168° it sits 14.6 to the
                    // side and 74.5 below, so the two arcs nearly meet at the bottom.
                    const double t = 30 + i * 11.5;
                    const double a = t * kPi / 180;
                    const QPointF at(c.x() + s * 70 * std::sin(a), c.y() + 6 - 70 * std::cos(a));
                    p.save();
                    p.translate(at);
                    // Turning each leaf by t - 90, mirrored by s, keeps it along the wreath's
                    // curve on both sides. The two ellipses lie 4 pixels either side of that line,
                    // and the second is darker.
                    p.rotate(s * (t - 90));
                    p.setPen(QPen(QColor(60, 44, 10), 0.6));
                    p.setBrush(pal.gold);
                    p.drawEllipse(QPointF(s * 4, 0), 3.4, 8);
                    p.setBrush(pal.gold.darker(125));
                    p.drawEllipse(QPointF(-s * 4, 3), 3, 7);
                    p.restore();
                }
            crown(p, c + QPointF(0, -4), 92, pal);
            for (int i = 0; i < 3; ++i)
                sparkle(p, c + QPointF(-40 + i * 40, -62 - (i == 1 ? 8 : 0)), 7, pal.light);
            metalFill(p, star(c + QPointF(0, 58), 9, 3, 4), pal.gold, pal.ink, 0.6);
        });
}

// Second master back: silver wings around a star gem on midnight violet.
QImage masterBack2()
{
    const Palette pal{{8, 4, 16}, {70, 40, 110}, {16, 8, 34}, {200, 206, 224}, {250, 250, 255}, {8, 4, 16}};
    const QPointF c(151, 124);
    return landscapeBack(
        {302, 254}, pal, 2,
        [&](QPainter& p, const QRectF& r) {
            // The generator is made inside the lambda with a fixed seed, so each call starts from
            // the same seed.
            Rng rng(91);
            starField(p, r, 110, rng, QColor(230, 226, 255), 1.5);
            rings(p, c, 40, 200, 12, QColor(210, 200, 255, 28));
        },
        [&](QPainter& p, const QRectF&) {
            glow(p, c, 80, QColor(170, 130, 255));
            // The wings are rooted 18 pixels either side of the centre. The medallion, star and
            // gem that follow cover both roots.
            wing(p, c + QPointF(-18, -6), 92, -1, QColor(190, 196, 214), QColor(30, 28, 50));
            wing(p, c + QPointF(18, -6), 92, 1, QColor(190, 196, 214), QColor(30, 28, 50));
            medallion(p, c, 30, pal, QColor(50, 24, 90));
            metalFill(p, star(c, 22, 7, 8), pal.gold, pal.ink, 0.8);
            gem(p, c, 9, QColor(150, 60, 230));
            for (int i = -2; i <= 2; ++i)
                metalFill(p, star(c + QPointF(i * 18, 84), i == 0 ? 7 : 4.5, 1.8, 4), pal.gold, pal.ink, 0.5);
            for (int s : {-1, 1})
                sparkle(p, c + QPointF(s * 122, -86), 8, pal.light);
        });
}

} // namespace

QImage characterBack(int index)
{
    // Indexes 0 and 1 pick their own backs. Every other value, negative or above 2, gives the
    // second master back.
    switch (index) {
    case 0: return standardBack();
    case 1: return masterBack1();
    default: return masterBack2();
    }
}

// The default back of large cards: a compass rose between two moons on emerald.
QImage largeBack()
{
    const Palette pal{{6, 24, 20}, {30, 120, 96}, {8, 44, 36}, {226, 194, 110}, {250, 240, 200}, {6, 20, 16}};
    // This picture is 304 × 256, two pixels larger each way than the character backs, so its
    // centre moves to (152, 128).
    const QPointF c(152, 128);
    return landscapeBack(
        {304, 256}, pal, 0,
        [&](QPainter& p, const QRectF& r) {
            Rng rng(57);
            const QColor fills[3] = {QColor(20, 90, 72, 90), QColor(14, 70, 58, 90), QColor(30, 110, 84, 90)};
            // The fill array is passed with its count of 3.
            hexes(p, r, 13, rng, fills, 3, QColor(220, 200, 130, 40));
            rings(p, c, 70, 190, 10, QColor(240, 220, 160, 26));
        },
        [&](QPainter& p, const QRectF&) {
            medallion(p, c, 72, pal, QColor(16, 70, 56));
            metalFill(p, star(c, 62, 12, 4), pal.gold, pal.ink, 1.0);
            metalFill(p, star(c, 40, 8, 4, -45), pal.light, pal.ink, 0.8);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(pal.gold, 1.2));
            p.drawEllipse(c, 24, 24);
            gem(p, c, 10, QColor(40, 180, 140));
            for (int s : {-1, 1}) {
                // The two small moon medallions sit 108 pixels either side of the centre.
                const QPointF m = c + QPointF(s * 108, 0);
                medallion(p, m, 24, pal, QColor(10, 40, 60));
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(240, 236, 210));
                p.drawPath(crescent(m, 13, 6, s < 0 ? 0 : 180));
            }
        });
}

// Frame and ground of every character card. The middle is covered by the
// white inner field; the name at the top and the two captions at the bottom
// are white text, so the plates behind them stay dark.
QImage characterArtwork()
{
    // The size matches the character backs.
    constexpr double W = 302, H = 254;
    const QColor gold(214, 176, 92), goldDark(120, 88, 36);
    QImage img = canvas(int(W), int(H));
    QPainter p;
    begin(p, img);

    // Dark carved ground with a faint grain.
    QLinearGradient ground(0, 0, 0, H);
    ground.setColorAt(0, QColor(44, 30, 22));
    ground.setColorAt(0.5, QColor(30, 20, 16));
    ground.setColorAt(1, QColor(44, 30, 22));
    p.fillRect(QRectF(0, 0, W, H), ground);
    Rng rng(303);
    // Grain: 160 dark strokes with random alpha (20–60) and width. They start anywhere from x =
    // -40, so some enter from the left edge. Each runs 20–80 pixels with a slope of at most 1.5
    // pixels.
    for (int i = 0; i < 160; ++i) {
        const double y = rng.range(0, H);
        p.setPen(QPen(QColor(0, 0, 0, int(rng.range(20, 60))), rng.range(0.4, 1.0)));
        const double x = rng.range(-40, W);
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(20, 80), y + rng.range(-1.5, 1.5)));
    }

    // Outer edge and the line around the inner field.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(goldDark, 1.0));
    // The half-pixel offsets put the 1-pixel outlines on pixel centres. The three rectangles sit
    // at 0.5, 2.5 and 11 from the edge.
    p.drawRect(QRectF(0.5, 0.5, W - 1, H - 1));
    p.setPen(QPen(gold, 1.2));
    p.drawRect(QRectF(2.5, 2.5, W - 5, H - 5));
    p.setPen(QPen(gold, 1.4));
    p.drawRect(QRectF(11, 11, W - 22, H - 22));
    // Parchment under the inner field, in case a picture leaves a gap.
    p.fillRect(QRectF(13, 13, W - 26, H - 26), QColor(236, 226, 200));

    // Dark plates behind the white texts, gold-edged.
    auto plate = [&](const QRectF& r) {
        QPainterPath path;
        // Each plate is a hexagon: the rectangle r with a point jutting 6 pixels out at mid-height
        // on each end.
        path.moveTo(r.left() - 6, r.center().y());
        path.lineTo(r.left(), r.top());
        path.lineTo(r.right(), r.top());
        path.lineTo(r.right() + 6, r.center().y());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
        path.closeSubpath();
        p.setBrush(QColor(12, 8, 6));
        p.setPen(QPen(gold, 1.0));
        p.drawPath(path);
    };
    // The plates run off the edge so no gold line crosses a text row.
    plate(QRectF(74, -2, 154, 14.5));
    plate(QRectF(42, 240.5, 79, 16));
    plate(QRectF(181, 240.5, 79, 16));

    // Corner bosses and the attribute plate seats on the sides.
    const Palette pal{{20, 12, 8}, {60, 40, 30}, {30, 20, 14}, gold, QColor(255, 236, 180), QColor(20, 12, 8)};
    // The four corner bosses are centred 6.5 pixels from each corner, between the outer lines and
    // the inner field's line.
    for (const QPointF c : {QPointF(6.5, 6.5), QPointF(W - 6.5, 6.5), QPointF(6.5, H - 6.5),
                            QPointF(W - 6.5, H - 6.5)})
        metalFill(p, polygon(c, 5.5, 4, 0), gold, QColor(20, 12, 8), 0.6);
    for (const double x : {6.0, W - 6.0})
        for (const double y : {70.0, 185.0}) {
            p.setBrush(QColor(8, 6, 4));
            p.setPen(QPen(gold, 1.0));
            // The four seats are 14 × 60, centred on x = 6 and W − 6 at y = 70 and 185. They reach
            // from just off the picture's edge over the inner line.
            p.drawRoundedRect(QRectF(x - 7, y - 30, 14, 60), 3, 3);
        }
    for (const double x : {6.0, W - 6.0})
        metalFill(p, star(QPointF(x, H / 2), 5, 2, 4), gold, QColor(20, 12, 8), 0.5);
    // The top diamonds sit at 33 and 269, outside the top plate's points (68–234). The bottom one
    // sits at 151, in the gap between the two bottom plates (127–175).
    for (const double x : {W / 2 - 118, W / 2 + 118})
        metalFill(p, polygon(QPointF(x, 6.5), 3.5, 4, 0), gold, pal.ink, 0.5);
    metalFill(p, polygon(QPointF(W / 2, H - 6.5), 3.5, 4, 0), gold, pal.ink, 0.5);
    p.end();
    return opaque(img);
}

// The about box's picture: a lit tower under the night sky.
QImage aboutPicture()
{
    constexpr double W = 121, H = 262;
    const Palette pal{{8, 10, 24}, {40, 50, 110}, {10, 14, 40}, {220, 186, 100}, {255, 240, 190}, {6, 8, 20}};
    QImage img = canvas(int(W), int(H));
    QPainter p;
    begin(p, img);
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(10, 12, 40));
    sky.setColorAt(0.6, QColor(50, 44, 110));
    sky.setColorAt(1, QColor(200, 110, 80));
    p.fillRect(QRectF(0, 0, W, H), sky);
    Rng rng(121);
    // The stars fill only the top 140 pixels. They are drawn before the hills and the tower, which
    // cover any that fall behind them.
    starField(p, QRectF(6, 6, W - 12, 140), 46, rng, QColor(236, 232, 255), 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 244, 220));
    p.drawPath(crescent(QPointF(92, 34), 11, 5, 200));

    // Hills and the tower.
    Rng hills(7);
    p.setBrush(QColor(20, 18, 40));
    p.drawPath(mountains(QRectF(0, 0, W, H), 226, hills, 4, 10, 26));
    const QColor stone(34, 30, 52), stoneLight(60, 54, 86);
    QPainterPath tower;
    // The tower is a trapezoid, 42 wide at its base on the ground line (y = 240) and 30 wide at y
    // = 92.
    tower.moveTo(40, 240);
    tower.lineTo(46, 92);
    tower.lineTo(76, 92);
    tower.lineTo(82, 240);
    tower.closeSubpath();
    QLinearGradient tg(40, 0, 82, 0);
    tg.setColorAt(0, stoneLight);
    tg.setColorAt(1, stone);
    p.setBrush(tg);
    p.setPen(QPen(QColor(10, 8, 20), 0.8));
    p.drawPath(tower);
    // Six merlons, 4.4 wide and 6.4 apart from x = 42, ending at 78.4. The 4-pixel ledge below
    // them is drawn with the same gradient brush.
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(42 + i * 6.4, 84, 4.4, 9));
    p.drawRect(QRectF(42, 92, 38, 4));
    // Roof and banner.
    QPainterPath roof;
    // The roof's base lies on y = 84, the top of the merlons, and its apex at (61, 44) carries the
    // 16-pixel flagpole.
    roof.moveTo(38, 84);
    roof.lineTo(61, 44);
    roof.lineTo(84, 84);
    roof.closeSubpath();
    metalFill(p, roof, QColor(120, 40, 50), QColor(20, 8, 10), 0.8);
    p.setPen(QPen(pal.gold, 1.0));
    p.drawLine(QPointF(61, 44), QPointF(61, 28));
    QPainterPath flag;
    flag.moveTo(61, 28);
    flag.lineTo(78, 31);
    flag.lineTo(72, 34);
    flag.lineTo(78, 37);
    flag.lineTo(61, 37);
    p.setBrush(QColor(200, 40, 40));
    p.setPen(QPen(QColor(60, 10, 10), 0.5));
    p.drawPath(flag);
    // Lit windows.
    for (const QPointF w : {QPointF(58, 110), QPointF(52, 150), QPointF(64, 150), QPointF(58, 192)}) {
        // The glow is centred near the middle of each 4 × 7 window and drawn before it, so the
        // window pane stays sharp on top.
        glow(p, w + QPointF(1.5, 3), 9, QColor(255, 200, 100));
        QPainterPath win;
        win.addRoundedRect(QRectF(w.x(), w.y(), 4, 7), 2, 2);
        p.setBrush(QColor(255, 214, 120));
        p.setPen(QPen(QColor(10, 8, 20), 0.5));
        p.drawPath(win);
    }
    QPainterPath door;
    door.addRoundedRect(QRectF(55, 224, 12, 16), 5, 5);
    p.setBrush(QColor(40, 22, 14));
    p.drawPath(door);
    // The ground strip fills the last 22 rows. It is drawn after the tower and the door, whose
    // bottoms end at 240, right where the strip starts.
    p.fillRect(QRectF(0, 240, W, H - 240), QColor(16, 14, 30));
    frame(p, QSizeF(W, H), pal, 1);
    p.end();
    return opaque(img);
}

QImage whitePicture()
{
    // A plain 16 × 16 white picture. The contact sheet shows it enlarged four times, since neither
    // side is over 16.
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

} // namespace gen
