/*
 * Turns a cDIBSection into the bytes of a BMP file: a 14-byte file header and a 40-byte info
 * header, written field by field, then the section's pixel bytes unchanged. SaveBMP builds the
 * section from a QImage first and passes these bytes to WriteFileReplacing; both throw OutputError
 * 481 when there is no picture.
 */
#include "output/BmpWriter.h"

#include "output/FileWriting.h"
#include "output/OutputError.h"

#include <QtEndian>

#include <cstring>

namespace vh::output {

namespace {

// Stores each value low byte first whatever the host's byte order.
template <class T> void put(QByteArray& out, T v)
{
    char b[sizeof(T)];
    qToLittleEndian(v, b);
    out.append(b, sizeof(T));
}

} // namespace

QByteArray EncodeBMP(const cDIBSection& dib)
{
    if (!dib.DIBSectionBitsPtr())
        throw OutputError(481, QStringLiteral("Invalid picture"));
    const BitmapInfoHeader& h = dib.header();
    // Pixel data starts straight after both headers, at offset 54, so a 1000-byte image gives a
    // file size of 1054.
    constexpr quint32 kHeaders = 14 + 40;
    QByteArray out;
    out.reserve(qsizetype(kHeaders + h.biSizeImage));
    out.append("BM", 2);
    put<quint32>(out, kHeaders + h.biSizeImage);
    // Two reserved fields, always zero.
    put<quint16>(out, 0);
    put<quint16>(out, 0);
    put<quint32>(out, kHeaders);
    put<quint32>(out, h.biSize);
    put<qint32>(out, h.biWidth);
    put<qint32>(out, h.biHeight);
    put<quint16>(out, h.biPlanes);
    put<quint16>(out, h.biBitCount);
    put<quint32>(out, h.biCompression);
    put<quint32>(out, h.biSizeImage);
    put<qint32>(out, h.biXPelsPerMeter);
    put<qint32>(out, h.biYPelsPerMeter);
    put<quint32>(out, h.biClrUsed);
    put<quint32>(out, h.biClrImportant);
    // Copies biSizeImage bytes from the section's bits as they stand.
    out.append(reinterpret_cast<const char*>(dib.DIBSectionBitsPtr()), qsizetype(h.biSizeImage));
    return out;
}

bool SaveBMP(const QImage& picture, const QString& fileName)
{
    cDIBSection dib;
    if (!dib.CreateFromPicture(picture))
        throw OutputError(481, QStringLiteral("Invalid picture"));
    WriteFileReplacing(fileName, EncodeBMP(dib));
    return true;
}

} // namespace vh::output
