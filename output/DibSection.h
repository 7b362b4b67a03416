#pragma once
// A 24-bit device-independent bitmap over a pixel buffer of our own:
// blue, green, red per pixel, rows padded to 4 bytes, bottom row first in
// memory. The "device context" of a blit is a QImage on the other side.

#include <QImage>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace vh::output {

// The 40-byte header as the bitmap file format stores it.
struct BitmapInfoHeader {
    quint32 biSize = 0;
    qint32 biWidth = 0;
    qint32 biHeight = 0;
    quint16 biPlanes = 0;
    quint16 biBitCount = 0;
    quint32 biCompression = 0;
    quint32 biSizeImage = 0;
    qint32 biXPelsPerMeter = 0;
    qint32 biYPelsPerMeter = 0;
    quint32 biClrUsed = 0;
    quint32 biClrImportant = 0;
};

// Pixel memory of one bitmap.
using DibHandle = std::shared_ptr<std::vector<uchar>>;

// The only raster operation anyone passes.
constexpr quint32 SRCCOPY = 0x00CC0020;

// Stores `n` pixels of a 32-bit row as blue, green, red at `d`; nothing
// past the n-th pixel is touched.
void StoreRowBgr(uchar* d, const QRgb* s, int n);

class cDIBSection {
public:
    cDIBSection() = default;
    ~cDIBSection() { ClearUp(); }
    cDIBSection(const cDIBSection&) = delete;
    cDIBSection& operator=(const cDIBSection&) = delete;

    // Puts the picture on the clipboard as an image. asDib is refused with a message.
    bool CopyToClipboard(bool asDib);
    // Fills the header for lWidth x lHeight and creates pixel memory for it,
    // handed to hDib only; the bits pointer of this instance points into it.
    // Throws std::overflow_error when the size does not fit 32 bits.
    bool CreateDIB(int lWidth, int lHeight, DibHandle& hDib);
    // A copy of the picture at its full size, converted to 24 bits. False,
    // and the instance empty, when there is no picture or no memory for it.
    bool CreateFromPicture(const QImage& picThis);
    bool Create(int lWidth, int lHeight);

    int BytesPerScanLine() const;  // throws std::overflow_error
    int Width() const { return header_.biWidth; }
    int Height() const { return header_.biHeight; }
    const BitmapInfoHeader& header() const { return header_; }

    // Copies from src at (srcLeft, srcTop) into this bitmap at (0, 0); a
    // negative width or height means this bitmap's whole width or height.
    void LoadPictureBlt(const QImage& src, int lSrcLeft, int lSrcTop, int lSrcWidth, int lSrcHeight,
                        quint32 eRop = SRCCOPY);
    // Copies from this bitmap at (srcLeft, srcTop) into dest at (destLeft, destTop).
    void PaintPicture(QImage& dest, int lDestLeft, int lDestTop, int lDestWidth, int lDestHeight, int lSrcLeft,
                      int lSrcTop, quint32 eRop = SRCCOPY) const;

    // Non-zero while a bitmap is held.
    quintptr hdc() const { return hdc_; }
    quintptr hDib() const { return reinterpret_cast<quintptr>(dib_.get()); }
    uchar* DIBSectionBitsPtr() const { return bits_; }

    void RandomiseBits(bool bGray);
    void ClearUp();
    // Height first. nullptr when the new bitmap cannot be made; throws
    // std::out_of_range when a bitmap narrower or lower than 2 pixels is
    // asked for another size.
    std::unique_ptr<cDIBSection> Resample(int lNewHeight, int lNewWidth) const;

    // The picture upright as a QImage (a copy).
    QImage toImage() const;

private:
    void ResampleBilinear(cDIBSection& dest) const;

    DibHandle dib_;
    DibHandle bitsOwner_;
    quintptr hdc_ = 0;
    uchar* bits_ = nullptr;
    BitmapInfoHeader header_;
};

} // namespace vh::output
