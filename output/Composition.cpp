#include "output/Composition.h"

#include <QPainter>

#include <cstring>

namespace vh::output {

namespace {

// One-pixel outline through both corners; pixels outside the picture are dropped.
void outline(QImage& img, int x1, int y1, int x2, int y2)
{
    const QRgb black = qRgb(0, 0, 0);
    auto set = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] = black;
    };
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

} // namespace

QImage ComposeCardPicture(PictureKind kind, const QImage& face, const QImage& back, bool noBack)
{
    if (face.isNull())
        return {};
    const int W = face.width() + 2;   // outer size of the face surface
    const int H = face.height() + 2;

    bool withBack = false;
    bool faceTwice = false;
    switch (kind) {
    case PictureKind::Card:
    case PictureKind::LargeCard:
    case PictureKind::CharacterCard:
        withBack = !noBack;
        break;
    case PictureKind::PlayingPiece:
        faceTwice = true;
        break;
    case PictureKind::NewCardBack:
        break;
    }

    // The work surface lives on between compositions, so a run of cards
    // reuses its memory instead of faulting in fresh pages for each one.
    static QImage picDone;
    const QSize size(withBack || faceTwice ? 2 * W : W, H);
    if (picDone.size() != size || picDone.format() != QImage::Format_RGB32)
        picDone = QImage(size, QImage::Format_RGB32);
    if (picDone.isNull())
        return {};
    picDone.fill(Qt::white);   // makes a copy only while a caller still holds the last picture
    QImage& done = picDone;
    if (withBack)
        paintAt(done, W + 1, 1, back);
    paintAt(done, 1, 1, face);
    if (faceTwice)
        paintAt(done, W + 1, 1, face);

    // The outlines are fixed to the preview sizes.
    switch (kind) {
    case PictureKind::Card:
    case PictureKind::PlayingPiece:
        outline(done, 0, 0, 151, 255);
        outline(done, 152, 0, 303, 255);
        break;
    case PictureKind::LargeCard:
    case PictureKind::CharacterCard:
        outline(done, 0, 0, 303, 255);
        outline(done, 304, 0, 607, 255);
        break;
    case PictureKind::NewCardBack:
        outline(done, 0, 0, 151, 255);
        break;
    }
    return done;
}

} // namespace vh::output
