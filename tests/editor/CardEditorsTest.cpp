// The card frames: typing into every box and spinner edits the current
// record and its preview at once; showing a record fills the frame from it
// without changing it; missing pictures never leave the previous record's.

#include "CardEditorsSupport.h"
#include "WindowFixture.h"

#include "render/PictureStore.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <functional>

namespace vh::test {
namespace {

using editor::frmQDV;
using render::CardPreviews;

// Fixture for the card frames; hasColour is true when any pixel of the image has colour c.
class CardEditors : public WindowFixture {
protected:
    static bool hasColour(const QImage& img, QColor c) { return countColour(img, c) > 0; }
};

// ---------------------------------------------------------------- typing

struct TypedBox {
    // Used as the suffix of the test-case name.
    const char* name;
    // Tab selected before the box is used.
    int tab;
    std::function<QWidget*(frmQDV&)> box;
    // Reads the typed field from the current record of its kind, indexed by that kind's current
    // number.
    std::function<QString(CardSet&)> stored;
    std::function<QStringList(CardPreviews&)> shown;   // preview captions that follow
};

// Runs the same typing steps once for each TypedBox in the list below.
class TypingIntoBoxes : public CardEditors, public ::testing::WithParamInterface<TypedBox> {};

TEST_P(TypingIntoBoxes, ChangesTheRecordAndThePreviewAtOnce)
{
    const TypedBox& t = GetParam();
    w().selectTab(t.tab);
    QWidget* box = t.box(w());
    // One-line boxes are QLineEdit; any other box is treated as a MultiTextBox for selecting all.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else
        static_cast<editor::MultiTextBox*>(box)->selectAll();
    // Deleting the selection must empty the stored field, so each run starts from an empty record
    // field.
    pressBackspace(box);
    EXPECT_EQ(t.stored(set()), QString());

    typeInto(box, QStringLiteral("Ab"));
    EXPECT_EQ(t.stored(set()), QStringLiteral("Ab"));
    // An empty shown list, as for Artist and BackName, skips the caption check.
    for (const QString& caption : t.shown(pv()))
        EXPECT_EQ(caption, QStringLiteral("Ab"));

    // The caret sits after "Ab", so "c" appends and the record holds "Abc".
    typeInto(box, QStringLiteral("c"));
    EXPECT_EQ(t.stored(set()), QStringLiteral("Abc"));
    for (const QString& caption : t.shown(pv()))
        EXPECT_EQ(caption, QStringLiteral("Abc"));
}

// Ten boxes over tabs 1 to 4; the character name feeds two preview captions, so both must follow
// it.
INSTANTIATE_TEST_SUITE_P(
    AllTextBoxes, TypingIntoBoxes,
    ::testing::Values(
        TypedBox{"Title", 1, [](frmQDV& w) { return w.txtTitle; },
                 [](CardSet& s) { return s.Cards[size_t(s.CurrentCard)].Title; },
                 [](CardPreviews& p) { return QStringList{p.lblTitle->Caption()}; }},
        TypedBox{"Artist", 1, [](frmQDV& w) { return w.txtArtist; },
                 [](CardSet& s) { return s.Cards[size_t(s.CurrentCard)].Artist; },
                 [](CardPreviews&) { return QStringList{}; }},
        TypedBox{"BoldText", 1, [](frmQDV& w) { return w.txtBold; },
                 [](CardSet& s) { return s.Cards[size_t(s.CurrentCard)].BoldText; },
                 [](CardPreviews& p) { return QStringList{p.lblBold->Caption()}; }},
        TypedBox{"Information", 1, [](frmQDV& w) { return w.txtInfo; },
                 [](CardSet& s) { return s.Cards[size_t(s.CurrentCard)].Information; },
                 [](CardPreviews& p) { return QStringList{p.lblInformation->Caption()}; }},
        TypedBox{"LargeTitle", 2, [](frmQDV& w) { return w.txtTitleLarge; },
                 [](CardSet& s) { return s.LargeCards[size_t(s.CurrentLargeCard)].Title; },
                 [](CardPreviews& p) { return QStringList{p.lblTitleLarge->Caption()}; }},
        TypedBox{"LargeInformation", 2, [](frmQDV& w) { return w.txtInfoLarge; },
                 [](CardSet& s) { return s.LargeCards[size_t(s.CurrentLargeCard)].Information; },
                 [](CardPreviews& p) { return QStringList{p.lblInformationLarge->Caption()}; }},
        TypedBox{"CharacterName", 3, [](frmQDV& w) { return w.txtCharName; },
                 [](CardSet& s) { return s.Characters[size_t(s.CurrentCharacter)].Name; },
                 [](CardPreviews& p) { return QStringList{p.lblCharacter->Caption(), p.lblPlayingPieceName->Caption()}; }},
        TypedBox{"SpecialAbilities", 3, [](frmQDV& w) { return w.txtSpecialAbilities; },
                 [](CardSet& s) { return s.Characters[size_t(s.CurrentCharacter)].SpecialAbilities; },
                 [](CardPreviews& p) { return QStringList{p.lblSpecial->Caption()}; }},
        TypedBox{"BackName", 4, [](frmQDV& w) { return w.txtNewCardBackName; },
                 [](CardSet& s) { return s.NewCardBacks[size_t(s.CurrentNewCardBack)].Name; },
                 [](CardPreviews&) { return QStringList{}; }},
        TypedBox{"BackText", 4, [](frmQDV& w) { return w.txtBackText; },
                 [](CardSet& s) { return s.NewCardBacks[size_t(s.CurrentNewCardBack)].Text; },
                 [](CardPreviews& p) { return QStringList{p.lblBackTitle->Caption()}; }}),
    [](const ::testing::TestParamInfo<TypedBox>& i) { return std::string(i.param.name); });

TEST_F(CardEditors, MultiLineBoxesStoreCrLfAndTheLabelShowsThemUnchanged)
{
    w().txtInfo->selectAll();
    typeInto(w().txtInfo, QStringLiteral("one\ntwo"));
    // "one\ntwo" typed becomes "one\r\ntwo" in the record.
    EXPECT_EQ(set().Cards[1].Information, QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(pv().lblInformation->Caption(), QStringLiteral("one\r\ntwo"));

    // Tab 3 holds the character boxes and is selected before typing there.
    w().selectTab(3);
    typeInto(w().txtSpecialAbilities, QStringLiteral("a\nb"));
    EXPECT_EQ(set().Characters[1].SpecialAbilities, QStringLiteral("a\r\nb"));
}

TEST_F(CardEditors, TypingEditsOnlyTheCurrentRecord)
{
    // cards(3) comes from the fixture; the default titles "CARD 1" and "CARD 3" must stay
    // untouched while card 2 is edited.
    cards(3);
    w().hsbCard->setValue(2);
    w().txtTitle->selectAll();
    typeInto(w().txtTitle, QStringLiteral("X"));
    EXPECT_EQ(set().Cards[1].Title, QStringLiteral("CARD 1"));
    EXPECT_EQ(set().Cards[2].Title, QStringLiteral("X"));
    EXPECT_EQ(set().Cards[3].Title, QStringLiteral("CARD 3"));
}

TEST_F(CardEditors, ArtistCreditFollowsTheShownCardAndEveryKeystroke)
{
    cards(2);
    set().Cards[2].Artist = QStringLiteral("Someone");
    w().hsbCard->setValue(2);
    EXPECT_EQ(w().txtArtist->text(), QStringLiteral("Someone"));
    // The artist credit on the preview is visible only while the shown card has an artist.
    EXPECT_TRUE(pv().picArtistDest->Visible());

    w().hsbCard->setValue(1);
    EXPECT_EQ(w().txtArtist->text(), QString());
    EXPECT_FALSE(pv().picArtistDest->Visible());
    // Showing card 1 with an empty artist writes nothing into either card.
    EXPECT_EQ(set().Cards[1].Artist, QString());
    EXPECT_EQ(set().Cards[2].Artist, QStringLiteral("Someone"));

    typeInto(w().txtArtist, QStringLiteral("Z"));
    EXPECT_EQ(set().Cards[1].Artist, QStringLiteral("Z"));
    EXPECT_TRUE(pv().picArtistDest->Visible());
    const QImage once = pv().picArtistDest->Image();
    typeInto(w().txtArtist, QStringLiteral("ed"));
    EXPECT_EQ(set().Cards[1].Artist, QStringLiteral("Zed"));
    // The credit picture is redrawn on each keystroke, so it differs after "ed".
    EXPECT_NE(pv().picArtistDest->Image(), once);
}

TEST_F(CardEditors, NameBoxesSelectTheirWholeTextOnFocus)
{
    // Each tab is visited once, ending on tab 1, before the boxes are focused.
    w().selectTab(4);
    w().selectTab(3);
    w().selectTab(2);
    w().selectTab(1);
    for (editor::TextBox* box : {w().txtTitle, w().txtBold, w().txtTitleLarge, w().txtCharName,
                                 w().txtNewCardBackName}) {
        box->setText(QStringLiteral("some text"));
        box->deselect();
        // A focus-in event alone, with no key pressed, must select the box's whole text.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &in);
        EXPECT_EQ(box->selectedText(), QStringLiteral("some text")) << box->objectName().toStdString();
    }
    // The artist box has no such handling.
    w().txtArtist->setText(QStringLiteral("name"));
    w().txtArtist->deselect();
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w().txtArtist, &in);
    // The artist box keeps no selection after the same event.
    EXPECT_EQ(w().txtArtist->selectedText(), QString());
}

// ---------------------------------------------------------------- spinners

TEST_F(CardEditors, SpinnerStepsChangeTheCopiesOfTheirOwnKindOnly)
{
    // From the default of 1 copy, one step up gives 2 in the record and the box.
    w().udCopy->stepUp();
    EXPECT_EQ(set().Cards[1].Copies, 2);
    EXPECT_EQ(w().txtCopy->text(), QStringLiteral("2"));

    w().selectTab(2);
    w().udCopyLarge->stepUp();
    w().udCopyLarge->stepUp();
    EXPECT_EQ(set().LargeCards[1].Copies, 3);
    EXPECT_EQ(w().txtCopyLarge->text(), QStringLiteral("3"));
    // Large-card steps leave the ordinary card's copies at 2.
    EXPECT_EQ(set().Cards[1].Copies, 2);

    w().udCopyLarge->stepDown();
    EXPECT_EQ(set().LargeCards[1].Copies, 2);
}

TEST_F(CardEditors, ANumberTypedBesideTheSpinnerSetsTheCopies)
{
    w().txtCopy->selectAll();
    typeInto(w().txtCopy, QStringLiteral("7"));
    // Typing 7 moves the spinner and the record together.
    EXPECT_EQ(w().udCopy->value(), 7);
    EXPECT_EQ(set().Cards[1].Copies, 7);
    // Text the spinner cannot take changes nothing.
    w().txtCopy->selectAll();
    typeInto(w().txtCopy, QStringLiteral("x"));
    EXPECT_EQ(set().Cards[1].Copies, 7);
}

// ---------------------------------------------------------------- bold line

TEST_F(CardEditors, BoldTextCompletesCapitalSAndCWhileTyping)
{
    // A capital S is completed to "STRENGTH "; the added part stays selected, so the next key
    // replaces it.
    typeInto(w().txtBold, QStringLiteral("S"));
    EXPECT_EQ(w().txtBold->text(), QStringLiteral("STRENGTH "));
    EXPECT_EQ(w().txtBold->selectedText(), QStringLiteral("TRENGTH "));
    EXPECT_EQ(set().Cards[1].BoldText, QStringLiteral("STRENGTH "));
    EXPECT_EQ(pv().lblBold->Caption(), QStringLiteral("STRENGTH "));

    typeInto(w().txtBold, QStringLiteral("x"));
    // "x" replaced the selected "TRENGTH ", leaving "Sx" in the box and the record.
    EXPECT_EQ(w().txtBold->text(), QStringLiteral("Sx"));
    EXPECT_EQ(set().Cards[1].BoldText, QStringLiteral("Sx"));

    w().txtBold->selectAll();
    typeInto(w().txtBold, QStringLiteral("s"));
    // A lower-case s is not completed.
    EXPECT_EQ(set().Cards[1].BoldText, QStringLiteral("s"));

    w().txtBold->selectAll();
    typeInto(w().txtBold, QStringLiteral("C"));
    EXPECT_EQ(set().Cards[1].BoldText, QStringLiteral("CRAFT "));
    // End drops the selection; five backspaces take "CRAFT " down to "C", which completes again to
    // "CRAFT " with "RAFT " selected.
    pressEnd(w().txtBold);
    pressBackspace(w().txtBold, 5);
    EXPECT_EQ(w().txtBold->text(), QStringLiteral("CRAFT "));
    EXPECT_EQ(w().txtBold->selectedText(), QStringLiteral("RAFT "));
    EXPECT_EQ(set().Cards[1].BoldText, QStringLiteral("CRAFT "));
}

TEST_F(CardEditors, ShowingACardNeverCompletesItsBoldText)
{
    cards(2);
    set().Cards[2].BoldText = QStringLiteral("S");
    // Filling the box from card 2's stored "S" must not run the completion, so the record and the
    // preview keep "S".
    w().hsbCard->setValue(2);
    EXPECT_EQ(w().txtBold->text(), QStringLiteral("S"));
    EXPECT_EQ(set().Cards[2].BoldText, QStringLiteral("S"));
    EXPECT_EQ(pv().lblBold->Caption(), QStringLiteral("S"));
}

TEST_F(CardEditors, TheInformationTextAlwaysEndsAt241)
{
    // The information label starts right under the bold line and its bottom stays at 241: with a
    // bold height of 12, its top is boldTop + 12 and its height is 241 minus that top.
    const double boldTop = pv().lblBold->Top();
    w().txtBold->setText(QStringLiteral("BOLD"));
    EXPECT_EQ(pv().lblBold->Height(), 12);
    EXPECT_EQ(pv().lblInformation->Top(), boldTop + 12);
    EXPECT_EQ(pv().lblInformation->Top() + pv().lblInformation->Height(), 241);

    w().txtBold->setText(QString());
    // An empty bold line is 1 high, not 0, so the information moves up by 11.
    EXPECT_EQ(pv().lblBold->Height(), 1);
    EXPECT_EQ(pv().lblInformation->Top(), boldTop + 1);
    EXPECT_EQ(pv().lblInformation->Top() + pv().lblInformation->Height(), 241);

    // A bold line pushed below the text area puts the text out of it, never a negative height.
    pv().lblBold->setTop(235);
    w().txtBold->setText(QStringLiteral("LOW"));
    // The information top lands at 242, past the 241 line.
    EXPECT_EQ(pv().lblInformation->Top(), 242);
    EXPECT_GE(pv().lblInformation->Height(), 0);
}

} // namespace
} // namespace vh::test
