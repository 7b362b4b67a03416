// Copy and paste of whole records through the toolbar: a complete copy that
// later edits do not reach, pasted over another record, also in another set.

#include "WindowFixture.h"

namespace vh::test {
namespace {

using platform::Icon;

class CopyPaste : public WindowFixture {
protected:
    void copy() { w().tbCardCreator_ButtonClick(QStringLiteral("copy")); }
    void paste() { w().tbCardCreator_ButtonClick(QStringLiteral("paste")); }

    static Card distinctCard(const QString& title)
    {
        Card c;
        c.Title = title;
        c.Copies = 3;
        c.TypeLeft = QStringLiteral("EVENT");
        c.Number = QStringLiteral("7");
        c.ShowPicture = true;
        c.PicTop = -45;
        c.PicLeft = 90;
        c.FrameHeight = 80;
        c.FrameBorder = true;
        c.Artist = QStringLiteral("Ann Example");
        c.BoldText = QStringLiteral("STRENGTH +1");
        c.Information = QStringLiteral("A storm.");
        c.BackKind = 2;
        c.BackColor = 0x00FF00;
        c.FileName = QStringLiteral("C:\\cards\\storm.bmp");
        return c;
    }
};

TEST_F(CopyPaste, PasteMakesTheCurrentCardACopyOfTheOneCopiedBeforeItsEdits)
{
    cards(5);
    set().Cards[2] = distinctCard(QStringLiteral("Storm"));
    w().hsbCard->setValue(2);
    copy();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("The card is copied."));
    EXPECT_EQ(dialogs.messages()[0].caption, QStringLiteral("Copy"));
    EXPECT_EQ(dialogs.messages()[0].icon, Icon::Information);

    w().txtTitle->setText(QStringLiteral("Edited after the copy"));
    const Card copied = distinctCard(QStringLiteral("Storm"));
    w().hsbCard->setValue(5);
    paste();
    EXPECT_TRUE(set().Cards[5] == copied);
    EXPECT_EQ(set().Cards[5].FileName, QStringLiteral("C:\\cards\\storm.bmp"));
    EXPECT_EQ(set().Cards[2].Title, QStringLiteral("Edited after the copy"));
    // The record keeps its place; the editor shows the pasted contents.
    EXPECT_EQ(set().CurrentCard, 5);
    EXPECT_EQ(set().NumCards, 5);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("5 (5)"));
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("Storm"));
    EXPECT_EQ(pv().lblTitle->Caption(), QStringLiteral("Storm"));
    EXPECT_EQ(dialogs.messages().size(), 1u) << "paste asks nothing";

    // Pasting over the card that was copied undoes its edits.
    w().hsbCard->setValue(2);
    paste();
    EXPECT_TRUE(set().Cards[2] == copied);
}

TEST_F(CopyPaste, EachKindHasItsOwnBuffer)
{
    largeCards(2);
    set().LargeCards[1].Title = QStringLiteral("Dragon");
    set().LargeCards[1].FrameWidth = 150;
    set().LargeCards[1].FileName = QStringLiteral("dragon.jpg");
    copy();
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("The large card is copied."));
    w().hsbCardLarge->setValue(2);
    paste();
    EXPECT_TRUE(set().LargeCards[2] == set().LargeCards[1]);
    EXPECT_EQ(w().txtTitleLarge->text(), QStringLiteral("Dragon"));

    characters(2);
    CharacterCard& hero = set().Characters[1];
    hero.Name = QStringLiteral("Mira");
    hero.PiecePicturePath = QStringLiteral("piece.bmp");
    hero.PieceTop = 30;
    hero.BackKind = 3;
    hero.BackPicturePath = QStringLiteral("back.bmp");
    copy();
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("The character card is copied."));
    w().hsbCharacter->setValue(2);
    paste();
    EXPECT_TRUE(set().Characters[2] == set().Characters[1]);

    // The ordinary card's buffer was never filled by the other kinds.
    w().selectTab(1);
    const Card before = set().Cards[1];
    paste();
    EXPECT_TRUE(set().Cards[1] == before);
}

TEST_F(CopyPaste, TheBufferSurvivesNewAndOpen)
{
    set().Cards[1] = distinctCard(QStringLiteral("Storm"));
    w().ShowCard(1);
    copy();
    const QString path = tempPath(QStringLiteral("other.kbx"));
    dialogs.file(path, 2);
    w().tbCardCreator_ButtonClick(QStringLiteral("save"));

    w().NewSet();
    ASSERT_NE(set().Cards[1].Title, QStringLiteral("Storm"));
    paste();
    EXPECT_TRUE(set().Cards[1] == distinctCard(QStringLiteral("Storm")));

    set().Cards[1].Title = QStringLiteral("Changed");
    ASSERT_TRUE(w().DoOpenKBX(path));
    cards(2);
    w().hsbCard->setValue(2);
    paste();
    EXPECT_EQ(set().Cards[2].Title, QStringLiteral("Storm"));
}

TEST_F(CopyPaste, PasteOfAKindNeverCopiedDoesNothing)
{
    set().Cards[1] = distinctCard(QStringLiteral("Keep me"));
    w().ShowCard(1);
    const CardSet before = set();
    paste();
    EXPECT_TRUE(set().Cards == before.Cards);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("Keep me"));
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(CopyPaste, CardBackTabAndKindsWithoutARecordDoNothing)
{
    characters(1);
    set().Characters[1].Name = QStringLiteral("Mira");
    w().selectTab(4);
    copy();
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_FALSE(w().CopiedCharacterFilled);

    // A character copied on its own tab is not pasted on the Card Back tab.
    w().selectTab(3);
    copy();
    w().selectTab(4);
    set().Characters[1].Name = QStringLiteral("Renamed");
    const auto backs = set().NewCardBacks;
    paste();
    EXPECT_EQ(set().Characters[1].Name, QStringLiteral("Renamed"));
    EXPECT_TRUE(set().NewCardBacks == backs);

    // No large card yet: the tab is shown without its handler making one.
    w().CopiedLargeCardFilled = true;
    w().CopiedLargeCard.Title = QStringLiteral("Buffered");
    w().selectTab(2, false);
    ASSERT_EQ(set().NumLargeCards, 0);
    dialogs.clear();
    copy();
    paste();
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_EQ(w().CopiedLargeCard.Title, QStringLiteral("Buffered"));
    EXPECT_EQ(set().LargeCards[0].Title, QString());
}

} // namespace
} // namespace vh::test
