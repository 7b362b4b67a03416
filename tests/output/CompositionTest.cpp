// The composed card picture: face, back or second face beside it, and the
// black outlines at their fixed corners.

#include "output/Composition.h"
#include "output/DibSection.h"
#include "render/PictureStore.h"

#include "ReadBack.h"

#include <gtest/gtest.h>

using namespace vh::output;
using vh::test::filled;
using vh::test::kBlack;
using vh::test::outlined;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kFace = qRgb(200, 40, 40);
const QRgb kBack = qRgb(40, 40, 200);

QImage solid(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A picture whose every pixel differs from its neighbours, so a pixel in
// the wrong place or channel shows.
QImage pattern(int w, int h, QImage::Format format, int seed)
{
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 7 + seed) & 255, (y * 5 + seed * 3) & 255, (x * y + seed) & 255,
                                     format == QImage::Format_ARGB32 ? (x + y) & 255 : 255));
    return img;
}

// The header and every byte of the pixel memory, padding included.
QByteArray bitmapBytes(const cDIBSection& dib)
{
    const BitmapInfoHeader& h = dib.header();
    QByteArray out(reinterpret_cast<const char*>(&h), sizeof h);
    if (dib.DIBSectionBitsPtr())
        out.append(reinterpret_cast<const char*>(dib.DIBSectionBitsPtr()), qsizetype(h.biSizeImage));
    return out;
}

} // namespace

TEST(CardComposition, StraightIntoTheBitmapAsThroughThePicture)
{
    const QImage::Format rgb = QImage::Format_RGB32;
    const QImage::Format argb = QImage::Format_ARGB32;
    struct Case {
        PictureKind kind;
        QSize face;
        QImage::Format faceFormat;
        QSize back;   // empty: no back picture
        QImage::Format backFormat;
        bool noBack;
    } cases[] = {
        {PictureKind::Card, {150, 254}, rgb, {150, 254}, rgb, false},
        {PictureKind::Card, {150, 254}, rgb, {150, 254}, rgb, true},
        {PictureKind::Card, {150, 254}, rgb, {100, 200}, rgb, false},    // smaller back
        {PictureKind::Card, {150, 254}, rgb, {}, rgb, false},            // no back picture
        {PictureKind::Card, {149, 254}, rgb, {180, 300}, rgb, false},    // padded rows, back cut off
        {PictureKind::Card, {150, 254}, rgb, {150, 254}, argb, false},   // a back laid over white
        {PictureKind::LargeCard, {302, 254}, rgb, {304, 256}, rgb, false},
        {PictureKind::CharacterCard, {302, 254}, rgb, {302, 254}, rgb, true},
        {PictureKind::PlayingPiece, {150, 254}, rgb, {}, rgb, false},
        {PictureKind::PlayingPiece, {150, 254}, argb, {}, rgb, false},
        {PictureKind::NewCardBack, {150, 254}, rgb, {150, 254}, rgb, false},
        {PictureKind::NewCardBack, {37, 11}, rgb, {}, rgb, false},       // smaller than the outlines
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        const QImage face = pattern(c.face.width(), c.face.height(), c.faceFormat, 1);
        const QImage back = c.back.isEmpty() ? QImage() : pattern(c.back.width(), c.back.height(), c.backFormat, 2);
        cDIBSection through;
        ASSERT_TRUE(through.CreateFromPicture(ComposeCardPicture(c.kind, face, back, c.noBack)));
        cDIBSection straight;
        ASSERT_TRUE(ComposeCardBitmap(c.kind, face, back, c.noBack, straight));
        EXPECT_EQ(bitmapBytes(straight), bitmapBytes(through));
    }

    cDIBSection none;
    ASSERT_TRUE(none.Create(4, 4));
    EXPECT_FALSE(ComposeCardBitmap(PictureKind::Card, QImage(), pattern(150, 254, rgb, 2), false, none));
    EXPECT_EQ(none.DIBSectionBitsPtr(), nullptr);
}

TEST(CardComposition, LayoutOfEveryKind)
{
    struct Case {
        PictureKind kind;
        int faceW;
        bool noBack;
        int width;
        bool secondHalf;     // something painted right of the face
        QRgb secondColour;
    } cases[] = {
        {PictureKind::Card, 150, false, 304, true, kBack},
        {PictureKind::Card, 150, true, 152, false, 0},
        {PictureKind::LargeCard, 302, false, 608, true, kBack},
        {PictureKind::LargeCard, 302, true, 304, false, 0},
        {PictureKind::CharacterCard, 302, false, 608, true, kBack},
        {PictureKind::CharacterCard, 302, true, 304, false, 0},
        {PictureKind::PlayingPiece, 150, false, 304, true, kFace},
        {PictureKind::PlayingPiece, 150, true, 304, true, kFace},   // NoBack changes nothing here
        {PictureKind::NewCardBack, 150, false, 152, false, 0},
        {PictureKind::NewCardBack, 150, true, 152, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " noBack " << c.noBack);
        const QImage face = solid(c.faceW, 254, kFace);
        const QImage back = solid(c.faceW, 254, kBack);
        const QImage pic = ComposeCardPicture(c.kind, face, back, c.noBack);
        ASSERT_EQ(pic.size(), QSize(c.width, 256));
        const int W = c.faceW + 2;
        EXPECT_TRUE(outlined(pic, 0, 0, W - 1, 255));
        EXPECT_TRUE(filled(pic, 1, 1, W - 2, 254, kFace));
        if (c.secondHalf) {
            EXPECT_TRUE(outlined(pic, W, 0, 2 * W - 1, 255));
            EXPECT_TRUE(filled(pic, W + 1, 1, 2 * W - 2, 254, c.secondColour));
        }
    }
}

TEST(CardComposition, BackAtItsNaturalSize)
{
    // A smaller back leaves white up to the outline.
    const QImage small = ComposeCardPicture(PictureKind::Card, solid(150, 254, kFace), solid(100, 200, kBack), false);
    EXPECT_TRUE(filled(small, 153, 1, 252, 200, kBack));
    EXPECT_EQ(small.pixel(253, 1), kWhite);
    EXPECT_EQ(small.pixel(153, 201), kWhite);
    EXPECT_EQ(small.pixel(302, 254), kWhite);
    EXPECT_TRUE(outlined(small, 152, 0, 303, 255));

    // The default back of large cards (304 x 256) loses its last column and
    // row at the picture's edge, under the outline.
    const QImage& largeBack = vh::render::store::imgChB(3);
    ASSERT_EQ(largeBack.size(), QSize(304, 256));
    const QImage large = ComposeCardPicture(PictureKind::LargeCard, solid(302, 254, kFace), largeBack, false);
    ASSERT_EQ(large.size(), QSize(608, 256));
    EXPECT_EQ(large.pixel(305, 1), largeBack.pixel(0, 0));
    EXPECT_EQ(large.pixel(606, 254), largeBack.pixel(301, 253));
    EXPECT_TRUE(outlined(large, 304, 0, 607, 255));

    // No back picture at all: white beside the face.
    const QImage none = ComposeCardPicture(PictureKind::Card, solid(150, 254, kFace), QImage(), false);
    EXPECT_TRUE(filled(none, 153, 1, 302, 254, kWhite));
}

TEST(CardComposition, NothingCarriesOverAndAnEmptyFaceGivesNothing)
{
    const QImage first = ComposeCardPicture(PictureKind::LargeCard, solid(302, 254, kFace), solid(302, 254, kBack), false);
    ASSERT_EQ(first.width(), 608);
    const QImage second = ComposeCardPicture(PictureKind::NewCardBack, solid(150, 254, kBack), QImage(), false);
    EXPECT_EQ(second.size(), QSize(152, 256));
    EXPECT_TRUE(filled(second, 1, 1, 150, 254, kBack));
    // A picture kept by its caller is not touched by the next composition.
    const QImage third = ComposeCardPicture(PictureKind::LargeCard, solid(302, 254, kBack), QImage(), false);
    EXPECT_TRUE(filled(first, 1, 1, 302, 254, kFace));
    EXPECT_TRUE(filled(third, 1, 1, 302, 254, kBack));
    EXPECT_TRUE(filled(second, 1, 1, 150, 254, kBack));

    EXPECT_TRUE(ComposeCardPicture(PictureKind::Card, QImage(), solid(150, 254, kBack), false).isNull());
}
