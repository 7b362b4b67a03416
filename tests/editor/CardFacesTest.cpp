// What the output reads after a show: the face on the hidden surfaces and
// the back beside it always belong to the record just shown.

#include "TransparentGif.h"
#include "WindowFixture.h"

#include "document/SetState.h"
#include "render/PictureStore.h"

namespace vh::test {
namespace {

constexpr Colour kRedBgr = 0x000000FF;
constexpr Colour kBlueBgr = 0x00FF0000;

class CardFaces : public WindowFixture {
protected:
    static bool has(const QImage& img, QColor c) { return countColour(img, c) > 0; }

    // Pixels inside `area` of the face that the preview (one pixel of border
    // around the face) shows otherwise.
    static int differing(const QImage& preview, const QImage& face, QRect area)
    {
        int n = 0;
        area = area.intersected(face.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += (preview.pixel(x + 1, y + 1) & 0xFFFFFF) != (face.pixel(x, y) & 0xFFFFFF);
        return n;
    }

    // The bounding box of the pixels of colour `c` inside `area`.
    static QRect inkIn(const QImage& img, QColor c, QRect area)
    {
        QRect box;
        area = area.intersected(img.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (c.rgb() & 0xFFFFFF))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // A set of n ordinary cards with card n shown.
    void manyCards(int n)
    {
        set().Cards.resize(size_t(n) + 1);
        for (int i = set().NumCards + 1; i <= n; ++i)
            InitCard(set(), i);
        set().NumCards = Int16(n);
        w().hsbCard->setMax(n);
        w().hsbCard->setValue(n);
        ASSERT_EQ(set().CurrentCard, n);
    }
};

// A symbol with a transparent colour (a red ring around a see-through
// middle) lies on the preview as on the written card: the card's colour
// and its text show through it, not a white square, and the text runs over
// the ring.
TEST_F(CardFaces, ASymbolsTransparentColourShowsTheCardInThePreviewAsOnTheWrittenCard)
{
    const QString gif = writeFile(QStringLiteral("ring.gif"),
                                  transparentGif(24, 20, {qRgb(255, 255, 255), qRgb(255, 0, 0), 0, 0}, [](int x, int y) {
                                      return x < 3 || y < 3 || x > 20 || y > 16 ? 1 : 0;
                                  }));
    dialogs.file(gif, 2);
    w().cmdSymbol_Click();
    ASSERT_EQ(set().Settings.SymbolPath, gif);
    ASSERT_TRUE(pv().picSymbol->Picture().hasAlphaChannel());

    set().Cards[1].BackColor = kBlueBgr;
    // Enough text to run down past the symbol's top.
    set().Cards[1].Information = QString(QStringLiteral("XXXX XXXXX XXX XXXXXX ")).repeated(40);
    ASSERT_TRUE(w().ShowCard(1));
    QImage face = w().cardSurface();
    QImage shown = pv().picCard->grab().toImage();
    QRect symbol(int(pv().picSymbol->leftPx()), int(pv().picSymbol->topPx()), 24, 20);
    EXPECT_EQ(symbol, QRect(0, 234, 24, 20));
    EXPECT_EQ(inkIn(face, Qt::red, symbol), symbol);
    EXPECT_GT(countColour(face.copy(symbol), Qt::blue), 0);
    EXPECT_GT(countColour(face.copy(symbol), Qt::black), 20);   // text over the symbol
    EXPECT_EQ(differing(shown, face, symbol.adjusted(-2, -2, 2, 2)), 0);

    w().selectTab(2);
    set().LargeCards[1].BackColor = kBlueBgr;
    ASSERT_TRUE(w().ShowLargeCard(1));
    face = w().cardSurface();
    shown = pv().picCardLarge->grab().toImage();
    symbol = QRect(int(pv().picSymbolLarge->leftPx()), int(pv().picSymbolLarge->topPx()), 24, 20);
    EXPECT_EQ(symbol, QRect(278, 234, 24, 20));
    EXPECT_EQ(face.pixelColor(symbol.center()), QColor(Qt::blue));
    EXPECT_EQ(differing(shown, face, symbol.adjusted(-2, -2, 2, 2)), 0);
}

// Card 1234 with autonumbering: the preview shows all four digits where the
// written card prints them.
TEST_F(CardFaces, TheAutonumberOfALongSetShowsTheWholeNumberAsTheCardPrintsIt)
{
    manyCards(1234);
    w().chkAutonumber->setValue(1);
    ASSERT_TRUE(w().ShowCard(1234));
    EXPECT_EQ(pv().lblAutonumber->Caption(), QStringLiteral("1234"));
    const QImage face = w().cardSurface();
    const QImage shown = pv().picCard->grab().toImage().copy(1, 1, face.width(), face.height());
    const QRect corner(80, 243, 70, 11);   // below the text, right of the watermark
    const QRect printed = inkIn(face, Qt::black, corner);
    ASSERT_FALSE(printed.isNull());
    EXPECT_GT(printed.width(), 12);   // four digits, not one
    EXPECT_GE(printed.right(), 140);   // it ends at the label's right edge
    EXPECT_EQ(inkIn(shown, Qt::black, corner), printed);
}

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
