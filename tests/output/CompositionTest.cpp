// The composed card picture: face, back or second face beside it, and the
// black outlines at their fixed corners.

#include "output/Composition.h"
#include "render/PictureStore.h"

#include "ReadBack.h"

#include <gtest/gtest.h>

using namespace vh::output;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kFace = qRgb(200, 40, 40);
const QRgb kBack = qRgb(40, 40, 200);

QImage solid(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Every pixel of the outline through (x1, y1)-(x2, y2) is black.
bool outlined(const QImage& img, int x1, int y1, int x2, int y2)
{
    for (int x = x1; x <= x2; ++x)
        if (img.pixel(x, y1) != kBlack || img.pixel(x, y2) != kBlack)
            return false;
    for (int y = y1; y <= y2; ++y)
        if (img.pixel(x1, y) != kBlack || img.pixel(x2, y) != kBlack)
            return false;
    return true;
}

bool filled(const QImage& img, int x1, int y1, int x2, int y2, QRgb c)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (img.pixel(x, y) != c)
                return false;
    return true;
}

} // namespace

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
