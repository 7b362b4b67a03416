// The main window driven headless: start-up, opening documents, tabs and
// record navigation, adding and deleting records, the save question and
// the set commands.

#include "WindowFixture.h"
#include "support/FullDisk.h"

#include "document/KbxReader.h"
#include "document/KbxWriter.h"
#include "document/SetState.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>
#include <optional>

// Tests the main editor window without a visible screen: it is built through the fixture, given
// commands and keys, and checked through its widgets, its preview and the dialogs it asks for.
// makeSet builds sets in memory, writeSet stores them as documents in the temporary folder, and
// openFromToolbar loads them the way a user would. Each test queues the dialog answers before the
// action that asks for them, in the order the window asks, and reads the recorded messages and
// file requests afterwards. ShownWindowTest shows and activates the window so real mouse and key
// input reaches its controls. PrintTo lets GoogleTest print a QString as quoted text in failure
// messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vh::test {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// A set as the new-set command makes it, with `cards` ordinary cards and the
// other lists as asked; each record carries its index in its name.
CardSet makeSet(int cards, int large = 0, int characters = 0, int backs = 0)
{
    CardSet s;
    // Every list below is sized count + 1 and filled from index 1, leaving slot 0 as an unused
    // record. For example, cards = 3 gives a Cards vector of 4 entries, with InitCard run for 1, 2
    // and 3.
    InitCardTypes(s);
    InitCardBackKinds(s);
    InitSetSettings(s.Settings);
    s.Settings.SetName = QStringLiteral("Monsters");
    // The counts are narrowed to Int16. The widest counter text checked further down is "32767
    // (32767)", the Int16 maximum used for both the index and the count.
    s.NumCards = Int16(cards);
    s.Cards.resize(size_t(cards) + 1);
    for (int i = 1; i <= cards; ++i)
        InitCard(s, i);
    s.NumLargeCards = Int16(large);
    s.LargeCards.resize(size_t(large) + 1);
    for (int i = 1; i <= large; ++i) {
        InitLargeCard(s, i);
        // Large cards, characters and backs get a title or name of the form "LARGE 2", "HERO 2" or
        // "BACK 2", so tests can tell which record a widget shows. The ordinary cards already read
        // "CARD n", as the start-up test shows.
        s.LargeCards[size_t(i)].Title = QStringLiteral("LARGE %1").arg(i);
    }
    s.NumCharacters = Int16(characters);
    s.Characters.resize(size_t(characters) + 1);
    for (int i = 1; i <= characters; ++i) {
        InitCharacter(s, i);
        s.Characters[size_t(i)].Name = QStringLiteral("HERO %1").arg(i);
    }
    s.NumNewCardBacks = Int16(backs);
    s.NewCardBacks.resize(size_t(backs) + 1);
    for (int i = 1; i <= backs; ++i) {
        InitNewCardBack(s, i);
        s.NewCardBacks[size_t(i)].Name = QStringLiteral("BACK %1").arg(i);
    }
    // Only the card index is set here. The tests that open the file check the large-card,
    // character and back indexes that the window picks by itself.
    s.CurrentCard = 1;
    return s;
}

// Helpers on top of the fixture, shared by every test below and by ShownWindowTest.
class WindowTest : public WindowFixture {
protected:
    // Serialises the set with cardSetDocument, writes it under the given name through writeFile,
    // and returns the path that writeFile reports.
    QString writeSet(const QString& name, const CardSet& s) { return writeFile(name, cardSetDocument(s)); }

    // Opens a document through the toolbar's open command, the set on
    // screen given up unsaved.
    void openFromToolbar(const QString& path)
    {
        // The answers are queued in the order the window asks for them: first No to the save
        // question, then the path for the open dialog.
        dialogs.answer(Answer::No).file(path, 2);
        w().tbCardCreator_ButtonClick(QStringLiteral("open"));
    }

    QImage face() { return w().cardSurface(); }

    // Counts the recorded messages whose text matches exactly, so repeated boxes of the same text
    // can be told apart.
    int messageCount(const QString& text) const
    {
        int n = 0;
        for (const auto& m : dialogs.messages())
            n += m.text == text ? 1 : 0;
        return n;
    }

    void pressKey(int key, Qt::KeyboardModifiers mods)
    {
        // Only a KeyPress is built, with no release. sendEvent delivers it straight to the window
        // object rather than to the focused child.
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(&w(), &press);
    }
};

// ---------------------------------------------------------------- start-up

TEST_F(WindowTest, NewSetShowsCardOneWithEveryListFilled)
{
    // A window that has just started has no set name, so its title begins with "New set".
    EXPECT_EQ(w().windowTitle(), QStringLiteral("New set - Vornhald Card Set Creator"));
    // The window offers its icon in every size a desktop asks for.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(w().windowIcon().availableSizes().contains(QSize(size, size))) << size;
    // Tab indexes count from 1, and tab 1 holds the ordinary cards.
    EXPECT_EQ(w().selectedTabIndex(), 1);
    EXPECT_FALSE(w().fraCard->isHidden());
    EXPECT_TRUE(w().fraLargeCard->isHidden());
    EXPECT_TRUE(w().fraCharacter->isHidden());
    EXPECT_TRUE(w().fraCardBack->isHidden());
    // Each counter label reads "index (count)", so the first card of a one-card set shows "1 (1)".
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("1 (1)"));
    EXPECT_EQ(set().NumCards, 1);
    EXPECT_EQ(set().CurrentCard, 1);
    EXPECT_EQ(set().NumLargeCards, 0);
    EXPECT_EQ(set().NumCharacters, 0);
    EXPECT_EQ(set().NumNewCardBacks, 0);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 1"));
    EXPECT_EQ(w().hsbCard->minimum(), 1);
    EXPECT_EQ(w().hsbCard->maximum(), 1);

    // These list sizes are fixed. SecondNewSetKeepsEachListOnce checks that they stay the same
    // after a second new set.
    EXPECT_EQ(w().cboType->listCount(), 15);
    EXPECT_EQ(w().cboType->listIndex(), 1);
    EXPECT_EQ(w().cboNumber->listCount(), 6);
    EXPECT_EQ(w().cboNumber->listIndex(), 1);
    EXPECT_EQ(w().cboNumber->listText(1), QStringLiteral("2"));
    EXPECT_EQ(w().cboAlignment->listCount(), 4);
    EXPECT_EQ(w().cboStartArea->listCount(), 87);
    EXPECT_EQ(w().cboStartArea->text(), QStringLiteral("VILLAGE"));
    // This is an ASSERT because listText(27) below needs at least 28 entries. Index 27 is the last
    // one.
    ASSERT_EQ(w().cboCardBack->listCount(), 28);
    EXPECT_EQ(w().cboCardBack->listText(27), QStringLiteral("User defined"));
    EXPECT_EQ(w().cboCardBack->listIndex(), 0);
    EXPECT_EQ(w().cboCharacterCardback->listCount(), 4);
    EXPECT_EQ(w().cboCharacterCardback->listIndex(), 0);
    EXPECT_EQ(w().cboSaveFormat->text(), QStringLiteral("BMP"));
    EXPECT_TRUE(w().txtSymbol->text().isEmpty());
    EXPECT_FALSE(pv().picBack->isHidden());
    EXPECT_TRUE(pv().lblAutonumber->isHidden());
    EXPECT_EQ(pv().lblWatermark[0]->Caption(), QStringLiteral("QDV 1.7"));

    // Card 1 is drawn on the output surface: more than one colour on its face.
    const QImage img = face();
    ASSERT_FALSE(img.isNull());
    // Counts the pixels that share the colour of the centre pixel. A count below width × height
    // means at least one pixel differs, so the face is not one flat fill.
    EXPECT_LT(countColour(img, QColor(img.pixel(img.width() / 2, img.height() / 2))), img.width() * img.height());
    // Starting up raises no message and no dialog.
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(WindowTest, SecondNewSetKeepsEachListOnce)
{
    // The card is added first so the set differs from a fresh one. Answering No then discards it
    // when "new" runs.
    w().cmdCardAdd_Click();
    dialogs.answer(Answer::No);
    w().tbCardCreator_ButtonClick(QStringLiteral("new"));
    // The counts match the start-up values, so building a new set refills each list instead of
    // appending to it.
    EXPECT_EQ(w().cboAlignment->listCount(), 4);
    EXPECT_EQ(w().cboNumber->listCount(), 6);
    EXPECT_EQ(w().cboStartArea->listCount(), 87);
    EXPECT_EQ(w().cboCardBack->listCount(), 28);
    EXPECT_EQ(w().cboType->listCount(), 15);
    EXPECT_EQ(set().NumCards, 1);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("1 (1)"));
}

TEST_F(WindowTest, CommandLineTextIsOneDocumentPath)
{
    // Each row pairs the raw command line with the single document path expected from it.
    struct Case {
        const char* line;
        const char* path;
    };
    // One pair of outer quotes is removed only when the text both starts and ends with a quote.
    // Unquoted spaces stay inside the one path. A lone or unmatched quote is kept as it is. For
    // example, the text ""/x.kbx"" loses its outer pair and becomes "/x.kbx" with its quotes.
    const Case cases[] = {
        {"", ""},
        {"/sets/a.kbx", "/sets/a.kbx"},
        {"\"/my sets/a.kbx\"", "/my sets/a.kbx"},
        {"/my sets/a b.kbx", "/my sets/a b.kbx"},
        {"\"\"", ""},
        {"\"", "\""},
        {"\"/x.kbx", "\"/x.kbx"},
        {"\"\"/x.kbx\"\"", "\"/x.kbx\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::frmQDV::documentPathFromCommandLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.path))
            << c.line;
}

TEST_F(WindowTest, OpensTheDocumentNamedOnTheCommandLine)
{
    const QString path = writeSet(QStringLiteral("my set.kbx"), makeSet(3, 2, 1));
    // A fresh window replaces the fixture's own so that Form_Load can be given a command line. The
    // path contains a space, so it is wrapped in quotes.
    window = std::make_unique<editor::frmQDV>();
    window->Form_Load(QLatin1Char('"') + path + QLatin1Char('"'));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("The card set is loaded."));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Monsters - Vornhald Card Set Creator"));
    EXPECT_EQ(set().NumCards, 3);
    EXPECT_EQ(set().CurrentCard, 1);
    // Both the large-card list and the character list are non-empty here, so each current index
    // starts at 1.
    EXPECT_EQ(set().CurrentLargeCard, 1);
    EXPECT_EQ(set().CurrentCharacter, 1);
    EXPECT_EQ(w().hsbCard->maximum(), 3);
    EXPECT_EQ(w().hsbCardLarge->maximum(), 2);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("1 (3)"));
}

TEST_F(WindowTest, StartsWithTheNewSetWhenTheCommandLineDocumentCannotBeRead)
{
    window = std::make_unique<editor::frmQDV>();
    // A missing file gives exactly one Critical box, and the window then falls back to the new
    // set.
    window->Form_Load(tempPath(QStringLiteral("missing.kbx")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, Icon::Critical);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("New set - Vornhald Card Set Creator"));
    EXPECT_EQ(set().NumCards, 1);
}

// ---------------------------------------------------------------- open

TEST_F(WindowTest, OpenFromToolbarAsksWithTheDocumentFilterAndShowsCardOne)
{
    const QString path = writeSet(QStringLiteral("a.kbx"), makeSet(4, 0, 2));
    // The Character tab is selected first so the test can show that opening switches back to tab
    // 1.
    w().selectTab(3);
    openFromToolbar(path);

    const auto& req = dialogs.requests();
    ASSERT_GE(req.size(), 1u);
    // The file request is the last request unless a message box came after it, such as the load
    // confirmation. In that case it is the request just before.
    const platform::FileRequest& f = req.back().kind == Recorded::Kind::File ? req.back().file
                                                                             : req[req.size() - 2].file;
    EXPECT_FALSE(f.save);
    EXPECT_EQ(f.title, QStringLiteral("Open card template"));
    // The filter holds "text|pattern" pairs, and filterIndex 2 selects the second pair.
    EXPECT_EQ(f.filter, QStringLiteral("All files(*.*)|*.*|Brenlock (*.kbx)|*.kbx"));
    EXPECT_EQ(f.filterIndex, 2);
    EXPECT_EQ(f.defaultExt, QStringLiteral("kbx"));
    EXPECT_TRUE(f.fileMustExist);
    EXPECT_FALSE(f.overwritePrompt);

    EXPECT_EQ(w().selectedTabIndex(), 1);
    EXPECT_FALSE(w().fraCard->isHidden());
    EXPECT_TRUE(w().fraCharacter->isHidden());
    EXPECT_EQ(set().NumCards, 4);
    EXPECT_EQ(set().CurrentCard, 1);
    EXPECT_EQ(set().NumLargeCards, 0);
    // A document with no large cards leaves CurrentLargeCard at 0. The two characters make
    // CurrentCharacter 1.
    EXPECT_EQ(set().CurrentLargeCard, 0);
    EXPECT_EQ(set().CurrentCharacter, 1);
    EXPECT_EQ(w().hsbCard->value(), 1);
    EXPECT_EQ(w().hsbCard->maximum(), 4);
    EXPECT_EQ(w().hsbCharacter->maximum(), 2);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 1"));
}

TEST_F(WindowTest, CancelledOrFailedOpenLeavesTheWindowAsItWas)
{
    w().cmdCardAdd_Click();
    dialogs.answer(Answer::No).cancelFile();
    w().tbCardCreator_ButtonClick(QStringLiteral("open"));
    EXPECT_EQ(set().NumCards, 2);
    EXPECT_EQ(set().CurrentCard, 2);

    const QString bad = writeFile(QStringLiteral("bad.kbx"), "something else\r\n");
    openFromToolbar(bad);
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("This is not a correct card set file."));
    EXPECT_EQ(set().NumCards, 2);
    EXPECT_EQ(set().CurrentCard, 2);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("2 (2)"));
}

TEST_F(WindowTest, OpeningResetsEveryCurrentIndexWithinTheNewLists)
{
    openFromToolbar(writeSet(QStringLiteral("big.kbx"), makeSet(5, 5, 1, 3)));
    w().selectTab(4);
    // The last back and the last large card of the big set are selected. Indexes 3 and 5 would be
    // out of range in the smaller set opened next.
    w().hsbNewCardBack->setValue(3);
    ASSERT_EQ(set().CurrentNewCardBack, 3);
    w().selectTab(2);
    w().hsbCardLarge->setValue(5);
    ASSERT_EQ(set().CurrentLargeCard, 5);

    // The small set has 2 large cards, no characters and 1 back. The indexes become 1, 0 and 1:
    // the first record of each list, or 0 where the list is empty.
    openFromToolbar(writeSet(QStringLiteral("small.kbx"), makeSet(2, 2, 0, 1)));
    EXPECT_EQ(set().CurrentLargeCard, 1);
    EXPECT_EQ(w().hsbCardLarge->maximum(), 2);
    EXPECT_EQ(set().CurrentCharacter, 0);
    EXPECT_EQ(set().CurrentNewCardBack, 1);
    EXPECT_EQ(w().hsbNewCardBack->maximum(), 1);

    // The Card Back tab shows the one back of the new document.
    w().selectTab(4);
    EXPECT_EQ(w().txtNewCardBackName->text(), QStringLiteral("BACK 1"));
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("1 (1)"));

    // A document without backs: the tab creates the first one.
    openFromToolbar(writeSet(QStringLiteral("none.kbx"), makeSet(1)));
    EXPECT_EQ(set().CurrentNewCardBack, 0);
    w().selectTab(4);
    // Opening left the back index at 0. The first visit to the tab then creates a back and makes
    // it current.
    EXPECT_EQ(set().NumNewCardBacks, 1);
    EXPECT_EQ(set().CurrentNewCardBack, 1);
}

TEST_F(WindowTest, DefaultBackKindOutsideTheListSelectsTheFirstKind)
{
    CardSet s = makeSet(1);
    // 99 lies outside the back-kind list.
    s.DefaultCardBackKind = 99;
    openFromToolbar(writeSet(QStringLiteral("odd.kbx"), s));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("The card set is loaded."));
    // The combo is 0-based while BackKind counts from 1, so a card with back kind 1 shows combo
    // index 0.
    EXPECT_EQ(w().cboCardBack->listIndex(), set().Cards[1].BackKind - 1);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Monsters - Vornhald Card Set Creator"));
}

TEST_F(WindowTest, OpeningShowsTheSetPanel)
{
    CardSet s = makeSet(1);
    s.Settings.NoBack = true;
    s.Settings.Autonumber = true;
    // The save-format combo must show the text for format 2. The fresh set at start-up shows
    // "BMP".
    s.Settings.SaveFormat = 2;
    s.Settings.FilenamePrefix = QStringLiteral("mon_");
    s.Settings.SymbolPath = writePicture(QStringLiteral("symbol.bmp"), 20, 20, Qt::red);
    openFromToolbar(writeSet(QStringLiteral("panel.kbx"), s));

    EXPECT_TRUE(pv().picBack->isHidden());
    EXPECT_EQ(w().chkNoBack->value(), 1);
    EXPECT_EQ(w().chkAutonumber->value(), 1);
    EXPECT_FALSE(pv().lblAutonumber->isHidden());
    EXPECT_EQ(w().cboSaveFormat->text(), QStringLiteral("GIF"));
    EXPECT_EQ(w().txtFilenamePrefix->text(), QStringLiteral("mon_"));
    // The text box shows only the file name, while the document stores the full path that
    // writePicture returned.
    EXPECT_EQ(w().txtSymbol->text(), QStringLiteral("symbol.bmp"));
    EXPECT_FALSE(pv().picSymbol->isHidden());
    // These are the exact placements of the symbol box on the normal, large and character layouts.
    EXPECT_DOUBLE_EQ(pv().picSymbol->Left(), 0);
    EXPECT_DOUBLE_EQ(pv().picSymbol->Top(), 234);
    EXPECT_DOUBLE_EQ(pv().picSymbolLarge->Left(), 282);
    EXPECT_DOUBLE_EQ(pv().picSymbolLarge->Top(), 234);
    EXPECT_DOUBLE_EQ(pv().picSymbolCharacter->Left(), 254);
    EXPECT_DOUBLE_EQ(pv().picSymbolCharacter->Top(), 206);

    // The panel wrote nothing back that the document did not hold.
    EXPECT_TRUE(set().Settings.NoBack);
    EXPECT_EQ(set().Settings.SaveFormat, 2);

    // The next document without those options shows the back again.
    openFromToolbar(writeSet(QStringLiteral("plain.kbx"), makeSet(1)));
    EXPECT_FALSE(pv().picBack->isHidden());
    EXPECT_TRUE(pv().picSymbol->isHidden());
    EXPECT_TRUE(pv().lblAutonumber->isHidden());
}

TEST_F(WindowTest, ASymbolThatDoesNotLoadLeavesNoEarlierSymbolOnTheCards)
{
    CardSet withSymbol = makeSet(1, 1, 1);
    withSymbol.Settings.SymbolPath = writePicture(QStringLiteral("symbol.bmp"), 20, 20, Qt::red);
    openFromToolbar(writeSet(QStringLiteral("with.kbx"), withSymbol));
    // This is the baseline: the red symbol shows on the card face before any broken symbol is
    // tried.
    ASSERT_GT(countColour(face(), Qt::red), 0);

    // Two kinds of failure are tried: a symbol file that does not exist, and a file that exists
    // but is not a picture.
    for (const char* broken : {"gone.bmp", "notes.bmp"}) {
        SCOPED_TRACE(broken);
        CardSet other = makeSet(1, 1, 1);
        other.Settings.SymbolPath = tempPath(QString::fromLatin1(broken));
        if (QLatin1String(broken) == QLatin1String("notes.bmp"))
            writeFile(QStringLiteral("notes.bmp"), "not a picture");
        dialogs.clear();
        openFromToolbar(writeSet(QStringLiteral("other.kbx"), other));
        // Only the save question and the load box appear, so a symbol that fails to load raises no
        // message of its own.
        EXPECT_TRUE(dialogs.messages().size() == 2u) << "only the save question and the opener's own box";
        // All three symbol boxes are empty, so the picture from the previous document was not
        // kept.
        for (render::PictureBox* box : {pv().picSymbol, pv().picSymbolLarge, pv().picSymbolCharacter})
            EXPECT_FALSE(box->hasPicture());
        EXPECT_EQ(w().txtSymbol->text(), QString::fromLatin1(broken));
        EXPECT_EQ(countColour(face(), Qt::red), 0);
        // The large-card and character surfaces are checked too, each after switching to its tab.
        w().selectTab(2);
        EXPECT_EQ(countColour(w().cardSurface(), Qt::red), 0);
        w().selectTab(3);
        EXPECT_EQ(countColour(w().cardSurface(), Qt::red), 0);
        w().selectTab(1);
        dialogs.clear();
        // Reopening the document with the symbol restores the red baseline, so the next broken
        // case starts from the same state.
        openFromToolbar(writeSet(QStringLiteral("with.kbx"), withSymbol));
        ASSERT_GT(countColour(face(), Qt::red), 0);
    }
}

// ---------------------------------------------------------------- tabs and navigation

TEST_F(WindowTest, FirstVisitOfATabCreatesItsFirstRecordOnce)
{
    // The new set has no large cards, so this first visit creates one and makes it current.
    w().selectTab(2);
    EXPECT_EQ(set().NumLargeCards, 1);
    EXPECT_EQ(set().CurrentLargeCard, 1);
    EXPECT_FALSE(w().fraLargeCard->isHidden());
    EXPECT_TRUE(w().fraCard->isHidden());
    EXPECT_EQ(w().lblCurrentCardLarge->text(), QStringLiteral("1 (1)"));
    // The title is edited so the revisit below can prove the record is neither recreated nor
    // reset.
    w().txtTitleLarge->setText(QStringLiteral("DRAGON"));

    w().selectTab(1);
    w().selectTab(2);
    EXPECT_EQ(set().NumLargeCards, 1);
    EXPECT_EQ(set().LargeCards[1].Title, QStringLiteral("DRAGON"));

    w().selectTab(3);
    EXPECT_EQ(set().NumCharacters, 1);
    EXPECT_EQ(w().lblCurrentCardCharacter->text(), QStringLiteral("1 (1)"));
    w().selectTab(4);
    EXPECT_EQ(set().NumNewCardBacks, 1);
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("1 (1)"));
    EXPECT_FALSE(w().fraCardBack->isHidden());
    EXPECT_TRUE(w().fraCharacter->isHidden());
}

TEST_F(WindowTest, ScrollBarMovesThroughTheCardsAndTheDrawingFollows)
{
    openFromToolbar(writeSet(QStringLiteral("five.kbx"), makeSet(5)));
    const QImage first = face();
    // Setting the scroll bar's value moves the current card, the counter, the title box and the
    // preview caption together.
    w().hsbCard->setValue(3);
    EXPECT_EQ(set().CurrentCard, 3);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("3 (5)"));
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 3"));
    EXPECT_EQ(pv().lblTitle->Caption(), QStringLiteral("CARD 3"));
    EXPECT_NE(face(), first);

    // Keys: previous and next record, nothing past either end.
    w().Form_KeyDown(190, 2);
    EXPECT_EQ(set().CurrentCard, 4);
    w().Form_KeyDown(188, 2);
    w().Form_KeyDown(188, 2);
    w().Form_KeyDown(188, 2);
    EXPECT_EQ(set().CurrentCard, 1);
    w().Form_KeyDown(188, 2);
    EXPECT_EQ(set().CurrentCard, 1);
    w().hsbCard->setValue(5);
    w().Form_KeyDown(190, 2);
    EXPECT_EQ(set().CurrentCard, 5);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("5 (5)"));
    // The same through real key presses reaching the window first.
    pressKey(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(set().CurrentCard, 4);
    // With Shift added to Ctrl, the key does nothing, because the modifiers must match exactly.
    pressKey(Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(set().CurrentCard, 4);
}

// Every counter holds the longest it can read, the largest index of the
// largest set, between its delete button and its scroll bar.
TEST_F(WindowTest, CountersHoldTheLargestIndexAndCount)
{
    // Each row names a counter, its delete button, its scroll bar and the right edge in pixels
    // that the bar must reach.
    struct Row {
        QLabel* counter;
        QWidget* deleteButton;
        QWidget* bar;
        int barRight;
    };
    const Row rows[] = {{w().lblCurrentCard, w().cmdCardDelete, w().hsbCard, 216},
                        {w().lblCurrentCardLarge, w().cmdCardDeleteLarge, w().hsbCardLarge, 216},
                        {w().lblCurrentCardCharacter, w().cmdCharacterDelete, w().hsbCharacter, 208},
                        {w().lblCurrentNewCardBack, w().cmdNewCardBackDelete, w().hsbNewCardBack, 256}};
    for (const Row& r : rows) {
        const QString longest = QStringLiteral("32767 (32767)");
        EXPECT_LE(r.counter->fontMetrics().horizontalAdvance(longest), r.counter->contentsRect().width())
            << r.counter->objectName().toStdString();
        // Each counter sits strictly between the right edge of its delete button and the left edge
        // of its bar.
        EXPECT_GT(r.counter->x(), r.deleteButton->geometry().right());
        EXPECT_LT(r.counter->geometry().right(), r.bar->x());
        EXPECT_EQ(r.bar->geometry().right(), r.barRight);
        EXPECT_GE(r.bar->width(), 60);   // still a bar to drag
    }

    // A real 1234-card set checks that the text actually shown also fits the counter.
    openFromToolbar(writeSet(QStringLiteral("long.kbx"), makeSet(1234)));
    w().hsbCard->setValue(1234);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("1234 (1234)"));
    EXPECT_LE(w().lblCurrentCard->fontMetrics().horizontalAdvance(w().lblCurrentCard->text()),
              w().lblCurrentCard->contentsRect().width());
}

TEST_F(WindowTest, DraggingTheThumbShowsTheTitleLineUntilReleased)
{
    CardSet s = makeSet(5);
    s.Cards[3].TypeLeft = QStringLiteral("ENEMY-");
    s.Cards[3].SubTypeLeft = QStringLiteral("Animal");
    s.Cards[4].TypeLeft = QStringLiteral("ENEMY-");
    s.Cards[4].SubTypeLeft = QString();
    openFromToolbar(writeSet(QStringLiteral("drag.kbx"), s));

    // setSliderDown imitates a drag. Moving the slider while it is down updates the counter and
    // the title line, but CurrentCard stays at 1.
    w().hsbCard->setSliderDown(true);
    w().hsbCard->setSliderPosition(3);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("3 (5)"));
    // The line reads the title, then TypeLeft and SubTypeLeft in brackets, joined by a space. With
    // an empty subtype no space is left, giving "CARD 4 (ENEMY-)".
    EXPECT_EQ(w().lblCardTitle->text(), QStringLiteral("CARD 3 (ENEMY- Animal)"));
    EXPECT_EQ(set().CurrentCard, 1);
    w().hsbCard->setSliderPosition(4);
    EXPECT_EQ(w().lblCardTitle->text(), QStringLiteral("CARD 4 (ENEMY-)"));
    // Letting go commits the slider position: card 4 becomes current and the title line is
    // cleared.
    w().hsbCard->setSliderDown(false);
    EXPECT_EQ(set().CurrentCard, 4);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 4"));
    EXPECT_TRUE(w().lblCardTitle->text().isEmpty());
}

TEST_F(WindowTest, EachKindNavigatesWithItsOwnScrollBar)
{
    openFromToolbar(writeSet(QStringLiteral("kinds.kbx"), makeSet(1, 3, 3, 3)));
    w().selectTab(2);
    w().hsbCardLarge->setValue(2);
    EXPECT_EQ(w().txtTitleLarge->text(), QStringLiteral("LARGE 2"));
    EXPECT_EQ(w().lblCurrentCardLarge->text(), QStringLiteral("2 (3)"));
    // The next-record key also works on the large-card tab, moving from 2 to 3.
    w().Form_KeyDown(190, 2);
    EXPECT_EQ(set().CurrentLargeCard, 3);

    w().selectTab(3);
    w().hsbCharacter->setValue(3);
    EXPECT_EQ(w().txtCharName->text(), QStringLiteral("HERO 3"));
    EXPECT_EQ(w().lblCurrentCardCharacter->text(), QStringLiteral("3 (3)"));
    // A drag on the character bar previews the name in lblChar and clears it on release, just as
    // the card bar does with its title line.
    w().hsbCharacter->setSliderDown(true);
    w().hsbCharacter->setSliderPosition(1);
    EXPECT_EQ(w().lblChar->text(), QStringLiteral("HERO 1"));
    w().hsbCharacter->setSliderDown(false);
    EXPECT_EQ(set().CurrentCharacter, 1);
    EXPECT_TRUE(w().lblChar->text().isEmpty());

    w().selectTab(4);
    w().hsbNewCardBack->setValue(2);
    EXPECT_EQ(w().txtNewCardBackName->text(), QStringLiteral("BACK 2"));
    EXPECT_EQ(w().lblCurrentNewCardBack->text(), QStringLiteral("2 (3)"));
    // No key moves the backs.
    w().Form_KeyDown(190, 2);
    w().Form_KeyDown(78, 2);
    EXPECT_EQ(set().CurrentNewCardBack, 2);
    EXPECT_EQ(set().NumNewCardBacks, 3);

    // Back to the first tab: the card is shown again.
    w().selectTab(1);
    EXPECT_FALSE(w().fraCard->isHidden());
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 1"));
}

// ---------------------------------------------------------------- add and delete

TEST_F(WindowTest, AddingACardShowsItWithItsNameSelected)
{
    openFromToolbar(writeSet(QStringLiteral("five.kbx"), makeSet(5)));
    // click() goes through the real button's signal, while other tests call cmdCardAdd_Click
    // directly.
    w().cmdCardAdd->click();
    EXPECT_EQ(set().NumCards, 6);
    EXPECT_EQ(set().CurrentCard, 6);
    EXPECT_EQ(set().Cards[6].Title, QStringLiteral("CARD 6"));
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("6 (6)"));
    EXPECT_EQ(w().hsbCard->value(), 6);
    EXPECT_EQ(w().hsbCard->maximum(), 6);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 6"));
    // The new title is fully selected, so typing replaces it straight away.
    EXPECT_EQ(w().txtTitle->selectedText(), QStringLiteral("CARD 6"));
    EXPECT_EQ(set().Cards[5].Title, QStringLiteral("CARD 5"));

    // Ctrl+N adds on the tab shown.
    w().Form_KeyDown(78, 2);
    EXPECT_EQ(set().NumCards, 7);
    w().selectTab(2);
    // On the large-card tab the same key adds a large card rather than an ordinary one.
    w().Form_KeyDown(78, 2);
    EXPECT_EQ(set().NumLargeCards, 2);
    EXPECT_EQ(w().lblCurrentCardLarge->text(), QStringLiteral("2 (2)"));
    w().selectTab(3);
    w().cmdCharacterAdd->click();
    EXPECT_EQ(set().NumCharacters, 2);
    EXPECT_EQ(set().CurrentCharacter, 2);
    // The new character's whole name is selected.
    EXPECT_EQ(w().txtCharName->selectedText(), w().txtCharName->text());
    EXPECT_EQ(set().NumCards, 7);
}

TEST_F(WindowTest, OnlyCardCannotBeDeleted)
{
    // A new set holds one card. Deleting it gives an Information box with only an OK button and no
    // caption.
    w().cmdCardDelete->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const auto m = dialogs.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("You have only one card in your set. This can't be deleted."));
    EXPECT_EQ(m.icon, Icon::Information);
    EXPECT_EQ(m.buttons, Buttons::Ok);
    EXPECT_TRUE(m.caption.isEmpty());
    EXPECT_EQ(set().NumCards, 1);

    // The only large card and the only character: nothing at all.
    dialogs.clear();
    w().selectTab(2);
    // Deleting the only large card or the only character does nothing and shows no message, unlike
    // the ordinary card above.
    w().cmdCardDeleteLarge->click();
    w().selectTab(3);
    w().cmdCharacterDelete->click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(set().NumLargeCards, 1);
    EXPECT_EQ(set().NumCharacters, 1);
}

TEST_F(WindowTest, DeletingAsksAndClosesTheGap)
{
    openFromToolbar(writeSet(QStringLiteral("five.kbx"), makeSet(5)));
    w().hsbCard->setValue(3);

    // Answering No to the question leaves the count and the current card as they were.
    dialogs.answer(Answer::No);
    w().cmdCardDelete->click();
    const auto q = dialogs.messages().back();
    EXPECT_EQ(q.text, QStringLiteral("Are you sure you want to delete the card \"CARD 3\"?"));
    EXPECT_EQ(q.caption, QStringLiteral("Confirm delete"));
    EXPECT_EQ(q.icon, Icon::Question);
    EXPECT_EQ(q.buttons, Buttons::YesNo);
    EXPECT_EQ(set().NumCards, 5);
    EXPECT_EQ(set().CurrentCard, 3);

    dialogs.answer(Answer::Yes);
    w().cmdCardDelete->click();
    EXPECT_EQ(set().NumCards, 4);
    EXPECT_EQ(set().CurrentCard, 3);
    // The later records move down one slot. Cards.size() is 5, which is 4 cards plus slot 0, so
    // the vector shrinks.
    EXPECT_EQ(set().Cards[3].Title, QStringLiteral("CARD 4"));
    EXPECT_EQ(set().Cards.size(), 5u);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 4"));
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("3 (4)"));
    EXPECT_EQ(w().hsbCard->maximum(), 4);

    // The last card: the one before it becomes current.
    w().hsbCard->setValue(4);
    dialogs.answer(Answer::Yes);
    w().cmdCardDelete->click();
    EXPECT_EQ(set().NumCards, 3);
    EXPECT_EQ(set().CurrentCard, 3);
    EXPECT_EQ(w().hsbCard->value(), 3);
    EXPECT_EQ(w().hsbCard->maximum(), 3);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("3 (3)"));
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 4"));
}

TEST_F(WindowTest, DeletingLargeCardsAndCharactersUsesTheirOwnWords)
{
    openFromToolbar(writeSet(QStringLiteral("kinds.kbx"), makeSet(1, 2, 2)));
    w().selectTab(2);
    dialogs.answer(Answer::Yes);
    w().cmdCardDeleteLarge->click();
    // The large-card question uses the word "card". The character question below uses "character".
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("Are you sure you want to delete the card \"LARGE 1\"?"));
    EXPECT_EQ(set().NumLargeCards, 1);
    // Deleting the first of two large cards moves the second into slot 1, and the counter shows "1
    // (1)".
    EXPECT_EQ(w().txtTitleLarge->text(), QStringLiteral("LARGE 2"));
    EXPECT_EQ(w().lblCurrentCardLarge->text(), QStringLiteral("1 (1)"));

    w().selectTab(3);
    w().hsbCharacter->setValue(2);
    dialogs.answer(Answer::Yes);
    w().cmdCharacterDelete->click();
    EXPECT_EQ(dialogs.messages().back().text,
              QStringLiteral("Are you sure you want to delete the character \"HERO 2\"?"));
    EXPECT_EQ(set().NumCharacters, 1);
    EXPECT_EQ(set().CurrentCharacter, 1);
    EXPECT_EQ(w().txtCharName->text(), QStringLiteral("HERO 1"));
    EXPECT_EQ(w().lblCurrentCardCharacter->text(), QStringLiteral("1 (1)"));
}

// ---------------------------------------------------------------- save question

TEST_F(WindowTest, ExitAsksAndCloseBoxAsksTheSame)
{
    struct Case {
        const char* name;
        // The script queues the answers for one case, given the path that a successful save should
        // write.
        std::function<void(ScriptedDialogs&, const QString&)> script;
        bool closes;
        bool saved;
    };
    const QString target = tempPath(QStringLiteral("exit.kbx"));
    // The folder does not exist, so a save to this path fails.
    const QString badTarget = tempPath(QStringLiteral("no such folder/exit.kbx"));
    const Case cases[] = {
        {"cancel", [](ScriptedDialogs& d, const QString&) { d.answer(Answer::Cancel); }, false, false},
        {"no", [](ScriptedDialogs& d, const QString&) { d.answer(Answer::No); }, true, false},
        {"yes, saved", [](ScriptedDialogs& d, const QString& p) { d.answer(Answer::Yes).file(p, 2); }, true, true},
        {"yes, save cancelled", [](ScriptedDialogs& d, const QString&) { d.answer(Answer::Yes).cancelFile(); }, false,
         false},
        {"yes, save failed", [&](ScriptedDialogs& d, const QString&) { d.answer(Answer::Yes).file(badTarget, 2); },
         false, false},
    };
    // Every case is run once through the toolbar's exit command and once through the window's
    // close box, and both must behave the same.
    for (const bool closeBox : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (closeBox ? " (close box)" : " (toolbar)"));
            // The target is removed first so its existence afterwards reflects only this case.
            QFile::remove(target);
            // Each case gets a new window, and the record of its start-up is cleared.
            window = std::make_unique<editor::frmQDV>();
            window->Form_Load(QString());
            dialogs.clear();
            // This name is checked at the end to show that the set in memory survives every
            // answer.
            w().txtSetname->setText(QStringLiteral("Unsaved"));
            c.script(dialogs, target);
            bool closed = false;
            if (closeBox) {
                // QWidget::close returns false when the close is refused.
                closed = w().close();
            } else {
                w().tbCardCreator_ButtonClick(QStringLiteral("exit"));
                closed = w().exitRequested();
            }
            const auto msgs = dialogs.messages();
            ASSERT_FALSE(msgs.empty());
            EXPECT_EQ(msgs[0].text, QStringLiteral("Save current set?"));
            EXPECT_EQ(msgs[0].caption, QStringLiteral("Save..."));
            EXPECT_EQ(msgs[0].icon, Icon::Question);
            EXPECT_EQ(msgs[0].buttons, Buttons::YesNoCancel);
            EXPECT_EQ(closed, c.closes);
            EXPECT_EQ(QFile::exists(target), c.saved);
            // The window object stays alive, so its set can still be read whether or not it agreed
            // to close.
            EXPECT_EQ(set().Settings.SetName, QStringLiteral("Unsaved"));
            dialogs.expectAllUsed();
        }
    }
}

// Yes to the save question on a full disk: the error box and no other, the
// document as it was, nothing left beside it, and the program stays open.
TEST_F(WindowTest, ExitStaysOpenWhenTheSaveFailsOnAFullDisk)
{
    // Two routes to a full disk are tried: a small tmpfs that is filled up, and a file size limit
    // set on the process.
    for (const bool fileSystem : {false, true}) {
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(fileSystem ? "full file system" : "file size limit")
                         + (closeBox ? " (close box)" : " (toolbar)"));
            std::optional<SmallTmpfs> disk;
            QString folder = tempPath(QStringLiteral("sets"));
            if (fileSystem) {
                // The disk holds 256 × 1024 = 262144 bytes. Mounting it can fail without root, and
                // then the test is skipped.
                disk.emplace(256 * 1024);
                if (!disk->mounted())
                    GTEST_SKIP() << "mounting a file system needs root";
                folder = disk->filePath(QStringLiteral("sets"));
            }
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = QDir(folder).filePath(QStringLiteral("set.kbx"));
            // These bytes are written directly, and the file is later compared with them byte for
            // byte.
            const QByteArray old = cardSetDocument(makeSet(2));
            {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                ASSERT_EQ(f.write(old), old.size());
            }
            window = std::make_unique<editor::frmQDV>();
            window->Form_Load(QString());
            // The file is opened before the disk fills, so the later save targets this same path.
            openFromToolbar(path);
            w().txtSetname->setText(QStringLiteral("Edited"));
            // The folder's names are taken before the save, so a leftover temporary file would
            // show up as a difference.
            const QStringList before = namesIn(folder);
            dialogs.clear();
            dialogs.answer(Answer::Yes).file(path, 2);
            bool closed = false;
            {
                // The size limit lives only inside this block. It is lifted before the file is
                // read back, while the disk is filled only after opening.
                std::optional<FileSizeLimit> limit;
                if (fileSystem)
                    ASSERT_TRUE(disk->fill());
                else
                    limit.emplace(256);
                if (closeBox) {
                    closed = w().close();
                } else {
                    w().tbCardCreator_ButtonClick(QStringLiteral("exit"));
                    closed = w().exitRequested();
                }
            }
            EXPECT_FALSE(closed);
            const auto msgs = dialogs.messages();
            ASSERT_EQ(msgs.size(), 2u) << "the question and the error, nothing else";
            EXPECT_EQ(msgs[0].text, QStringLiteral("Save current set?"));
            // The error box adds a number and text after the fixed sentence, and these differ
            // between the two routes.
            EXPECT_EQ(msgs[1].text, QStringLiteral("The file is NOT saved due to an error.\r\n\r\n")
                                        + (fileSystem ? QStringLiteral("61, Disk full")
                                                      : QStringLiteral("57, Device I/O error")));
            EXPECT_EQ(msgs[1].icon, Icon::Critical);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The old document is unchanged byte for byte.
            EXPECT_EQ(f.readAll(), old);
            EXPECT_EQ(namesIn(folder), before) << "a temporary file was left behind";
            EXPECT_EQ(set().Settings.SetName, QStringLiteral("Edited"));
            dialogs.expectAllUsed();
        }
    }
}

// New and Open ask as Exit does; the set on screen goes only when it is
// saved or the user said No. Escape and the box's close button answer Cancel.
struct ReplaceCase {
    // The script receives both the good target and the path in a missing folder. replaced and
    // saved say whether the set is swapped and whether the good target is written.
    const char* name;
    std::function<void(ScriptedDialogs&, const QString& target, const QString& bad)> script;
    bool replaced;
    bool saved;
};

// The set is replaced only after No or a successful save. Cancel, a cancelled save dialog and a
// failed save all keep it.
const ReplaceCase kReplaceCases[] = {
    {"cancel", [](ScriptedDialogs& d, const QString&, const QString&) { d.answer(Answer::Cancel); }, false, false},
    {"no", [](ScriptedDialogs& d, const QString&, const QString&) { d.answer(Answer::No); }, true, false},
    {"yes, saved", [](ScriptedDialogs& d, const QString& p, const QString&) { d.answer(Answer::Yes).file(p, 2); },
     true, true},
    {"yes, save cancelled", [](ScriptedDialogs& d, const QString&, const QString&) { d.answer(Answer::Yes).cancelFile(); },
     false, false},
    {"yes, save failed", [](ScriptedDialogs& d, const QString&, const QString& bad) { d.answer(Answer::Yes).file(bad, 2); },
     false, false},
};

// A window with an edited set: "Old", two cards, one character, Character tab.
void startEditedSet(std::unique_ptr<editor::frmQDV>& window)
{
    // Selecting tab 3 also creates the first character. Leaving the window on that tab makes a
    // return to tab 1 visible when the set is replaced.
    window = std::make_unique<editor::frmQDV>();
    window->Form_Load(QString());
    window->txtSetname->setText(QStringLiteral("Old"));
    window->cmdCardAdd_Click();
    window->selectTab(3);
}

void expectSaveQuestion(const Recorded& r)
{
    // Because it is an ASSERT inside a void helper, a failure returns only from this helper, not
    // from the calling test.
    ASSERT_EQ(r.kind, Recorded::Kind::Message);
    EXPECT_EQ(r.message.text, QStringLiteral("Save current set?"));
    EXPECT_EQ(r.message.caption, QStringLiteral("Save..."));
    EXPECT_EQ(r.message.icon, Icon::Question);
    EXPECT_EQ(r.message.buttons, Buttons::YesNoCancel);
    // Default button 1 is checked along with the text, caption, icon and buttons.
    EXPECT_EQ(r.message.defaultButton, 1);
}

void expectEditedSetKept(const CardSet& set, int tab)
{
    EXPECT_EQ(set.Settings.SetName, QStringLiteral("Old"));
    EXPECT_EQ(set.NumCards, 2);
    EXPECT_EQ(set.NumCharacters, 1);
    // The window must also stay on the Character tab.
    EXPECT_EQ(tab, 3);
}

TEST_F(WindowTest, NewAsksAndReplacesTheSetOnlyWhenNothingIsLost)
{
    const QString target = tempPath(QStringLiteral("new.kbx"));
    const QString badTarget = tempPath(QStringLiteral("no such folder/new.kbx"));
    for (const ReplaceCase& c : kReplaceCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(target);
        startEditedSet(window);
        dialogs.clear();
        c.script(dialogs, target, badTarget);
        // Tab 1 and a one-card, no-character set below show that the new set replaced the edited
        // one.
        w().tbCardCreator_ButtonClick(QStringLiteral("new"));
        ASSERT_FALSE(dialogs.requests().empty());
        expectSaveQuestion(dialogs.requests()[0]);
        EXPECT_EQ(QFile::exists(target), c.saved);
        if (c.replaced) {
            EXPECT_EQ(set().Settings.SetName, QStringLiteral("New set"));
            EXPECT_EQ(set().NumCards, 1);
            EXPECT_EQ(set().NumCharacters, 0);
            EXPECT_EQ(w().selectedTabIndex(), 1);
            EXPECT_FALSE(w().fraCard->isHidden());
            EXPECT_EQ(w().windowTitle(), QStringLiteral("New set - Vornhald Card Set Creator"));
        } else {
            expectEditedSetKept(set(), w().selectedTabIndex());
        }
        dialogs.expectAllUsed();
    }
}

TEST_F(WindowTest, OpenAsksBeforeItsDialogAndReplacesTheSetOnlyWhenNothingIsLost)
{
    const QString target = tempPath(QStringLiteral("before-open.kbx"));
    const QString badTarget = tempPath(QStringLiteral("no such folder/before-open.kbx"));
    const QString other = writeSet(QStringLiteral("other.kbx"), makeSet(4, 0, 0));
    for (const bool byKey : {false, true}) {
        for (const ReplaceCase& c : kReplaceCases) {
            SCOPED_TRACE(std::string(c.name) + (byKey ? " (Ctrl+O)" : " (toolbar)"));
            QFile::remove(target);
            startEditedSet(window);
            dialogs.clear();
            c.script(dialogs, target, badTarget);
            // The open dialog appears only once the set may go, so its path is queued only for the
            // cases that replace the set.
            if (c.replaced)
                dialogs.file(other, 2);
            if (byKey)
                pressKey(Qt::Key_O, Qt::ControlModifier);
            else
                w().tbCardCreator_ButtonClick(QStringLiteral("open"));

            const auto& req = dialogs.requests();
            ASSERT_FALSE(req.empty());
            expectSaveQuestion(req[0]);
            // The open dialog comes only once the set may go.
            int openDialogs = 0;
            for (const Recorded& r : req)
                openDialogs += r.kind == Recorded::Kind::File && !r.file.save ? 1 : 0;
            EXPECT_EQ(openDialogs, c.replaced ? 1 : 0);
            EXPECT_EQ(QFile::exists(target), c.saved);
            if (c.replaced) {
                EXPECT_EQ(set().Settings.SetName, QStringLiteral("Monsters"));
                EXPECT_EQ(set().NumCards, 4);
                EXPECT_EQ(w().selectedTabIndex(), 1);
            } else {
                expectEditedSetKept(set(), w().selectedTabIndex());
            }
            dialogs.expectAllUsed();
        }
    }
}

// ---------------------------------------------------------------- set commands

TEST_F(WindowTest, SaveAndReopenGivesTheSameSet)
{
    // The set has 3 cards, 2 large cards, 2 characters and 2 backs. The card added below makes 4
    // cards.
    openFromToolbar(writeSet(QStringLiteral("src.kbx"), makeSet(3, 2, 2, 2)));
    w().txtSetname->setText(QStringLiteral("Round trip"));
    w().hsbCard->setValue(2);
    w().txtTitle->setText(QStringLiteral("GOBLIN"));
    w().cmdCardAdd_Click();
    w().selectTab(3);
    w().txtCharName->setText(QStringLiteral("WIZARD"));

    const QString path = tempPath(QStringLiteral("saved.kbx"));
    dialogs.clear();
    dialogs.file(path, 2);
    // Ctrl (shift value 2) with key 83 runs the save command.
    w().Form_KeyDown(83, 2);
    const auto& f = dialogs.requests().front().file;
    EXPECT_TRUE(f.save);
    EXPECT_EQ(f.title, QStringLiteral("Save Card Set"));
    // The document held no path of its own: the file it came from is proposed.
    EXPECT_EQ(f.fileName, tempPath(QStringLiteral("src.kbx")));
    EXPECT_TRUE(f.overwritePrompt);
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("The card set is saved."));
    EXPECT_EQ(set().Settings.FilePath, path);
    // The set is serialised after the save so it can be compared with the same set once reopened.
    const QByteArray before = cardSetDocument(set());

    // The set is dropped with No before "new", and then the saved file is opened.
    dialogs.answer(Answer::No);
    w().tbCardCreator_ButtonClick(QStringLiteral("new"));
    openFromToolbar(path);
    EXPECT_EQ(cardSetDocument(set()), before);
    EXPECT_EQ(set().NumCards, 4);
    EXPECT_EQ(set().Cards[2].Title, QStringLiteral("GOBLIN"));
    EXPECT_EQ(set().Characters[1].Name, QStringLiteral("WIZARD"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Round trip - Vornhald Card Set Creator"));

    // The next save proposes the document's own path.
    dialogs.cancelFile();
    w().tbCardCreator_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(dialogs.requests().back().file.fileName, path);
}

TEST_F(WindowTest, SaveDialogOfANewSetProposesNoName)
{
    // After a cancelled save dialog, only that one request is recorded and no message follows.
    dialogs.cancelFile();
    w().tbCardCreator_ButtonClick(QStringLiteral("save"));
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_TRUE(dialogs.requests()[0].file.fileName.isEmpty());
    EXPECT_TRUE(set().Settings.FilePath.isEmpty());
}

// The save dialog proposes the file the set came from, in its own folder,
// whatever the document says of its old place and whatever folder another
// dialog left behind.
TEST_F(WindowTest, SaveProposesTheOpenedFileInItsOwnFolder)
{
    QDir(tmp.path()).mkpath(QStringLiteral("original"));
    QDir(tmp.path()).mkpath(QStringLiteral("copy"));
    QDir(tmp.path()).mkpath(QStringLiteral("art"));
    const QString original = tempPath(QStringLiteral("original/Monsters.kbx"));
    const QString symbol = writePicture(QStringLiteral("art/symbol.bmp"), 8, 8, Qt::red);
    // stored is the FilePath written inside the document. It is different in each case, or empty.
    struct Case { const char* name; QString stored; };
    const Case cases[] = {
        {"another machine's path", QStringLiteral("C:\\Cards\\Monsters.kbx")},
        {"the original of a copy", original},
        {"a folder that is gone", tempPath(QStringLiteral("gone/Monsters.kbx"))},
        {"no path", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardSet s = makeSet(2);
        s.Settings.FilePath = c.stored;
        // The same contents go to the original folder and to a copy with another name. Only the
        // copy is opened.
        writeSet(QStringLiteral("original/Monsters.kbx"), s);
        const QString copy = writeSet(QStringLiteral("copy/Monsters copy.kbx"), s);
        dialogs.clear();
        openFromToolbar(copy);
        // The symbol's dialog remembers the art folder for its next use.
        dialogs.file(symbol, 2).file(symbol, 2);
        w().cmdSymbol_Click();
        w().cmdSymbol_Click();
        ASSERT_EQ(w().dlgQDV.InitDir, tempPath(QStringLiteral("art/")));

        dialogs.clear();
        dialogs.file(copy, 2);
        w().Form_KeyDown(83, 2);
        // The save dialog and "The card set is saved." are the only two requests.
        ASSERT_EQ(dialogs.requests().size(), 2u);   // the dialog and "The card set is saved."
        const auto& f = dialogs.requests()[0].file;
        EXPECT_EQ(f.fileName, copy);
        // The dialog starts in the copy's own folder, not in the art folder and not in the folder
        // of the stored path.
        EXPECT_EQ(f.initialDir, tempPath(QStringLiteral("copy")));
        // The copy is the one edited; the stored path follows the save.
        EXPECT_EQ(set().Settings.FilePath, copy);
        CardSet reread;
        dialogs.clear();
        ASSERT_TRUE(ReadCardSet(reread, copy));
        EXPECT_EQ(reread.Settings.FilePath, copy);
        // The symbol picked before the save is stored with its full path.
        EXPECT_EQ(reread.Settings.SymbolPath, symbol);
        CardSet untouched;
        ASSERT_TRUE(ReadCardSet(untouched, original));
        // The original file is left untouched and keeps whatever path it held.
        EXPECT_EQ(untouched.Settings.FilePath, c.stored);
        dialogs.clear();
    }

    // A new set proposes no name and stays in the folder last used.
    dialogs.answer(Answer::No);
    w().tbCardCreator_ButtonClick(QStringLiteral("new"));
    dialogs.cancelFile();
    w().tbCardCreator_ButtonClick(QStringLiteral("save"));
    EXPECT_TRUE(dialogs.requests().back().file.fileName.isEmpty());
    EXPECT_EQ(dialogs.requests().back().file.initialDir, tempPath(QStringLiteral("art/")));
}

TEST_F(WindowTest, ExportAsTextProposesTheSetName)
{
    // The proposed file name is the set name plus ".txt", without any folder.
    w().txtSetname->setText(QStringLiteral("Monsters"));
    const QString path = tempPath(QStringLiteral("Monsters.txt"));
    dialogs.file(path, 2);
    w().tbCardCreator_ButtonClick(QStringLiteral("exporttext"));
    const auto& f = dialogs.requests().front().file;
    EXPECT_TRUE(f.save);
    EXPECT_EQ(f.title, QStringLiteral("Save set as text"));
    EXPECT_EQ(f.fileName, QStringLiteral("Monsters.txt"));
    EXPECT_EQ(f.filter, QStringLiteral("All files(*.*)|*.*|Text file (*.txt)|*.txt"));
    EXPECT_EQ(f.defaultExt, QStringLiteral("txt"));
    EXPECT_TRUE(f.overwritePrompt);
    EXPECT_TRUE(QFile::exists(path));

    // With the dialog cancelled, no text file is written.
    dialogs.cancelFile();
    QFile::remove(path);
    w().tbCardCreator_ButtonClick(QStringLiteral("exporttext"));
    EXPECT_FALSE(QFile::exists(path));
}

// Save and export write what the code page cannot hold as "?", and both say
// so in their one confirmation; a clean file gets the plain confirmation.
TEST_F(WindowTest, SaveAndExportTellAlikeOfCharactersWrittenAsQuestionMarks)
{
    // Each command row gives the toolbar key, the file name, the confirmation text, the box
    // caption and the line expected in the file when characters are replaced.
    struct Command { const char* key; const char* file; const char* done; const char* caption; QByteArray line; };
    const Command commands[] = {
        {"save", "set.kbx", "The card set is saved.", "Save file", "\r\nDragon ? ? ?\r\n"},
        {"exporttext", "set.txt", "The card set text is exported.", "Save text", "\r\n1. Dragon ? ? ?\r\n"},
    };
    const QString replaced = QStringLiteral("\r\n\r\nSome characters cannot be stored in the file and were saved as \"?\".");
    for (const bool lossy : {true, false}) {
        // The lossy title holds three characters outside the code page, one of them outside the
        // Basic Multilingual Plane. Each becomes a single "?", so the file shows "Dragon ? ? ?".
        w().txtTitle->setText(lossy ? QStringLiteral("Dragon \u03c9 \u2713 \U0001F409") : QStringLiteral("Dragon"));
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.key) + (lossy ? " (replaced)" : " (clean)"));
            const QString path = tempPath(QString::fromLatin1(c.file));
            QFile::remove(path);
            dialogs.clear();
            dialogs.file(path, 2);
            w().tbCardCreator_ButtonClick(QString::fromLatin1(c.key));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The replaced line occurs only in the lossy run. The clean title is written as plain
            // "Dragon".
            EXPECT_EQ(f.readAll().contains(c.line), lossy);
            const auto msgs = dialogs.messages();
            ASSERT_EQ(msgs.size(), 1u);
            EXPECT_EQ(msgs[0].caption, QString::fromLatin1(c.caption));
            // In the lossy run, the one confirmation gains the replacement sentence and switches
            // to the Exclamation icon.
            EXPECT_EQ(msgs[0].text, QString::fromLatin1(c.done) + (lossy ? replaced : QString()));
            EXPECT_EQ(msgs[0].icon, lossy ? Icon::Exclamation : Icon::Information);
        }
    }
}

TEST_F(WindowTest, FontChoiceWritesBackOnlyWhenChosen)
{
    FontRecord font{QStringLiteral("Arial"), 9.75, true, false, 0x0000FF};
    const FontRecord before = font;
    // A nullopt answer stands for a cancelled font dialog, so the record must stay exactly as it
    // was.
    dialogs.font(std::nullopt);
    w().ChooseFont(font);
    EXPECT_EQ(font.Name, before.Name);
    EXPECT_DOUBLE_EQ(font.Size, before.Size);
    EXPECT_EQ(font.Bold, before.Bold);
    EXPECT_EQ(font.Color, before.Color);
    EXPECT_EQ(dialogs.requests().back().title, QStringLiteral("Choose font"));

    platform::FontChoice chosen;
    chosen.name = QStringLiteral("Times New Roman");
    chosen.size = 12.3;
    chosen.italic = true;
    chosen.color = 0x00FF00;
    dialogs.font(chosen);
    w().ChooseFont(font);
    EXPECT_EQ(font.Name, QStringLiteral("Times New Roman"));
    // The size is compared with 12.3 converted to float, so the record keeps the chosen size at
    // float precision.
    EXPECT_DOUBLE_EQ(font.Size, double(12.3f));
    // Bold is cleared because the choice leaves bold unset, even though the record had it set.
    EXPECT_FALSE(font.Bold);
    EXPECT_TRUE(font.Italic);
    EXPECT_EQ(font.Color, 0x00FF00u);
}

TEST_F(WindowTest, CustomizeClosedAtOnceKeepsTheCurrentCard)
{
    openFromToolbar(writeSet(QStringLiteral("three.kbx"), makeSet(3)));
    w().hsbCard->setValue(2);
    set().Cards[2].BackKind = 5;
    w().ShowCard(2);
    const QByteArray before = cardSetDocument(set());
    int shown = 0;
    // The callback hides the customise dialog as soon as it is shown, imitating a user who closes
    // it at once.
    dialogs.form([&](QDialog& f) {
        ++shown;
        f.hide();
    });
    w().tbCardCreator_ButtonClick(QStringLiteral("setinfo"));
    EXPECT_EQ(shown, 1);
    // The set is unchanged byte for byte, and card 2 is still shown with its back kind.
    EXPECT_EQ(cardSetDocument(set()), before);
    EXPECT_EQ(w().cboCardBack->listIndex(), 4);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("CARD 2"));
}

// ---------------------------------------------------------------- keys and small boxes

TEST_F(WindowTest, KeysActOnlyWithExactlyTheirModifiers)
{
    // Key 112 shows Help with each of the modifier values 0, 1, 2 and 4, which gives four boxes in
    // total.
    for (const int shift : {0, 1, 2, 4}) {
        w().Form_KeyDown(112, shift);
        EXPECT_EQ(dialogs.messages().back().caption, QStringLiteral("Help"));
    }
    EXPECT_EQ(dialogs.messages().size(), 4u);
    EXPECT_TRUE(dialogs.lastMessage().startsWith(QStringLiteral("This is a very small help.\r\n\r\nShortcuts\r\n")));
    EXPECT_TRUE(dialogs.lastMessage().endsWith(QStringLiteral("Change frame size with shift+arrow keys.")));

    dialogs.clear();
    w().Form_KeyDown(83, 3);   // Ctrl+Shift+S
    w().Form_KeyDown(79, 6);   // Ctrl+Alt+O
    w().Form_KeyDown(83, 0);   // S
    w().Form_KeyDown(78, 1);   // Shift+N
    // None of the four combinations above asks for anything or adds a card.
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_EQ(set().NumCards, 1);

    // Plain Ctrl+O still asks the save question and then opens the file dialog, which is cancelled
    // here.
    dialogs.answer(Answer::No).cancelFile();
    pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.requests()[0].message.text, QStringLiteral("Save current set?"));
    EXPECT_EQ(dialogs.requests()[1].file.title, QStringLiteral("Open card template"));
}

TEST_F(WindowTest, VersionAndLayoutBoxes)
{
    // The double-click is sent to the window at a point that is not over a control.
    // DoubleClickOnAControlShowsNoVersionBox tries a point over a label.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 520), QPointF(5, 520), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&w(), &dbl);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Version 1.7.4"));
    EXPECT_EQ(dialogs.messages()[0].caption, QStringLiteral("Hello!"));

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // A press and a release on the name label make a click, which shows the layout box with no
    // icon.
    QApplication::sendEvent(w().lblSetName, &press);
    QApplication::sendEvent(w().lblSetName, &release);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    const auto m = dialogs.messages()[1];
    EXPECT_EQ(m.caption, QStringLiteral("Offset info"));
    EXPECT_EQ(m.icon, Icon::None);
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Form height (Twip):")));
    EXPECT_TRUE(m.text.endsWith(QStringLiteral("Offset top:267, Offset left:8")));
}

TEST_F(WindowTest, EveryMnemonicLeadsToTheControlBesideIt)
{
    // In each record frame, every caption with a mnemonic must lead somewhere: a label to its
    // buddy, or a button to itself.
    for (QWidget* frame : {w().fraCard, w().fraLargeCard, w().fraCharacter, w().fraCardBack}) {
        int mnemonics = 0;
        for (QObject* child : frame->children()) {
            QString caption;
            QWidget* target = nullptr;
            if (auto* l = qobject_cast<QLabel*>(child)) {
                caption = l->text();
                target = l->buddy();
            } else if (auto* b = qobject_cast<QAbstractButton*>(child)) {
                caption = b->text();
                target = b;
            }
            const qsizetype amp = caption.indexOf(QLatin1Char('&'));
            // Captions with no "&", or with "&" as the last character, have no mnemonic and are
            // skipped.
            if (amp < 0 || amp + 1 >= caption.size())
                continue;
            SCOPED_TRACE(caption.toStdString());
            EXPECT_NE(target, nullptr);
            ++mnemonics;
        }
        // Each frame must have more than three mnemonics, so a frame whose captions lost their
        // mnemonics still fails.
        EXPECT_GT(mnemonics, 3);
    }
}

TEST_F(WindowTest, DoubleClickOnAControlShowsNoVersionBox)
{
    // The point is mapped into window coordinates, so the double-click arrives at the window over
    // the label.
    const QPoint onLabel = w().lblSetName->mapTo(&w(), QPoint(3, 3));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(onLabel), QPointF(onLabel), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&w(), &dbl);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(WindowTest, SetNameAndPrefixAreStoredAsTyped)
{
    w().txtSetname->setText(QStringLiteral("Beasts"));
    EXPECT_EQ(set().Settings.SetName, QStringLiteral("Beasts"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Beasts - Vornhald Card Set Creator"));
    w().txtFilenamePrefix->setText(QStringLiteral("b_"));
    EXPECT_EQ(set().Settings.FilenamePrefix, QStringLiteral("b_"));
    // The qualified call reaches QCheckBox's own click.
    w().chkNoBack->QCheckBox::click();   // as the user ticks it
    EXPECT_TRUE(set().Settings.NoBack);
    EXPECT_TRUE(pv().picBack->isHidden());
    // List index 1 is stored as SaveFormat 1.
    w().cboSaveFormat->setListIndex(1);
    EXPECT_EQ(set().Settings.SaveFormat, 1);
    w().chkAutonumber->setValue(1);
    EXPECT_TRUE(set().Settings.Autonumber);
    // The autonumber label shows the number of the current card, which is card 1 here.
    EXPECT_EQ(pv().lblAutonumber->Caption(), QStringLiteral("1"));
    EXPECT_FALSE(pv().lblAutonumber->isHidden());
}

} // namespace
} // namespace vh::test

// ---------------------------------------------------------------- through the window system

namespace vh::test {
namespace {

// Shows and activates the window, and asserts that it became active so key clicks reach the
// focused control.
class ShownWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w().show();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }
};

TEST_F(ShownWindowTest, MnemonicsAndShortcutsReachTheirControls)
{
    QTest::keyClick(&w(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(w().txtArtist->hasFocus() || w().txtInfo->hasFocus());
    QTest::keyClick(&w(), Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(w().txtTitle->hasFocus());

    // Ctrl+S in a text box saves the set; the box still gets its keys.
    dialogs.cancelFile();
    // Ctrl+S sent to the text box still runs the window's save command.
    QTest::keyClick(w().txtTitle, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].file.title, QStringLiteral("Save Card Set"));
    // The box keeps its own keys: End then "X" append to the title, and the model follows as the
    // text is typed.
    QTest::keyClick(w().txtTitle, Qt::Key_End);
    QTest::keyClicks(w().txtTitle, QStringLiteral("X"));
    EXPECT_EQ(set().Cards[1].Title, QStringLiteral("CARD 1X"));
}

TEST_F(ShownWindowTest, AThumbLetGoWhereItStartedLeavesTheRecordAsItIs)
{
    cards(5);
    editor::HScrollBar* bar = w().hsbCard;
    int shown = 0;
    // Counts the bar's change signals, one for each record actually shown.
    QObject::connect(bar, &editor::HScrollBar::change, [&] { ++shown; });
    // The thumb's centre at a value, in the bar's own pixels.
    auto thumbAt = [bar](int value) {
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = Qt::Horizontal;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = value;
        opt.sliderValue = value;
        opt.pageStep = bar->pageStep();
        opt.singleStep = bar->singleStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar).center();
    };
    const QPoint start = thumbAt(1);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(bar, thumbAt(3));
    EXPECT_EQ(bar->thumbValue(), 3);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("3 (5)"));
    // The thumb is dragged back and released where it started. The value stays 1, no change is
    // emitted, and the title line keeps showing card 1.
    QTest::mouseMove(bar, start);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(w().lblCardTitle->text(), QStringLiteral("CARD 1 (ENEMY- Animal)"));
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("1 (5)"));

    // Let go elsewhere, the record there is shown and the line emptied.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(bar, thumbAt(4));
    // Released at a different value, the thumb emits exactly one change, makes card 4 current and
    // empties the title line.
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, thumbAt(4));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(set().CurrentCard, 4);
    EXPECT_TRUE(w().lblCardTitle->text().isEmpty());
}

TEST_F(ShownWindowTest, ClickOnTheNameLabelShowsTheLayoutBox)
{
    // A real mouse click on the label opens the same layout box as the synthetic press and release
    // above.
    QTest::mouseClick(w().lblSetName, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].caption, QStringLiteral("Offset info"));
}

TEST_F(ShownWindowTest, ClickOnATabSwitchesTheKind)
{
    // tabRect is 0-based while selectedTabIndex counts from 1, so tabRect(2) is tab 3. The click
    // there creates the first character.
    QTest::mouseClick(w().tbCard, Qt::LeftButton, Qt::NoModifier, w().tbCard->tabRect(2).center());
    EXPECT_EQ(w().selectedTabIndex(), 3);
    EXPECT_FALSE(w().fraCharacter->isHidden());
    EXPECT_EQ(set().NumCharacters, 1);
}

} // namespace
} // namespace vh::test
