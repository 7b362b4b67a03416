#include "output/Composition.h"

#include "output/DibSection.h"

#include <QPainter>

#include <cstring>

namespace vh::output {

namespace {

// One-pixel outline through both corners, drawn by `set`, which drops
// pixels outside the picture.
template <class Set> void outline(Set set, int x1, int y1, int x2, int y2)
{
    for (int x = x1; x <= x2; ++x) {
        set(x, y1);
        set(x, y2);
    }
    for (int y = y1; y <= y2; ++y) {
        set(x1, y);
        set(x2, y);
    }
}

// Paints `pic` at its natural size with its top-left corner at (x, y),
// cut off at the edges. Opaque pictures are copied row by row; others are
// laid over what is there.
void paintAt(QImage& img, int x, int y, const QImage& pic)
{
    if (pic.isNull())
        return;
    if (pic.format() != QImage::Format_RGB32) {
        QPainter p(&img);
        p.drawImage(x, y, pic);
        return;
    }
    const QRect to = QRect(x, y, pic.width(), pic.height()).intersected(img.rect());
    for (int row = to.top(); row <= to.bottom(); ++row)
        std::memcpy(reinterpret_cast<QRgb*>(img.scanLine(row)) + to.left(),
                    reinterpret_cast<const QRgb*>(pic.constScanLine(row - y)) + (to.left() - x),
                    size_t(to.width()) * sizeof(QRgb));
}

// Where the parts of a composed picture go.
struct Layout {
    int W = 0;   // outer size of the face surface
    int H = 0;
    bool withBack = false;
    bool faceTwice = false;
    QSize size() const { return QSize(withBack || faceTwice ? 2 * W : W, H); }
};

Layout layoutOf(PictureKind kind, const QImage& face, bool noBack)
{
    Layout l;
    l.W = face.width() + 2;
    l.H = face.height() + 2;
    switch (kind) {
    case PictureKind::Card:
    case PictureKind::LargeCard:
    case PictureKind::CharacterCard:
        l.withBack = !noBack;
        break;
    case PictureKind::PlayingPiece:
        l.faceTwice = true;
        break;
    case PictureKind::NewCardBack:
        break;
    }
    return l;
}

// The outlines are fixed to the preview sizes.
template <class Outline> void outlinesOf(PictureKind kind, Outline outline)
{
    switch (kind) {
    case PictureKind::Card:
    case PictureKind::PlayingPiece:
        outline(0, 0, 151, 255);
        outline(152, 0, 303, 255);
        break;
    case PictureKind::LargeCard:
    case PictureKind::CharacterCard:
        outline(0, 0, 303, 255);
        outline(304, 0, 607, 255);
        break;
    case PictureKind::NewCardBack:
        outline(0, 0, 151, 255);
        break;
    }
}

} // namespace

QImage ComposeCardPicture(PictureKind kind, const QImage& face, const QImage& back, bool noBack)
{
    if (face.isNull())
        return {};
    const Layout l = layoutOf(kind, face, noBack);

    // The work surface lives on between compositions, so a run of cards
    // reuses its memory instead of faulting in fresh pages for each one.
    static QImage picDone;
    const QSize size = l.size();
    if (picDone.size() != size || picDone.format() != QImage::Format_RGB32)
        picDone = QImage(size, QImage::Format_RGB32);
    if (picDone.isNull())
        return {};
    picDone.fill(Qt::white);   // makes a copy only while a caller still holds the last picture
    if (l.withBack)
        paintAt(picDone, l.W + 1, 1, back);
    paintAt(picDone, 1, 1, face);
    if (l.faceTwice)
        paintAt(picDone, l.W + 1, 1, face);

    const QRgb black = qRgb(0, 0, 0);
    auto set = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < picDone.width() && y < picDone.height())
            reinterpret_cast<QRgb*>(picDone.scanLine(y))[x] = black;
    };
    outlinesOf(kind, [&](int x1, int y1, int x2, int y2) { outline(set, x1, y1, x2, y2); });
    return picDone;
}

bool ComposeCardBitmap(PictureKind kind, const QImage& face, const QImage& back, bool noBack, cDIBSection& dib)
{
    if (face.isNull()) {
        dib.ClearUp();
        return false;
    }
    const Layout l = layoutOf(kind, face, noBack);
    const bool opaque = face.format() == QImage::Format_RGB32
                        && (!l.withBack || back.isNull() || back.format() == QImage::Format_RGB32);
    if (!opaque)   // laid over white by the painter: the picture in between is needed
        return dib.CreateFromPicture(ComposeCardPicture(kind, face, back, noBack));

    const QSize size = l.size();
    if (!dib.Create(size.width(), size.height()))
        return false;
    // White where nothing is painted; the padding at the end of each row stays 0.
    const qsizetype stride = dib.BytesPerScanLine();
    for (int y = 0; y < size.height(); ++y)
        std::memset(dib.DIBSectionBitsPtr() + y * stride, 0xFF, size_t(size.width()) * 3);
    if (l.withBack && !back.isNull())
        CopyIntoBitmap(dib, l.W + 1, 1, back);
    CopyIntoBitmap(dib, 1, 1, face);
    if (l.faceTwice)
        CopyIntoBitmap(dib, l.W + 1, 1, face);
    outlinesOf(kind, [&](int x1, int y1, int x2, int y2) { OutlineBitmap(dib, x1, y1, x2, y2); });
    return true;
}

void CopyIntoBitmap(cDIBSection& dib, int x, int y, const QImage& pic)
{
    const QRect to = QRect(x, y, pic.width(), pic.height()).intersected(QRect(0, 0, dib.Width(), dib.Height()));
    const qsizetype stride = dib.BytesPerScanLine();
    for (int row = to.top(); row <= to.bottom(); ++row) {
        const QRgb* s = reinterpret_cast<const QRgb*>(pic.constScanLine(row - y)) + (to.left() - x);
        uchar* d = dib.DIBSectionBitsPtr() + qsizetype(dib.Height() - 1 - row) * stride + qsizetype(to.left()) * 3;
        StoreRowBgr(d, s, to.width());
    }
}

void OutlineBitmap(cDIBSection& dib, int x1, int y1, int x2, int y2)
{
    uchar* bits = dib.DIBSectionBitsPtr();
    const int w = dib.Width();
    const int h = dib.Height();
    const qsizetype stride = dib.BytesPerScanLine();
    outline(
        [&](int x, int y) {
            if (x >= 0 && y >= 0 && x < w && y < h)
                std::memset(bits + qsizetype(h - 1 - y) * stride + qsizetype(x) * 3, 0, 3);
        },
        x1, y1, x2, y2);
}

} // namespace vh::output
