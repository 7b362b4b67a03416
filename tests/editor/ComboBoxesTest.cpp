// The editor's lists: a choice or a typed text goes at once into the current
// record and its preview; "User defined" adds a card back kind from a file.

#include "FieldsSupport.h"
#include "ThroughWindow.h"

#include "render/PictureStore.h"

#include <QAbstractItemView>

namespace vh::test {
namespace {

using platform::Icon;

// Tests the editor's combo boxes by using them as a user would, then reading the current card or
// character record, the preview labels and pictures, and the scripted dialogs. ComboBoxes adds
// lookups for the current card and character, for a card type's row by its left text, and for the
// preview's four type captions. The card type tests show that a chosen row copies all four type
// texts and its number, while a typed type stays the card's own. The card back tests cover
// built-in kinds, a user defined kind added from a picture file, refusals, and a full list; later
// tests cover the character lists, the save format, and line breaks pasted into single-line texts.
// The dialogs fixture answers each file, colour, folder or message request as scripted, so the
// script is set before the choose that triggers the request.
class ComboBoxes : public WindowFixture {
protected:
    // Indexes Cards by the set's CurrentCard, so it follows whichever card the window shows.
    Card& card() { return set().Cards[size_t(set().CurrentCard)]; }
    CharacterCard& character() { return set().Characters[size_t(set().CurrentCharacter)]; }
    // Searches rows 1 to NumCardTypes, so row 0 is never returned, and returns -1 when no row has
    // that left text; the combo list index of a row is row - 1.
    int typeRow(const QString& left) const
    {
        const CardSet& s = window->set_;
        for (int i = 1; i <= s.NumCardTypes; ++i)
            if (s.CardTypes[size_t(i)].TypeLeft == left)
                return i;
        return -1;
    }
    // Ordered TypeLeft, TypeRight, SubTypeLeft, SubTypeRight, the same order the record fields are
    // compared in.
    QStringList typeCaptions()
    {
        return {pv().lblType[0]->Caption(), pv().lblType[1]->Caption(), pv().lblType[2]->Caption(),
                pv().lblType[3]->Caption()};
    }
};

// ---------------------------------------------------------------- card type and number

struct TypeChoice {
    const char* typeLeft;    // the row chosen, by its first text
    const char* number;      // what the card's number becomes
};

class ChoosingAType : public ComboBoxes, public ::testing::WithParamInterface<TypeChoice> {};

TEST_P(ChoosingAType, SetsTheFourTextsTheRowAndTheNumber)
{
    const TypeChoice& t = GetParam();
    const int row = typeRow(QString::fromLatin1(t.typeLeft));
    // Guards against typeRow's -1, which would otherwise index CardTypes at -1.
    ASSERT_GT(row, 0);
    ASSERT_FALSE(card().Number.isEmpty());   // a new card has a number to lose
    const CardType& type = set().CardTypes[size_t(row)];

    // Type rows count from 1 and list entries from 0.
    choose(w().cboType, row - 1);
    EXPECT_EQ(card().TypeIndex, row);
    EXPECT_EQ(QStringList({card().TypeLeft, card().TypeRight, card().SubTypeLeft, card().SubTypeRight}),
              QStringList({type.TypeLeft, type.TypeRight, type.SubTypeLeft, type.SubTypeRight}));
    EXPECT_EQ(typeCaptions(), QStringList({type.TypeLeft, type.TypeRight, type.SubTypeLeft, type.SubTypeRight}));
    // A chosen type sets the number to its row's value: "2" for the enemy row, an empty text for
    // the spell row.
    EXPECT_EQ(card().Number, QString::fromLatin1(t.number));
    EXPECT_EQ(pv().lblNumber->Caption(), QString::fromLatin1(t.number));
    EXPECT_EQ(w().cboNumber->text(), QString::fromLatin1(t.number));

    // The same choice again, now that the number box already shows its text.
    choose(w().cboType, row - 1);
    EXPECT_EQ(card().Number, QString::fromLatin1(t.number));
}

// A name starting with 'S' gives "Spell" and any other gives "Enemy", which is enough for the two
// rows here.
INSTANTIATE_TEST_SUITE_P(Types, ChoosingAType,
                         ::testing::Values(TypeChoice{"ENEMY-", "2"}, TypeChoice{"SPELL", ""}),
                         [](const auto& info) { return std::string(info.param.typeLeft[0] == 'S' ? "Spell" : "Enemy"); });

TEST_F(ComboBoxes, TypedTypeIsTheCardsOwnAndLeavesTheNumber)
{
    const QString number = card().Number;
    // A typed type fills both left and right texts, clears both sub types, sets TypeIndex to -1
    // because no list row is taken, and leaves the number alone.
    retype(w().cboType->lineEdit(), QStringLiteral("DRAGON"));
    EXPECT_EQ(card().TypeLeft, QStringLiteral("DRAGON"));
    EXPECT_EQ(card().TypeRight, QStringLiteral("DRAGON"));
    EXPECT_TRUE(card().SubTypeLeft.isEmpty());
    EXPECT_TRUE(card().SubTypeRight.isEmpty());
    EXPECT_EQ(card().TypeIndex, -1);
    EXPECT_EQ(card().Number, number);
    EXPECT_EQ(typeCaptions(), QStringList({"DRAGON", "DRAGON", "", ""}));
}

TEST_F(ComboBoxes, TypingWithTheListOpenTakesTheMarkedType)
{
    w().show();
    w().cboType->showPopup();
    // Where the platform shows no popup, for example without a real display, there is nothing to
    // test.
    if (!w().cboType->view()->isVisible())
        GTEST_SKIP() << "the platform opens no list";
    w().cboType->lineEdit()->clear();
    // With the list open, "SPE" takes the row whose left text begins with it, SPELL, along with
    // that row's right text.
    w().cboType->lineEdit()->insert(QStringLiteral("SPE"));
    const int row = typeRow(QStringLiteral("SPELL"));
    EXPECT_EQ(card().TypeIndex, row);
    EXPECT_EQ(card().TypeLeft, QStringLiteral("SPELL"));
    EXPECT_EQ(card().TypeRight, set().CardTypes[size_t(row)].TypeRight);
    // Closes the popup so that it does not outlive the test.
    w().cboType->hidePopup();
}

// Keys from the keyboard while the list is open: the list has the keyboard,
// yet the letters go into the box's text and so into the card, while the
// arrows, Return and Escape still work the list.
TEST_F(ComboBoxes, KeysTypedIntoTheOpenListReachTheBoxAndTheCard)
{
    w().show();
    w().activateWindow();
    // Keys are delivered through the window system, so the window must be active before any key is
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    editor::ComboBox* box = w().cboType;
    const QString number = card().Number;
    const int spell = typeRow(QStringLiteral("SPELL"));
    // F4 on the box opens its list.
    auto openList = [&] {
        box->setFocus(Qt::TabFocusReason);
        pressThroughWindow(w().windowHandle(), Qt::Key_F4);
        return QTest::qWaitFor([box] { return box->view()->isVisible(); }, 2000);
    };
    if (!openList())
        GTEST_SKIP() << "the platform opens no list";
    // While the list is open it has the keyboard, so keys are sent to its own top-level window
    // rather than to the box.
    QWindow* list = box->view()->window()->windowHandle();
    ASSERT_NE(list, nullptr);

    // The first key replaces the whole text, the next ones add to it.
    typeThroughWindow(list, "SPE");
    EXPECT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("SPE"));
    EXPECT_EQ(card().TypeIndex, spell);
    EXPECT_EQ(card().TypeLeft, QStringLiteral("SPELL"));
    EXPECT_EQ(card().TypeRight, set().CardTypes[size_t(spell)].TypeRight);
    EXPECT_EQ(typeCaptions()[0], QStringLiteral("SPELL"));
    EXPECT_EQ(box->view()->currentIndex().row(), spell - 1);   // the list marks it
    EXPECT_EQ(card().Number, number);

    // Backspace edits the text as well; a text no item begins with is the card's own.
    pressThroughWindow(list, Qt::Key_Backspace);
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("SP"));
    typeThroughWindow(list, "Q");
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("SPQ"));
    EXPECT_EQ(card().TypeIndex, -1);
    EXPECT_EQ(card().TypeLeft, QStringLiteral("SPQ"));
    EXPECT_EQ(typeCaptions(), QStringList({"SPQ", "SPQ", "", ""}));
    // No item begins with "SPQ", so no row is marked and TypeIndex is -1.
    EXPECT_FALSE(box->view()->currentIndex().isValid());
    // Return with nothing marked closes the list and keeps the typed type.
    pressThroughWindow(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([box] { return !box->view()->isVisible(); }, 2000));
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("SPQ"));
    EXPECT_EQ(card().TypeLeft, QStringLiteral("SPQ"));

    // The arrows still move in the list and Return chooses the marked row.
    ASSERT_TRUE(openList());
    list = box->view()->window()->windowHandle();
    typeThroughWindow(list, "SPE");
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("SPE"));
    // The marked list row spell - 1 moves to list row spell, which is type row spell + 1; the text
    // stays "SPE" until Return chooses.
    pressThroughWindow(list, Qt::Key_Down);
    EXPECT_EQ(box->view()->currentIndex().row(), spell);
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("SPE"));
    pressThroughWindow(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([box] { return !box->view()->isVisible(); }, 2000));
    const CardType& next = set().CardTypes[size_t(spell + 1)];
    EXPECT_EQ(card().TypeIndex, spell + 1);
    EXPECT_EQ(card().TypeLeft, next.TypeLeft);
    // After a choice, the box shows the row's left text followed by its left sub type.
    EXPECT_EQ(box->lineEdit()->text(), next.TypeLeft + next.SubTypeLeft);

    // Escape closes the list and leaves the card as the typing made it.
    ASSERT_TRUE(openList());
    list = box->view()->window()->windowHandle();
    typeThroughWindow(list, "SPE");
    pressThroughWindow(list, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([box] { return !box->view()->isVisible(); }, 2000));
    // Typing "SPE" had already chosen SPELL, and Escape undoes none of it.
    EXPECT_EQ(card().TypeIndex, spell);
    EXPECT_EQ(card().TypeLeft, QStringLiteral("SPELL"));
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("SPE"));
}

TEST_F(ComboBoxes, NumberChosenOrTypedIsStoredAsItStands)
{
    // List entry 4 is "5"; the number is kept as text, so "12" is typed and stored as it stands.
    choose(w().cboNumber, 4);
    EXPECT_EQ(card().Number, QStringLiteral("5"));
    EXPECT_EQ(pv().lblNumber->Caption(), QStringLiteral("5"));
    retype(w().cboNumber->lineEdit(), QStringLiteral("12"));
    EXPECT_EQ(card().Number, QStringLiteral("12"));
    EXPECT_EQ(pv().lblNumber->Caption(), QStringLiteral("12"));
}

// ---------------------------------------------------------------- card backs

TEST_F(ComboBoxes, ChoosingABuiltInBackShowsItAndStoresTheKind)
{
    // List entry 4 stores BackKind 5 because kinds count from 1, while the built-in picture store
    // is indexed from 0, hence imgCB(4).
    choose(w().cboCardBack, 4);
    EXPECT_EQ(card().BackKind, 5);
    EXPECT_EQ(pv().picBack->Picture(), render::store::imgCB(4));
}

struct UserBackFile {
    const char* name;
    const char* folder;   // under the test's folder
    const char* file;
    const char* kind;     // the new kind's name
};

class UserDefinedBack : public ComboBoxes, public ::testing::WithParamInterface<UserBackFile> {};

TEST_P(UserDefinedBack, AddsAKindNamedAfterTheFileBeforeUserDefined)
{
    const UserBackFile& f = GetParam();
    QDir(tmp.path()).mkpath(QString::fromLatin1(f.folder));
    // Written as a BMP whatever its name says.
    const QString path = tempPath(QString::fromLatin1(f.folder) + QLatin1Char('/') + QString::fromUtf8(f.file));
    QImage img(30, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(path, "BMP"));
    // The picture dialog has no folder of its own here: it opens where the last one left it.
    w().dlgQDV.InitDir = QStringLiteral("/where/it/was/");
    // The last list entry is "User defined", and choosing it asks for a file.
    const int last = w().cboCardBack->listCount() - 1;
    dialogs.file(path, 2);
    choose(w().cboCardBack, last);

    // Exactly one request, the file dialog, with its title, its folder taken from InitDir, its
    // filter, default extension and must-exist flag.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    const platform::FileRequest& r = dialogs.requests()[0].file;
    EXPECT_EQ(r.title, QStringLiteral("Choose picture"));
    EXPECT_EQ(r.initialDir, QStringLiteral("/where/it/was/"));
    EXPECT_EQ(r.filter,
              QStringLiteral("All files(*.*)|*.*|Picture files (*.bmp;*.jpg;*.gif;*.wmf)|*.bmp;*.jpg;*.gif;*.wmf"));
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_EQ(r.defaultExt, QStringLiteral("bmp"));
    EXPECT_TRUE(r.fileMustExist);

    // The set starts with 27 kinds and 28 list entries, as the refusal test shows, so the new kind
    // is number 28, at list entry 27, just before "User defined" at 28.
    ASSERT_EQ(set().NumCardBackKinds, 28);
    const CardBackKind& kind = set().CardBackKinds[28];
    // The name is the file name up to its first dot, with line breaks turned into blanks:
    // "Night.sky.v2.bmp" gives "Night", "Castle" stays whole, and "Two\nLines.bmp" gives "Two
    // Lines".
    EXPECT_EQ(kind.Name, QString::fromUtf8(f.kind));
    EXPECT_EQ(kind.PicturePath, path);
    EXPECT_FALSE(kind.BuiltIn);
    EXPECT_EQ(w().cboCardBack->listCount(), 29);
    EXPECT_EQ(w().cboCardBack->listText(27), QString::fromUtf8(f.kind));
    EXPECT_EQ(w().cboCardBack->listText(28), QStringLiteral("User defined"));
    EXPECT_EQ(w().cboCardBack->listIndex(), 27);
    EXPECT_EQ(card().BackKind, 28);
    // The preview shows the file itself: 30 by 40 and red.
    EXPECT_EQ(pv().picBack->Picture().size(), QSize(30, 40));
    EXPECT_EQ(firstPixel(pv().picBack->Picture()), rgb(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UserDefinedBack,
    ::testing::Values(UserBackFile{"Plain", "art", "Dragon.bmp", "Dragon"},
                      UserBackFile{"TwoDots", "my.art", "Night.sky.v2.bmp", "Night"},
                      // A kind may carry the list's own last text; it is still an ordinary kind.
                      UserBackFile{"NamedUserDefined", "art", "User defined.bmp", "User defined"},
                      UserBackFile{"NoDot", "art", "Castle", "Castle"},
                      UserBackFile{"LineBreak", "art", "Two\nLines.bmp", "Two Lines"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComboBoxes, AKindNamedUserDefinedIsChosenLikeAnyOtherKind)
{
    const QString path = writePicture(QStringLiteral("User defined.bmp"), 10, 10, Qt::blue);
    dialogs.file(path, 2);
    // Entry 27 is "User defined" the first time. After the kind is added, entry 27 is the new
    // kind, also named "User defined", so the second choice of 27 takes that kind without asking
    // for a file.
    choose(w().cboCardBack, 27);
    // Choosing the new kind again, or the first kind and then it, opens no dialog.
    choose(w().cboCardBack, 0);
    choose(w().cboCardBack, 27);
    EXPECT_EQ(card().BackKind, 28);
    EXPECT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(firstPixel(pv().picBack->Picture()), rgb(Qt::blue));
}

struct RefusedBack {
    const char* name;
    bool cancel;
};

class UserDefinedBackRefused : public ComboBoxes, public ::testing::WithParamInterface<RefusedBack> {};

TEST_P(UserDefinedBackRefused, ChangesNothing)
{
    // List entry 3 is BackKind 4; this is the state a refusal must restore.
    choose(w().cboCardBack, 3);
    const QImage before = pv().picBack->Picture();
    if (GetParam().cancel)
        dialogs.cancelFile();
    else
        dialogs.file(writeFile(QStringLiteral("notes.bmp"), "not a picture"), 2);
    choose(w().cboCardBack, w().cboCardBack->listCount() - 1);

    // A refusal restores everything: 27 kinds, 28 entries, list entry 3, BackKind 4 and the same
    // picture.
    EXPECT_EQ(set().NumCardBackKinds, 27);
    EXPECT_EQ(w().cboCardBack->listCount(), 28);
    EXPECT_EQ(w().cboCardBack->listIndex(), 3);
    EXPECT_EQ(card().BackKind, 4);
    EXPECT_EQ(pv().picBack->Picture(), before);
    if (GetParam().cancel) {
        EXPECT_TRUE(dialogs.messages().empty());
    } else {
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].icon, Icon::Critical);
        // Only a file that is not a picture produces a message, and it is critical; a Cancel
        // produces none.
        EXPECT_TRUE(dialogs.lastMessage().endsWith(QStringLiteral("481, Invalid picture")));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, UserDefinedBackRefused,
                         ::testing::Values(RefusedBack{"Cancel", true}, RefusedBack{"NotAPicture", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count of card back kinds is a 16-bit number: a full list refuses one
// more before any file is asked for, and keeps the card's back.
TEST_F(ComboBoxes, UserDefinedOnAFullBackListSaysSoAndChangesNothing)
{
    set().NumCardBackKinds = 32767;
    set().CardBackKinds.resize(32768, CardBackKind{QStringLiteral("Mine"), QString(), true});
    // The list is rebuilt from the enlarged set, and card 1 is shown again so the box and the card
    // agree before anything is chosen.
    w().FillCardBackList();
    w().ShowCard(1);
    choose(w().cboCardBack, 3);
    choose(w().cboCardBack, w().cboCardBack->listCount() - 1);

    // The only request is the message, so the file dialog is never opened on a full list.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].kind, Recorded::Kind::Message);
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("The set cannot hold more than 32767 records of this kind."));
    EXPECT_EQ(set().NumCardBackKinds, 32767);
    EXPECT_EQ(set().CardBackKinds.size(), 32768u);
    EXPECT_EQ(card().BackKind, 4);
    EXPECT_EQ(w().cboCardBack->listIndex(), 3);
}

// ---------------------------------------------------------------- character

class CharacterBack : public ComboBoxes, public ::testing::WithParamInterface<int> {};

TEST_P(CharacterBack, EachKindShowsItsBack)
{
    characters(1);
    const int kind = GetParam();
    QString path;
    // List entry 3 is the user defined back and asks for a file; entries 0 to 2 are built in and
    // leave BackPicturePath empty.
    if (kind == 3) {
        path = writePicture(QStringLiteral("back.bmp"), 30, 30, Qt::green);
        dialogs.file(path, 2);
    }
    choose(w().cboCharacterCardback, kind);
    EXPECT_EQ(character().BackKind, kind);
    EXPECT_EQ(character().BackPicturePath, path);
    if (kind == 3)
        EXPECT_EQ(firstPixel(pv().picCharacterBack->Picture()), rgb(Qt::green));
    else
        EXPECT_EQ(pv().picCharacterBack->Picture(), render::store::imgChB(kind));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CharacterBack, ::testing::Values(0, 1, 2, 3));

TEST_F(ComboBoxes, CharacterBackUserDefinedCancelledKeepsTheBack)
{
    characters(1);
    choose(w().cboCharacterCardback, 2);
    dialogs.cancelFile();
    choose(w().cboCharacterCardback, 3);
    // The Cancel leaves kind 2 and puts the list back on entry 2.
    EXPECT_EQ(character().BackKind, 2);
    EXPECT_EQ(w().cboCharacterCardback->listIndex(), 2);
    EXPECT_EQ(pv().picCharacterBack->Picture(), render::store::imgChB(2));

    // A file that is not a picture is refused the same way, and says so.
    dialogs.file(writeFile(QStringLiteral("x.gif"), "GIF89a broken"), 2);
    choose(w().cboCharacterCardback, 3);
    EXPECT_EQ(character().BackKind, 2);
    EXPECT_TRUE(character().BackPicturePath.isEmpty());
    // Exactly one message: the earlier Cancel showed none.
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(ComboBoxes, ShowingACharacterWithItsOwnBackOpensNoDialog)
{
    characters(2);
    const QString path = writePicture(QStringLiteral("own.bmp"), 8, 8, Qt::yellow);
    dialogs.file(path, 2);
    choose(w().cboCharacterCardback, 3);
    // Moving to character 2 and back shows character 1 again; its box returns to entry 3 without
    // asking for another file.
    w().hsbCharacter->setValue(2);
    w().hsbCharacter->setValue(1);
    EXPECT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(w().cboCharacterCardback->listIndex(), 3);
}

TEST_F(ComboBoxes, StartAreaFromTheListDropsItsRegion)
{
    characters(1);
    const int item = int(w().startAreas().indexOf(QStringLiteral("NETHERGAP-DUSK-TOWER")));
    // Guards against indexOf's -1 when the list has no such text.
    ASSERT_GE(item, 0);
    choose(w().cboStartArea, item);
    // A choice from the list drops the leading "NETHERGAP-", while the same text typed is kept
    // whole.
    EXPECT_EQ(character().StartArea, QStringLiteral("DUSK-TOWER"));
    EXPECT_EQ(pv().lblStart->Caption(), QStringLiteral("DUSK-TOWER"));
    retype(w().cboStartArea->lineEdit(), QStringLiteral("NETHERGAP-DUSK-TOWER"));
    EXPECT_EQ(character().StartArea, QStringLiteral("NETHERGAP-DUSK-TOWER"));
}

TEST_F(ComboBoxes, AlignmentAndAttributesChosenOrTyped)
{
    characters(1);
    choose(w().cboAlignment, 2);
    EXPECT_EQ(character().Alignment, QStringLiteral("EVIL"));
    EXPECT_EQ(pv().lblAlignment->Caption(), QStringLiteral("EVIL"));

    const QImage plate = pv().picCharAttrDisp[0]->Image();
    choose(w().cboCharAttr[0], 4);   // "+5"
    EXPECT_EQ(character().Strength, QStringLiteral("+5"));
    // Changing the attribute redraws its plate in the preview.
    EXPECT_NE(pv().picCharAttrDisp[0]->Image(), plate);
    // Attribute box 0 is Strength, 2 is Gold and 3 is Lives; an empty typed text is stored empty.
    retype(w().cboCharAttr[2]->lineEdit(), QStringLiteral("12"));
    EXPECT_EQ(character().Gold, QStringLiteral("12"));
    retype(w().cboCharAttr[3]->lineEdit(), QString());
    EXPECT_TRUE(character().Lives.isEmpty());
}

TEST_F(ComboBoxes, SaveFormatIsTheListPosition)
{
    // The stored format equals the list entry with no offset.
    choose(w().cboSaveFormat, 2);
    EXPECT_EQ(set().Settings.SaveFormat, 2);
    choose(w().cboSaveFormat, 1);
    EXPECT_EQ(set().Settings.SaveFormat, 1);
}

// ---------------------------------------------------------------- single-line texts

TEST_F(ComboBoxes, PastedLineBreaksReachARecordAsBlanks)
{
    w().cboType->lineEdit()->clear();
    // "\r\n" becomes a single blank, not two.
    w().cboType->lineEdit()->insert(QStringLiteral("TWO\r\nLINES"));
    EXPECT_EQ(card().TypeLeft, QStringLiteral("TWO LINES"));
    EXPECT_EQ(w().cboType->text(), QStringLiteral("TWO LINES"));

    w().txtTitle->selectAll();
    w().txtTitle->insert(QStringLiteral("A\nB\rC"));
    EXPECT_EQ(card().Title, QStringLiteral("A B C"));
    // Each of the single "\n" and "\r" becomes a blank, and the cursor ends after the five
    // characters of "A B C".
    EXPECT_EQ(w().txtTitle->cursorPosition(), 5);

    w().txtSetname->setText(QStringLiteral("Set\r\nName"));
    EXPECT_EQ(set().Settings.SetName, QStringLiteral("Set Name"));

    const QString folder = tempPath(QStringLiteral("out\nput/"));
    dialogs.folder(folder);
    // The folder dialog is scripted to return a path with a line break, which reaches SaveTo and
    // the text box as a blank.
    w().cmdSaveTo_Click();
    EXPECT_TRUE(set().Settings.SaveTo.endsWith(QStringLiteral("out put/")));
    EXPECT_EQ(w().txtSaveTo->text(), set().Settings.SaveTo);
}

} // namespace
} // namespace vh::test
