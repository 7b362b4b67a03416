// User-made card backs in the editor: showing a back, appending and
// deleting backs, and the guard that keeps a show from writing into them.

#include "CardEditorsSupport.h"
#include "WindowFixture.h"

namespace vh::test {
namespace {

using platform::Answer;
using platform::Icon;

// Helpers over WindowFixture for the Card Back tab; the tests number backs from 1, as the editor's
// label and scroll bar do.
class CardBacks : public WindowFixture {
protected:
    // The Card Back tab with `n` backs, back 1 shown.
    void backs(int n)
    {
        // Tab 4 is the Card Back tab, and the first visit creates back 1 (see the first test), so
        // the loop below only adds the missing backs.
        w().selectTab(4);
        // Each add click raises NumNewCardBacks by one and shows the new back; when n is already
        // reached, nothing is added.
        while (set().NumNewCardBacks < n)
            w().cmdNewCardBackAdd_Click();
        // Appending leaves the last back shown, so the scroll bar goes back to 1: with backs(3)
        // the adds end on back 3 and this returns to back 1.
        w().hsbNewCardBack->setValue(1);
    }
    // Returns a reference into the stored set, so a test can change a back behind the editor; the
    // tab shows the change only when that back is shown again.
    NewCardBack& back(int i) { return set().NewCardBacks[size_t(i)]; }
    static bool has(const QImage& img, QColor c) { return countColour(img, c) > 0; }
};

// On the first visit the tab holds one back, and the controls and the preview title mirror that
// back's stored values.
TEST_F(CardBacks, TheFirstVisitShowsANewBackWithItsDefaults)
{
    w().selectTab(4);
    ASSERT_EQ(set().NumNewCardBacks, 1);
    const NewCardBack& b = back(1);
    EXPECT_EQ(w().txtNewCardBackName->text(), QStringLiteral("Back 1"));
    EXPECT_EQ(w().txtBackText->text(), b.Text);
    EXPECT_EQ(w().txtNewBackPicture->text(), QString());
    EXPECT_EQ(w().chkNewBackPicture->value(), 0);
    EXPECT_EQ(w().picInnerColor->colour(), b.InnerColor);
    EXPECT_EQ(w().picFrameColor->colour(), b.FrameColor);
    EXPECT_EQ(w().picNewBackColor->colour(), b.OuterColor);
    EXPECT_EQ(w().picFontColor->colour(), b.Font.Color);
    // The label reads the current back, then the count in brackets: "1 (1)" here, "1 (2)" after
    // deleting the first of three.
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("1 (1)"));
    EXPECT_EQ(pv().lblBackTitle->Caption(), b.Text);
    EXPECT_EQ(pv().lblBackTitle->TextFont().Name, b.Font.Name);
    EXPECT_EQ(pv().lblBackTitle->TextFont().Size, b.Font.Size);
    EXPECT_EQ(pv().lblBackTitle->TextFont().Bold, b.Font.Bold);
    EXPECT_EQ(pv().lblBackTitle->ForeColor(), b.Font.Color);
}

TEST_F(CardBacks, ShowingBacksFillsTheTabAndNeverWritesIntoThem)
{
    backs(2);
    back(1).Name = QStringLiteral("Red");
    back(1).Text = QStringLiteral("one\r\ntwo");
    back(1).InnerColor = 0x000000FF;
    back(2).Name = QStringLiteral("Blue");
    back(2).Text = QStringLiteral("three");
    back(2).Font.Italic = true;
    back(2).PicturePath = QStringLiteral("C:\\art\\back.bmp");
    // A copy of all backs, compared at the end to prove that filling the controls for back 2 and
    // then back 1 sent no edit back into either record.
    const auto before = set().NewCardBacks;

    w().hsbNewCardBack->setValue(2);
    EXPECT_EQ(w().txtNewCardBackName->text(), QStringLiteral("Blue"));
    EXPECT_EQ(w().txtBackText->text(), QStringLiteral("three"));
    // The picture box shows only the file name; the full path goes into its tooltip.
    EXPECT_EQ(w().txtNewBackPicture->text(), QStringLiteral("back.bmp"));
    EXPECT_EQ(w().txtNewBackPicture->toolTip(), QStringLiteral("C:\\art\\back.bmp"));
    EXPECT_TRUE(pv().lblBackTitle->TextFont().Italic);
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("2 (2)"));

    w().hsbNewCardBack->setValue(1);
    EXPECT_EQ(w().txtBackText->text(), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(pv().lblBackTitle->Caption(), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(w().picInnerColor->colour(), 0x000000FFu);
    // Back 1's font is not italic, so the preview must drop the italic it took while back 2 was
    // shown.
    EXPECT_FALSE(pv().lblBackTitle->TextFont().Italic);
    EXPECT_TRUE(set().NewCardBacks == before);
    EXPECT_FALSE(w().FillingControls);
}

TEST_F(CardBacks, TypingTheBackTextRedrawsTheBack)
{
    backs(1);
    w().txtBackText->selectAll();
    // typeInto turns each "\n" into Return; the box and the stored text then hold a CR LF pair,
    // "Hi\r\nthere".
    typeInto(w().txtBackText, QStringLiteral("Hi\nthere"));
    EXPECT_EQ(back(1).Text, QStringLiteral("Hi\r\nthere"));
    EXPECT_EQ(pv().lblBackTitle->Caption(), QStringLiteral("Hi\r\nthere"));
    EXPECT_EQ(w().txtBackText->text(), QStringLiteral("Hi\r\nthere"));

    // The preview shows the lines the finished back draws, centred as a
    // block. A "|" does not go in: the file would make it a line break.
    w().txtBackText->selectAll();
    typeInto(w().txtBackText, QStringLiteral("Vornhald|Card\nSet"));
    // The "|" is dropped as it is typed, so "Vornhald|Card" is stored as "VornhaldCard".
    EXPECT_EQ(back(1).Text, QStringLiteral("VornhaldCard\r\nSet"));
    const render::Label& title = *pv().lblBackTitle;
    EXPECT_EQ(title.Caption(), QStringLiteral("VornhaldCard\r\nSet"));
    // The title block is centred on y = 76: a title 30 high must have its top at 61.
    EXPECT_DOUBLE_EQ(title.Top(), 76 - title.Height() / 2);
    w().txtBackText->selectAll();
    typeInto(w().txtBackText, QStringLiteral("Vornhald|Card"));
    EXPECT_EQ(back(1).Text, QStringLiteral("VornhaldCard"));
    EXPECT_EQ(title.Caption(), QStringLiteral("VornhaldCard"));
}

// Every appended back gets the default name "Back 1", not a running number, and becomes the
// current back.
TEST_F(CardBacks, AppendedBacksAreAllNamedBack1AndTheNameIsSelected)
{
    backs(1);
    w().cmdNewCardBackAdd_Click();
    w().cmdNewCardBackAdd_Click();
    EXPECT_EQ(set().NumNewCardBacks, 3);
    EXPECT_EQ(set().CurrentNewCardBack, 3);
    EXPECT_EQ(w().hsbNewCardBack->maximum(), 3);
    EXPECT_EQ(w().hsbNewCardBack->value(), 3);
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("3 (3)"));
    EXPECT_EQ(back(2).Name, QStringLiteral("Back 1"));
    EXPECT_EQ(back(3).Name, QStringLiteral("Back 1"));
    // The default name arrives selected in the name box, so the first key replaces it.
    EXPECT_EQ(w().txtNewCardBackName->selectedText(), QStringLiteral("Back 1"));

    // Typing replaces the selected default name and is stored at once.
    typeInto(w().txtNewCardBackName, QStringLiteral("Mine"));
    EXPECT_EQ(back(3).Name, QStringLiteral("Mine"));
    EXPECT_EQ(back(2).Name, QStringLiteral("Back 1"));
}

TEST_F(CardBacks, TheOnlyBackIsNeverDeleted)
{
    backs(1);
    w().cmdNewCardBackDelete_Click();
    EXPECT_EQ(set().NumNewCardBacks, 1);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(CardBacks, DeletingAsksAndKeepsEverythingOnNo)
{
    backs(3);
    back(2).Name = QStringLiteral("Middle");
    w().hsbNewCardBack->setValue(2);
    const auto before = set().NewCardBacks;
    // No is scripted as the reply to the confirmation box.
    dialogs.answer(Answer::No);
    w().cmdNewCardBackDelete_Click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const auto m = dialogs.messages().front();
    EXPECT_EQ(m.text, QStringLiteral("Are you sure you want to delete the card back \"Middle\"?"));
    EXPECT_EQ(m.caption, QStringLiteral("Confirm delete"));
    EXPECT_EQ(m.icon, Icon::Question);
    EXPECT_EQ(m.buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(set().NewCardBacks == before);
    EXPECT_EQ(set().NumNewCardBacks, 3);
    EXPECT_EQ(set().CurrentNewCardBack, 2);
}

TEST_F(CardBacks, DeletingTheLastBackShowsThePreviousOne)
{
    backs(3);
    back(2).Name = QStringLiteral("Two");
    w().hsbNewCardBack->setValue(3);
    dialogs.answer(Answer::Yes);
    w().cmdNewCardBackDelete_Click();
    // Deleting the last of three leaves two and shows back 2, the one before it.
    EXPECT_EQ(set().NumNewCardBacks, 2);
    EXPECT_EQ(set().CurrentNewCardBack, 2);
    // The vector still has three entries for two backs: back numbers start at 1, so it holds one
    // entry more than the count.
    EXPECT_EQ(set().NewCardBacks.size(), 3u);
    EXPECT_EQ(w().hsbNewCardBack->maximum(), 2);
    EXPECT_EQ(w().hsbNewCardBack->value(), 2);
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("2 (2)"));
    EXPECT_EQ(w().txtNewCardBackName->text(), QStringLiteral("Two"));
}

TEST_F(CardBacks, DeletingTheFirstBackMovesTheOthersDown)
{
    backs(3);
    back(1).Name = QStringLiteral("One");
    back(2).Name = QStringLiteral("Two");
    back(3).Name = QStringLiteral("Three");
    dialogs.answer(Answer::Yes);
    w().cmdNewCardBackDelete_Click();
    EXPECT_EQ(set().NumNewCardBacks, 2);
    EXPECT_EQ(set().CurrentNewCardBack, 1);
    // backs(3) left back 1 shown, so it is the one deleted; the rest move down one place and
    // current stays 1, now showing "Two".
    EXPECT_EQ(back(1).Name, QStringLiteral("Two"));
    EXPECT_EQ(back(2).Name, QStringLiteral("Three"));
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("1 (2)"));
    EXPECT_EQ(w().txtNewCardBackName->text(), QStringLiteral("Two"));
}

TEST_F(CardBacks, AMissingPictureEmptiesTheBackWithoutAMessage)
{
    backs(2);
    back(1).UsePicture = true;
    back(1).PicturePath = writePicture(QStringLiteral("green.bmp"), 254, 150, Qt::green);
    back(2).UsePicture = true;
    back(2).PicturePath = tempPath(QStringLiteral("lost.bmp"));
    // Back 1 was already shown by backs() before its picture was set, so it is drawn again
    // directly; true means the draw succeeded.
    EXPECT_TRUE(w().ShowNewCardBack(1));
    EXPECT_TRUE(has(pv().picNewBack->Image(), Qt::green));

    // Back 2's file does not exist: the show stays silent and clears the picture.
    w().hsbNewCardBack->setValue(2);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(has(pv().picNewBack->Image(), Qt::green));
    // Both the image and the picture are checked, so neither keeps back 1's green.
    EXPECT_FALSE(has(pv().picNewBack->Picture(), Qt::green));
    // The controls still name the missing file and keep the check box on.
    EXPECT_EQ(w().txtNewBackPicture->text(), QStringLiteral("lost.bmp"));
    EXPECT_EQ(w().chkNewBackPicture->value(), 1);
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("2 (2)"));
}

TEST_F(CardBacks, AFileThatIsNoPictureIsReported)
{
    backs(2);
    back(2).UsePicture = true;
    back(2).PicturePath = writeFile(QStringLiteral("notes.bmp"), "no picture at all");
    set().CurrentNewCardBack = 2;
    dialogs.answer(Answer::Ok);
    // A file that cannot be read as a picture makes the show return false and report once.
    EXPECT_FALSE(w().ShowNewCardBack(2));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const auto m = dialogs.messages().front();
    EXPECT_EQ(m.text, QStringLiteral("Error while drawing the new card back.\r\n\r\n481, Invalid picture"));
    EXPECT_EQ(m.caption, QStringLiteral("Cannot draw picture correct"));
    EXPECT_EQ(m.icon, Icon::Critical);
    EXPECT_FALSE(w().FillingControls);
    // The editor names the back it holds: back 2, with its own values.
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("2 (2)"));
    EXPECT_EQ(w().txtNewBackPicture->text(), QStringLiteral("notes.bmp"));
    EXPECT_EQ(w().chkNewBackPicture->value(), 1);
}

} // namespace
} // namespace vh::test
