/*
 * cDIBSection holds a 24-bit bitmap whose rows sit bottom row first in memory, each padded to a
 * multiple of four bytes, in pixel memory shared through a DibHandle. Create and CreateDIB get
 * that memory from newPixels, and ClearUp hands it back through release, so one thread-local spare
 * buffer can serve a run of bitmaps. Pictures come in through CreateFromPicture and
 * LoadPictureBlt. They go out through toImage, PaintPicture and CopyToClipboard, each turning the
 * rows right way up. bits_ points into the memory only while dib_ and bitsOwner_ hold it.
 */
#include "output/DibSection.h"

#include "document/Numbers.h"
#include "platform/Dialogs.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>

namespace vh::output {

namespace {

// Throws overflow_error when the product leaves the qint32 range; for example 800000000 * 3
// throws.
qint32 checkedMul(qint64 a, qint64 b)
{
    const qint64 r = a * b;   // operands are 32-bit, so this cannot overflow 64 bits
    if (r > std::numeric_limits<qint32>::max() || r < std::numeric_limits<qint32>::min())
        throw std::overflow_error("arithmetic overflow");
    return static_cast<qint32>(r);
}

qint32 bytesPerRow(qint32 width)
{
    const qint64 raw = qint64(checkedMul(width, 3)) + 3;
    if (raw > std::numeric_limits<qint32>::max())
        throw std::overflow_error("arithmetic overflow");
    // Rounds up to a multiple of four: width 5 gives 15 + 3 = 18, masked to 16, while width 4
    // gives 15, masked to 12.
    return static_cast<qint32>(raw) & ~3;
}

// The pixel memory of the last bitmap released, kept for the next one: fresh
// memory of a card's size costs a page fault per page on first touch, which
// on its own outweighs encoding the picture.
constexpr size_t kMaxSpare = size_t(16) << 20;
thread_local std::vector<uchar> spare;

DibHandle newPixels(size_t n)
{
    std::vector<uchar> v;
    // The spare's memory is taken only when its capacity is enough. assign zero-fills it, so
    // reused memory starts all zero just like fresh memory.
    if (spare.capacity() >= n)
        v.swap(spare);
    v.assign(n, uchar(0));
    return std::make_shared<std::vector<uchar>>(std::move(v));
}

void release(DibHandle& h)
{
    // Memory is kept only when no other holder shares it, it is larger than the current spare and
    // it is at most 16 MiB; otherwise reset frees it.
    if (h && h.use_count() == 1 && h->capacity() > spare.capacity() && h->capacity() <= kMaxSpare)
        spare.swap(*h);
    h.reset();
}

} // namespace

int cDIBSection::BytesPerScanLine() const
{
    return bytesPerRow(header_.biWidth);
}

bool cDIBSection::CreateDIB(int lWidth, int lHeight, DibHandle& hDib)
{
    // The header is filled before the size check, so it describes the requested size even when
    // creation fails. For width 5 and height 2, biSizeImage is 2 * 16 = 32.
    header_ = BitmapInfoHeader{};
    header_.biSize = 40;
    header_.biWidth = lWidth;
    header_.biHeight = lHeight;
    header_.biPlanes = 1;
    header_.biBitCount = 24;
    header_.biCompression = 0;
    header_.biSizeImage = static_cast<quint32>(checkedMul(lHeight, BytesPerScanLine()));

    // Everything is dropped before the check, so a failed call leaves no pixels behind.
    hDib.reset();
    bits_ = nullptr;
    bitsOwner_.reset();
    if (lWidth <= 0 || lHeight <= 0)
        return false;
    // Only bad_alloc becomes false here; an overflow_error from the size arithmetic still leaves
    // the call.
    try {
        hDib = newPixels(header_.biSizeImage);
    } catch (const std::bad_alloc&) {
        return false;
    }
    bits_ = hDib->data();
    bitsOwner_ = hDib;   // the bits pointer never outlives its memory
    return true;
}

bool cDIBSection::Create(int lWidth, int lHeight)
{
    ClearUp();
    DibHandle dib;
    if (!CreateDIB(lWidth, lHeight, dib))
        return false;
    dib_ = std::move(dib);
    // hdc_ is non-zero only while a bitmap exists; ClearUp sets it back to 0.
    hdc_ = reinterpret_cast<quintptr>(this);
    return true;
}

void StoreRowBgr(uchar* d, const QRgb* s, int n)
{
    // Each pixel is stored as three bytes in blue, green, red order. On little-endian machines
    // every pixel except the last is copied as four bytes, and the next pixel overwrites the spare
    // one.
    int x = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // In memory a pixel is blue, green, red, alpha: store all four bytes
    // and let the next pixel overwrite the alpha. The last one is stored
    // byte by byte so nothing lands past the row.
    for (; x + 1 < n; ++x, d += 3)
        std::memcpy(d, s + x, 4);
#endif
    for (; x < n; ++x, d += 3) {
        d[0] = uchar(qBlue(s[x]));
        d[1] = uchar(qGreen(s[x]));
        d[2] = uchar(qRed(s[x]));
    }
}

bool cDIBSection::CreateFromPicture(const QImage& picThis)
{
    if (picThis.isNull()) {
        ClearUp();
        return false;
    }
    if (!Create(picThis.width(), picThis.height()))
        return false;
    // Negative sizes stand for this bitmap's own width and height, so the whole picture is loaded.
    LoadPictureBlt(picThis, 0, 0, -1, -1, SRCCOPY);
    return true;
}

void cDIBSection::LoadPictureBlt(const QImage& src, int lSrcLeft, int lSrcTop, int lSrcWidth, int lSrcHeight,
                                 quint32 eRop)
{
    if (!bits_ || !dib_ || src.isNull() || eRop != SRCCOPY)
        return;
    const int w = lSrcWidth < 0 ? Width() : lSrcWidth;
    const int h = lSrcHeight < 0 ? Height() : lSrcHeight;
    // Clip to both the source and this bitmap.
    const QRect want = QRect(lSrcLeft, lSrcTop, w, h).intersected(src.rect());
    if (want.isEmpty())
        return;
    // This is where the clipped source lands in the bitmap: a source left of -2 clips to 0, giving
    // dx0 = 2. cw and ch then keep rows inside the bitmap.
    const int dx0 = want.left() - lSrcLeft;
    const int dy0 = want.top() - lSrcTop;
    const int cw = std::min(want.width(), Width() - dx0);
    const int ch = std::min(want.height(), Height() - dy0);
    if (cw <= 0 || ch <= 0)
        return;
    const int stride = BytesPerScanLine();
    // Bottom row first in memory.
    auto rowOf = [&](int y) { return bits_ + qsizetype(Height() - 1 - (dy0 + y)) * stride + dx0 * 3; };
    // For ARGB32 the alpha is dropped: colours are taken as stored, not blended over white.
    if (src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32) {
        // The usual case, converted in place without a copy of the picture.
        for (int y = 0; y < ch; ++y) {
            const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(want.top() + y)) + want.left();
            StoreRowBgr(rowOf(y), s, cw);
        }
        return;
    }
    // Other formats are converted to BGR888, whose byte order matches the bitmap, so rows are
    // copied whole.
    const QImage part = src.copy(want.left(), want.top(), cw, ch).convertToFormat(QImage::Format_BGR888);
    for (int y = 0; y < ch; ++y)
        std::memcpy(rowOf(y), part.constScanLine(y), size_t(cw) * 3);
}

void cDIBSection::PaintPicture(QImage& dest, int lDestLeft, int lDestTop, int lDestWidth, int lDestHeight,
                               int lSrcLeft, int lSrcTop, quint32 eRop) const
{
    // Only SRCCOPY is carried out; any other raster operation does nothing.
    if (!bits_ || dest.isNull() || eRop != SRCCOPY)
        return;
    const int w = lDestWidth < 0 ? Width() : lDestWidth;
    const int h = lDestHeight < 0 ? Height() : lDestHeight;
    const QRect srcRect = QRect(lSrcLeft, lSrcTop, w, h).intersected(QRect(0, 0, Width(), Height()));
    if (srcRect.isEmpty())
        return;
    // The whole bitmap is converted, but only srcRect is drawn. Source mode replaces the
    // destination pixels instead of blending with them.
    const QImage whole = toImage();
    QPainter p(&dest);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(lDestLeft + srcRect.left() - lSrcLeft, lDestTop + srcRect.top() - lSrcTop), whole, srcRect);
}

QImage cDIBSection::toImage() const
{
    if (!bits_ || Width() <= 0 || Height() <= 0)
        return {};
    QImage img(Width(), Height(), QImage::Format_BGR888);
    if (img.isNull())
        return {};
    const int stride = BytesPerScanLine();
    // Image row y comes from memory row Height - 1 - y, undoing the bottom-up order.
    for (int y = 0; y < Height(); ++y)
        std::memcpy(img.scanLine(y), bits_ + qsizetype(Height() - 1 - y) * stride, size_t(Width()) * 3);
    return img;
}

void cDIBSection::ClearUp()
{
    // bitsOwner_ must go first: it shares dib_'s memory, and while it lives use_count is 2, so
    // release could not keep the memory as the spare.
    bitsOwner_.reset();
    release(dib_);
    hdc_ = 0;
    bits_ = nullptr;
}

bool cDIBSection::CopyToClipboard(bool asDib)
{
    if (asDib) {
        platform::messageBox(QStringLiteral("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!"),
                             platform::Icon::None, platform::Buttons::Ok,
                             QStringLiteral("Vornhald Card Set Creator"));
        return false;
    }
    // The clipboard needs a GUI application instance; without one the call returns false.
    if (!bits_ || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setImage(toImage());
    return true;
}

void cDIBSection::RandomiseBits(bool bGray)
{
    if (!bits_)
        return;
    // Seeded from the clock in milliseconds. Each value is a uniform draw scaled to 0..255 and
    // rounded half to even.
    std::mt19937 gen(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    auto value = [&] { return static_cast<uchar>(num::roundHalfEven(dist(gen) * 255.0)); };
    const int stride = BytesPerScanLine();
    // xEnd is the first byte of the last pixel, so the row padding stays untouched.
    const int xEnd = (Width() - 1) * 3;
    if (bGray) {
        for (int y = 0; y < Height(); ++y) {
            uchar* row = bits_ + qsizetype(y) * stride;
            for (int x = 0; x <= xEnd; x += 3) {
                const uchar v = value();
                row[x] = row[x + 1] = row[x + 2] = v;
            }
        }
    } else {
        // In colour mode blue is always 0 and green and red are drawn separately, walking column
        // by column.
        for (int x = 0; x <= xEnd; x += 3) {
            for (int y = 0; y < Height(); ++y) {
                uchar* row = bits_ + qsizetype(y) * stride;
                row[x] = 0;
                row[x + 1] = value();
                row[x + 2] = value();
            }
        }
    }
}

// The height comes first in the argument order. Returns nullptr when the new bitmap cannot be
// created; an equal size copies the bytes unchanged.
std::unique_ptr<cDIBSection> cDIBSection::Resample(int lNewHeight, int lNewWidth) const
{
    auto out = std::make_unique<cDIBSection>();
    if (!out->Create(lNewWidth, lNewHeight))
        return nullptr;
    if (lNewWidth == Width() && lNewHeight == Height()) {
        if (bits_)
            std::memcpy(out->bits_, bits_, header_.biSizeImage);
    } else {
        ResampleBilinear(*out);
    }
    return out;
}

void cDIBSection::ResampleBilinear(cDIBSection& dest) const
{
    const int W = Width();
    const int H = Height();
    const int w = dest.Width();
    const int h = dest.Height();
    // The blend always reads a second column and a second row.
    if (!bits_ || W < 2 || H < 2)
        throw std::out_of_range("subscript out of range");
    // This maps the target range onto the source's last index. For W = 4 and w = 2, xScale = 1.5,
    // so x = 1 reads at 1.5, with xi = 1 and fx = 0.5. xi is capped at W - 2 so that xi + 1 stays
    // in range.
    const float xScale = static_cast<float>(double(W - 1) / double(w));
    const float yScale = static_cast<float>(double(H - 1) / double(h));
    const int sStride = BytesPerScanLine();
    const int dStride = dest.BytesPerScanLine();
    for (int y = 0; y < h; ++y) {
        const float sy = yScale * float(y);
        const int yi = std::min(static_cast<int>(std::floor(sy)), H - 2);
        const float fy = sy - float(yi);
        const uchar* a = bits_ + qsizetype(yi) * sStride;
        const uchar* b = bits_ + qsizetype(yi + 1) * sStride;
        uchar* out = dest.bits_ + qsizetype(y) * dStride;
        for (int x = 0; x < w; ++x) {
            const float sx = xScale * float(x);
            const int xi = std::min(static_cast<int>(std::floor(sx)), W - 2);
            const float fx = sx - float(xi);
            const int o = 3 * xi;
            double v[6];
            // The six bytes are two neighbouring pixels, each blended between rows a and b and
            // rounded. The horizontal blend of each channel then mixes v[c] with v[c + 3].
            for (int k = 0; k < 6; ++k)
                v[k] = num::roundHalfEven((1.0 - double(fy)) * a[o + k] + double(fy) * b[o + k]);
            for (int c = 0; c < 3; ++c) {
                const double r = num::roundHalfEven((1.0 - double(fx)) * v[c] + double(fx) * v[c + 3]);
                out[3 * x + c] = static_cast<uchar>(std::clamp(r, 0.0, 255.0));
            }
        }
    }
}

} // namespace vh::output
