// Card sheets: the size dialog, the walk over the cells, the sheet files
// with their frames, and what a failed or cancelled run leaves.

#include "output/CardSheets.h"

#include "dialogs/frmCardSheet.h"
#include "output/Commands.h"
#include "output/PictureWriters.h"
#include "support/ScriptedDialogs.h"

#include "FakeEditor.h"
#include "ReadBack.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace vh;
using namespace vh::output;
using dialogs::frmCardSheet;
using platform::Icon;
using test::Face;
using test::FakeEditor;
using test::filled;
using test::outlined;
using test::stampColour;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

// Fixture for the card-sheet runs: each test gets a fresh temporary folder and a fake editor whose
// set is named Heroes, so the sheet files come out as "Heroes Sheet N.bmp" in that folder. A test
// picks the cards, queues the dialog's answer, runs a command and reads the written sheets back.
class CardSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ed = std::make_unique<FakeEditor>(test::outputSet(root.path(), 0));
        settings().SetName = QStringLiteral("Heroes");
        settings().SaveFormat = 0;   // BMP: pixels read back exactly
    }
    SetSettings& settings() { return ed->set.Settings; }
    CardSet& set() { return ed->set; }

    // The list gives the copy count of each ordinary card in order, so {1, 3, 4} places card 1
    // once, card 2 three times and card 3 four times. Card 1 is made current so tests can check
    // that a run leaves it current.
    void cards(const std::vector<int>& copies)
    {
        test::setCards(set(), copies);
        set().CurrentCard = 1;
    }
    // The dialog answered with this grid and OK.
    void grid(int columns, int rows)
    {
        // The script answers the next dialog the command opens; each run needs its own call,
        // because the dialog comes back at 2 x 3 for every command.
        script.form([columns, rows](QDialog& f) {
            auto& d = static_cast<frmCardSheet&>(f);
            d.optCol[size_t(columns)]->click();
            d.optRow[size_t(rows)]->click();
            d.cmdOK->click();
        });
    }
    // Reads a sheet as BMP from the temporary folder; a missing or unreadable file gives a null
    // image.
    QImage sheet(const QString& name) const { return test::readBmp(root.filePath(name)).image; }
    QStringList files() const { return test::filesBelow(root.path()); }

    QTemporaryDir root;
    test::ScriptedDialogs script;
    std::unique_ptr<FakeEditor> ed;
};

// Which ordinary card fills each cell of a sheet (0: the cell is white).
std::vector<int> cellsOf(const QImage& img, int columns, int rows, int records)
{
    std::vector<int> out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRgb px = img.pixel(c * 304 + 70, r * 256 + 120);
            int found = px == kWhite ? 0 : -1;
            for (int i = 1; i <= records; ++i)
                if (px == stampColour(Face::Card, i))
                    found = i;
            out.push_back(found);
        }
    return out;
}

// One sheet run: the copy counts, the grid answered in the dialog and the cells expected on each
// sheet, 0 marking a white cell.
struct Walk {
    const char* what;
    std::vector<int> copies;
    int columns;
    int rows;
    std::vector<std::vector<int>> sheets;   // the card in each cell, row by row
};
// Lets gtest print a failing case by its short name rather than dumping the struct.
void PrintTo(const Walk& w, std::ostream* os) { *os << w.what; }

class SheetWalk : public CardSheets, public ::testing::WithParamInterface<Walk> {};

TEST_P(SheetWalk, CardsFillCellsRowByRowAndEverySheetIsWrittenOnce)
{
    const Walk& w = GetParam();
    cards(w.copies);
    grid(w.columns, w.rows);
    // Every file below the folder is counted, so a leftover temporary file or an extra sheet also
    // fails the size check.
    CreateCardSheets(*ed, -1);

    ASSERT_EQ(files().size(), qsizetype(w.sheets.size())) << files().join(QLatin1Char(',')).toStdString();
    for (size_t k = 0; k < w.sheets.size(); ++k) {
        const QImage img = sheet(QStringLiteral("Heroes Sheet %1.bmp").arg(k + 1));
        ASSERT_FALSE(img.isNull());
        // A sheet with backs is 304 pixels wide and 256 high per cell, so a 2 x 3 grid gives 608 x
        // 768.
        EXPECT_EQ(img.size(), QSize(w.columns * 304, w.rows * 256));
        EXPECT_EQ(cellsOf(img, w.columns, w.rows, int(w.copies.size())), w.sheets[k]) << "sheet " << k + 1;
    }
    const int n = int(w.sheets.size());
    // The summary counts the sheets written and switches to the singular for exactly one.
    EXPECT_EQ(script.lastMessage(), QString::number(n) + (n == 1 ? QStringLiteral(" cardsheet is created.")
                                                                 : QStringLiteral(" cardsheets are created.")));
    // The editor shows the card it showed before.
    EXPECT_EQ(set().CurrentCard, 1);
    // The run ends by handing the editor back its idle state, after any card drawing it did.
    EXPECT_EQ(ed->calls.back(), "idle");
}

// "copiesAcrossSheets" shows copies carrying over: 1 + 3 + 4 = 8 placements fill the six cells of
// sheet 1 and two of sheet 2. "oneByOne" with a 1 x 1 grid gives one sheet per copy, three in all.
// Cards with no copies take no cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetWalk,
    ::testing::Values(Walk{"five", {1, 1, 1, 1, 1}, 2, 3, {{1, 2, 3, 4, 5, 0}}},
                      Walk{"six", {1, 1, 1, 1, 1, 1}, 2, 3, {{1, 2, 3, 4, 5, 6}}},
                      Walk{"seven", {1, 1, 1, 1, 1, 1, 1}, 2, 3, {{1, 2, 3, 4, 5, 6}, {7, 0, 0, 0, 0, 0}}},
                      Walk{"copiesAcrossSheets", {1, 3, 4}, 2, 3, {{1, 2, 2, 2, 3, 3}, {3, 3, 0, 0, 0, 0}}},
                      Walk{"oneByOne", {1, 2}, 1, 1, {{1}, {2}, {2}}},
                      Walk{"lastWithoutCopies", {1, 2, 0, 0}, 2, 3, {{1, 2, 2, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.what); });

// The sheet number is padded to the digits of the highest sheet the placements could reach. On
// six-cell sheets, 8 placements give one digit, while 54, which fills exactly nine sheets, already
// gives "09", and even sheet 1 is then written "01".
TEST(SheetNames, DigitsFollowTheSheetsTheRunCanReach)
{
    SetSettings s;
    s.SetName = QStringLiteral("Heroes");
    SheetState st;
    st.SheetColumns = 2;
    st.SheetRows = 3;
    struct Case {
        int placements;
        int sheetNo;
        const char* name;
    };
    for (const Case& c : {Case{8, 2, "Heroes Sheet 2.bmp"}, Case{6, 1, "Heroes Sheet 1.bmp"},
                          Case{54, 9, "Heroes Sheet 09.bmp"}, Case{60, 10, "Heroes Sheet 10.bmp"},
                          Case{60, 1, "Heroes Sheet 01.bmp"}}) {
        st.Placements = c.placements;
        EXPECT_EQ(SheetFileName(s, st, SheetKind::Card, c.sheetNo, QStringLiteral("bmp")), QString::fromLatin1(c.name))
            << c.placements;
    }
    // A filename prefix takes the place of the set name, and the kind adds "Large" or "Character"
    // after "Sheet"; the extension is the one passed in.
    s.FilenamePrefix = QStringLiteral("Set1");
    st.Placements = 8;
    EXPECT_EQ(SheetFileName(s, st, SheetKind::LargeCard, 1, QStringLiteral("bmp")),
              QStringLiteral("Set1 Sheet Large 1.bmp"));
    EXPECT_EQ(SheetFileName(s, st, SheetKind::CharacterCard, 1, QStringLiteral("jpg")),
              QStringLiteral("Set1 Sheet Character 1.jpg"));
}

TEST_F(CardSheets, FramesRunBetweenTheCellsAndNotAlongTheTopOrLeft)
{
    cards({1, 1, 1, 1, 1});
    grid(2, 3);
    CreateCardSheets(*ed, -1);
    const QImage img = sheet(QStringLiteral("Heroes Sheet 1.bmp"));
    ASSERT_EQ(img.size(), QSize(608, 768));
    // Each face and back half is 152 wide, and frame lines run down the right edge of each half
    // (151, 303, ...) and the left edge of the back (152, 456), but not at x 0.
    for (int x : {151, 152, 303, 455, 456, 607})
        EXPECT_TRUE(outlined(img, x, 0, x, 767)) << "x " << x;
    for (int y : {255, 511, 767})
        EXPECT_TRUE(outlined(img, 0, y, 607, y)) << "y " << y;
    // Without a frame at the top or left, the first card's colour reaches the sheet's edge.
    EXPECT_EQ(img.pixel(0, 100), stampColour(Face::Card, 1));
    EXPECT_EQ(img.pixel(100, 0), stampColour(Face::Card, 1));
    // The face at the cell's corner, the built-in back 152 pixels right of it.
    EXPECT_TRUE(filled(img, 0, 0, 149, 253, stampColour(Face::Card, 1)));
    // Column 150 stays white between the face, which ends at 149, and the frame at 151.
    EXPECT_EQ(img.pixel(150, 100), kWhite);
    // The built-in back is drawn from x 152, so sheet x 223 shows the back's pixel 71. The OR sets
    // full alpha so the stored back compares with the sheet's opaque pixel.
    EXPECT_EQ(img.pixel(153 + 70, 120), render::store::imgCB(0).pixel(71, 120) | 0xFF000000u);
    // The empty last cell is white inside its frames.
    EXPECT_TRUE(filled(img, 304, 512, 454, 766, kWhite));
    EXPECT_TRUE(filled(img, 457, 512, 606, 766, kWhite));

    // Without backs the cells are one card wide.
    settings().NoBack = true;
    grid(2, 3);
    CreateCardSheets(*ed, -1);
    const QImage narrow = sheet(QStringLiteral("Heroes Sheet 1.bmp"));
    ASSERT_EQ(narrow.size(), QSize(304, 768));
    for (int x : {151, 303})
        EXPECT_TRUE(outlined(narrow, x, 0, x, 767)) << "x " << x;
    // The second column now starts at x 152 and holds card 2.
    EXPECT_EQ(narrow.pixel(152, 100), stampColour(Face::Card, 2));
}

TEST_F(CardSheets, AnOverSizedOwnBackStaysInsideItsCell)
{
    // A back of the set's own, 200 x 300: wider and taller than a card.
    const QRgb kOwn = qRgb(250, 0, 250);
    // The back image is larger than a card's 152 x 256 half cell, so the sheet must clip it rather
    // than let it spill.
    QImage big(200, 300, QImage::Format_RGB32);
    big.fill(kOwn);
    const QString backFile = root.filePath(QStringLiteral("big back.bmp"));
    ASSERT_TRUE(big.save(backFile, "BMP"));
    set().CardBackKinds.push_back({QStringLiteral("Big"), backFile, false});
    set().NumCardBackKinds = Int16(set().CardBackKinds.size() - 1);
    cards({1, 1, 1, 1, 1});
    set().Cards[1].BackKind = set().NumCardBackKinds;   // only the first card has it
    grid(2, 3);
    CreateCardSheets(*ed, -1);

    const QImage img = sheet(QStringLiteral("Heroes Sheet 1.bmp"));
    ASSERT_EQ(img.size(), QSize(608, 768));
    // Inside the back's half of cell (1, 1) up to its frame lines...
    EXPECT_TRUE(filled(img, 153, 0, 302, 254, kOwn));
    // ...and not one pixel outside it: the face beside it, the next column
    // and the row below show their own cards and backs.
    int outside = 0;
    // Every pixel of the sheet is scanned; any of the back's colour outside the first cell's back
    // half (x 152 to 303, y up to 255) counts as spill.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kOwn && !(x >= 152 && x <= 303 && y <= 255))
                ++outside;
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(filled(img, 304, 0, 304 + 149, 253, stampColour(Face::Card, 2)));
    EXPECT_TRUE(filled(img, 0, 256, 149, 256 + 253, stampColour(Face::Card, 3)));
    // Card 2's built-in back, drawn in the row below, is untouched by the large back of card 1.
    EXPECT_EQ(img.pixel(153 + 70, 256 + 120), render::store::imgCB(0).pixel(71, 120) | 0xFF000000u);

    // The card's own picture cuts the back to the card the same way.
    ed->set.Settings.SaveFormat = 0;
    // The single-card picture goes through ShowCard and SaveCardPicture, a separate path from the
    // sheets, and must clip the same back to the same area.
    ed->ShowCard(1);
    const QString single = root.filePath(QStringLiteral("single.bmp"));
    ASSERT_TRUE(SaveCardPicture(*ed, single));
    const QImage one = test::readBmp(single).image;
    ASSERT_EQ(one.size(), QSize(304, 256));
    EXPECT_TRUE(filled(one, 153, 1, 302, 254, kOwn));
}

TEST_F(CardSheets, LargeAndCharacterCardsTakeTheirOwnPictureWithTheBackBeside)
{
    // Large cards need their copies set explicitly; characters are added without it and still
    // appear, one per record.
    test::addLargeCards(set(), 3);
    for (int i = 1; i <= 3; ++i)
        set().LargeCards[size_t(i)].Copies = 1;
    test::addCharacters(set(), 2);
    // The clipboard is filled first and compared at the end: neither command may leave its own
    // content there.
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own clipboard"));

    grid(2, 3);
    CreateLargeCardSheets(*ed);
    grid(1, 2);
    CreateCharacterCardSheets(*ed);

    EXPECT_EQ(files(), QStringList({"Heroes Sheet Character 1.bmp", "Heroes Sheet Large 1.bmp"}));
    const QImage large = sheet(QStringLiteral("Heroes Sheet Large 1.bmp"));
    ASSERT_EQ(large.size(), QSize(1216, 768));
    for (int cell = 0; cell < 3; ++cell) {
        // Large cells are 608 wide, a 304-wide face then a 304-wide back, each outlined on all
        // four sides.
        const int x0 = (cell % 2) * 608;
        const int y0 = (cell / 2) * 256;
        EXPECT_TRUE(outlined(large, x0, y0, x0 + 303, y0 + 255)) << cell;
        EXPECT_TRUE(outlined(large, x0 + 304, y0, x0 + 607, y0 + 255)) << cell;
        EXPECT_TRUE(filled(large, x0 + 1, y0 + 1, x0 + 302, y0 + 254, stampColour(Face::Large, cell + 1))) << cell;
    }
    // Unlike ordinary sheets, an unused large cell gets no frame lines at all.
    EXPECT_TRUE(filled(large, 608, 256, 1215, 767, kWhite));   // cell 4 stays white, no frames
    // The character back is drawn one pixel in and one down from the back half's corner, so sheet
    // (355, 100) shows its pixel (50, 99).
    EXPECT_EQ(large.pixel(305 + 50, 100), render::store::imgChB(3).pixel(50, 99) | 0xFF000000u);

    const QImage chars = sheet(QStringLiteral("Heroes Sheet Character 1.bmp"));
    // A 1 x 2 character grid gives 608 x 512, the second character in the lower row.
    ASSERT_EQ(chars.size(), QSize(608, 512));
    EXPECT_TRUE(filled(chars, 1, 257, 302, 510, stampColour(Face::Character, 2)));
    // The second message box is the character run's summary, with "character" in its count.
    EXPECT_EQ(script.messages()[1].text, QStringLiteral("1 character cardsheet is created."));
    EXPECT_EQ(script.messages()[1].caption, QStringLiteral("Create large cardsheets"));

    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own clipboard"));
}

TEST_F(CardSheets, LargeAndCharacterSheetsWithoutBacksHoldTheCardsWithoutFrames)
{
    // Without backs a large or character cell is 304 x 256 and holds only the face.
    settings().NoBack = true;
    test::addLargeCards(set(), 5);
    for (int i = 1; i <= 5; ++i)
        set().LargeCards[size_t(i)].Copies = 1;
    test::addCharacters(set(), 1);
    grid(2, 3);
    CreateLargeCardSheets(*ed);
    grid(2, 3);
    CreateCharacterCardSheets(*ed);

    struct Case {
        const char* file;
        Face face;
        int cards;
    } cases[] = {{"Heroes Sheet Large 1.bmp", Face::Large, 5}, {"Heroes Sheet Character 1.bmp", Face::Character, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage img = sheet(QString::fromLatin1(c.file));
        ASSERT_EQ(img.size(), QSize(608, 768));
        for (int cell = 0; cell < 6; ++cell) {
            const int x0 = (cell % 2) * 304;
            const int y0 = (cell / 2) * 256;
            if (cell < c.cards) {
                // The card's face whole, a white rim and no black line around it.
                EXPECT_TRUE(filled(img, x0 + 1, y0 + 1, x0 + 302, y0 + 254, stampColour(c.face, cell + 1))) << cell;
                // The four one-pixel edges of the cell stay white: the face fills only the inside,
                // from 1 to 302 and 1 to 254.
                EXPECT_TRUE(filled(img, x0, y0, x0 + 303, y0, kWhite)) << cell;
                EXPECT_TRUE(filled(img, x0, y0 + 255, x0 + 303, y0 + 255, kWhite)) << cell;
                EXPECT_TRUE(filled(img, x0, y0, x0, y0 + 255, kWhite)) << cell;
                EXPECT_TRUE(filled(img, x0 + 303, y0, x0 + 303, y0 + 255, kWhite)) << cell;
            } else {
                EXPECT_TRUE(filled(img, x0, y0, x0 + 303, y0 + 255, kWhite)) << cell;
            }
        }
    }
}

TEST_F(CardSheets, TheDialogOpensAtTwoByThreeAndShowsTheRealSheetSize)
{
    cards({1});
    struct Seen {
        QString size;
        int visible = 0;
        QString afterClicks;
    } seen;
    // The same check runs each time the dialog opens, so it proves that every command starts at 2
    // columns by 3 rows, even after an earlier dialog was set to 6 x 8.
    auto look = [&seen](QDialog& f) {
        auto& d = static_cast<frmCardSheet&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Create card sheet"));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));   // ends by its buttons only
        EXPECT_EQ(d.size(), QSize(379, 492));
        EXPECT_TRUE(d.cmdOK->isDefault());
        EXPECT_EQ(d.Columns, 2);
        EXPECT_EQ(d.Rows, 3);
        EXPECT_TRUE(d.optCol[2]->isChecked());
        EXPECT_TRUE(d.optRow[3]->isChecked());
        seen.size = d.lblSize->text();
        seen.visible = 0;
        // Previews are indexed 10 * row + column; only the 2 x 3 block shows at first.
        for (int j = 1; j <= 8; ++j)
            for (int i = 1; i <= 6; ++i)
                if (d.imgSheet[size_t(10 * j + i)]->isVisible()) {
                    ++seen.visible;
                    EXPECT_TRUE(i <= 2 && j <= 3);
                }
        d.optCol[6]->click();
        d.optRow[8]->click();
        // The label follows the choice at once: 6 x 304 by 8 x 256 is 1824 x 2048.
        seen.afterClicks = d.lblSize->text();
        d.cmdCancel->click();
    };
    script.form(look);
    CreateCardSheets(*ed, -1);
    EXPECT_EQ(seen.size, QStringLiteral("608 x 768"));
    EXPECT_EQ(seen.visible, 6);
    EXPECT_EQ(seen.afterClicks, QStringLiteral("1824 x 2048"));
    // Cancel: nothing written, nothing shown in the editor, the count 0.
    EXPECT_TRUE(files().isEmpty());
    // A cancelled run does not touch the editor at all, not even the idle call a completed run
    // ends with.
    EXPECT_TRUE(ed->calls.empty());
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("0 cardsheets are created."));
    EXPECT_EQ(msgs[0].icon, Icon::Information);
    EXPECT_EQ(msgs[0].caption, QStringLiteral("Create cardsheets"));

    // The next command opens at 2 x 3 again; the size follows kind and backs.
    settings().NoBack = true;
    script.form(look);
    CreateCardSheets(*ed, -1);
    EXPECT_EQ(seen.size, QStringLiteral("304 x 768"));
    test::addLargeCards(set(), 1);
    settings().NoBack = false;
    script.form(look);
    CreateLargeCardSheets(*ed);
    EXPECT_EQ(seen.size, QStringLiteral("1216 x 768"));

    // Escape is Cancel.
    script.form([](QDialog& f) { f.reject(); });
    CreateCardSheets(*ed, -1);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("0 cardsheets are created."));
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(CardSheets, AFailedSheetIsNamedAndTheNextStartsWhite)
{
    cards({1, 1, 1, 1, 1, 1, 1});
    // The first sheet's name is taken by a folder: its write fails.
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("Heroes Sheet 1.bmp")));
    grid(2, 3);
    CreateCardSheets(*ed, -1);

    const QImage second = sheet(QStringLiteral("Heroes Sheet 2.bmp"));
    ASSERT_FALSE(second.isNull());
    // Sheet 2 holds only card 7: the cells of the unwritten sheet 1 do not carry over.
    EXPECT_EQ(cellsOf(second, 2, 3, 7), std::vector<int>({7, 0, 0, 0, 0, 0}));
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 2u);
    // Only the run's first failure opens its own box; the summary then uses the critical icon and
    // lists the unwritten file.
    EXPECT_EQ(msgs[0].text, QStringLiteral("Something went wrong.\r\n\r\n75, Path/File access error"));
    EXPECT_EQ(msgs[0].caption, QStringLiteral("Saving the cardsheet"));
    EXPECT_EQ(msgs[1].text, QStringLiteral("1 cardsheet is created.\r\n\r\nNot written:\r\nHeroes Sheet 1.bmp"));
    EXPECT_EQ(msgs[1].icon, Icon::Critical);
    EXPECT_EQ(files(), QStringList({"Heroes Sheet 2.bmp"}));   // no temporary file left

    // A run with fewer cards shows none of the last run's.
    QDir(root.path()).rmdir(QStringLiteral("Heroes Sheet 1.bmp"));
    cards({1, 1});
    grid(2, 3);
    CreateCardSheets(*ed, -1);
    EXPECT_EQ(cellsOf(sheet(QStringLiteral("Heroes Sheet 1.bmp")), 2, 3, 7), std::vector<int>({1, 2, 0, 0, 0, 0}));
}

TEST_F(CardSheets, AVanishedFolderShowsOneFailureAndNamesEverySheet)
{
    cards(std::vector<int>(5, 1));
    // SaveTo names a folder that does not exist, so every write fails.
    settings().SaveTo = root.filePath(QStringLiteral("gone/"));
    grid(1, 1);
    CreateCardSheets(*ed, -1);
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Something went wrong.\r\n\r\n76, Path not found"));
    EXPECT_EQ(msgs[0].caption, QStringLiteral("Saving the cardsheet"));
    // All five sheets of the 1 x 1 grid are named in the summary, though only one error box was
    // shown.
    EXPECT_EQ(msgs[1].text, QStringLiteral("0 cardsheets are created.\r\n\r\nNot written:\r\nHeroes Sheet 1.bmp\r\n"
                                           "Heroes Sheet 2.bmp\r\nHeroes Sheet 3.bmp\r\nHeroes Sheet 4.bmp\r\n"
                                           "Heroes Sheet 5.bmp"));
    EXPECT_EQ(msgs[1].icon, Icon::Critical);

    // The next run has its own first box.
    script.clear();
    grid(1, 1);
    CreateCardSheets(*ed, -1);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Saving the cardsheet"));
}

TEST_F(CardSheets, ACardThatCannotBeDrawnLeavesItsCellWhite)
{
    cards({1, 1, 1});
    // Card 2 fails to show, so its cell stays white while card 3 keeps the third cell rather than
    // moving into it.
    ed->failShow = {2};
    grid(2, 3);
    CreateCardSheets(*ed, -1);
    EXPECT_EQ(cellsOf(sheet(QStringLiteral("Heroes Sheet 1.bmp")), 2, 3, 3), std::vector<int>({1, 0, 3, 0, 0, 0}));
    EXPECT_EQ(script.lastMessage(), QStringLiteral("1 cardsheet is created.\r\n\r\nNot written:\r\nCard 2"));
}

TEST_F(CardSheets, ACardThatCannotBePaintedIsToldAndItsSheetIsStillWritten)
{
    cards({1, 1});
    // Both cards fail to paint; their face halves stay white but the frames are still drawn and
    // the sheet is saved.
    ed->nullFaces = true;   // the surfaces give no picture
    grid(2, 1);
    CreateCardSheets(*ed, -1);
    const QImage img = sheet(QStringLiteral("Heroes Sheet 1.bmp"));
    ASSERT_EQ(img.size(), QSize(608, 256));
    EXPECT_TRUE(filled(img, 0, 0, 150, 254, kWhite));
    EXPECT_TRUE(outlined(img, 151, 0, 151, 255));
    // The run's first failure is told in its box, the rest in the summary.
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Something went wrong.\r\n\r\n481, Invalid picture"));
    EXPECT_EQ(msgs[0].caption, QStringLiteral("Saving the cardsheet"));
    // The summary names every card that failed, the first one included, and still counts the sheet
    // as written.
    EXPECT_EQ(msgs[1].text, QStringLiteral("1 cardsheet is created.\r\n\r\nNot written:\r\nCard 1\r\nCard 2"));
}

TEST_F(CardSheets, JpgAndGifSheetsAreWrittenToo)
{
    cards({1, 1, 1});
    // SaveFormat 1 writes JPEG and 2 writes GIF, each beside the earlier files under its own
    // extension.
    for (Int16 format : {Int16(1), Int16(2)}) {
        settings().SaveFormat = format;
        grid(2, 2);
        CreateCardSheets(*ed, -1);
    }
    const test::JpegFile jpg = test::readJpeg(root.filePath(QStringLiteral("Heroes Sheet 1.jpg")));
    ASSERT_TRUE(jpg.ok);
    EXPECT_EQ(jpg.image.size(), QSize(608, 512));
    const test::GifFile gif = test::readGif(root.filePath(QStringLiteral("Heroes Sheet 1.gif")));
    ASSERT_TRUE(gif.ok);
    // Only the JPEG's size is compared; the GIF's pixel (10, 300) lies in the third card's face,
    // lower left in the 2 x 2 grid.
    EXPECT_EQ(gif.image.pixel(10, 300), stampColour(Face::Card, 3));
}

TEST_F(CardSheets, AKindWithoutRecordsDoesNothing)
{
    // The set has only one ordinary card and no large cards, so the large command and the one for
    // the card-back tab find nothing to do.
    cards({1});
    CreateLargeCardSheets(*ed);
    ed->tab = Tab::CardBack;
    CreateSheetsOfTab(*ed);
    // No dialog is even requested when there are no records of the kind.
    EXPECT_TRUE(script.requests().empty());
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(ed->calls.empty());
}

} // namespace
