#pragma once
// GIF files straight from a picture in memory.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

namespace vh::output {

// A palette of at most 256 colours and one index per pixel, rows top first.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    QVector<QRgb> palette;
    QByteArray indexes;
};

// Up to 256 colours are kept exactly; more are reduced by a median cut
// refined with a few rounds of k-means at full 8-bit precision.
IndexedPicture QuantizePicture(const QImage& picture);

// The GIF file content. Throws OutputError with giflib's message.
QByteArray EncodeGIF(const QImage& picture);

// Writes the picture as a GIF file, replacing a file only once the new one
// is complete. Throws OutputError.
bool SaveGIF(const QImage& picture, const QString& fileName);

} // namespace vh::output
