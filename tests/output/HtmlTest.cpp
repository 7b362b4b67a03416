// HTML pages of the saved pictures: how pictures are spread over pages,
// the exact page text, escaping of outside text, and failed writes.

#include "output/Html.h"

#include "output/Commands.h"
#include "output/FileWriting.h"
#include "support/ScriptedDialogs.h"

#include "FakeEditor.h"
#include "ReadBack.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace vh;
using namespace vh::output;
using platform::Icon;
using test::FakeEditor;

namespace {

// Each test gets its own temporary folder, and the editor's set is built by outputSet to save into
// it, with zero as its count. The set name "Heroes" makes page files start with "Heroes".
class HtmlPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An assertion here stops the test before any page is written to a missing folder.
        ASSERT_TRUE(root.isValid());
        ed = std::make_unique<FakeEditor>(test::outputSet(root.path(), 0));
        settings().SetName = QStringLiteral("Heroes");
    }
    SetSettings& settings() { return ed->set.Settings; }
    CardSet& set() { return ed->set; }

    // Ordinary cards with these copies, each saved under "C<i>".
    void cards(const std::vector<int>& copies)
    {
        // Card indexes start at 1, matching the 1-based loop that gives card i the file name
        // "C<i>".
        test::setCards(set(), copies);
        for (size_t i = 1; i <= copies.size(); ++i)
            set().Cards[i].FileName = QStringLiteral("C%1").arg(i);
    }
    // Pages are read as Latin-1. The escaping tests below expect non-ASCII text to reach the page
    // only as character references or percent escapes.
    QString page(const QString& name) const { return QString::fromLatin1(test::fileBytes(root.filePath(name))); }
    // The picture names of a page, in order.
    static QStringList pictures(const QString& html)
    {
        QStringList out;
        static const QRegularExpression src(QStringLiteral("<IMG SRC=\"([^\"]*)\">"));
        for (auto it = src.globalMatch(html); it.hasNext();)
            out << it.next().captured(1);
        return out;
    }

    QTemporaryDir root;
    test::ScriptedDialogs script;
    std::unique_ptr<FakeEditor> ed;
};

// Copies are given per card in record order, and pages lists the expected picture names of each
// page.
struct Spread {
    const char* what;
    std::vector<int> copies;
    std::vector<std::vector<const char*>> pages;   // picture names per page
};
void PrintTo(const Spread& s, std::ostream* os) { *os << s.what; }

class HtmlSpread : public HtmlPages, public ::testing::WithParamInterface<Spread> {};

// Each copy is its own picture, and pictures fill pages six at a time in record order. A card with
// no copies adds nothing. For example, copies {4, 3} give page 1 as four C1 and two C2, and page 2
// as the last C2.
TEST_P(HtmlSpread, PicturesFillPagesOfSixInRecordOrder)
{
    cards(GetParam().copies);
    CreateHTMLSheets(*ed);

    const auto& expected = GetParam().pages;
    QStringList names;
    // Fewer than ten pages here, so page numbers are unpadded.
    for (size_t k = 1; k <= expected.size(); ++k)
        names << QStringLiteral("Heroes %1.htm").arg(k);
    EXPECT_EQ(test::filesBelow(root.path()), names);
    for (size_t k = 0; k < expected.size(); ++k) {
        QStringList want;
        for (const char* p : expected[k])
            want << QString::fromLatin1(p);
        EXPECT_EQ(pictures(page(names[qsizetype(k)])), want) << "page " << k + 1;
    }
    // The summary uses the singular form only when exactly one page is written.
    EXPECT_EQ(script.lastMessage(), QStringLiteral("%1 HTML sheet%2").arg(expected.size())
                                        .arg(expected.size() == 1 ? " is created." : "s are created."));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlSpread,
    ::testing::Values(
        Spread{"twelve", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
               {{"C1.jpg", "C2.jpg", "C3.jpg", "C4.jpg", "C5.jpg", "C6.jpg"},
                {"C7.jpg", "C8.jpg", "C9.jpg", "C10.jpg", "C11.jpg", "C12.jpg"}}},
        Spread{"seven", {1, 1, 1, 1, 1, 1, 1},
               {{"C1.jpg", "C2.jpg", "C3.jpg", "C4.jpg", "C5.jpg", "C6.jpg"}, {"C7.jpg"}}},
        Spread{"copiesAcrossBreak", {4, 3},
               {{"C1.jpg", "C1.jpg", "C1.jpg", "C1.jpg", "C2.jpg", "C2.jpg"}, {"C2.jpg"}}},
        Spread{"lastWithoutCopies", {2, 0, 5, 0, 0}, {{"C1.jpg", "C1.jpg", "C3.jpg", "C3.jpg", "C3.jpg", "C3.jpg"},
                                                     {"C3.jpg"}}},
        Spread{"one", {1}, {{"C1.jpg"}}}),
    [](const auto& info) { return std::string(info.param.what); });

// Large pages hold three pictures, so four large cards give pages of 3 and 1. Seven characters
// give character pages of 3, 3 and 1 and piece pages of 6 and 1. Picture names have no prefix, so
// "Large" is followed by two blanks, each encoded as %20.
TEST_F(HtmlPages, LargeAndCharacterPagesHoldThreeAndThePiecesSix)
{
    test::addLargeCards(set(), 4);
    for (int i = 1; i <= 4; ++i) {
        set().LargeCards[size_t(i)].FileName = QStringLiteral("L%1").arg(i);
        set().LargeCards[size_t(i)].Copies = 1;
    }
    CreateLargeHTMLSheets(*ed);
    EXPECT_EQ(pictures(page(QStringLiteral("Large Heroes 1.htm"))),
              QStringList({"Large%20%20L1.jpg", "Large%20%20L2.jpg", "Large%20%20L3.jpg"}));
    EXPECT_EQ(pictures(page(QStringLiteral("Large Heroes 2.htm"))), QStringList({"Large%20%20L4.jpg"}));
    EXPECT_EQ(script.lastMessage(), QStringLiteral("2 large HTML sheets are created."));

    test::addCharacters(set(), 7);
    for (int i = 1; i <= 7; ++i)
        set().Characters[size_t(i)].FileName = QStringLiteral("H%1").arg(i);
    ed->tab = Tab::CardBack;   // acts on the characters, as the Character tab does
    CreateHTMLOfTab(*ed);
    EXPECT_EQ(pictures(page(QStringLiteral("Character Heroes 3.htm"))), QStringList({"Character%20%20H7.jpg"}));
    EXPECT_EQ(pictures(page(QStringLiteral("Character Piece Heroes 2.htm"))),
              QStringList({"Character%20Piece%20%20H7.jpg"}));
    // The first message is the large-card summary; one tab run then gives both the character and
    // the piece summaries.
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 3u);
    EXPECT_EQ(msgs[1].text, QStringLiteral("3 character HTML sheets are created."));
    EXPECT_EQ(msgs[2].text, QStringLiteral("2 character playing piece HTML sheets are created."));
}

// Twelve cards mean two-digit numbers. Page 2 starts at card 7, so its first picture is "Set1 07
// C7.jpg". GetCardFilePrefix is the prefix, a blank and the padded number, so an empty prefix
// leaves a leading blank.
TEST_F(HtmlPages, NumberedNamesMatchTheSavedPictures)
{
    cards(std::vector<int>(12, 1));
    settings().AddCardNumber = true;
    settings().FilenamePrefix = QStringLiteral("Set1");
    CreateHTMLSheets(*ed);
    EXPECT_EQ(pictures(page(QStringLiteral("Heroes 2.htm")))[0], QStringLiteral("Set1%2007%20C7.jpg"));
    EXPECT_EQ(GetCardFilePrefix(set(), 7), QStringLiteral("Set1 07"));
    settings().FilenamePrefix.clear();
    EXPECT_EQ(GetCardFilePrefix(set(), 7), QStringLiteral(" 07"));
}

// Only ordinary cards exist. The other kinds write no page and make no dialog request at all, not
// even a summary.
TEST_F(HtmlPages, AnEmptyKindDoesNothing)
{
    cards({1});
    CreateLargeHTMLSheets(*ed);
    CreateCharacterHTMLSheets(*ed);
    CreatePlayingPieceHTMLSheets(*ed);
    EXPECT_TRUE(test::filesBelow(root.path()).isEmpty());
    EXPECT_TRUE(script.requests().empty());
}

// The check covers all records first. Card 7 lacks a name, so even page 1, whose six cards all
// have names, is never written.
TEST_F(HtmlPages, ARecordWithoutFileNameStopsBeforeAnyPage)
{
    cards({1, 1, 1, 1, 1, 1, 1});
    set().Cards[7].FileName.clear();
    CreateHTMLSheets(*ed);
    EXPECT_TRUE(test::filesBelow(root.path()).isEmpty());
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Some cards are missing their filenames. Please save all cards before "
                                           "creating the HTML sheets."));
    EXPECT_EQ(msgs[0].caption, QStringLiteral("Missing information"));
    EXPECT_EQ(msgs[0].icon, Icon::Exclamation);
}

// The page text, line for line, of a page whose texts need no escaping.
TEST_F(HtmlPages, PageTextIsTheListingExactly)
{
    // With ReplaceSpaces on, blanks in page and picture names become '_'. So "Old Kings" gives
    // "Old_Kings", and "Large  A b.jpg" gives "Large__A_b.jpg".
    settings().ReplaceSpaces = true;
    const QByteArray table = "<TABLE BORDER=0 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0>";
    // Each picture sits in its own one-cell table, nested inside a cell of the page's layout
    // table.
    auto block = [&](const char* pic) {
        return "   " + table + "\r\n       <TR>\r\n           <TD><IMG SRC=\"" + QByteArray(pic)
               + "\"></TD>\r\n       </TR>\r\n   </TABLE>\r\n";
    };
    const QByteArray head = "<HTML>\r\n<HEAD>\r\n   <TITLE>Old Kings</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n<CENTER>\r\n";
    const QByteArray tail = "</TABLE>\r\n</CENTER>\r\n\r\n</BODY>\r\n</HTML>\r\n";

    // Page 2 of 3 with two pictures. The empty third picture gets no row at all.
    ASSERT_TRUE(WriteLargeHTMLSheet(settings(), QStringLiteral("Old Kings"), QStringLiteral("Large  A b.jpg"),
                                    QStringLiteral("B.jpg"), QString(), 2, 3));
    // The current page number is bold, and every other page is a link to its file.
    const QByteArray large =
        head + "<P>Pages:&nbsp;&nbsp;<A HREF=\"Large_Old_Kings_1.htm\">1</A>&nbsp;&nbsp;<B>2</B>&nbsp;&nbsp;"
        + "<A HREF=\"Large_Old_Kings_3.htm\">3</A>&nbsp;&nbsp;</P>\r\n" + table + "\r\n"
        + "<TR>\r\n<TD>\r\n" + block("Large__A_b.jpg") + "</TD>\r\n</TR><TR><TD><BR>&nbsp;</TD></TR>\r\n"
        + "<TR>\r\n<TD>\r\n" + block("B.jpg") + "</TD>\r\n</TR><TR><TD><BR>&nbsp;</TD></TR>\r\n" + tail;
    EXPECT_EQ(test::fileBytes(root.filePath(QStringLiteral("Large_Old_Kings_2.htm"))), large);

    // Twelve pages: numbers in names and links carry two digits.
    ASSERT_TRUE(WriteHTMLSheet(settings(), QStringLiteral("Old Kings"), QStringLiteral("C 1.jpg"), QString(),
                               QString(), QString(), QString(), QString(), 12, 12));
    QByteArray pages = "<P>Pages:&nbsp;&nbsp;";
    for (int k = 1; k <= 11; ++k)
        pages += "<A HREF=\"Old_Kings_" + QByteArray(k < 10 ? "0" : "") + QByteArray::number(k) + ".htm\">"
                 + QByteArray::number(k) + "</A>&nbsp;&nbsp;";
    pages += "<B>12</B>&nbsp;&nbsp;</P>\r\n";
    // A row of two empty cells with the gap cell between them.
    const QByteArray emptyRow = "<TR>\r\n<TD>\r\n</TD>\r\n<TD>&nbsp;&nbsp;</TD>\r\n<TD>\r\n</TD>\r\n</TR>\r\n";
    const QByteArray six = head + pages + table + "\r\n" + "<TR>\r\n<TD>\r\n" + block("C_1.jpg")
                           + "</TD>\r\n<TD>&nbsp;&nbsp;</TD>\r\n<TD>\r\n</TD>\r\n</TR>\r\n" + "\r\n"
                           + "<TR><TD COLSPAN=3>&nbsp;&nbsp;</TD></TR>\r\n" + "\r\n" + emptyRow
                           + "<TR><TD COLSPAN=3>&nbsp;</TD></TR>\r\n" + emptyRow + "\r\n" + tail;
    EXPECT_EQ(test::fileBytes(root.filePath(QStringLiteral("Old_Kings_12.htm"))), six);

    // A single page links nowhere.
    ASSERT_TRUE(WriteCharacterHTMLSheet(settings(), QStringLiteral("Old Kings"), QStringLiteral("X.jpg"), QString(),
                                        QString(), 1, 1));
    EXPECT_TRUE(test::fileBytes(root.filePath(QStringLiteral("Character_Old_Kings_1.htm")))
                    .contains("<P>Pages:&nbsp;&nbsp;<B>1</B>&nbsp;&nbsp;</P>\r\n"));
}

// The title is HTML-escaped, with Ω as the numeric reference &#937;. Picture names are
// percent-encoded as UTF-8 (%20, %23, %25, %3F, %C3%A9), and the result is then HTML-escaped, so
// '"' becomes &quot; and '&' becomes &amp;. Page 1 of 2 is written.
TEST_F(HtmlPages, OutsideTextIsEscaped)
{
    ASSERT_TRUE(WriteHTMLSheet(settings(), QStringLiteral("<script>alert(1)</script> & Co \u03A9"),
                               QStringLiteral("Fire #1 \"hot\" 100%?.jpg"), QStringLiteral("Salt & Pepper.jpg"),
                               QStringLiteral("Caf\u00E9.jpg"), QString(), QString(), QString(), 1, 2));
    const QStringList files = test::filesBelow(root.path());
    ASSERT_EQ(files.size(), 1);
    const QByteArray html = test::fileBytes(root.filePath(files[0]));
    EXPECT_TRUE(html.contains("   <TITLE>&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co &#937;</TITLE>\r\n"));
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("<IMG SRC=\"Fire%20%231%20&quot;hot&quot;%20100%25%3F.jpg\">"));
    EXPECT_TRUE(html.contains("<IMG SRC=\"Salt%20&amp;%20Pepper.jpg\">"));
    EXPECT_TRUE(html.contains("<IMG SRC=\"Caf%C3%A9.jpg\">"));   // the file's name on disk
    // The link to page 2 names a file that can exist: the "<" and ">" of the
    // title never reach a file name.
    EXPECT_TRUE(html.contains("<A HREF=\"_script_alert(1)__script_%20&amp;%20Co%20%CE%A9%202.htm\">2</A>"));
    // On disk the page keeps the blanks, '&' and Ω, and only '<', '>' and '/' become '_'.
    EXPECT_EQ(files[0], QStringLiteral("_script_alert(1)__script_ & Co \u03A9 1.htm"));
}

// The old page 1 surviving unchanged, with no temporary file left, shows that a page replaces its
// file only after it was written whole. Page 2 still succeeds after page 1 fails.
TEST_F(HtmlPages, AFailedWriteLeavesNoPartialPageAndIsNamed)
{
    cards(std::vector<int>(7, 1));
    const QString first = root.filePath(QStringLiteral("Heroes 1.htm"));
    {
        QFile old(first);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old page");
    }
    {
        // The size limit is scoped to the run, so the checks below read files without it.
        test::FileSizeLimit full(1000);   // page 2 (one picture) fits, page 1 does not
        CreateHTMLSheets(*ed);
    }
    EXPECT_EQ(test::fileBytes(first), QByteArray("old page"));
    EXPECT_EQ(test::filesBelow(root.path()), QStringList({"Heroes 1.htm", "Heroes 2.htm"}));   // no temporary file
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("The sheet is NOT created due to an error.\r\n\r\n57, Device I/O error"));
    EXPECT_EQ(msgs[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(msgs[0].icon, Icon::Critical);
    EXPECT_EQ(msgs[1].text, QStringLiteral("1 HTML sheet is created.\r\n\r\nNot written:\r\nHeroes 1.htm"));
    EXPECT_EQ(msgs[1].icon, Icon::Critical);

    // A folder that is not there: nothing written, one failure box, each
    // page named in the summary.
    script.clear();
    settings().SaveTo = root.filePath(QStringLiteral("gone/"));
    CreateHTMLSheets(*ed);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].text,
              QStringLiteral("The sheet is NOT created due to an error.\r\n\r\n76, Path not found"));
    EXPECT_EQ(script.lastMessage(),
              QStringLiteral("0 HTML sheets are created.\r\n\r\nNot written:\r\nHeroes 1.htm\r\nHeroes 2.htm"));
}

// A set name of "../../x" is sanitised like a picture name. The picture's leading dot becomes '_',
// so the page points at the very file PictureFileName gives.
TEST_F(HtmlPages, NamesOfPagesAndPicturesNeverBeginWithADot)
{
    settings().SetName = QStringLiteral("../../x");
    cards({1});
    set().Cards[1].FileName = QStringLiteral(".Dragon");
    CreateHTMLSheets(*ed);
    EXPECT_EQ(test::filesBelow(root.path()), QStringList({"___.._x 1.htm"}));
    EXPECT_EQ(pictures(page(QStringLiteral("___.._x 1.htm"))), QStringList({"_Dragon.jpg"}));
    // The very name the picture is written under.
    EXPECT_EQ(PictureFileName(QString(), settings(), 1, 1, QStringLiteral(".Dragon"), QStringLiteral("jpg")),
              QStringLiteral("_Dragon.jpg"));
}

// Thirteen cards make three pages of 6, 6 and 1. A 300-character name is cut to fit 255 bytes, yet
// each file still ends in "S <n>.htm". Each equals what HTMLSheetName returns, which is also the
// name links use.
TEST_F(HtmlPages, ASetNameTooLongForAFileNameStillGivesEveryPageItsOwnFile)
{
    // The name is shortened before the page number, never through it.
    settings().SetName = QString(300, QLatin1Char('S'));
    cards(std::vector<int>(13, 1));
    CreateHTMLSheets(*ed);
    const QStringList files = test::filesBelow(root.path());
    ASSERT_EQ(files.size(), 3);
    for (int n = 1; n <= 3; ++n) {
        const QString& name = files[n - 1];
        EXPECT_TRUE(name.endsWith(QStringLiteral("S %1.htm").arg(n))) << name.toStdString();
        EXPECT_LE(name.toUtf8().size(), 255);
        EXPECT_EQ(name, HTMLSheetName(settings(), HtmlPage::Six, settings().SetName, n, 3));
    }
    // Each page leads to the next by the name it really has.
    EXPECT_TRUE(page(files[0]).contains(QString(files[1]).replace(QLatin1Char(' '), QStringLiteral("%20"))));
    EXPECT_TRUE(script.lastMessage().startsWith(QStringLiteral("3 HTML sheets are created.")));
}

// Cards without a title are written as "Untitled": the pages show that
// picture, however the cards were saved.
enum class Saved { OneByOne, PickedWithoutName, AllAtOnce };
// The title is empty or all blanks, and way says how the pictures were saved before the pages are
// made.
struct Untitled {
    const char* what;
    QString title;
    Saved way;
};
void PrintTo(const Untitled& u, std::ostream* os) { *os << u.what; }

class UntitledCards : public HtmlPages, public ::testing::WithParamInterface<Untitled> {};

// The ordinary card, large card, character and card back all get the same empty or blank title.
// Whichever way they are saved, each record must end with the file name "Untitled".
TEST_P(UntitledCards, ArePagedUnderTheNameTheirPictureHas)
{
    const Untitled& c = GetParam();
    test::setCards(set(), {1});
    test::addLargeCards(set(), 1);
    test::addCharacters(set(), 1);
    test::addNewCardBacks(set(), 1);
    set().Cards[1].Title = c.title;
    set().LargeCards[1].Title = c.title;
    set().Characters[1].Name = c.title;
    set().NewCardBacks[1].Name = c.title;

    // The back first: it shares its name with the ordinary card, which
    // then holds the file the page shows.
    if (c.way == Saved::AllAtOnce) {
        SaveNewCardBack(*ed, 1, false, false);   // no run of its own: the save a run would make
        CreateAllCards(*ed);
        CreateAllLargeCards(*ed);
        CreateAllCharacterCards(*ed);
    } else {
        for (Tab tab : {Tab::CardBack, Tab::Card, Tab::LargeCard, Tab::Character}) {
            ed->tab = tab;
            if (c.way == Saved::OneByOne) {
                script.file(root.filePath(QStringLiteral("Untitled.jpg")));
            } else {
                // Picking ".jpg" leaves an empty base name, which must still turn into "Untitled".
                script.file(root.filePath(QStringLiteral(".jpg")));
                if (tab == Tab::Card)   // the file really written is the back's
                    script.answer(platform::Answer::Yes);
            }
            CreateOneCard(*ed);
            // Every queued dialog answer must have been consumed by this save.
            script.expectAllUsed();
        }
        // However the file was picked, the dialog first proposed "Untitled.jpg".
        for (const auto& r : script.requests()) {
            if (r.kind == test::Recorded::Kind::File) {
                EXPECT_EQ(r.file.fileName, QStringLiteral("Untitled.jpg"));   // the name proposed
            }
        }
    }
    EXPECT_EQ(set().Cards[1].FileName, QStringLiteral("Untitled"));
    EXPECT_EQ(set().LargeCards[1].FileName, QStringLiteral("Untitled"));
    EXPECT_EQ(set().Characters[1].FileName, QStringLiteral("Untitled"));
    EXPECT_EQ(set().NewCardBacks[1].FileName, QStringLiteral("Untitled"));

    script.clear();
    // The character tab makes both the character and the piece pages.
    for (Tab tab : {Tab::Card, Tab::LargeCard, Tab::Character}) {
        ed->tab = tab;
        CreateHTMLOfTab(*ed);
    }
    // Every box comes from the HTML run itself, so no "Missing information" stop occurred.
    for (const auto& m : script.messages())
        EXPECT_EQ(m.caption, QStringLiteral("Save HTML")) << m.text.toStdString();

    // Each page shows a picture that is on disk, the ordinary card's own.
    struct Page {
        const char* name;
        const char* picture;
    } pages[] = {{"Heroes 1.htm", "Untitled.jpg"},
                 {"Large Heroes 1.htm", "Large  Untitled.jpg"},
                 {"Character Heroes 1.htm", "Character  Untitled.jpg"},
                 {"Character Piece Heroes 1.htm", "Character Piece  Untitled.jpg"}};
    // The SRC is percent-decoded back into the file name, which must exist and read as a JPEG.
    for (const Page& p : pages) {
        const QStringList shown = pictures(page(QString::fromLatin1(p.name)));
        ASSERT_EQ(shown.size(), 1) << p.name;
        const QString file = QUrl::fromPercentEncoding(shown[0].toUtf8());
        EXPECT_EQ(file, QString::fromLatin1(p.picture));
        EXPECT_TRUE(QFileInfo(root.filePath(file)).isFile()) << p.name;
        EXPECT_TRUE(test::readJpeg(root.filePath(file)).ok) << p.name;
    }
    // The pixel matches card 1's stamp colour within a tolerance of 8 for JPEG loss. So
    // "Untitled.jpg" holds the ordinary card, written after the back.
    EXPECT_TRUE(test::near(test::readJpeg(root.filePath(QStringLiteral("Untitled.jpg"))).image.pixel(75, 128),
                           test::stampColour(test::Face::Card, 1), 8));
}

// A blank title acts as an empty one. Picking without a name is tried only for the empty title.
INSTANTIATE_TEST_SUITE_P(
    Cases, UntitledCards,
    ::testing::Values(Untitled{"emptyOneByOne", QString(), Saved::OneByOne},
                      Untitled{"emptyPickedWithoutName", QString(), Saved::PickedWithoutName},
                      Untitled{"emptyAllAtOnce", QString(), Saved::AllAtOnce},
                      Untitled{"blankOneByOne", QStringLiteral("   "), Saved::OneByOne},
                      Untitled{"blankAllAtOnce", QStringLiteral("   "), Saved::AllAtOnce}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
