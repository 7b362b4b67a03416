#pragma once
// 24-bit Windows bitmap files.

#include "output/DibSection.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vh::output {

// The file content of the bitmap: file header, info header, pixel rows.
QByteArray EncodeBMP(const cDIBSection& dib);
// Writes the picture as a 24-bit BMP file, replacing a file only once the
// new one is complete. Throws OutputError.
bool SaveBMP(const QImage& picture, const QString& fileName);

} // namespace vh::output
