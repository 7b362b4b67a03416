// The 24-bit bitmap: layout of its memory, creation from a picture, blits,
// random fills and resampling.

#include "output/DibSection.h"
#include "support/ScriptedDialogs.h"

#include "ReadBack.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vh::output;

namespace {

// A picture whose every pixel tells its position.
QImage positions(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    return img;
}

// Pixel (x, y) of the picture, counting y from the top, read from memory.
QRgb pixelAt(const cDIBSection& d, int x, int y)
{
    const uchar* p = d.DIBSectionBitsPtr() + qsizetype(d.Height() - 1 - y) * d.BytesPerScanLine() + 3 * x;
    return qRgb(p[2], p[1], p[0]);
}

} // namespace

TEST(DibSection, BytesPerScanLineRoundsUpToFourBytes)
{
    struct Case { int width, bytes; } cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {152, 456}, {303, 912}, {304, 912}};
    for (const auto& c : cases) {
        cDIBSection d;
        ASSERT_TRUE(d.Create(c.width, 1));
        EXPECT_EQ(d.BytesPerScanLine(), c.bytes) << c.width;
        EXPECT_EQ(d.header().biSizeImage, quint32(c.bytes));
    }
}

TEST(DibSection, NewCreatedAndClearedInstances)
{
    cDIBSection d;
    EXPECT_EQ(d.Width(), 0);
    EXPECT_EQ(d.Height(), 0);
    EXPECT_EQ(d.hdc(), 0u);
    EXPECT_EQ(d.hDib(), 0u);
    EXPECT_EQ(d.DIBSectionBitsPtr(), nullptr);

    ASSERT_TRUE(d.Create(304, 256));
    EXPECT_NE(d.hdc(), 0u);
    EXPECT_NE(d.hDib(), 0u);
    EXPECT_NE(d.DIBSectionBitsPtr(), nullptr);
    const BitmapInfoHeader& h = d.header();
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biCompression, 0u);
    EXPECT_EQ(h.biSizeImage, 912u * 256u);

    d.ClearUp();
    EXPECT_EQ(d.hdc(), 0u);
    EXPECT_EQ(d.hDib(), 0u);
    EXPECT_EQ(d.DIBSectionBitsPtr(), nullptr);
    EXPECT_EQ(d.Width(), 304);
    EXPECT_EQ(d.Height(), 256);
    d.ClearUp();
    EXPECT_EQ(d.Width(), 304);

    // A zero size fails and leaves the instance empty with the size asked for.
    EXPECT_FALSE(d.Create(0, 10));
    EXPECT_EQ(d.DIBSectionBitsPtr(), nullptr);
    EXPECT_EQ(d.Height(), 10);
    // Sizes beyond 32 bits end in an overflow.
    EXPECT_THROW(d.Create(1000000000, 1), std::overflow_error);
    EXPECT_THROW(d.Create(100000, 100000), std::overflow_error);
}

TEST(DibSection, CreateFromPictureStoresRowsBottomUp)
{
    const QImage pic = positions(303, 17);
    cDIBSection d;
    ASSERT_TRUE(d.CreateFromPicture(pic));
    EXPECT_EQ(d.Width(), 303);
    EXPECT_EQ(d.Height(), 17);
    // The first row in memory is the bottom row of the picture.
    const uchar* first = d.DIBSectionBitsPtr();
    EXPECT_EQ(qRgb(first[2], first[1], first[0]), pic.pixel(0, 16));
    for (int y : {0, 8, 16})
        for (int x : {0, 1, 151, 302})
            EXPECT_EQ(pixelAt(d, x, y), pic.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(d.toImage().convertToFormat(QImage::Format_RGB32), pic);

    // An empty picture is a failure, never an empty bitmap handed on.
    EXPECT_FALSE(d.CreateFromPicture(QImage()));
    EXPECT_EQ(d.DIBSectionBitsPtr(), nullptr);
}

TEST(DibSection, BlitsInAndOut)
{
    cDIBSection d;
    ASSERT_TRUE(d.Create(20, 10));
    const QImage src = positions(40, 40);
    // Negative sizes mean the whole bitmap.
    d.LoadPictureBlt(src, 5, 7, -1, -5);
    for (int y : {0, 9})
        for (int x : {0, 19})
            EXPECT_EQ(pixelAt(d, x, y), src.pixel(5 + x, 7 + y));

    QImage dest(30, 30, QImage::Format_RGB32);
    dest.fill(Qt::white);
    d.PaintPicture(dest, 3, 4, 5, 6, 2, 1);
    EXPECT_EQ(dest.pixel(3, 4), src.pixel(5 + 2, 7 + 1));
    EXPECT_EQ(dest.pixel(7, 9), src.pixel(5 + 6, 7 + 6));
    EXPECT_EQ(dest.pixel(8, 4), qRgb(255, 255, 255));
    EXPECT_EQ(dest.pixel(3, 10), qRgb(255, 255, 255));
}

TEST(DibSection, RandomFillsLeaveRowPaddingAlone)
{
    for (bool gray : {false, true}) {
        cDIBSection d;
        ASSERT_TRUE(d.Create(5, 7));   // 15 bytes of pixels, 1 of padding per row
        std::memset(d.DIBSectionBitsPtr(), 0xAB, d.header().biSizeImage);
        d.RandomiseBits(gray);
        bool varied = false;
        for (int y = 0; y < 7; ++y) {
            const uchar* row = d.DIBSectionBitsPtr() + y * d.BytesPerScanLine();
            EXPECT_EQ(row[15], 0xAB) << "padding of row " << y;
            for (int x = 0; x < 5; ++x) {
                if (gray) {
                    EXPECT_EQ(row[3 * x], row[3 * x + 1]);
                    EXPECT_EQ(row[3 * x], row[3 * x + 2]);
                } else {
                    EXPECT_EQ(row[3 * x], 0) << "blue";
                }
                varied = varied || row[3 * x + 1] != 0xAB;
            }
        }
        EXPECT_TRUE(varied);
    }
}

TEST(DibSection, Resample)
{
    cDIBSection d;
    ASSERT_TRUE(d.CreateFromPicture(positions(40, 30)));
    // Height first.
    auto r = d.Resample(100, 50);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Width(), 50);
    EXPECT_EQ(r->Height(), 100);
    // The first pixel in memory (bottom-left) is sampled from the source's alone.
    EXPECT_EQ(std::memcmp(r->DIBSectionBitsPtr(), d.DIBSectionBitsPtr(), 3), 0);

    auto same = d.Resample(30, 40);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->toImage(), d.toImage());

    // A uniform picture stays uniform.
    QImage flat(9, 9, QImage::Format_RGB32);
    flat.fill(qRgb(10, 200, 77));
    cDIBSection f;
    ASSERT_TRUE(f.CreateFromPicture(flat));
    auto g = f.Resample(4, 17);
    ASSERT_TRUE(g);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 17; ++x)
            ASSERT_EQ(pixelAt(*g, x, y), qRgb(10, 200, 77));

    // Halves go to the even neighbour, in the vertical blend and again in
    // the horizontal one: memory row 1, column 1 sits half way in both.
    cDIBSection t;
    ASSERT_TRUE(t.Create(3, 3));
    const uchar rows[2][6] = {{10, 11, 0, 11, 13, 0}, {11, 12, 0, 11, 13, 0}};
    for (int y = 0; y < 2; ++y)
        std::memcpy(t.DIBSectionBitsPtr() + y * t.BytesPerScanLine(), rows[y], 6);
    auto half = t.Resample(4, 4);
    ASSERT_TRUE(half);
    const uchar* p = half->DIBSectionBitsPtr() + half->BytesPerScanLine() + 3;
    EXPECT_EQ(p[0], 10);   // 10.5 -> 10, then 10.5 -> 10
    EXPECT_EQ(p[1], 12);   // 11.5 -> 12, then 12.5 -> 12
    EXPECT_EQ(p[2], 0);

    // A bitmap one pixel wide has no second column to blend with.
    cDIBSection thin;
    ASSERT_TRUE(thin.Create(1, 10));
    EXPECT_THROW(thin.Resample(10, 2), std::out_of_range);
}

TEST(DibSection, ClipboardAsDibIsRefusedWithAMessage)
{
    vh::test::ScriptedDialogs script;
    cDIBSection d;
    ASSERT_TRUE(d.Create(4, 4));
    EXPECT_FALSE(d.CopyToClipboard(true));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.lastMessage(),
              QStringLiteral("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!"));
    EXPECT_EQ(script.messages()[0].icon, vh::platform::Icon::None);
}
