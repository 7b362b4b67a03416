// The card list: the rows of each kind, picking a record by a double-click,
// and closing without a pick.

#include "DialogFixture.h"

#include "dialogs/frmCardList.h"

#include <QHeaderView>

namespace vh::test {
namespace {

using dialogs::frmCardList;

// Helpers that read the list model and click in the list's viewport as a user would.
class CardListTest : public DialogFixture {
protected:
    // The texts of one row as the view shows them.
    static QStringList row(frmCardList& d, int r)
    {
        QStringList cells;
        // The four columns, in order: Card, Type, Back, Picture.
        for (int c = 0; c < 4; ++c)
            cells << d.model->index(r, c).data().toString();
        return cells;
    }

    // As the window system delivers it: a click, then the double-click.
    static void doubleClickAt(frmCardList& d, QPoint p)
    {
        QTest::mouseClick(d.lvCard->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(d.lvCard->viewport(), Qt::LeftButton, {}, p);
    }

    static void doubleClickRow(frmCardList& d, int r)
    {
        const QModelIndex idx = d.model->index(r, 0);
        // A row outside the visible area has a visual rect the viewport cannot hit, so the row is
        // scrolled into view before its centre is clicked; with twelve cards, row 11 may lie below
        // the fold.
        d.lvCard->scrollTo(idx);
        doubleClickAt(d, d.lvCard->visualRect(idx).center());
    }
};

TEST_F(CardListTest, OrdinaryCardRowsShowTypeBackAndWhetherThereIsAPicture)
{
    // Four cards make four rows; row r stands for card r + 1.
    cards(4);
    Card* c = &set().Cards[1];
    c->Title = QStringLiteral("WOLF");
    c->TypeLeft = QStringLiteral("ENEMY-");
    c->SubTypeLeft = QStringLiteral("Animal");
    c->BackKind = 5;
    c->PicturePath = picture(QStringLiteral("wolf.bmp"), Qt::gray);
    c = &set().Cards[2];
    c->TypeLeft = QStringLiteral("HERO");
    c->SubTypeLeft.clear();
    // Both an unknown kind (99, card 2) and kind 0 (card 3) show the name of back kind 1 in the
    // Back column, as rows 1 and 2 check.
    c->BackKind = 99;   // outside the list
    c->PicturePath.clear();
    set().Cards[3].BackKind = 0;
    onForm<frmCardList>([&](frmCardList& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Card List"));
        EXPECT_EQ(d.size(), QSize(481, 424));
        EXPECT_EQ(d.lvCard->geometry(), QRect(8, 8, 465, 377));
        EXPECT_EQ(d.cmdClose->geometry(), QRect(416, 392, 57, 25));
        EXPECT_FALSE(d.cmdUp->isVisible());
        QStringList headings;
        int widths = 0;
        for (int s = 0; s < 4; ++s) {
            headings << d.model->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
            // The first three sections are 123 pixels wide and the last is 66, which sum to 435
            // for a list 465 wide.
            EXPECT_EQ(d.lvCard->header()->sectionSize(s), s < 3 ? 123 : 66);
            widths += d.lvCard->header()->sectionSize(s);
        }
        // Two sevenths less 10 three times and one seventh: 30 short of the list.
        EXPECT_EQ(widths, d.lvCard->width() - 30);
        EXPECT_EQ(headings, (QStringList{"Card", "Type", "Back", "Picture"}));
        ASSERT_EQ(d.model->rowCount(), 4);
        const QString kind1 = set().CardBackKinds[1].Name;
        EXPECT_EQ(row(d, 0), (QStringList{"WOLF", "ENEMY- Animal", set().CardBackKinds[5].Name, "Yes"}));
        EXPECT_EQ(row(d, 1), (QStringList{"CARD 2", "HERO", kind1, "No"}));
        EXPECT_EQ(row(d, 2)[2], kind1);
        // Keys are one past the row: row 11 is keyed "C12".
        EXPECT_EQ(dialogs::CardListModel::key(11), QStringLiteral("C12"));
        d.cmdClose->click();
    });
    w().cmdSort->click();
    // Close without a pick leaves card 1 current.
    EXPECT_EQ(set().CurrentCard, 1);
}

TEST_F(CardListTest, LargeAndCharacterListsShowTheirOwnRecords)
{
    largeCards(2);
    set().LargeCards[2].PicturePath = QStringLiteral("/pics/castle.bmp");
    set().LargeCards[2].BackPicturePath = QStringLiteral("/pics/castle back.bmp");
    onForm<frmCardList>([&](frmCardList& d) {
        ASSERT_EQ(d.model->rowCount(), 2);
        // Large-card rows leave Type empty and put the back picture's path in Back; Picture reads
        // "Yes" only for a card with a picture.
        EXPECT_EQ(row(d, 0), (QStringList{"LARGE CARD 1", "", "", "No"}));
        EXPECT_EQ(row(d, 1), (QStringList{"LARGE CARD 2", "", "/pics/castle back.bmp", "Yes"}));
        // Row 1 is large card 2, so this picks it and closes the list.
        doubleClickRow(d, 1);
    });
    w().cmdSortLarge->click();
    EXPECT_EQ(set().CurrentLargeCard, 2);
    EXPECT_EQ(w().hsbCardLarge->value(), 2);
    // The label reads current card, then the count in brackets.
    EXPECT_EQ(w().lblCurrentCardLarge->text(), QStringLiteral("2 (2)"));

    characters(3);
    set().Characters[3].Name = QStringLiteral("GRIMBALD");
    set().Characters[3].PicturePath = QStringLiteral("/pics/g.bmp");
    set().Characters[3].BackPicturePath = QStringLiteral("/pics/gback.bmp");
    onForm<frmCardList>([&](frmCardList& d) {
        ASSERT_EQ(d.model->rowCount(), 3);
        EXPECT_EQ(row(d, 2), (QStringList{"GRIMBALD", "", "/pics/gback.bmp", "Yes"}));
        doubleClickRow(d, 2);
    });
    w().cmdSortCharacter->click();
    EXPECT_EQ(set().CurrentCharacter, 3);
    EXPECT_EQ(w().txtCharName->text(), QStringLiteral("GRIMBALD"));
}

TEST_F(CardListTest, DoubleClickOnRowTwelveMakesCardTwelveCurrent)
{
    cards(12);
    onForm<frmCardList>([](frmCardList& d) {
        // The twelfth row, index 11, picks card 12, which then shows in the main window below.
        doubleClickRow(d, 11);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(d.Chosen);
        EXPECT_EQ(d.ChosenIndex, 12);
    });
    w().cmdSort->click();
    EXPECT_EQ(set().CurrentCard, 12);
    EXPECT_EQ(w().hsbCard->value(), 12);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("12 (12)"));
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 12"));
}

TEST_F(CardListTest, ClosingOrClickingBesideTheRowsPicksNothing)
{
    cards(3);
    w().hsbCard->setValue(2);
    // The set's document before the list is opened; an equal document afterwards shows that
    // neither the single click nor the stray double-click changed the set.
    const QByteArray before = cardSetDocument(set());
    onForm<frmCardList>([](frmCardList& d) {
        // A single click selects, a double-click below the last row picks nothing.
        const QModelIndex first = d.model->index(0, 0);
        QTest::mouseClick(d.lvCard->viewport(), Qt::LeftButton, {}, d.lvCard->visualRect(first).center());
        // Five pixels above the viewport's bottom edge lies below the last of the three rows, so
        // no row is hit.
        doubleClickAt(d, QPoint(20, d.lvCard->viewport()->height() - 5));
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.Chosen);
        d.cmdClose->click();
    });
    w().cmdSort->click();
    EXPECT_EQ(set().CurrentCard, 2);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("2 (3)"));
    EXPECT_EQ(cardSetDocument(set()), before);

    // A list with no rows: only Close ends it.
    onForm<frmCardList>([](frmCardList& d) {
        // Kind 1 is refilled for a set with no records of that kind, giving no rows; a
        // double-click on the empty list must not pick.
        d.Kind = 1;
        d.FillList();
        EXPECT_EQ(d.model->rowCount(), 0);
        d.lvCard_DblClick();
        EXPECT_FALSE(d.Chosen);
        d.cmdClose->click();
    });
    w().cmdSort->click();
    EXPECT_EQ(set().CurrentCard, 2);
}

} // namespace
} // namespace vh::test
