// The check boxes: each writes its flag into the record of its tab or into
// the set, and the preview follows at once; the view switches choose which
// preview a tab shows.

#include "FieldsSupport.h"

#include "editor/Keys.h"

#include <functional>

namespace vh::test {
namespace {

using editor::CheckBox;
using editor::frmQDV;

// Fixture for the check box tests. The helpers reach the current record of each kind, and
// chosenPicture prepares a picture for the next Get Picture button.
class CheckBoxes : public WindowFixture {
protected:
    // Ticks or clears a box as the user does.
    static void click(CheckBox* box) { box->QCheckBox::click(); }
    // Indexes by the set's current index, so these return whichever record the editor shows.
    Card& card() { return set().Cards[size_t(set().CurrentCard)]; }
    LargeCard& large() { return set().LargeCards[size_t(set().CurrentLargeCard)]; }
    CharacterCard& character() { return set().Characters[size_t(set().CurrentCharacter)]; }
    // Writes a dark cyan bitmap named after its width and queues its path as a file dialog answer.
    // It is loaded only once a Get Picture button is clicked.
    QString chosenPicture(int width, int height)
    {
        const QString path = writePicture(QStringLiteral("pic%1.bmp").arg(width), width, height, Qt::darkCyan);
        dialogs.file(path, 2);
        return path;
    }
};

// ---------------------------------------------------------------- every record flag

struct RecordBox {
    // The test's name suffix.
    const char* name;
    // The tab selected before the box is clicked.
    int tab;
    // Returns the box from the window.
    std::function<CheckBox*(frmQDV&)> box;
    // Reads the stored flag of record 1 of the tab's kind.
    std::function<bool(CardSet&)> flag;
};

// Runs the same test for each box listed in the instantiation.
class RecordFlags : public CheckBoxes, public ::testing::WithParamInterface<RecordBox> {};

// Two clicks must flip the stored flag and flip it back. After a third click, leaving the tab and
// coming back must show the stored flag in the box.
TEST_P(RecordFlags, EachClickStoresTheBoxInTheRecordOfItsTab)
{
    const RecordBox& r = GetParam();
    w().selectTab(r.tab);
    CheckBox* box = r.box(w());
    const bool before = r.flag(set());
    // Before any click the box must match the stored flag.
    EXPECT_EQ(box->value() == 1, before);
    click(box);
    EXPECT_EQ(r.flag(set()), !before);
    click(box);
    EXPECT_EQ(r.flag(set()), before);
    // Showing the record again gives the box the stored flag and changes nothing.
    click(box);
    // Switching to tab 1 and back shows the record again, filling the box from the record.
    w().selectTab(1);
    w().selectTab(r.tab);
    EXPECT_EQ(box->value() == 1, !before);
    EXPECT_EQ(r.flag(set()), !before);
}

// Each entry pairs a box with record 1 of its tab's kind; the entry's name becomes the test's
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RecordFlags,
    ::testing::Values(
        RecordBox{"OneLine", 1, [](frmQDV& w) { return w.chkOneLine; }, [](CardSet& s) { return s.Cards[1].OneLine; }},
        RecordBox{"ShowPicture", 1, [](frmQDV& w) { return w.chkShowPicture; },
                  [](CardSet& s) { return s.Cards[1].ShowPicture; }},
        RecordBox{"Frame", 1, [](frmQDV& w) { return w.chkFrame; }, [](CardSet& s) { return s.Cards[1].FrameBorder; }},
        RecordBox{"Resize", 1, [](frmQDV& w) { return w.chkResize; },
                  [](CardSet& s) { return s.Cards[1].ResizePicture; }},
        RecordBox{"ShowPictureLarge", 2, [](frmQDV& w) { return w.chkShowPictureLarge; },
                  [](CardSet& s) { return s.LargeCards[1].ShowPicture; }},
        RecordBox{"FrameLarge", 2, [](frmQDV& w) { return w.chkFrameLarge; },
                  [](CardSet& s) { return s.LargeCards[1].FrameBorder; }},
        RecordBox{"ResizeLarge", 2, [](frmQDV& w) { return w.chkResizeLarge; },
                  [](CardSet& s) { return s.LargeCards[1].ResizePicture; }},
        RecordBox{"ShowPictureCharacter", 3, [](frmQDV& w) { return w.chkShowPictureCharacter; },
                  [](CardSet& s) { return s.Characters[1].ShowPicture; }},
        RecordBox{"FrameCharacter", 3, [](frmQDV& w) { return w.chkFrameCharacter; },
                  [](CardSet& s) { return s.Characters[1].FrameBorder; }},
        RecordBox{"NewBackPicture", 4, [](frmQDV& w) { return w.chkNewBackPicture; },
                  [](CardSet& s) { return s.NewCardBacks[1].UsePicture; }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- what each box does to the preview

TEST_F(CheckBoxes, OrdinaryPictureOffMovesTheTextUnderTheTitle)
{
    // With the picture off, the bold text moves from 148 to 44. The information label moves from
    // 149 to 45 and grows from 92 to 196, so its bottom stays at 241 (45 + 196 = 149 + 92).
    click(w().chkShowPicture);
    EXPECT_FALSE(pv().picFrame->Visible());
    EXPECT_FALSE(pv().lblPicSize->Visible());
    EXPECT_EQ(pv().lblBold->Top(), 44);
    EXPECT_EQ(pv().lblInformation->Top(), 45);
    EXPECT_EQ(pv().lblInformation->Height(), 196);
    click(w().chkShowPicture);
    EXPECT_TRUE(pv().picFrame->Visible());
    EXPECT_EQ(pv().lblBold->Top(), 148);
    EXPECT_EQ(pv().lblInformation->Top(), 149);
    EXPECT_EQ(pv().lblInformation->Height(), 92);
}

// The card and large card start with a frame line, so one click clears it; the character starts
// without one.
TEST_F(CheckBoxes, FrameBoxesSetTheFrameLine)
{
    click(w().chkFrame);
    EXPECT_FALSE(pv().picFrame->Border());
    w().selectTab(2);
    click(w().chkFrameLarge);
    EXPECT_FALSE(pv().picFrameLarge->Border());
    w().selectTab(3);
    click(w().chkFrameCharacter);   // a new character has none
    EXPECT_TRUE(pv().picFrameCharacter->Border());
}

// One click puts the joined type TypeLeft + SubTypeLeft in label 0, 139 wide, and hides the other
// labels.
TEST_F(CheckBoxes, OneLinePutsTheTypeInOneCentredLabel)
{
    click(w().chkOneLine);
    EXPECT_EQ(pv().lblType[0]->Width(), 139);
    EXPECT_FALSE(pv().lblType[1]->Visible());
    EXPECT_EQ(pv().lblType[0]->Caption(), card().TypeLeft + card().SubTypeLeft);
}

// Resize centres the 100-wide picture: (142 - 100) / 2 = 21, stored as 21 * 15 = 315. The frame's
// left is 5 + 21 = 26. Clearing Resize keeps 315 but puts the frame back at 5 with width 139.
TEST_F(CheckBoxes, ResizeCentresTheFrameOnThePictureAndClearingKeepsTheOffset)
{
    chosenPicture(100, 50);
    w().cmdGetPic_Click();
    click(w().chkResize);
    EXPECT_DOUBLE_EQ(card().PicLeft, 315.0);
    EXPECT_DOUBLE_EQ(pv().picFrame->Left(), 26.0);
    EXPECT_DOUBLE_EQ(pv().picFrame->Width(), 100.0);
    click(w().chkResize);
    EXPECT_DOUBLE_EQ(card().PicLeft, 315.0);
    EXPECT_DOUBLE_EQ(pv().picFrame->Left(), 5.0);
    EXPECT_DOUBLE_EQ(pv().picFrame->Width(), 139.0);
}

// A picture far wider than the card with Resize ticked, then a small one,
// then Resize cleared: the frame takes the wide picture's width, centred on
// the card; the small picture starts at that frame's corner, off the card,
// and the label keeps the frame's size until the card is laid out again;
// clearing Resize keeps the offset the wide picture gave, so the small one
// lies far left of the fixed frame. Ticking Resize again centres the frame
// on the small picture, and Home puts it at the frame's left edge.
TEST_F(CheckBoxes, ASmallPictureAfterAWideOneKeepsTheWideOnesOffsetUntilMovedOrRecentred)
{
    // A custom green rather than Qt::green, so the count finds only this picture's pixels.
    const QColor green(40, 160, 40);
    // Draws card 1 again and counts the small picture's green on the whole rendered card.
    auto drawnGreen = [&] {
        w().ShowCard(1);
        return countColour(pv().picACard->Image(), green);
    };
    chosenPicture(9000, 9);
    w().cmdGetPic_Click();
    click(w().chkResize);
    // (142 - 9000) / 2 = -4429, stored as -4429 * 15 = -66435. The frame's left is then 5 - 4429 =
    // -4424.
    const double offset = (142 - 9000) / 2.0 * 15;
    EXPECT_DOUBLE_EQ(card().PicLeft, offset);
    EXPECT_DOUBLE_EQ(pv().picFrame->Left(), 5 + offset / 15);
    EXPECT_DOUBLE_EQ(pv().picFrame->Width(), 9000.0);
    EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("9000W * 105H"));

    const QString small = writePicture(QStringLiteral("small.bmp"), 100, 80, green);
    dialogs.file(small, 2);
    // Loading the small picture keeps the wide picture's offset, frame and size label.
    w().cmdGetPic_Click();
    EXPECT_EQ(card().PicturePath, small);
    EXPECT_DOUBLE_EQ(card().PicLeft, offset);
    EXPECT_DOUBLE_EQ(pv().picImage->Left(), 0.0);
    EXPECT_DOUBLE_EQ(pv().picFrame->Left(), 5 + offset / 15);
    EXPECT_DOUBLE_EQ(pv().picFrame->Width(), 9000.0);
    EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("9000W * 105H"));
    EXPECT_EQ(drawnGreen(), 0);   // its frame, now 100 wide, is still far left of the card

    // Clearing Resize gives the fixed frame at 5 with width 139, and the picture sits at -66435
    // inside it.
    click(w().chkResize);
    EXPECT_DOUBLE_EQ(card().PicLeft, offset);
    EXPECT_DOUBLE_EQ(pv().picFrame->Left(), 5.0);
    EXPECT_DOUBLE_EQ(pv().picFrame->Width(), 139.0);
    EXPECT_DOUBLE_EQ(pv().picImage->Left(), offset);
    EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("139W * 105H"));
    EXPECT_EQ(drawnGreen(), 0);

    // Ticking again recentres on the 100-wide picture: 315, and the label reports 100.
    click(w().chkResize);
    EXPECT_DOUBLE_EQ(card().PicLeft, 315.0);
    EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("100W * 105H"));
    EXPECT_GT(drawnGreen(), 0);
    // Clearing now keeps the 315 offset, so the picture stays on the card.
    click(w().chkResize);
    EXPECT_DOUBLE_EQ(pv().picImage->Left(), 315.0);
    EXPECT_GT(drawnGreen(), 0);

    // Puts the far-left offset back by hand and redraws, so the Home key can be tried on it.
    card().PicLeft = offset;
    w().ShowCard(1);
    // Home puts the picture at the frame's left edge, offset 0.
    w().picImage_KeyDown(editor::kVkHome, 0);
    EXPECT_DOUBLE_EQ(card().PicLeft, 0.0);
    EXPECT_GT(drawnGreen(), 0);
}

// With ResizeLarge ticked the large card's frame takes the picture's 200 height.
TEST_F(CheckBoxes, ResizeLargeFitsTheFrameToThePictureHeight)
{
    w().selectTab(2);
    chosenPicture(60, 200);
    w().cmdGetPicLarge_Click();
    click(w().chkResizeLarge);
    EXPECT_DOUBLE_EQ(pv().picFrameLarge->Height(), 200.0);
}

// The text column laid out by clicking the box must equal the one ShowLargeCard gives: left 10 and
// width 286 without a picture, 134 and 162 with it.
TEST_F(CheckBoxes, LargeCardTextColumnIsTheSameByEitherRoute)
{
    w().selectTab(2);
    click(w().chkShowPictureLarge);
    EXPECT_FALSE(pv().picFrameLarge->Visible());
    // Holds the size label's left, the title's left and width, and the information label's left
    // and width.
    const double byBox[] = {pv().lblPicSizeLarge->Left(), pv().lblTitleLarge->Left(), pv().lblTitleLarge->Width(),
                            pv().lblInformationLarge->Left(), pv().lblInformationLarge->Width()};
    EXPECT_EQ(byBox[1], 10);
    EXPECT_EQ(byBox[2], 286);
    w().ShowLargeCard(1);
    const double byShow[] = {pv().lblPicSizeLarge->Left(), pv().lblTitleLarge->Left(), pv().lblTitleLarge->Width(),
                             pv().lblInformationLarge->Left(), pv().lblInformationLarge->Width()};
    EXPECT_TRUE(std::equal(std::begin(byBox), std::end(byBox), std::begin(byShow)));
    click(w().chkShowPictureLarge);
    EXPECT_EQ(pv().lblTitleLarge->Left(), 134);
    EXPECT_EQ(pv().lblTitleLarge->Width(), 162);
}

// With the picture off, special starts at 6 and is 266 wide, and start also ends at 272. Turning
// the picture back on returns special to 128 and 144.
TEST_F(CheckBoxes, CharacterPictureOffWidensTheTextColumn)
{
    w().selectTab(3);
    click(w().chkShowPictureCharacter);
    EXPECT_FALSE(pv().picFrameCharacter->Visible());
    EXPECT_EQ(pv().lblSpecial->Left(), 6);
    EXPECT_EQ(pv().lblSpecial->Width(), 266);
    EXPECT_EQ(pv().lblStart->Left() + pv().lblStart->Width(), 272);
    click(w().chkShowPictureCharacter);
    EXPECT_EQ(pv().lblSpecial->Left(), 128);
    EXPECT_EQ(pv().lblSpecial->Width(), 144);
}

// Choosing a picture for the user-made back does not show it; it appears only once UsePicture is
// ticked.
TEST_F(CheckBoxes, UsePictureShowsTheBacksOwnPicture)
{
    w().selectTab(4);
    const QString path = writePicture(QStringLiteral("back.bmp"), 254, 150, Qt::magenta);
    dialogs.file(path, 2);
    w().cmdGetNewBackPicture_Click();
    EXPECT_EQ(countColour(pv().picNewBack->Picture(), Qt::magenta), 0);   // choosing it does not use it
    click(w().chkNewBackPicture);
    EXPECT_GT(countColour(pv().picNewBack->Picture(), Qt::magenta), 0);
}

// ---------------------------------------------------------------- set panel

TEST_F(CheckBoxes, AutonumberShowsTheThreeCurrentIndexes)
{
    // With Autonumber ticked the card's label is visible and shows index 1; the other two indexes
    // are 0.
    click(w().chkAutonumber);
    EXPECT_TRUE(set().Settings.Autonumber);
    EXPECT_TRUE(pv().lblAutonumber->Visible());
    EXPECT_EQ(pv().lblAutonumber->Caption(), QStringLiteral("1"));
    EXPECT_EQ(pv().lblAutonumberLarge->Caption(), QStringLiteral("0"));   // no large card yet
    EXPECT_EQ(pv().lblAutonumberCharacter->Caption(), QStringLiteral("0"));
    click(w().chkAutonumber);
    EXPECT_FALSE(set().Settings.Autonumber);
    // Clearing Autonumber hides the large card's label too.
    EXPECT_FALSE(pv().lblAutonumberLarge->Visible());
}

// Each output box sets its own flag in Settings, and a second click on chkFileNr clears
// AddCardNumber again.
TEST_F(CheckBoxes, OutputOptionsAreStored)
{
    click(w().chkFileNr);
    click(w().chkReplaceSpace);
    EXPECT_TRUE(set().Settings.AddCardNumber);
    EXPECT_TRUE(set().Settings.ReplaceSpaces);
    click(w().chkFileNr);
    EXPECT_FALSE(set().Settings.AddCardNumber);
}

// NoBack hides the ordinary back while tab 1 shows. On tabs 2 to 4 each pair of clicks returns the
// flag to off, and the ordinary back must stay hidden throughout.
TEST_F(CheckBoxes, NoBackHidesTheOrdinaryBackOnlyBesideTheOrdinaryCard)
{
    click(w().chkNoBack);
    EXPECT_TRUE(set().Settings.NoBack);
    EXPECT_FALSE(pv().picBack->Visible());
    click(w().chkNoBack);
    EXPECT_TRUE(pv().picBack->Visible());

    for (int tab : {2, 3, 4}) {
        SCOPED_TRACE(tab);
        w().selectTab(tab);
        click(w().chkNoBack);
        click(w().chkNoBack);
        // Never laid over the other previews.
        EXPECT_FALSE(pv().picBack->Visible());
    }
    // The loop ends on tab 4 with NoBack off, so this click turns it on there.
    click(w().chkNoBack);
    EXPECT_TRUE(set().Settings.NoBack);
    EXPECT_FALSE(pv().picBack->Visible());
}

// ---------------------------------------------------------------- view switches

TEST_F(CheckBoxes, LargeBackSwitchActsOnlyOnItsTab)
{
    // On tab 1 the switch has nothing to act on, and the ordinary card stays shown.
    click(w().chkShowBackLarge);   // on the Card tab: nothing to switch
    EXPECT_FALSE(pv().picBackLarge->Visible());
    EXPECT_TRUE(pv().picCard->Visible());
    w().selectTab(2);
    // Entering tab 2 clears the switch ticked on tab 1.
    EXPECT_EQ(w().chkShowBackLarge->value(), 0);
    click(w().chkShowBackLarge);
    EXPECT_TRUE(pv().picBackLarge->Visible());
    EXPECT_FALSE(pv().picCardLarge->Visible());
    click(w().chkShowBackLarge);
    EXPECT_TRUE(pv().picCardLarge->Visible());
    // Left ticked, then tab 1 is selected: the switch is cleared and the large back hidden.
    click(w().chkShowBackLarge);
    w().selectTab(1);
    EXPECT_FALSE(pv().picBackLarge->Visible());
    EXPECT_EQ(w().chkShowBackLarge->value(), 0);
}

// back and piece say which switches are clicked, back first; the three shown flags are the
// expected visibility of the character, its back and the piece.
struct CharacterView {
    const char* name;
    bool back;
    bool piece;
    bool cardShown, backShown, pieceShown;
};

// Runs the view test once for each entry listed below.
class CharacterViews : public CheckBoxes, public ::testing::WithParamInterface<CharacterView> {};

// Starting from tab 3 with no switch ticked, clicks the chosen switches and compares the three
// previews with the expected ones.
TEST_P(CharacterViews, ShowTheCardItsBackOrThePiece)
{
    const CharacterView& v = GetParam();
    w().selectTab(3);
    if (v.back)
        click(w().chkShowCharacterBack);
    if (v.piece)
        click(w().chkShowPlayingPiece);
    EXPECT_EQ(pv().picCharacter->Visible(), v.cardShown);
    EXPECT_EQ(pv().picCharacterBack->Visible(), v.backShown);
    EXPECT_EQ(pv().picPlayingPiece->Visible(), v.pieceShown);
}

// The four combinations of the two switches; the name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Switches, CharacterViews,
                         ::testing::Values(CharacterView{"None", false, false, true, false, false},
                                           CharacterView{"Back", true, false, false, true, false},
                                           CharacterView{"Piece", false, true, false, false, true},
                                           // The piece ticked after the back hides both card and back.
                                           CharacterView{"BackThenPiece", true, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The piece first, then the back: both show. Clearing the piece then leaves the back shown and the
// character still hidden.
TEST_F(CheckBoxes, BackTickedWhileThePieceShowsShowsBoth)
{
    w().selectTab(3);
    click(w().chkShowPlayingPiece);
    click(w().chkShowCharacterBack);
    EXPECT_TRUE(pv().picPlayingPiece->Visible());
    EXPECT_TRUE(pv().picCharacterBack->Visible());
    click(w().chkShowPlayingPiece);
    EXPECT_TRUE(pv().picCharacterBack->Visible());
    EXPECT_FALSE(pv().picCharacter->Visible());
}

} // namespace
} // namespace vh::test
