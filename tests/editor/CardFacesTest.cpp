// What the output reads after a show: the face on the hidden surfaces and
// the back beside it always belong to the record just shown.

#include "WindowFixture.h"

#include "render/PictureStore.h"

namespace vh::test {
namespace {

constexpr Colour kRedBgr = 0x000000FF;
constexpr Colour kBlueBgr = 0x00FF0000;

class CardFaces : public WindowFixture {
protected:
    static bool has(const QImage& img, QColor c) { return countColour(img, c) > 0; }
};

TEST_F(CardFaces, TheOrdinaryFaceAndBackAreThoseOfTheCardShown)
{
    w().cmdCardAdd_Click();
    set().Cards[1].BackColor = kRedBgr;
    set().Cards[1].BackKind = 4;
    set().Cards[2].BackColor = kBlueBgr;
    set().Cards[2].BackKind = 2;

    set().CurrentCard = 1;
    ASSERT_TRUE(w().ShowCard(1));
    QImage face = w().cardSurface();
    EXPECT_EQ(face.size(), QSize(150, 254));
    EXPECT_TRUE(has(face, Qt::red));
    EXPECT_TRUE(w().cardBackPicture() == render::store::imgCB(3));

    set().CurrentCard = 2;
    ASSERT_TRUE(w().ShowCard(2));
    face = w().cardSurface();
    EXPECT_TRUE(has(face, Qt::blue));
    EXPECT_FALSE(has(face, Qt::red));
    EXPECT_TRUE(w().cardBackPicture() == render::store::imgCB(1));
}

TEST_F(CardFaces, AMissingBackgroundNeverLeavesThePreviousCardsOnTheFace)
{
    w().cmdCardAdd_Click();
    set().Cards[1].BackgroundPath = writePicture(QStringLiteral("green.bmp"), 150, 254, Qt::green);
    set().Cards[2].BackgroundPath = tempPath(QStringLiteral("gone.bmp"));
    set().CurrentCard = 1;
    ASSERT_TRUE(w().ShowCard(1));
    ASSERT_TRUE(has(w().cardSurface(), Qt::green));
    set().CurrentCard = 2;
    EXPECT_TRUE(w().ShowCard(2));
    EXPECT_FALSE(has(w().cardSurface(), Qt::green));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(CardFaces, TheLargeFaceAndBackAreThoseOfTheCardShown)
{
    w().selectTab(2);
    w().cmdCardAddLarge_Click();
    set().LargeCards[1].BackColor = kRedBgr;
    set().LargeCards[1].BackPicturePath = writePicture(QStringLiteral("back.bmp"), 304, 256, Qt::blue);
    set().LargeCards[2].BackColor = kBlueBgr;

    set().CurrentLargeCard = 1;
    ASSERT_TRUE(w().ShowLargeCard(1));
    EXPECT_EQ(w().cardSurface().size(), QSize(302, 254));
    EXPECT_TRUE(has(w().cardSurface(), Qt::red));
    EXPECT_TRUE(has(w().largeBackPicture(), Qt::blue));

    set().CurrentLargeCard = 2;
    ASSERT_TRUE(w().ShowLargeCard(2));
    EXPECT_FALSE(has(w().cardSurface(), Qt::red));
    EXPECT_TRUE(w().largeBackPicture() == render::store::imgChB(3));
}

TEST_F(CardFaces, ThePlayingPieceIsThatOfTheCharacterShown)
{
    w().selectTab(3);
    w().cmdCharacterAdd_Click();
    set().Characters[1].PiecePicturePath = writePicture(QStringLiteral("piece.bmp"), 60, 60, Qt::green);
    set().Characters[1].BackKind = 1;
    set().Characters[2].PiecePicturePath = tempPath(QStringLiteral("lost.bmp"));
    set().Characters[2].BackKind = 3;
    set().Characters[2].BackPicturePath = tempPath(QStringLiteral("lost-back.bmp"));

    set().CurrentCharacter = 1;
    ASSERT_TRUE(w().ShowCharacter(1));
    EXPECT_EQ(w().cardSurface().size(), QSize(302, 254));
    EXPECT_TRUE(has(w().pieceSurface(), Qt::green));
    EXPECT_TRUE(w().characterBackPicture() == render::store::imgChB(1));

    set().CurrentCharacter = 2;
    ASSERT_TRUE(w().ShowCharacter(2));
    EXPECT_FALSE(has(w().pieceSurface(), Qt::green));
    EXPECT_TRUE(w().characterBackPicture().isNull());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(CardFaces, TheUserMadeBackIsDrawnInItsOwnColours)
{
    w().selectTab(4);
    NewCardBack& b = set().NewCardBacks[1];
    b.InnerColor = kRedBgr;
    b.FrameColor = kBlueBgr;
    b.OuterColor = 0x0000FF00;
    b.Text.clear();
    ASSERT_TRUE(w().ShowNewCardBack(1));
    const QImage preview = w().pv().picNewBack->Picture();
    EXPECT_TRUE(has(preview, Qt::red));
    EXPECT_TRUE(has(preview, Qt::blue));
    EXPECT_TRUE(has(preview, Qt::green));
    EXPECT_FALSE(has(preview, Qt::black));

    w().DrawNewCardBack(1);
    const QImage out = w().cardSurface();
    EXPECT_EQ(out.size(), QSize(150, 254));
    EXPECT_TRUE(has(out, Qt::red));
}

} // namespace
} // namespace vh::test
