/*
 * Decodes pictures that the program wrote back into QImages, together with the format details the
 * tests check: the BMP header fields, the JPEG luminance quantisation table and the GIF global
 * palette. BMP is parsed by hand, and JPEG and GIF go through libjpeg and giflib. Each reader
 * marks failure in its result (a null image or a false ok) and never throws. luminanceTableAt
 * gives the table that readJpeg's result is compared with. Small pixel and file helpers serve the
 * other output tests.
 */
#pragma once
// Reading written pictures back with the real libraries (not through the
// writers), and small helpers of the output tests.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include "support/FullDisk.h"

#include <gif_lib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <vector>

#include <jpeglib.h>

// gtest uses this overload to print QString values in failed assertions, as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vh::test {

const QRgb kBlack = qRgb(0, 0, 0);

// Every pixel of the outline through (x1, y1)-(x2, y2) is black.
inline bool outlined(const QImage& img, int x1, int y1, int x2, int y2)
{
    // Both corners are inclusive: first the top and bottom edges are checked, then the left and
    // right ones, all against an exact black.
    for (int x = x1; x <= x2; ++x)
        if (img.pixel(x, y1) != kBlack || img.pixel(x, y2) != kBlack)
            return false;
    for (int y = y1; y <= y2; ++y)
        if (img.pixel(x1, y) != kBlack || img.pixel(x2, y) != kBlack)
            return false;
    return true;
}

// Every pixel of the rectangle is `c`.
inline bool filled(const QImage& img, int x1, int y1, int x2, int y2, QRgb c)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (img.pixel(x, y) != c)
                return false;
    return true;
}


inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A 24-bit BMP file as the format defines it; a null image for anything else.
struct BmpFile {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    QImage image;
};

inline BmpFile readBmp(const QString& path)
{
    BmpFile out;
    const QByteArray b = fileBytes(path);
    // 54 bytes cover every header field read below: the pixel offset at byte 10, the width and
    // height at 18 and 22, and the bit count at 28.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return out;
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    const quint32 offset = qFromLittleEndian<quint32>(p + 10);
    out.width = qFromLittleEndian<qint32>(p + 18);
    out.height = qFromLittleEndian<qint32>(p + 22);
    out.bitCount = qFromLittleEndian<quint16>(p + 28);
    // A zero or negative height is refused here, so only bottom-up 24-bit files are read.
    if (out.bitCount != 24 || out.width <= 0 || out.height <= 0)
        return out;
    // Each row is padded to a multiple of 4 bytes, e.g. width 5 gives 15 bytes of pixels and (15 +
    // 3) & ~3 = 16.
    const int stride = (out.width * 3 + 3) & ~3;
    // The pixel rows must all lie inside the file, so the row pointers below never leave the
    // buffer.
    if (qsizetype(offset) + qsizetype(stride) * out.height > b.size())
        return out;
    QImage img(out.width, out.height, QImage::Format_RGB32);
    for (int y = 0; y < out.height; ++y) {
        // Each pixel is stored as blue, green, red, hence the reversed indices.
        const uchar* row = p + offset + qsizetype(out.height - 1 - y) * stride;   // bottom row first
        for (int x = 0; x < out.width; ++x)
            img.setPixel(x, y, qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
    }
    out.image = img;
    return out;
}

// A JPEG file decoded by libjpeg, with its luminance quantisation table.
struct JpegFile {
    bool ok = false;
    QImage image;
    std::vector<int> luminanceTable;   // natural order, 64 values
};

namespace detail {
struct JpegErr {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};
// This replaces libjpeg's default error exit, so a corrupt file jumps back into readJpeg instead
// of ending the process.
extern "C" inline void jpegReadError(j_common_ptr c) { std::longjmp(reinterpret_cast<JpegErr*>(c->err)->jump, 1); }
} // namespace detail

inline JpegFile readJpeg(const QString& path)
{
    JpegFile out;
    const QByteArray data = fileBytes(path);
    if (data.isEmpty())
        return out;
    jpeg_decompress_struct cinfo;
    detail::JpegErr err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = detail::jpegReadError;
    // Any decoding error lands here, and the decompressor is destroyed before an empty result is
    // returned.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return JpegFile{};
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()), (unsigned long)data.size());
    jpeg_read_header(&cinfo, TRUE);
    // Table 0 is read right after the header, before decompression, and is left out when the file
    // defines none.
    if (cinfo.quant_tbl_ptrs[0])
        for (int i = 0; i < 64; ++i)
            out.luminanceTable.push_back(cinfo.quant_tbl_ptrs[0]->quantval[i]);
    // The RGB output has 3 bytes per pixel, which is why the buffer is Format_RGB888 and each
    // decoded scanline can be written straight into it.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    QImage img(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    // jpeg_read_scanlines advances output_scanline, which ends the loop.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = img.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    out.image = img.convertToFormat(QImage::Format_RGB32);
    out.ok = true;
    return out;
}

// The standard luminance table scaled to a quality as the library's own
// quality setting does.
inline std::vector<int> luminanceTableAt(int quality)
{
    static const int base[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                 14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                 18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    // Quality 75 gives a scale of 200 - 150 = 50, so the base value 16 becomes (800 + 50) / 100 =
    // 8. Quality 25 gives 5000 / 25 = 200, so 16 becomes 32.
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    std::vector<int> t;
    for (int v : base)
        t.push_back(std::clamp((v * scale + 50) / 100, 1, 255));
    return t;
}

// A GIF file decoded by giflib: its first image and its global palette.
struct GifFile {
    bool ok = false;
    QImage image;
    std::vector<QRgb> palette;
};

inline GifFile readGif(const QString& path)
{
    GifFile out;
    int error = 0;
    const QByteArray name = QFile::encodeName(path);
    GifFileType* gif = DGifOpenFileName(name.constData(), &error);
    if (!gif)
        return out;
    // A file whose only colour maps are local to its images yields ok false, because the palette
    // is taken from the global map alone.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1 && gif->SColorMap) {
        for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
            const GifColorType c = gif->SColorMap->Colors[i];
            out.palette.push_back(qRgb(c.Red, c.Green, c.Blue));
        }
        const SavedImage& s = gif->SavedImages[0];
        // The image's own colour map wins over the global one.
        const ColorMapObject* map = s.ImageDesc.ColorMap ? s.ImageDesc.ColorMap : gif->SColorMap;
        QImage img(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
        // The canvas has the file's screen size. Pixels outside the first image stay black, and
        // the image is placed at its Left and Top offset.
        img.fill(Qt::black);
        for (int y = 0; y < s.ImageDesc.Height; ++y)
            for (int x = 0; x < s.ImageDesc.Width; ++x) {
                const GifColorType c = map->Colors[s.RasterBits[y * s.ImageDesc.Width + x]];
                img.setPixel(s.ImageDesc.Left + x, s.ImageDesc.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        out.image = img;
        out.ok = true;
    }
    DGifCloseFile(gif, &error);
    return out;
}

// Every file below `dir` (hidden ones included), as paths relative to it.
inline QStringList filesBelow(const QString& dir)
{
    QStringList out;
    // Hidden and System are added so that dot files and special entries are listed as well.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    // Sorting makes a listing comparable regardless of the order the directory yields.
    out.sort();
    return out;
}

// Each of red, green and blue may differ by up to the tolerance, and alpha is ignored. For
// example, (250, 250, 250) is near white at tolerance 6.
inline bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace vh::test
