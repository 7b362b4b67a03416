// Placeable Windows metafiles, read by our own small player: the drawing
// records pictures commonly use are drawn with QPainter, anything else is
// skipped. Every read is bounds-checked; a damaged file ends the playing
// where it breaks, and a file that is no placeable metafile is no picture.

#include "document/Windows1252.h"
#include "render/Fonts.h"
#include "render/PictureFile.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

namespace vh::render {
namespace {

constexpr int kPlaceableHeaderBytes = 22;
constexpr int kMetaHeaderBytes = 18;
constexpr int kMaxSide = 4096;                 // pixels, either side of the picture
constexpr qint64 kMaxDibPixels = 16LL << 20;   // embedded bitmaps
constexpr int kMaxSavedStates = 64;
constexpr double kMaxFontPixels = 1024;
constexpr double kMaxPenPixels = 1024;
constexpr qsizetype kKeptFonts = 32;
// The work one picture may ask for, in units of roughly a nanosecond: every
// record, point, character, bitmap pixel and painted pixel is charged before
// it is done, so no file, however large or hostile, holds the program for much
// more than a second; playing stops where the budget runs out.
constexpr double kMaxWork = 1e9;
constexpr double kRecordWork = 20;       // reading and dispatching any record
constexpr double kObjectWork = 200;      // creating, selecting or deleting an object
constexpr double kStateWork = 200;       // saving, restoring or clipping the drawing state
constexpr double kShapeWork = 1000;      // one painter call, before its area
constexpr double kCurveWork = 3500;      // one painter call that fills a path
constexpr double kPointWork = 150;
constexpr double kTextWork = 3500;       // one text record: font, metrics, painter state
constexpr double kCharWork = 500;        // one character laid out and drawn
constexpr double kFontWork = 600000;     // a font look not among those kept
constexpr double kBitmapPixelWork = 4;   // decoding an embedded bitmap
constexpr double kPaintedPixelWork = 1;
constexpr double kPatternPixelWork = 2.5;  // filled with a bitmap pattern
constexpr double kTextPixelWork = 2;       // large glyphs are filled as paths

constexpr quint16 kTaUpdateCp = 0x0001;  // text starts at, and moves, the current position

// Record functions.
enum : quint16 {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kRestoreDc = 0x0127,
    kSetBkColor = 0x0201,
    kSetBkMode = 0x0102,
    kSetPolyFillMode = 0x0106,
    kSetTextAlign = 0x012E,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kOffsetWindowOrg = 0x020F,
    kIntersectClipRect = 0x0416,
    kSetPixel = 0x041F,
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kCreatePenIndirect = 0x02FA,
    kCreateBrushIndirect = 0x02FC,
    kCreateFontIndirect = 0x02FB,
    kCreatePalette = 0x00F7,
    kCreatePatternBrush = 0x01F9,
    kDibCreatePatternBrush = 0x0142,
    kCreateRegion = 0x06FF,
    kMoveTo = 0x0214,
    kLineTo = 0x0213,
    kRectangle = 0x041B,
    kRoundRect = 0x061C,
    kEllipse = 0x0418,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kPolyPolygon = 0x0538,
    kTextOut = 0x0521,
    kExtTextOut = 0x0A32,
    kDibBitBlt = 0x0940,
    kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
};

// Little-endian reads inside one record's parameters; out of range reads 0
// and marks the reader bad, so a short record draws nothing.
class Params {
public:
    Params(const uchar* data, qsizetype size) : d_(data), n_(size) {}
    qsizetype size() const { return n_; }
    bool ok() const { return ok_; }
    qint16 s16(qsizetype at)
    {
        if (at < 0 || at + 2 > n_) {
            ok_ = false;
            return 0;
        }
        return qFromLittleEndian<qint16>(d_ + at);
    }
    quint16 u16(qsizetype at) { return quint16(s16(at)); }
    quint32 u32(qsizetype at)
    {
        if (at < 0 || at + 4 > n_) {
            ok_ = false;
            return 0;
        }
        return qFromLittleEndian<quint32>(d_ + at);
    }
    QColor colour(qsizetype at)
    {
        const quint32 c = u32(at);
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    }
    const uchar* bytes(qsizetype at, qsizetype count)
    {
        if (at < 0 || count < 0 || at + count > n_) {
            ok_ = false;
            return nullptr;
        }
        return d_ + at;
    }

private:
    const uchar* d_;
    qsizetype n_;
    bool ok_ = true;
};

struct Object {
    enum Kind { Empty, Pen, Brush, Font, Other } kind = Empty;
    QPen pen;
    QBrush brush;
    // A two-colour pattern of a device bitmap: its clear bits paint in the
    // text colour, its set bits in the background colour at the time of filling.
    QImage monoPattern;
    double fontHeight = 0;  // logical units; negative means character height
    int escapement = 0;     // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString face;
};

// The free object slots. A new object takes the lowest free slot; three
// levels of 64-bit masks find it in constant time for the up to 65,535 slots
// a header may ask for.
class FreeSlots {
public:
    void reset(int n)
    {
        leaf_.assign(size_t(n + 63) / 64, 0);
        mid_.assign((leaf_.size() + 63) / 64, 0);
        top_ = 0;
        for (int i = 0; i < n; ++i)
            give(i);
    }
    // The lowest free slot, now taken; -1 when every slot is in use.
    int take()
    {
        if (top_ == 0)
            return -1;
        const int m = std::countr_zero(top_);
        const int l = m * 64 + std::countr_zero(mid_[size_t(m)]);
        const int slot = l * 64 + std::countr_zero(leaf_[size_t(l)]);
        leaf_[size_t(l)] &= ~(quint64(1) << (slot % 64));
        if (leaf_[size_t(l)] == 0) {
            mid_[size_t(m)] &= ~(quint64(1) << (l % 64));
            if (mid_[size_t(m)] == 0)
                top_ &= ~(quint64(1) << m);
        }
        return slot;
    }
    void give(int slot)
    {
        const int l = slot / 64;
        const int m = l / 64;
        leaf_[size_t(l)] |= quint64(1) << (slot % 64);
        mid_[size_t(m)] |= quint64(1) << (l % 64);
        top_ |= quint64(1) << m;
    }

private:
    std::vector<quint64> leaf_;  // a set bit is a free slot
    std::vector<quint64> mid_;   // a set bit is a leaf word with a free slot
    quint64 top_ = 0;            // a set bit is a mid word with a free slot
};

// The Symbol font's character codes as the Greek letters and mathematical
// signs they draw. Codes the font leaves empty become spaces.
QString symbolText(QByteArrayView bytes)
{
    // 0x40 to 0x7E.
    static constexpr char16_t kMiddle[] = u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼";
    // 0xA0 to 0xFF.
    static constexpr char16_t kHigh[] =
        u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪ ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭ ";
    static_assert(std::size(kMiddle) - 1 == 0x7F - 0x40 && std::size(kHigh) - 1 == 0x100 - 0xA0);
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char16_t c = b;
        if (b == 0x22)
            c = u'∀';
        else if (b == 0x24)
            c = u'∃';
        else if (b == 0x27)
            c = u'∋';
        else if (b == 0x2A)
            c = u'∗';
        else if (b == 0x2D)
            c = u'−';
        else if (b >= 0x40 && b < 0x7F)
            c = kMiddle[b - 0x40];
        else if (b >= 0xA0)
            c = kHigh[b - 0xA0];
        else if (b >= 0x7F || b < 0x20)
            c = u' ';
        d[i] = c;
    }
    return out;
}

struct DcState {
    QPen pen{Qt::black, 0};
    QBrush brush{Qt::white};
    QImage monoPattern;  // of the brush, when it is a two-colour device bitmap
    Object font;
    QColor textColour{Qt::black};
    QColor bkColour{Qt::white};
    bool opaqueBk = true;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    quint16 textAlign = 0;
    QPointF position;  // logical
    double orgX = 0, orgY = 0, extX = 1, extY = 1;
    std::optional<QRectF> clip;  // device pixels
};

class Player {
public:
    Player(QImage& image, const QRect& bounds) : image_(image), painter_(&image)
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        dc_.orgX = bounds.left();
        dc_.orgY = bounds.top();
        dc_.extX = bounds.width();
        dc_.extY = bounds.height();
    }

    void setObjectCount(int n)
    {
        objects_.assign(size_t(std::max(n, 0)), Object{});
        free_.reset(int(objects_.size()));
    }
    bool exhausted() const { return budget_ < 0; }

    // False once the end record is reached.
    bool play(quint16 function, Params& p)
    {
        if (!spend(kRecordWork))
            return false;
        switch (function) {
        case kEof:
            return false;
        case kSaveDc:
            if (spend(kStateWork) && saved_.size() < kMaxSavedStates)
                saved_.push_back(dc_);
            break;
        case kRestoreDc: {
            const int n = p.s16(0);
            // Negative: relative to the last saved state; positive: absolute.
            qsizetype keep = n < 0 ? qsizetype(saved_.size()) + n : qsizetype(n) - 1;
            if (p.ok() && spend(kStateWork) && keep >= 0 && keep < qsizetype(saved_.size())) {
                dc_ = saved_[size_t(keep)];
                saved_.resize(size_t(keep));
                applyClip();
            }
            break;
        }
        case kSetBkColor:
            if (const QColor c = p.colour(0); p.ok())
                dc_.bkColour = c;
            break;
        case kSetBkMode:
            if (const int m = p.u16(0); p.ok())
                dc_.opaqueBk = m == 2;
            break;
        case kSetPolyFillMode:
            if (const int m = p.u16(0); p.ok())
                dc_.fillRule = m == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case kSetTextAlign:
            if (const quint16 a = p.u16(0); p.ok())
                dc_.textAlign = a;
            break;
        case kSetTextColor:
            if (const QColor c = p.colour(0); p.ok())
                dc_.textColour = c;
            break;
        case kSetWindowOrg:
            if (const int y = p.s16(0), x = p.s16(2); p.ok()) {
                dc_.orgX = x;
                dc_.orgY = y;
            }
            break;
        case kOffsetWindowOrg:
            if (const int y = p.s16(0), x = p.s16(2); p.ok()) {
                dc_.orgX += x;
                dc_.orgY += y;
            }
            break;
        case kSetWindowExt:
            if (const int y = p.s16(0), x = p.s16(2); p.ok() && x != 0 && y != 0) {
                dc_.extX = x;
                dc_.extY = y;
            }
            break;
        case kIntersectClipRect: {
            const int b = p.s16(0), r = p.s16(2), t = p.s16(4), l = p.s16(6);
            if (!p.ok() || !spend(kStateWork))
                break;
            const QRectF rect = mapRect(l, t, r, b);
            dc_.clip = dc_.clip ? dc_.clip->intersected(rect) : rect;
            applyClip();
            break;
        }
        case kSetPixel: {
            const QColor c = p.colour(0);
            const int y = p.s16(4), x = p.s16(6);
            const QPointF at = map(QPointF(x, y));
            if (p.ok() && afford(QRectF(at, QSizeF(1, 1))))
                painter_.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), c);
            break;
        }
        case kCreatePenIndirect:
            createPen(p);
            break;
        case kCreateBrushIndirect:
            createBrush(p);
            break;
        case kCreateFontIndirect:
            createFont(p);
            break;
        case kCreatePatternBrush:
        case kDibCreatePatternBrush:
            createPatternBrush(function, p);
            break;
        case kCreatePalette:
        case kCreateRegion: {
            // Not drawn, but takes a slot like any object.
            Object o;
            o.kind = Object::Other;
            addObject(std::move(o));
            break;
        }
        case kSelectObject:
            selectObject(p.u16(0), p.ok());
            break;
        case kDeleteObject:
            if (const quint16 i = p.u16(0); p.ok() && i < objects_.size() && objects_[i].kind != Object::Empty
                                             && spend(kObjectWork)) {
                objects_[i] = Object{};
                free_.give(i);
            }
            break;
        case kMoveTo:
            if (const int y = p.s16(0), x = p.s16(2); p.ok())
                dc_.position = QPointF(x, y);
            break;
        case kLineTo:
            if (const int y = p.s16(0), x = p.s16(2); p.ok()) {
                const QPointF to(x, y);
                const QLineF line(map(dc_.position), map(to));
                if (!afford(QRectF(line.p1(), line.p2()).normalized()))
                    break;
                strokeOnly();
                painter_.drawLine(line);
                dc_.position = to;
            }
            break;
        case kRectangle:
        case kEllipse:
        case kRoundRect: {
            const int extra = function == kRoundRect ? 4 : 0;
            const int b = p.s16(extra + 0), r = p.s16(extra + 2), t = p.s16(extra + 4), l = p.s16(extra + 6);
            if (!p.ok())
                break;
            const QRectF rect = mapRect(l, t, r, b);
            if (!afford(rect, function == kRectangle ? kShapeWork : kCurveWork, true))
                break;
            fillAndStroke();
            if (function == kRectangle) {
                painter_.drawRect(rect);
            } else if (function == kEllipse) {
                painter_.drawEllipse(rect);
            } else {
                const double rw = std::abs(p.s16(2) * scaleX()) / 2;
                const double rh = std::abs(p.s16(0) * scaleY()) / 2;
                painter_.drawRoundedRect(rect, rw, rh);
            }
            break;
        }
        case kArc:
        case kPie:
        case kChord:
            arc(function, p);
            break;
        case kPolygon:
        case kPolyline:
            if (const int n = p.s16(0); p.ok() && n > 0) {
                const QPolygonF poly = points(p, 2, n);
                if (!p.ok() || !afford(poly.boundingRect(), function == kPolygon ? kCurveWork : kShapeWork,
                                       function == kPolygon))
                    break;
                if (function == kPolygon) {
                    fillAndStroke();
                    painter_.drawPolygon(poly, dc_.fillRule);
                } else {
                    strokeOnly();
                    painter_.drawPolyline(poly);
                }
            }
            break;
        case kPolyPolygon:
            polyPolygon(p);
            break;
        case kTextOut: {
            const int count = p.s16(0);
            if (!p.ok() || count <= 0)
                break;
            const qsizetype padded = (count + 1) & ~1;
            const uchar* s = p.bytes(2, count);
            const int y = p.s16(2 + padded), x = p.s16(4 + padded);
            if (p.ok())
                text(QPointF(x, y), QByteArrayView(s, count), nullptr);
            break;
        }
        case kExtTextOut: {
            const int y = p.s16(0), x = p.s16(2), count = p.s16(4);
            const quint16 options = p.u16(6);
            if (!p.ok() || count <= 0)
                break;
            qsizetype at = 8;
            QRectF opaque;
            bool hasRect = false;
            if (options & 0x0006) {  // clipped or opaqued: a rectangle follows
                const int l = p.s16(8), t = p.s16(10), r = p.s16(12), b = p.s16(14);
                opaque = mapRect(l, t, r, b);
                hasRect = (options & 0x0002) != 0;
                at += 8;
            }
            const uchar* s = p.bytes(at, count);
            if (!p.ok())
                break;
            // The distances from each character to the next may follow the string.
            const qsizetype dxAt = at + ((count + 1) & ~1);
            const uchar* dx = p.size() >= dxAt + qsizetype(count) * 2 ? p.bytes(dxAt, qsizetype(count) * 2) : nullptr;
            if (hasRect && afford(opaque))
                painter_.fillRect(opaque, dc_.bkColour);
            text(QPointF(x, y), QByteArrayView(s, count), dx);
            break;
        }
        case kDibBitBlt:
        case kDibStretchBlt:
        case kStretchDib:
            bitmap(function, p);
            break;
        default:
            break;  // not drawn
        }
        return true;
    }

private:
    bool spend(double work)
    {
        budget_ -= work;
        return budget_ >= 0;
    }

    // Takes one drawing and its visible area (with the pen around it) from the budget.
    bool afford(const QRectF& r, double work = kShapeWork, bool filled = false,
                double pixelWork = kPaintedPixelWork)
    {
        const double grow = dc_.pen.widthF() / 2 + 1;
        const QRectF visible = r.adjusted(-grow, -grow, grow, grow).intersected(QRectF(image_.rect()));
        const bool pattern = filled && (!dc_.monoPattern.isNull() || dc_.brush.style() == Qt::TexturePattern);
        if (!visible.isEmpty())
            work += visible.width() * visible.height() * (pattern ? kPatternPixelWork : pixelWork);
        return spend(work);
    }

    void applyClip()
    {
        if (dc_.clip)
            painter_.setClipRect(*dc_.clip);
        else
            painter_.setClipping(false);
    }

    double scaleX() const { return image_.width() / dc_.extX; }
    double scaleY() const { return image_.height() / dc_.extY; }
    QPointF map(const QPointF& logical) const
    {
        return QPointF((logical.x() - dc_.orgX) * scaleX(), (logical.y() - dc_.orgY) * scaleY());
    }
    QRectF mapRect(double l, double t, double r, double b) const
    {
        return QRectF(map(QPointF(l, t)), map(QPointF(r, b))).normalized();
    }

    // A full table drops the new object, as the format asks.
    void addObject(Object&& o)
    {
        if (!spend(kObjectWork))
            return;
        if (const int slot = free_.take(); slot >= 0)
            objects_[size_t(slot)] = std::move(o);
    }

    void createPen(Params& p)
    {
        const quint16 style = p.u16(0);
        const int width = p.s16(2);
        const QColor colour = p.colour(6);
        if (!p.ok())
            return;
        Object o;
        o.kind = Object::Pen;
        const double px = std::min(std::abs(width * scaleX()), kMaxPenPixels);
        QPen pen(colour, px < 1.5 ? 0 : px);  // thin pens draw one pixel wide
        pen.setCapStyle(Qt::RoundCap);        // the metafile default ends and joins
        pen.setJoinStyle(Qt::RoundJoin);
        // The low bits name the line style; higher bits carry end caps and joins.
        const int lineStyle = style & 0x0F;
        switch (lineStyle) {
        case 5:
            pen = Qt::NoPen;
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            // Dashes stay thin, so a huge line never costs a huge dash pattern.
            pen.setWidthF(0);
            pen.setStyle(lineStyle == 1 ? Qt::DashLine : lineStyle == 2 ? Qt::DotLine : lineStyle == 3 ? Qt::DashDotLine
                                                                                           : Qt::DashDotDotLine);
            break;
        default:
            break;
        }
        o.pen = pen;
        addObject(std::move(o));
    }

    void createBrush(Params& p)
    {
        const quint16 style = p.u16(0);
        const QColor colour = p.colour(2);
        const quint16 hatch = p.u16(6);
        if (!p.ok())
            return;
        Object o;
        o.kind = Object::Brush;
        if (style == 1) {
            o.brush = Qt::NoBrush;
        } else if (style == 2) {
            static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            o.brush = QBrush(colour, hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
        } else {
            o.brush = QBrush(colour);
        }
        addObject(std::move(o));
    }

    void createPatternBrush(quint16 function, Params& p)
    {
        Object o;
        o.kind = Object::Brush;
        o.brush = QBrush(Qt::gray);  // a pattern that cannot be read
        if (function == kDibCreatePatternBrush) {
            const quint16 style = p.u16(0), usage = p.u16(2);
            // Colours given as indexes into a palette are not kept: such a pattern stays grey.
            if (p.ok() && (usage == 0 || style == 3)) {
                const QImage tile = dib(p, 4);
                if (!tile.isNull())
                    o.brush = QBrush(tile.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
        } else {
            // A device bitmap: only two-colour ones are device-independent enough to draw.
            const int width = p.s16(2), height = p.s16(4), rowBytes = p.s16(6);
            const uchar* format = p.bytes(8, 2);
            const uchar* rows = p.bytes(32, qsizetype(rowBytes) * height);
            if (p.ok() && width > 0 && height > 0 && qint64(width) * height <= kMaxDibPixels && format[0] == 1
                && format[1] == 1 && rowBytes >= (width + 7) / 8 && spend(double(width) * height * kBitmapPixelWork)) {
                QImage mono(width, height, QImage::Format_Mono);
                for (int y = 0; y < height; ++y)
                    std::memcpy(mono.scanLine(y), rows + qsizetype(y) * rowBytes, size_t(width + 7) / 8);
                o.monoPattern = mono;
            }
        }
        addObject(std::move(o));
    }

    void createFont(Params& p)
    {
        Object o;
        o.kind = Object::Font;
        o.fontHeight = p.s16(0);
        o.escapement = p.s16(4);
        o.weight = p.s16(8);
        const uchar* flags = p.bytes(10, 3);
        if (!p.ok())
            return;
        o.italic = flags[0] != 0;
        o.underline = flags[1] != 0;
        o.strikeOut = flags[2] != 0;
        const qsizetype faceAt = 18;
        if (p.size() > faceAt) {
            const qsizetype n = std::min<qsizetype>(p.size() - faceAt, 32);
            const char* face = reinterpret_cast<const char*>(p.bytes(faceAt, n));
            o.face = QString::fromLatin1(face, qsizetype(::strnlen(face, size_t(n))));
        }
        addObject(std::move(o));
    }

    void selectObject(quint16 index, bool ok)
    {
        if (!ok || index >= objects_.size() || !spend(kObjectWork))
            return;
        const Object& o = objects_[index];
        if (o.kind == Object::Pen) {
            dc_.pen = o.pen;
        } else if (o.kind == Object::Brush) {
            dc_.brush = o.brush;
            dc_.monoPattern = o.monoPattern;
        } else if (o.kind == Object::Font) {
            dc_.font = o;
        }
    }

    void strokeOnly()
    {
        painter_.setPen(dc_.pen);
        painter_.setBrush(Qt::NoBrush);
    }
    void fillAndStroke()
    {
        painter_.setPen(dc_.pen);
        if (dc_.monoPattern.isNull()) {
            painter_.setBrush(dc_.brush);
        } else if (spend(double(dc_.monoPattern.width()) * dc_.monoPattern.height() * kBitmapPixelWork)) {
            QImage tile = dc_.monoPattern;
            tile.setColorTable({dc_.textColour.rgb(), dc_.bkColour.rgb()});
            painter_.setBrush(QBrush(tile.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
        } else {
            painter_.setBrush(Qt::NoBrush);
        }
        painter_.setBackgroundMode(dc_.opaqueBk ? Qt::OpaqueMode : Qt::TransparentMode);
        painter_.setBackground(dc_.bkColour);
    }

    QPolygonF points(Params& p, qsizetype at, int n)
    {
        QPolygonF poly;
        if (n <= 0 || at + qsizetype(n) * 4 > p.size() || !spend(n * kPointWork)) {
            p.s16(p.size());  // marks the record short
            return poly;
        }
        poly.reserve(n);
        for (int i = 0; i < n; ++i)
            poly << map(QPointF(p.s16(at + 4 * i), p.s16(at + 4 * i + 2)));
        return poly;
    }

    void polyPolygon(Params& p)
    {
        const int polys = p.s16(0);
        if (!p.ok() || polys <= 0 || 2 + qsizetype(polys) * 2 > p.size())
            return;
        QPainterPath path;
        path.setFillRule(dc_.fillRule);
        qsizetype at = 2 + qsizetype(polys) * 2;
        for (int i = 0; i < polys; ++i) {
            const int n = p.s16(2 + 2 * i);
            const QPolygonF poly = points(p, at, n);
            if (!p.ok())
                return;
            path.addPolygon(poly);
            path.closeSubpath();
            at += qsizetype(n) * 4;
        }
        if (!afford(path.boundingRect(), kCurveWork, true))
            return;
        fillAndStroke();
        painter_.drawPath(path);
    }

    void arc(quint16 function, Params& p)
    {
        const int ye = p.s16(0), xe = p.s16(2), ys = p.s16(4), xs = p.s16(6);
        const int b = p.s16(8), r = p.s16(10), t = p.s16(12), l = p.s16(14);
        if (!p.ok())
            return;
        const QRectF rect = mapRect(l, t, r, b);
        if (rect.isEmpty() || !afford(rect, kCurveWork, function != kArc))
            return;
        const QPointF c = rect.center();
        // Angles of the radials through the start and end points, counter-clockwise
        // from three o'clock in device space (y grows downwards).
        auto angleOf = [&](int x, int y) {
            const QPointF d = map(QPointF(x, y)) - c;
            return std::atan2(-d.y(), d.x()) * 180.0 / std::numbers::pi;
        };
        const double start = angleOf(xs, ys);
        double span = angleOf(xe, ye) - start;
        if (span <= 0)
            span += 360;
        const int a = int(std::lround(start * 16));
        const int s = int(std::lround(span * 16));
        if (function == kArc) {
            strokeOnly();
            painter_.drawArc(rect, a, s);
        } else {
            fillAndStroke();
            if (function == kPie)
                painter_.drawPie(rect, a, s);
            else
                painter_.drawChord(rect, a, s);
        }
    }

    struct TextFontKey {
        QString face;
        int pixels = 0;
        bool bold = false, italic = false, underline = false, strikeOut = false;
        bool operator==(const TextFontKey&) const = default;
        friend size_t qHash(const TextFontKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.face, k.pixels, k.bold, k.italic, k.underline, k.strikeOut);
        }
    };

    struct TextFont {
        QFont font;
        QFontMetricsF metrics;
        bool symbol = false;
    };

    // The font of the selected font object; each look is built once.
    const TextFont& textFont()
    {
        const Object& f = dc_.font;
        // Height 0 asks for the default size: the system font's 16 pixels.
        const double px = f.fontHeight == 0 ? 16.0
                                            : std::clamp(std::abs(f.fontHeight * scaleY()), 1.0, kMaxFontPixels);
        // A positive height includes the internal leading; near enough as the cell height.
        const int pixels = int(f.fontHeight > 0 ? px * 0.85 + 0.5 : px + 0.5);
        TextFontKey key{f.face, pixels, f.weight >= 600, f.italic, f.underline, f.strikeOut};
        if (const auto it = fonts_.constFind(key); it != fonts_.constEnd())
            return *it;
        spend(kFontWork);
        const bool symbol = f.face.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
        QString family;
        if (symbol) {
            // Its letters are drawn as the Unicode characters they stand for, in a serif face.
            family = substituteFamily(QStringLiteral("Times New Roman"));
        } else {
            // A face that is not installed draws in the stand-in for Arial.
            family = substituteFamily(f.face);
            if (f.face.isEmpty() || !QFontDatabase::hasFamily(family))
                family = substituteFamily(QStringLiteral("Arial"));
        }
        QFont font(family);
        font.setPixelSize(pixels);
        font.setBold(key.bold);
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        font.setStrikeOut(f.strikeOut);
        font.setStyleStrategy(QFont::NoAntialias);
        if (fonts_.size() >= kKeptFonts)
            fonts_.clear();
        return *fonts_.insert(key, TextFont{font, QFontMetricsF(font), symbol});
    }

    // `dx`, when given, holds one little-endian 16-bit distance (logical units)
    // from each character's origin to the next one's.
    void text(QPointF reference, QByteArrayView bytes, const uchar* dx)
    {
        const qsizetype n = bytes.size();
        if (!spend(kTextWork + double(n) * kCharWork))
            return;
        const TextFont& tf = textFont();
        const QFontMetricsF& fm = tf.metrics;
        const QString s = tf.symbol ? symbolText(bytes) : cp1252::decode(bytes);

        // Character origins along the baseline, in pixels.
        const double unit = std::abs(scaleX());
        std::vector<double> origins;
        double width = 0;
        if (dx) {
            origins.reserve(size_t(n));
            for (qsizetype i = 0; i < n; ++i) {
                origins.push_back(width);
                width += qFromLittleEndian<qint16>(dx + 2 * i) * unit;
            }
        } else {
            width = fm.horizontalAdvance(s);
        }

        const bool fromPosition = (dc_.textAlign & kTaUpdateCp) != 0;
        const QPointF origin = fromPosition ? dc_.position : reference;
        double left = 0;
        switch (dc_.textAlign & 0x06) {
        case 0x06:  // centre
            left = -width / 2;
            break;
        case 0x02:  // right
            left = -width;
            break;
        default:
            break;
        }
        double baseline = 0;
        switch (dc_.textAlign & 0x18) {
        case 0x18:  // baseline
            break;
        case 0x08:  // bottom
            baseline = -fm.descent();
            break;
        default:  // top
            baseline = fm.ascent();
            break;
        }
        // Escapement turns the baseline counter-clockwise around the reference point.
        const double degrees = dc_.font.escapement / 10.0;
        QTransform turn;
        turn.translate(map(origin).x(), map(origin).y());
        turn.rotate(-degrees);
        if (fromPosition) {
            // The next text goes on where this one ends (left aligned) or begins (right aligned).
            const double advance = (dc_.textAlign & 0x06) == 0x06 ? 0 : (dc_.textAlign & 0x02) ? -width : width;
            const double rad = degrees * std::numbers::pi / 180;
            dc_.position += QPointF(advance * std::cos(rad) / scaleX(), -advance * std::sin(rad) / scaleY());
        }
        const QRectF cell = QRectF(left, baseline - fm.ascent(), width, fm.height()).normalized();
        if (!afford(turn.mapRect(cell), kShapeWork, false, kTextPixelWork))
            return;
        painter_.setWorldTransform(turn);
        if (dc_.opaqueBk)
            painter_.fillRect(cell, dc_.bkColour);
        painter_.setFont(tf.font);
        painter_.setPen(dc_.textColour);
        if (dx) {
            for (qsizetype i = 0; i < n; ++i)
                painter_.drawText(QPointF(left + origins[size_t(i)], baseline), QString(s[i]));
        } else {
            painter_.drawText(QPointF(left, baseline), s);
        }
        painter_.resetTransform();
    }

    // A device-independent bitmap in the record, from `at` to the end.
    QImage dib(Params& p, qsizetype at)
    {
        const qsizetype size = p.size() - at;
        const quint32 headerSize = p.u32(at);
        if (!p.ok() || size < 12 || headerSize < 12 || headerSize > quint32(size))
            return {};
        qint64 width = 0, height = 0;
        int bits = 0;
        quint32 compression = 0, used = 0;
        qint64 palette = 0;
        if (headerSize == 12) {
            width = p.u16(at + 4);
            height = p.s16(at + 6);
            bits = p.u16(at + 10);
            palette = bits <= 8 ? (qint64(1) << bits) * 3 : 0;
        } else {
            if (headerSize < 40)
                return {};
            width = qint32(p.u32(at + 4));
            height = qint32(p.u32(at + 8));
            bits = p.u16(at + 14);
            compression = p.u32(at + 16);
            used = p.u32(at + 32);
            const qint64 entries = used ? qint64(used) : bits <= 8 ? (qint64(1) << std::min(bits, 8)) : 0;
            palette = entries * 4 + (compression == 3 && headerSize == 40 ? 12 : 0);
        }
        if (!p.ok() || width <= 0 || height == 0 || width * std::abs(height) > kMaxDibPixels
            || palette > size || !spend(double(width) * std::abs(height) * kBitmapPixelWork))
            return {};
        const uchar* bytes = p.bytes(at, size);
        if (!bytes)
            return {};
        // A bitmap file around it, and Qt's reader does the rest.
        QByteArray file;
        file.reserve(14 + size);
        const quint32 fileSize = quint32(14 + size);
        const quint32 offset = quint32(14 + headerSize + palette);
        file.append("BM", 2);
        uchar word[4];
        qToLittleEndian(fileSize, word);
        file.append(reinterpret_cast<const char*>(word), 4);
        file.append(4, '\0');
        qToLittleEndian(offset, word);
        file.append(reinterpret_cast<const char*>(word), 4);
        file.append(reinterpret_cast<const char*>(bytes), size);
        return QImage::fromData(file, "BMP");
    }

    void bitmap(quint16 function, Params& p)
    {
        // Parameters run backwards: destination corner last.
        qsizetype at = 4;  // after the raster operation
        if (function == kStretchDib)
            at += 2;       // colour usage
        int srcH = 0, srcW = 0;
        int ySrc = 0, xSrc = 0;
        if (function != kDibBitBlt) {
            srcH = p.s16(at);
            srcW = p.s16(at + 2);
            at += 4;
        }
        ySrc = p.s16(at);
        xSrc = p.s16(at + 2);
        at += 4;
        const int destH = p.s16(at), destW = p.s16(at + 2), yDest = p.s16(at + 4), xDest = p.s16(at + 6);
        at += 8;
        if (!p.ok() || at >= p.size())
            return;
        if (function == kDibBitBlt) {
            srcW = destW;
            srcH = destH;
        }
        const QRectF dest = mapRect(xDest, yDest, xDest + destW, yDest + destH);
        const QRectF source(xSrc, ySrc, srcW, srcH);
        if (dest.isEmpty() || source.width() <= 0 || source.height() <= 0 || !afford(dest))
            return;
        const QImage img = dib(p, at);
        if (!img.isNull())
            painter_.drawImage(dest, img, source);
    }

    QImage& image_;
    QPainter painter_;
    DcState dc_;
    std::vector<DcState> saved_;
    std::vector<Object> objects_;
    FreeSlots free_;
    QHash<TextFontKey, TextFont> fonts_;
    double budget_ = kMaxWork;
};

} // namespace

std::optional<QImage> readPlaceableWmf(const QByteArray& bytes)
{
    if (!isPlaceableWmf(bytes) || bytes.size() < kPlaceableHeaderBytes + kMetaHeaderBytes)
        return std::nullopt;
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    Params header(d, bytes.size());
    const int left = header.s16(6), top = header.s16(8), right = header.s16(10), bottom = header.s16(12);
    const int inch = header.u16(14);
    if (inch == 0 || right == left || bottom == top)
        return std::nullopt;
    const double w = std::abs(double(right) - left) * 96.0 / inch;
    const double h = std::abs(double(bottom) - top) * 96.0 / inch;
    const int pw = int(std::lround(w));
    const int ph = int(std::lround(h));
    if (pw < 1 || ph < 1 || pw > kMaxSide || ph > kMaxSide)
        return std::nullopt;

    // The standard metafile header follows; its size is counted in words.
    const qsizetype metaAt = kPlaceableHeaderBytes;
    const int metaType = header.u16(metaAt);
    const int headerWords = header.u16(metaAt + 2);
    const int objects = header.u16(metaAt + 10);
    if (!header.ok() || (metaType != 1 && metaType != 2) || headerWords != 9)
        return std::nullopt;

    QImage image(pw, ph, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.setDevicePixelRatio(1.0);
    image.fill(Qt::transparent);
    {
        Player player(image, QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                   QSize(std::abs(right - left), std::abs(bottom - top))));
        player.setObjectCount(objects);
        qsizetype at = metaAt + qsizetype(headerWords) * 2;
        while (at + 6 <= bytes.size()) {
            const quint32 words = qFromLittleEndian<quint32>(d + at);
            const quint16 function = qFromLittleEndian<quint16>(d + at + 4);
            if (words < 3 || qint64(words) * 2 > bytes.size() - at)
                break;
            Params params(d + at + 6, qsizetype(words) * 2 - 6);
            if (!player.play(function, params) || player.exhausted())
                break;
            at += qsizetype(words) * 2;
        }
    }
    return image;
}

} // namespace vh::render
