// Showing a record: the frame and preview are filled from it, the record
// stays as it was, a missing picture empties its box, and a failure is
// reported and tells the caller the card was not drawn.

#include "CardEditorsSupport.h"
#include "WindowFixture.h"

#include "document/SetState.h"
#include "render/PictureStore.h"
#include "support/HangGuard.h"
#include "support/SpecialFiles.h"

#include <chrono>

namespace vh::test {
namespace {

using platform::Icon;

class CardShow : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The red picture is 60 by 40 and the blue one 50 by 30. Their plain colours let a test
        // tell which picture a box holds by counting pixels of that colour.
        red = writePicture(QStringLiteral("red.bmp"), 60, 40, Qt::red);
        blue = writePicture(QStringLiteral("blue.bmp"), 50, 30, Qt::blue);
        // Has a picture's extension but holds text, so the name alone does not make it a picture;
        // the failure tests expect "481, Invalid picture" for it.
        notAPicture = writeFile(QStringLiteral("text.bmp"), "this is no picture");
        // missing lies in a folder that is never created and missingFile directly in the temp
        // folder. Neither is written, and the editor's box for missingFile is expected to read
        // "none.jpg".
        missing = tempPath(QStringLiteral("gone/none.bmp"));
        missingFile = tempPath(QStringLiteral("none.jpg"));
    }

    // Adds a card back kind of the set's own; its row number.
    int userBackKind(const QString& path)
    {
        set().CardBackKinds.push_back(CardBackKind{QStringLiteral("Mine"), path, false});
        set().NumCardBackKinds = Int16(set().NumCardBackKinds + 1);
        // Refreshes the editor's back list so the added kind can be chosen. The count returned is
        // used by the tests both as a card's BackKind and as the index into CardBackKinds.
        w().FillCardBackList();
        return set().NumCardBackKinds;
    }

    // Checks the single message a failed draw raises. Its text is the what line, two CRLFs and the
    // detail, e.g. "Error while drawing the card.\r\n\r\n9, Subscript out of range". It must carry
    // the critical icon, and FillingControls must be false again afterwards.
    void expectDrawError(const QString& what, const QString& detail)
    {
        // ASSERT rather than EXPECT, so the test stops before front() could be called on an empty
        // list.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const auto m = dialogs.messages().front();
        EXPECT_EQ(m.text, what + QStringLiteral("\r\n\r\n") + detail);
        EXPECT_EQ(m.caption, QStringLiteral("Cannot draw picture correct"));
        EXPECT_EQ(m.icon, Icon::Critical);
        EXPECT_FALSE(w().FillingControls);
    }

    // True when at least one pixel of the image has colour c.
    static bool has(const QImage& img, QColor c) { return countColour(img, c) > 0; }

    // Names the part of the set that differs from `before`, current indexes aside.
    void expectUnchanged(const CardSet& before)
    {
        // Each part is compared on its own first, so a failure message names the part that
        // changed.
        const CardSet& now = set();
        EXPECT_TRUE(now.Cards == before.Cards) << "cards";
        EXPECT_TRUE(now.LargeCards == before.LargeCards) << "large cards";
        EXPECT_TRUE(now.Characters == before.Characters) << "characters";
        EXPECT_TRUE(now.NewCardBacks == before.NewCardBacks) << "user-made backs";
        EXPECT_TRUE(now.Settings == before.Settings) << "settings";
        // Navigating moves the current indexes, nothing else.
        CardSet expected = before;
        // The four current indexes are copied from now so that moving to another record is not
        // counted as a change. The whole-set comparison that follows then catches any other field.
        expected.CurrentCard = now.CurrentCard;
        expected.CurrentLargeCard = now.CurrentLargeCard;
        expected.CurrentCharacter = now.CurrentCharacter;
        expected.CurrentNewCardBack = now.CurrentNewCardBack;
        EXPECT_TRUE(now == expected) << "counts, tables or defaults";
    }

    // Set once per test in SetUp; the tests read these paths but do not reassign them.
    QString red, blue, notAPicture, missing, missingFile;
};

// The first line of every draw-failure message in these tests; expectDrawError joins the detail
// after it.
const QString kCardError = QStringLiteral("Error while drawing the card.");

// ---------------------------------------------------------------- ordinary card

TEST_F(CardShow, OrdinaryCardFillsTheFrameAndPreviewAndLeavesTheRecord)
{
    // Records are numbered from 1, so Cards[2] is the second of three cards and bar value 2
    // selects it.
    cards(3);
    Card& c = set().Cards[2];
    c.Title = QStringLiteral("Ghost");
    c.Copies = 4;
    c.TypeLeft = QStringLiteral("ENEMY-");
    c.SubTypeLeft = QStringLiteral("Spirit");
    c.TypeRight = QStringLiteral("-ENEMY");
    c.SubTypeRight = QStringLiteral("Spirit");
    c.Number = QStringLiteral("5");
    c.PicturePath = red;
    c.ShowPicture = true;
    c.FrameBorder = false;
    c.Artist = QStringLiteral("A. Painter");
    c.BoldText = QStringLiteral("STRENGTH 2");
    c.Information = QStringLiteral("first\r\nsecond");
    // Kind 3 is expected as list index 2 and as the stored back image imgCB(2), one less than the
    // kind.
    c.BackKind = 3;
    c.BackColor = 0x00336699;
    // The snapshot is taken after the edits, so expectUnchanged measures only what showing the
    // card does.
    const CardSet before = set();

    w().hsbCard->setValue(2);

    expectUnchanged(before);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("Ghost"));
    EXPECT_EQ(w().udCopy->value(), 4);
    EXPECT_EQ(w().txtCopy->text(), QStringLiteral("4"));
    // The type box joins TypeLeft and SubTypeLeft: "ENEMY-" + "Spirit" gives "ENEMY-Spirit".
    EXPECT_EQ(w().cboType->text(), QStringLiteral("ENEMY-Spirit"));
    // OneLine is not set on this card, so the box is cleared.
    EXPECT_EQ(w().chkOneLine->value(), 0);
    EXPECT_EQ(w().cboNumber->text(), QStringLiteral("5"));
    // The box shows only the file name; the tooltip on the next line holds the full path.
    EXPECT_EQ(w().txtPicture->text(), QStringLiteral("red.bmp"));
    EXPECT_EQ(w().txtPicture->toolTip(), red);
    EXPECT_EQ(w().chkShowPicture->value(), 1);
    EXPECT_EQ(w().chkFrame->value(), 0);
    EXPECT_EQ(w().chkResize->value(), 0);
    EXPECT_EQ(w().txtArtist->text(), QStringLiteral("A. Painter"));
    EXPECT_EQ(w().txtBold->text(), QStringLiteral("STRENGTH 2"));
    EXPECT_EQ(w().txtInfo->text(), QStringLiteral("first\r\nsecond"));
    // No BackgroundPath is set on this card, so the box stays empty.
    EXPECT_EQ(w().txtBackground->text(), QString());
    EXPECT_EQ(w().cboCardBack->listIndex(), 2);
    EXPECT_EQ(w().picColour->colour(), 0x00336699u);
    // Reads as the current index followed by the card count in brackets: "2 (3)".
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("2 (3)"));

    EXPECT_EQ(pv().lblTitle->Caption(), QStringLiteral("Ghost"));
    // Labels 0 and 1 carry the left and right types, and labels 2 and 3 the left and right
    // subtypes.
    EXPECT_EQ(pv().lblType[0]->Caption(), QStringLiteral("ENEMY-"));
    EXPECT_EQ(pv().lblType[1]->Caption(), QStringLiteral("-ENEMY"));
    EXPECT_EQ(pv().lblType[2]->Caption(), QStringLiteral("Spirit"));
    EXPECT_EQ(pv().lblType[3]->Caption(), QStringLiteral("Spirit"));
    EXPECT_EQ(pv().lblNumber->Caption(), QStringLiteral("5"));
    EXPECT_EQ(pv().lblBold->Caption(), QStringLiteral("STRENGTH 2"));
    EXPECT_EQ(pv().lblInformation->Caption(), QStringLiteral("first\r\nsecond"));
    // The autonumber caption is the card's index, 2.
    EXPECT_EQ(pv().lblAutonumber->Caption(), QStringLiteral("2"));
    EXPECT_TRUE(has(pv().picImage->Picture(), Qt::red));
    EXPECT_FALSE(pv().picFrame->Border());
    EXPECT_EQ(pv().picCard->BackColor(), 0x00336699u);
    // Matches the list index 2 checked above for kind 3.
    EXPECT_TRUE(pv().picBack->Picture() == render::store::imgCB(2));
}

// Shows card 3, then card 1, then card 3 again, and calls ShowCard(3) directly. The two returns to
// card 3 must repeat the first screen exactly, so nothing left over from card 1 may change it.
TEST_F(CardShow, SwitchingCardsShowsEachOwnRecordAndTheSameScreenTwice)
{
    cards(3);
    set().Cards[3].PicturePath = red;
    // Captures layout as well as text (the bold label's top and the frame's width), so a layout
    // left over from another card would also show up as a difference.
    auto screen = [this] {
        return QStringList{w().txtTitle->text(), w().lblCurrentCard->text(), pv().lblTitle->Caption(),
                           w().txtPicture->text(), w().lblPicDim->text(),
                           QString::number(pv().lblBold->Top()), QString::number(pv().picFrame->Width())};
    };
    w().hsbCard->setValue(3);
    const QStringList third = screen();
    EXPECT_EQ(third[0], QStringLiteral("CARD 3"));
    EXPECT_EQ(third[1], QStringLiteral("3 (3)"));
    w().hsbCard->setValue(1);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 1"));
    // Card 1 has no picture path, so the box empties instead of keeping card 3's name.
    EXPECT_EQ(w().txtPicture->text(), QString());
    w().hsbCard->setValue(3);
    EXPECT_EQ(screen(), third);
    // ShowCard returns true when the card was drawn.
    EXPECT_TRUE(w().ShowCard(3));
    EXPECT_EQ(screen(), third);
}

// A card with OneLine set is expected to get one label 139 wide, centred, with the other three
// hidden and the number moved down to 16. Card 1 then restores the two-column layout.
TEST_F(CardShow, OneLineModeJoinsTheTypeInOneCentredLabel)
{
    cards(2);
    set().Cards[2].OneLine = true;
    set().Cards[2].TypeLeft = QStringLiteral("ENEMY-");
    set().Cards[2].SubTypeLeft = QStringLiteral("Animal");
    w().hsbCard->setValue(2);
    EXPECT_EQ(pv().lblType[0]->Caption(), QStringLiteral("ENEMY-Animal"));
    EXPECT_EQ(pv().lblType[0]->Width(), 139);
    EXPECT_EQ(pv().lblType[0]->Alignment(), render::Label::Align::Center);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(pv().lblType[size_t(i)]->Visible());
    // The number's top is 16 in one-line mode and 8 in the two-column layout checked below.
    EXPECT_EQ(pv().lblNumber->Top(), 16);
    EXPECT_EQ(w().chkOneLine->value(), 1);

    w().hsbCard->setValue(1);
    // Showing card 1 undoes the one-line layout: width 57, left-aligned, all four labels visible.
    EXPECT_EQ(pv().lblType[0]->Width(), 57);
    EXPECT_EQ(pv().lblType[0]->Alignment(), render::Label::Align::Left);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(pv().lblType[size_t(i)]->Visible());
    EXPECT_EQ(pv().lblNumber->Top(), 8);
}

TEST_F(CardShow, PictureFrameAndTextBlockFollowTheRecord)
{
    cards(3);
    set().Cards[1].ShowPicture = false;
    set().Cards[2].ShowPicture = false;
    // Moving to 2 and back to 1 changes the bar's value, so card 1 is shown again, now with its
    // picture turned off.
    w().hsbCard->setValue(2);
    w().hsbCard->setValue(1);
    EXPECT_FALSE(pv().picFrame->Visible());
    EXPECT_FALSE(pv().lblPicSize->Visible());
    // With no picture the bold text starts at 44; with the picture frame it starts at 148, as
    // checked further down.
    EXPECT_EQ(pv().lblBold->Top(), 44);

    // Fit mode: the frame is as wide as the picture and moved by the offset.
    Card& c = set().Cards[3];
    c.ShowPicture = true;
    c.FrameHeight = 105;
    c.PicturePath = writePicture(QStringLiteral("wide.bmp"), 100, 50, Qt::green);
    c.ResizePicture = true;
    c.PicLeft = 300;
    c.PicTop = -150;
    w().hsbCard->setValue(3);
    EXPECT_TRUE(pv().picFrame->Visible());
    EXPECT_TRUE(pv().lblPicSize->Visible());
    // In fit mode the frame's left is 5 plus PicLeft divided by 15: 5 + 300/15 = 25. The frame is
    // as wide as the 100-wide picture, and the picture sits at left 0 inside it.
    EXPECT_EQ(pv().picFrame->Left(), 25);
    EXPECT_EQ(pv().picFrame->Width(), 100);
    // The vertical offset PicTop is expected unchanged on the picture, -150.
    EXPECT_EQ(pv().picImage->Top(), -150);
    EXPECT_EQ(pv().picImage->Left(), 0);
    // The size label and the text block sit below the 105-high frame, at 145 and 148.
    EXPECT_EQ(pv().lblPicSize->Top(), 145);
    EXPECT_EQ(pv().lblBold->Top(), 148);
    // Width comes from the picture (100) and height from the record's FrameHeight (105).
    EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("100W * 105H"));
    // Laying out in fit mode does not rewrite the stored offset.
    EXPECT_EQ(set().Cards[3].PicLeft, 300);

    c.ResizePicture = false;
    w().ShowCard(3);
    // With ResizePicture cleared the frame goes back to the fixed 5 and 139 width. The raw offset
    // 300 then moves the picture inside it, and the size label reports the frame's 139.
    EXPECT_EQ(pv().picFrame->Left(), 5);
    EXPECT_EQ(pv().picFrame->Width(), 139);
    EXPECT_EQ(pv().picImage->Left(), 300);
    EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("139W * 105H"));
}

// A kind three past the list count is rewritten in the record to 1 (list index 0, image imgCB(0)).
// Kind 0 is kept and leaves no selection and no back picture. Neither case raises a message.
TEST_F(CardShow, BackKindBeyondTheListBecomesKindOneAndKindZeroShowsNoBack)
{
    cards(2);
    set().Cards[2].BackKind = Int16(set().NumCardBackKinds + 3);
    w().hsbCard->setValue(2);
    // Unlike most shows, this one writes into the record.
    EXPECT_EQ(set().Cards[2].BackKind, 1);
    EXPECT_EQ(w().cboCardBack->listIndex(), 0);
    EXPECT_TRUE(pv().picBack->Picture() == render::store::imgCB(0));

    set().Cards[1].BackKind = 0;
    w().hsbCard->setValue(1);
    EXPECT_EQ(set().Cards[1].BackKind, 0);
    EXPECT_EQ(w().cboCardBack->listIndex(), -1);
    EXPECT_FALSE(pv().picBack->hasPicture());
    EXPECT_TRUE(dialogs.messages().empty());
}

// 5000 copies is a value the spinner refuses. The spinner stays at 1, the text box shows 5000 and
// the record keeps it, with no message for an ordinary card. The large card reports the same
// value, as a later test shows.
TEST_F(CardShow, CopiesTheSpinnerRefusesArePassedOver)
{
    cards(2);
    set().Cards[2].Copies = 5000;
    w().hsbCard->setValue(2);
    EXPECT_EQ(w().udCopy->value(), 1);
    EXPECT_EQ(w().txtCopy->text(), QStringLiteral("5000"));
    EXPECT_EQ(set().Cards[2].Copies, 5000);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("2 (2)"));
    EXPECT_TRUE(dialogs.messages().empty());
}

// Each case spoils card 2 in one way and calls ShowCard(2). The test expects false, exactly one
// draw-error message with the case's detail, the editor filled from card 2, and the spoilt record
// left as it was.
TEST_F(CardShow, AFailureIsReportedAndTheCardCountsAsNotDrawn)
{
    // name labels the trace, spoil changes a copy of the record, and detail is the second part of
    // the expected message.
    struct Case { const char* name; std::function<void(Card&)> spoil; QString detail; };
    const std::vector<Case> cases = {
        {"negative back kind", [](Card& c) { c.BackKind = -2; }, QStringLiteral("9, Subscript out of range")},
        {"picture is no picture", [this](Card& c) { c.PicturePath = notAPicture; },
         QStringLiteral("481, Invalid picture")},
        {"background is no picture", [this](Card& c) { c.BackgroundPath = notAPicture; },
         QStringLiteral("481, Invalid picture")},
        // A document may name any path: one that would be read without end,
        // or wait for a writer for good, is no picture either.
        {"picture is a device", [](Card& c) { c.PicturePath = QStringLiteral("/dev/zero"); },
         QStringLiteral("481, Invalid picture")},
        {"picture is a named pipe", [this](Card& c) { c.PicturePath = tempPath(QStringLiteral("pipe")); },
         QStringLiteral("481, Invalid picture")},
        {"background is a device", [](Card& c) { c.BackgroundPath = QStringLiteral("/dev/urandom"); },
         QStringLiteral("481, Invalid picture")},
        {"background is a named pipe", [this](Card& c) { c.BackgroundPath = tempPath(QStringLiteral("pipe")); },
         QStringLiteral("481, Invalid picture")},
    };
    // The named pipe two cases point at must exist before the loop; ASSERT stops the test if it
    // cannot be made.
    ASSERT_TRUE(test::makeNamedPipe(tempPath(QStringLiteral("pipe"))));
    cards(2);
    // Every case starts from card 1 shown and ends by restoring card 2 to a fresh record, so one
    // case's spoiling cannot reach the next.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Starting on card 1 makes showing card 2 a move away from another record, so the editor
        // must not keep card 1's texts (checked after the show).
        w().hsbCard->setValue(1);
        // Clears earlier messages so expectDrawError sees only the one from this show.
        dialogs.clear();
        // The spoiling is done on a copy that is then stored, so spoilt remains the exact record
        // to compare against after the failed show.
        Card spoilt = set().Cards[2];
        k.spoil(spoilt);
        set().Cards[2] = spoilt;
        set().CurrentCard = 2;
        // An Ok answer is queued for the error message the show is expected to raise.
        dialogs.answer(platform::Answer::Ok);
        {
            // The braces make the guard, given five seconds and the case name, last only for the
            // ShowCard call.
            HangGuard guard(std::chrono::seconds(5), k.name);
            EXPECT_FALSE(w().ShowCard(2));
        }
        expectDrawError(kCardError, k.detail);
        // The editor holds the failed card's own values, never card 1's.
        EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 2"));
        EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("2 (2)"));
        // A failed show leaves the record exactly as spoilt.
        EXPECT_TRUE(set().Cards[2] == spoilt);
        set().Cards[2] = Card{};
        InitCard(set(), 2);
        set().CurrentCard = 1;
    }
}

// A show that fails part-way still puts the new record's own texts in the
// boxes, so the next keystroke edits that record and no other.
TEST_F(CardShow, AfterAFailedShowTypingEditsTheRecordShownOnly)
{
    struct Case {
        // The name labels the trace for each case.
        const char* name;
        std::function<void()> makeTwo;            // two records of the kind, the first shown and named "ONE"
        std::function<void()> spoilSecond;
        // The scroll bar that moves to record 2 and triggers the failing show.
        editor::HScrollBar* bar;
        QWidget* box;                             // a box to type into
        std::function<QString(int)> field;        // what the box stores, of record i
    };
    // The cases cover ordinary and large cards, a character and a user-made back. The large card
    // with refused copies still draws but reports, so it too raises the message.
    const std::vector<Case> cases = {
        {"card with a background that is no picture",
         [this] { cards(2); w().txtTitle->setText(QStringLiteral("ONE")); },
         [this] { set().Cards[2].BackgroundPath = notAPicture; }, w().hsbCard, w().txtTitle,
         [this](int i) { return set().Cards[size_t(i)].Title; }},
        {"card, its information",
         [this] { cards(2); w().txtInfo->setText(QStringLiteral("ONE")); },
         [this] { set().Cards[2].PicturePath = notAPicture; }, w().hsbCard, w().txtInfo,
         [this](int i) { return set().Cards[size_t(i)].Information; }},
        {"large card with copies the spinner refuses",
         [this] { largeCards(2); w().txtTitleLarge->setText(QStringLiteral("ONE")); },
         [this] { set().LargeCards[2].Copies = 5000; }, w().hsbCardLarge, w().txtTitleLarge,
         [this](int i) { return set().LargeCards[size_t(i)].Title; }},
        {"large card with a picture that is no picture, its information",
         [this] { largeCards(2); w().txtInfoLarge->setText(QStringLiteral("ONE")); },
         [this] { set().LargeCards[2].PicturePath = notAPicture; }, w().hsbCardLarge, w().txtInfoLarge,
         [this](int i) { return set().LargeCards[size_t(i)].Information; }},
        {"character with a background that is no picture",
         [this] { characters(2); w().txtCharName->setText(QStringLiteral("ONE")); },
         [this] { set().Characters[2].BackgroundPath = notAPicture; }, w().hsbCharacter, w().txtCharName,
         [this](int i) { return set().Characters[size_t(i)].Name; }},
        {"user-made back with a picture that is no picture",
         [this] {
             // The user-made backs live on tab 4. Adding one there gives the second record that
             // spoilSecond changes, and the bar is put back on record 1 so it can be named ONE.
             w().selectTab(4);
             w().cmdNewCardBackAdd_Click();
             w().hsbNewCardBack->setValue(1);
             w().txtNewCardBackName->setText(QStringLiteral("ONE"));
         },
         [this] {
             set().NewCardBacks[2].UsePicture = true;
             set().NewCardBacks[2].PicturePath = notAPicture;
         },
         w().hsbNewCardBack, w().txtNewCardBackName, [this](int i) { return set().NewCardBacks[size_t(i)].Name; }},
    };
    // The same record kinds are built again in each case; the tab switch and clears at the end of
    // the loop return the window to tab 1 with no messages.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.makeTwo();
        // Guards against a case whose setup did not store ONE in record 1; otherwise the final
        // check on record 1 would prove nothing.
        ASSERT_EQ(k.field(1), QStringLiteral("ONE"));
        k.spoilSecond();
        // Record 2's stored text is read before the show, so the expected result after typing is
        // that text plus "!".
        const QString second = k.field(2);
        dialogs.clear();
        dialogs.answer(platform::Answer::Ok);
        // Moving the bar to 2 runs the failing show; exactly one message with the draw caption is
        // expected.
        k.bar->setValue(2);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].caption, QStringLiteral("Cannot draw picture correct"));

        k.box->setFocus();
        // Ctrl+End moves the caret to the end of the text, so the typed "!" is appended rather
        // than inserted.
        sendKey(k.box, Qt::Key_End, QString(), Qt::ControlModifier);
        sendKey(k.box, Qt::Key_Exclam, QStringLiteral("!"));
        EXPECT_EQ(k.field(2), second + QStringLiteral("!"));
        // Record 1 keeps ONE, so the keystroke did not land in the previously shown record.
        EXPECT_EQ(k.field(1), QStringLiteral("ONE"));
        EXPECT_FALSE(w().FillingControls);
        // Messages are cleared on both sides of the switch back to tab 1, so none from this case
        // or from the switch reaches the next case.
        dialogs.clear();
        w().selectTab(1);
        dialogs.clear();
    }
}

// Card 1 is first shown with all three pictures loaded. Card 2 then names absent files for the
// picture, the background and its back kind's picture. Showing it must empty all three boxes,
// raise no message and leave the set unchanged.
TEST_F(CardShow, MissingPicturesEmptyTheirBoxesWithoutAMessage)
{
    cards(2);
    // A back kind of the set's own whose picture is the blue bitmap.
    const int mine = userBackKind(blue);
    Card& first = set().Cards[1];
    first.PicturePath = red;
    first.BackgroundPath = red;
    first.BackKind = Int16(mine);
    // The ASSERTs below prove all three boxes were filled, so finding them empty later is due to
    // card 2.
    w().ShowCard(1);
    ASSERT_TRUE(has(pv().picImage->Image(), Qt::red));
    ASSERT_TRUE(has(pv().picCard->Image(), Qt::red));
    ASSERT_TRUE(has(pv().picBack->Image(), Qt::blue));

    set().CardBackKinds[size_t(mine)].PicturePath = missing;
    Card& second = set().Cards[2];
    second.PicturePath = missingFile;
    second.BackgroundPath = missing;
    second.BackKind = Int16(mine);
    const CardSet before = set();
    // The snapshot includes the redirected back kind, so expectUnchanged checks that the show
    // itself changes nothing.
    w().hsbCard->setValue(2);

    EXPECT_TRUE(dialogs.messages().empty());
    expectUnchanged(before);
    for (render::PictureBox* box : {pv().picImage, pv().picCard, pv().picBack}) {
        EXPECT_FALSE(box->hasPicture());
        EXPECT_FALSE(has(box->Image(), Qt::red));
        EXPECT_FALSE(has(box->Image(), Qt::blue));
    }
    // "Missing picture." is printed on the emptied picture box.
    const QColor ground(render::toQRgb(pv().picImage->BackColor()));
    const QImage img = pv().picImage->Image();
    // At least one pixel differs from the box's back colour, which shows that something was drawn
    // on the emptied box.
    EXPECT_LT(countColour(img, ground), img.width() * img.height());
    // The editor still names the missing file even though nothing could be loaded.
    EXPECT_EQ(w().txtPicture->text(), QStringLiteral("none.jpg"));
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("2 (2)"));
}

// ---------------------------------------------------------------- large card

TEST_F(CardShow, LargeCardFillsTheFrameAndLaysOutTheTextColumn)
{
    // The large card with a picture: the text column starts at 134 and is 162 wide. Without a
    // picture it starts at 10 and is 286 wide; both end at 296 (134 + 162 = 10 + 286).
    largeCards(2);
    LargeCard& c = set().LargeCards[2];
    c.Title = QStringLiteral("Dragon");
    c.Copies = 3;
    c.Information = QStringLiteral("breathes\r\nfire");
    c.PicturePath = red;
    c.BackgroundPath = blue;
    c.ShowPicture = true;
    c.FrameWidth = 121;
    c.BackColor = 0x00112233;
    const CardSet before = set();

    w().hsbCardLarge->setValue(2);
    expectUnchanged(before);
    EXPECT_EQ(w().txtTitleLarge->text(), QStringLiteral("Dragon"));
    EXPECT_EQ(w().udCopyLarge->value(), 3);
    EXPECT_EQ(w().txtCopyLarge->text(), QStringLiteral("3"));
    EXPECT_EQ(w().txtPictureLarge->text(), QStringLiteral("red.bmp"));
    EXPECT_EQ(w().txtBackgroundLarge->text(), QStringLiteral("blue.bmp"));
    // No BackPicturePath is set, so the back box stays empty.
    EXPECT_EQ(w().txtCardbackLarge->text(), QString());
    EXPECT_EQ(w().txtInfoLarge->text(), QStringLiteral("breathes\r\nfire"));
    EXPECT_EQ(w().picColourLarge->colour(), 0x00112233u);
    EXPECT_EQ(w().lblCurrentCardLarge->text(), QStringLiteral("2 (2)"));
    // The width comes from FrameWidth (121); the height 238 is not set by the test.
    EXPECT_EQ(w().lblPicDimLarge->text(), QStringLiteral("121W * 238H"));
    EXPECT_EQ(pv().lblTitleLarge->Caption(), QStringLiteral("Dragon"));
    EXPECT_EQ(pv().lblInformationLarge->Caption(), QStringLiteral("breathes\r\nfire"));
    EXPECT_EQ(pv().lblPicSizeLarge->Left(), 129);
    EXPECT_EQ(pv().lblTitleLarge->Left(), 134);
    EXPECT_EQ(pv().lblTitleLarge->Width(), 162);
    EXPECT_EQ(pv().lblInformationLarge->Left(), 134);
    EXPECT_TRUE(has(pv().picCardLarge->Image(), Qt::blue));
    // The large card's back here is the stored image imgChB(3).
    EXPECT_TRUE(pv().picBackLarge->Picture() == render::store::imgChB(3));

    set().LargeCards[1].ShowPicture = false;
    // Card 1 has its picture off; moving from card 2 lays the column out again without a frame.
    w().hsbCardLarge->setValue(1);
    EXPECT_FALSE(pv().picFrameLarge->Visible());
    EXPECT_FALSE(pv().lblPicSizeLarge->Visible());
    // With no picture the size label moves to left 5 even though it is hidden.
    EXPECT_EQ(pv().lblPicSizeLarge->Left(), 5);
    EXPECT_EQ(pv().lblTitleLarge->Left(), 10);
    EXPECT_EQ(pv().lblTitleLarge->Width(), 286);
    EXPECT_EQ(pv().lblInformationLarge->Width(), 286);
}

TEST_F(CardShow, LargeCardFitModeMovesTheFrameNotTheOffsets)
{
    // In fit mode the large card's frame takes the picture's 200 height and is moved, while the
    // picture inside stays at top 0. The stored PicTop is not rewritten, and PicLeft still reaches
    // the picture as 30.
    largeCards(1);
    LargeCard& c = set().LargeCards[1];
    c.PicturePath = writePicture(QStringLiteral("tall.bmp"), 40, 200, Qt::green);
    c.ResizePicture = true;
    c.PicTop = 150;
    c.PicLeft = 30;
    w().ShowLargeCard(1);
    EXPECT_EQ(pv().picFrameLarge->Top(), 18);
    EXPECT_EQ(pv().picFrameLarge->Height(), 200);
    EXPECT_EQ(pv().picImageLarge->Top(), 0);
    EXPECT_EQ(pv().picImageLarge->Left(), 30);
    EXPECT_EQ(set().LargeCards[1].PicTop, 150);
}

// Unlike the ordinary card, the refused copy count raises "380, Invalid property value".
// ShowLargeCard still returns true and the preview is drawn, with title "LARGE CARD 2".
TEST_F(CardShow, LargeCardCopiesTheSpinnerRefusesAreReportedAfterDrawing)
{
    largeCards(2);
    set().LargeCards[2].Copies = 5000;
    set().CurrentLargeCard = 2;
    // An Ok answer is queued for the message expected after drawing.
    dialogs.answer(platform::Answer::Ok);
    EXPECT_TRUE(w().ShowLargeCard(2));
    expectDrawError(kCardError, QStringLiteral("380, Invalid property value"));
    EXPECT_EQ(pv().lblTitleLarge->Caption(), QStringLiteral("LARGE CARD 2"));
    // Every box holds this card's own values: the number beside the spinner too.
    EXPECT_EQ(w().txtCopyLarge->text(), QStringLiteral("5000"));
    // Every box is filled from record 2 even though the spinner refused a value.
    EXPECT_EQ(w().txtInfoLarge->text(), set().LargeCards[2].Information);
    EXPECT_EQ(w().lblCurrentCardLarge->text(), QStringLiteral("2 (2)"));
    EXPECT_EQ(set().LargeCards[2].Copies, 5000);
}

// Card 1 loads both pictures first. Card 2 names absent files for the picture and its own back,
// and both boxes are expected to empty with no message.
TEST_F(CardShow, LargeCardMissingPicturesEmptyTheirBoxes)
{
    largeCards(2);
    set().LargeCards[1].PicturePath = red;
    set().LargeCards[1].BackPicturePath = blue;
    w().ShowLargeCard(1);
    ASSERT_TRUE(has(pv().picImageLarge->Image(), Qt::red));
    ASSERT_TRUE(has(pv().picBackLarge->Image(), Qt::blue));

    set().LargeCards[2].PicturePath = missing;
    set().LargeCards[2].BackPicturePath = missingFile;
    w().hsbCardLarge->setValue(2);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(pv().picImageLarge->hasPicture());
    EXPECT_FALSE(has(pv().picImageLarge->Image(), Qt::red));
    EXPECT_FALSE(pv().picBackLarge->hasPicture());
    EXPECT_FALSE(has(pv().picBackLarge->Image(), Qt::blue));
    // The back box names the missing file by its file name only.
    EXPECT_EQ(w().txtCardbackLarge->text(), QStringLiteral("none.jpg"));
}

// ---------------------------------------------------------------- character

TEST_F(CardShow, CharacterFillsTheFrameAndLeavesTheRecord)
{
    // A character with picture and border on. Its text column starts at 128 and ends at 272:
    // special is 128 + 144, alignment 193 + 79 and start 169 + 103.
    characters(2);
    CharacterCard& c = set().Characters[2];
    c.Name = QStringLiteral("Wizard");
    c.StartArea = QStringLiteral("TOWER");
    c.Alignment = QStringLiteral("GOOD");
    c.Strength = QStringLiteral("2");
    c.Craft = QStringLiteral("5");
    c.Gold = QStringLiteral("1");
    c.Lives = QStringLiteral("4");
    c.SpecialAbilities = QStringLiteral("casts\r\nspells");
    c.PicturePath = red;
    c.PiecePicturePath = blue;
    c.ShowPicture = true;
    c.FrameBorder = true;
    c.FrameWidth = 121;
    // The character back list is expected to use the kind itself as the index (2 gives index 2 and
    // imgChB(2)), unlike the ordinary card's kind minus one.
    c.BackKind = 2;
    const CardSet before = set();

    w().hsbCharacter->setValue(2);
    expectUnchanged(before);
    EXPECT_EQ(w().txtCharName->text(), QStringLiteral("Wizard"));
    EXPECT_EQ(w().cboStartArea->text(), QStringLiteral("TOWER"));
    EXPECT_EQ(w().cboAlignment->text(), QStringLiteral("GOOD"));
    EXPECT_EQ(w().cboCharAttr[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(w().cboCharAttr[1]->text(), QStringLiteral("5"));
    EXPECT_EQ(w().cboCharAttr[2]->text(), QStringLiteral("1"));
    EXPECT_EQ(w().cboCharAttr[3]->text(), QStringLiteral("4"));
    EXPECT_EQ(w().txtSpecialAbilities->text(), QStringLiteral("casts\r\nspells"));
    EXPECT_EQ(w().txtPictureCharacter->text(), QStringLiteral("red.bmp"));
    EXPECT_EQ(w().txtPlayingPiece->text(), QStringLiteral("blue.bmp"));
    EXPECT_EQ(w().chkShowPictureCharacter->value(), 1);
    EXPECT_EQ(w().chkFrameCharacter->value(), 1);
    EXPECT_EQ(w().cboCharacterCardback->listIndex(), 2);
    // The frame's 121 width and 218 height; the playing piece's size below is 132 by 222, neither
    // set here.
    EXPECT_EQ(w().lblPicDimChar->text(), QStringLiteral("(121W*218H)"));
    EXPECT_EQ(w().lblPicDimPlay->text(), QStringLiteral("(132W*222H)"));
    EXPECT_EQ(w().lblCurrentCardCharacter->text(), QStringLiteral("2 (2)"));

    EXPECT_EQ(pv().lblCharacter->Caption(), QStringLiteral("Wizard"));
    // The piece's name label repeats the character's name.
    EXPECT_EQ(pv().lblPlayingPieceName->Caption(), QStringLiteral("Wizard"));
    EXPECT_EQ(pv().lblAlignment->Caption(), QStringLiteral("GOOD"));
    EXPECT_EQ(pv().lblStart->Caption(), QStringLiteral("TOWER"));
    EXPECT_EQ(pv().lblSpecial->Caption(), QStringLiteral("casts\r\nspells"));
    EXPECT_EQ(pv().lblAutonumberCharacter->Caption(), QStringLiteral("2"));
    EXPECT_EQ(pv().picFrameCharacter->Height(), 218);
    EXPECT_TRUE(pv().picFrameCharacter->Border());
    // The size label's left, 122, is how far the picture moves the text column: 128 here against 6
    // without a picture.
    EXPECT_EQ(pv().lblPicSizeCharacter->Left(), 122);
    for (render::Label* l : {pv().lblAlignmentTitle, pv().lblStartTitle, pv().lblSpecialTitle, pv().lblSpecial})
        EXPECT_EQ(l->Left(), 128);
    EXPECT_EQ(pv().lblAlignment->Left(), 193);
    EXPECT_EQ(pv().lblAlignment->Width(), 79);
    EXPECT_EQ(pv().lblStart->Left(), 169);
    EXPECT_EQ(pv().lblStart->Width(), 103);
    EXPECT_EQ(pv().lblSpecial->Width(), 144);
    EXPECT_TRUE(has(pv().picImageCharacter->Image(), Qt::red));
    EXPECT_TRUE(has(pv().picPlayingPieceImage->Image(), Qt::blue));
    EXPECT_TRUE(pv().picCharacterBack->Picture() == render::store::imgChB(2));
}

// Without a picture and border the text column starts at 6 instead of 128. Each label moves left
// by 122 and widens by the same amount (special 144 to 266, alignment 79 to 201, start 103 to
// 225), so the right edge stays at 272.
TEST_F(CardShow, CharacterWithoutPictureWidensTheTextColumn)
{
    characters(2);
    set().Characters[1].ShowPicture = false;
    set().Characters[1].FrameBorder = false;
    w().ShowCharacter(1);
    EXPECT_FALSE(pv().picFrameCharacter->Visible());
    EXPECT_FALSE(pv().lblPicSizeCharacter->Visible());
    // The frame is 220 high here, against 218 on the card with picture and border.
    EXPECT_EQ(pv().picFrameCharacter->Height(), 220);
    EXPECT_EQ(pv().lblPicSizeCharacter->Left(), 0);
    for (render::Label* l : {pv().lblAlignmentTitle, pv().lblStartTitle, pv().lblSpecialTitle, pv().lblSpecial})
        EXPECT_EQ(l->Left(), 6);
    EXPECT_EQ(pv().lblSpecial->Width(), 266);
    EXPECT_EQ(pv().lblAlignment->Left(), 71);
    EXPECT_EQ(pv().lblAlignment->Width(), 201);
    EXPECT_EQ(pv().lblStart->Left(), 47);
    EXPECT_EQ(pv().lblStart->Width(), 225);
    EXPECT_EQ(w().chkShowPictureCharacter->value(), 0);

    // The next character keeps its own picture setting.
    const CardSet before = set();
    // Moving to character 2 must show its own ShowPicture flag without touching the record.
    w().hsbCharacter->setValue(2);
    expectUnchanged(before);
    EXPECT_TRUE(pv().picFrameCharacter->Visible());
    EXPECT_EQ(w().chkShowPictureCharacter->value(), 1);
}

// Kinds 0 to 2 select the list entry of the same number and the stored image. Kind 3 uses the
// character's own back picture. None of these asks for a file, while kind 7 fails with "9,
// Subscript out of range".
TEST_F(CardShow, CharacterBackKindSelectsTheBackWithoutAnyDialog)
{
    characters(1);
    for (int kind = 0; kind < 3; ++kind) {
        set().Characters[1].BackKind = Int16(kind);
        EXPECT_TRUE(w().ShowCharacter(1));
        EXPECT_EQ(w().cboCharacterCardback->listIndex(), kind);
        EXPECT_TRUE(pv().picCharacterBack->Picture() == render::store::imgChB(kind));
    }
    set().Characters[1].BackKind = 3;
    set().Characters[1].BackPicturePath = blue;
    EXPECT_TRUE(w().ShowCharacter(1));
    EXPECT_EQ(w().cboCharacterCardback->listIndex(), 3);
    EXPECT_TRUE(has(pv().picCharacterBack->Image(), Qt::blue));
    // No dialog was requested for any of the four kinds.
    EXPECT_TRUE(dialogs.requests().empty());

    set().Characters[1].BackKind = 7;
    dialogs.answer(platform::Answer::Ok);
    // An unknown kind makes the show return false, unlike the ordinary card, which rewrites it to
    // 1.
    EXPECT_FALSE(w().ShowCharacter(1));
    expectDrawError(kCardError, QStringLiteral("9, Subscript out of range"));
}

TEST_F(CardShow, CharacterMissingPicturesEmptyTheirBoxes)
{
    // The character has four picture boxes: picture, background, own back (kind 3) and playing
    // piece. Card 1 loads all of them, then card 2 names absent files for each.
    characters(2);
    CharacterCard& first = set().Characters[1];
    first.PicturePath = red;
    first.BackgroundPath = red;
    first.BackKind = 3;
    first.BackPicturePath = blue;
    first.PiecePicturePath = blue;
    w().ShowCharacter(1);
    ASSERT_TRUE(has(pv().picCharacterBack->Image(), Qt::blue));
    ASSERT_TRUE(has(pv().picPlayingPieceImage->Image(), Qt::blue));
    ASSERT_TRUE(has(pv().picBackgroundChar->Image(), Qt::red));

    CharacterCard& second = set().Characters[2];
    second.PicturePath = missing;
    second.BackgroundPath = missingFile;
    second.BackKind = 3;
    second.BackPicturePath = missing;
    second.PiecePicturePath = missingFile;
    const CardSet before = set();
    w().hsbCharacter->setValue(2);

    EXPECT_TRUE(dialogs.messages().empty());
    expectUnchanged(before);
    for (render::PictureBox* box : {pv().picImageCharacter, pv().picBackgroundChar, pv().picCharacterBack,
                                    pv().picPlayingPieceImage}) {
        EXPECT_FALSE(box->hasPicture());
        EXPECT_FALSE(has(box->Image(), Qt::red));
        EXPECT_FALSE(has(box->Image(), Qt::blue));
    }
    // The piece box names its missing file by file name.
    EXPECT_EQ(w().txtPlayingPiece->text(), QStringLiteral("none.jpg"));
    EXPECT_EQ(w().lblCurrentCardCharacter->text(), QStringLiteral("2 (2)"));
}

// ---------------------------------------------------------------- kinds and views

TEST_F(CardShow, KindSwitchShowsExactlyOneFrameAndPreview)
{
    // Kinds 0 and 5 are expected to show no frame and no preview; each kind from 1 to 4 shows its
    // own frame and preview.
    for (int kind = 0; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        w().CardSizeSwitch(kind);
        EXPECT_EQ(w().fraCard->isHidden(), kind != 1);
        EXPECT_EQ(pv().picCard->Visible(), kind == 1);
        EXPECT_EQ(pv().picBack->Visible(), kind == 1);
        EXPECT_EQ(w().fraLargeCard->isHidden(), kind != 2);
        EXPECT_EQ(pv().picCardLarge->Visible(), kind == 2);
        EXPECT_EQ(w().fraCharacter->isHidden(), kind != 3);
        EXPECT_EQ(pv().picCharacter->Visible(), kind == 3);
        EXPECT_EQ(w().fraCardBack->isHidden(), kind != 4);
        EXPECT_EQ(pv().picNewBack->Visible(), kind == 4);
        // The large back, the character back and the playing piece stay hidden after any kind
        // switch.
        EXPECT_FALSE(pv().picBackLarge->Visible());
        EXPECT_FALSE(pv().picCharacterBack->Visible());
        EXPECT_FALSE(pv().picPlayingPiece->Visible());
    }
}

TEST_F(CardShow, ViewSwitchesShowBacksAndThePieceOnTheirOwnTabOnly)
{
    // On the Card tab the large card's switch does nothing.
    w().chkShowBackLarge->setValue(1);
    // Ticked on tab 1, the large card's switch leaves the large back hidden.
    EXPECT_FALSE(pv().picBackLarge->Visible());

    w().selectTab(2);
    // Entering tab 2 clears the switch that was ticked on tab 1.
    EXPECT_EQ(w().chkShowBackLarge->value(), 0);
    w().chkShowBackLarge->setValue(1);
    EXPECT_FALSE(pv().picCardLarge->Visible());
    EXPECT_TRUE(pv().picBackLarge->Visible());
    w().chkShowBackLarge->setValue(0);
    EXPECT_TRUE(pv().picCardLarge->Visible());
    EXPECT_FALSE(pv().picBackLarge->Visible());

    w().selectTab(3);
    // Ticking the piece hides both the character and its back.
    w().chkShowPlayingPiece->setValue(1);
    EXPECT_TRUE(pv().picPlayingPiece->Visible());
    EXPECT_FALSE(pv().picCharacter->Visible());
    EXPECT_FALSE(pv().picCharacterBack->Visible());
    // Ticking the back while the piece shows leaves both visible.
    w().chkShowCharacterBack->setValue(1);
    EXPECT_TRUE(pv().picPlayingPiece->Visible());
    EXPECT_TRUE(pv().picCharacterBack->Visible());
    // Clearing the piece leaves the back shown and the character still hidden.
    w().chkShowPlayingPiece->setValue(0);
    EXPECT_FALSE(pv().picPlayingPiece->Visible());
    EXPECT_FALSE(pv().picCharacter->Visible());
    EXPECT_TRUE(pv().picCharacterBack->Visible());

    // Another kind clears the switches and hides the back and the piece.
    w().selectTab(1);
    // Both character switches are cleared when leaving for tab 1.
    EXPECT_EQ(w().chkShowCharacterBack->value(), 0);
    EXPECT_EQ(w().chkShowPlayingPiece->value(), 0);
    EXPECT_FALSE(pv().picCharacterBack->Visible());
    EXPECT_FALSE(pv().picCharacter->Visible());
    EXPECT_TRUE(pv().picCard->Visible());
}

} // namespace
} // namespace vh::test
