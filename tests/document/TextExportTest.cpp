/*
 * Checks the plain-text listing of a card set. cardSetText builds the bytes, with CRLF line ends
 * and text in the Windows code page, and WriteCardSetText writes them to a file and reports
 * through a message box. The tests capture the boxes with test::ScriptedDialogs and compare whole
 * outputs byte for byte. They follow each outcome: a clean export, characters written as "?", and
 * a failed write that must leave nothing behind.
 */
#include "DocumentFixtures.h"
#include "support/ScriptedDialogs.h"

#include "document/TextExport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace vh;
using platform::Icon;

namespace {

// Joins lines, each followed by CRLF, so that expected outputs read like the file.
QByteArray crlf(std::initializer_list<const char*> lines)
{
    QByteArray out;
    for (const char* l : lines)
        out += QByteArray(l) + "\r\n";
    return out;
}

} // namespace

TEST(TextExport, NewSetListsItsOneCard)
{
    // A new set lists only card 1, whose fields come from its defaults, with an empty text.
    const QByteArray expected = crlf({
        "Created with Vornhald Card Set Creator",
        "https://www.orvane.example/vornhald/",
        " ",
        "Set: New set",
        " ",
        "1 Cards",
        " ",
        "1. CARD 1",
        "Type: ENEMY-Animal",
        "Nr:   2",
        "Text: ",
        " ",
    });
    EXPECT_EQ(cardSetText(test::newSet()), expected);
}

TEST(TextExport, AllSectionsByteForByte)
{
    CardSet s = test::newSet();
    s.Settings.SetName = QStringLiteral("Wölfe");
    s.Cards.resize(3);
    // The count decides how many cards are listed, so it is raised along with the list.
    s.NumCards = 2;
    InitCard(s, 2);
    Card& c = s.Cards[2];
    c.Title = QStringLiteral("Pack");
    // The type line is TypeLeft followed by SubTypeLeft; TypeRight is not listed, as the expected
    // "Type: EVENT-Law" shows.
    c.TypeLeft = QStringLiteral("EVENT-Law");
    c.SubTypeLeft.clear();
    c.TypeRight = QStringLiteral("ignored");
    c.OneLine = true;
    c.Number = QStringLiteral("1");
    c.BoldText = QStringLiteral("CRAFT +1");
    // A text with breaks continues on lines of its own, without the "Text: " prefix.
    c.Information = QStringLiteral("first\r\nsecond");

    s.LargeCards.resize(2);
    s.NumLargeCards = 1;
    InitLargeCard(s, 1);
    s.LargeCards[1].Information = QStringLiteral("big");

    s.Characters.resize(3);
    s.NumCharacters = 2;
    InitCharacter(s, 1);
    InitCharacter(s, 2);
    s.Characters[2].Name = QStringLiteral("Erin");
    s.Characters[2].Lives = QStringLiteral("2");
    // Only exactly three dashes become empty, so "--" stays.
    s.Characters[2].Strength = QStringLiteral("--");
    s.Characters[2].SpecialAbilities = QStringLiteral("Heals\r\ntwice");
    // User-made backs, types and back kinds are not listed.
    s.NewCardBacks.resize(2);
    s.NumNewCardBacks = 1;
    InitNewCardBack(s, 1);

    const QByteArray expected = crlf({
        "Created with Vornhald Card Set Creator",
        "https://www.orvane.example/vornhald/",
        " ",
        "Set: W\xF6lfe",
        " ",
        "2 Cards",
        " ",
        "1. CARD 1",
        "Type: ENEMY-Animal",
        "Nr:   2",
        "Text: ",
        " ",
        "2. Pack",
        "Type: EVENT-Law",
        "Nr:   1",
        "Bold: CRAFT +1",
        "Text: first",
        "second",
        " ",
        " ",
        "1 Large Cards",
        " ",
        "1. LARGE CARD 1",
        "Text: big",
        " ",
        " ",
        "2 Characters",
        " ",
        "1. CHARACTER 1",
        "Strength:   3",
        "Craft:      3",
        "Gold:       ",
        "Lives:      ",
        "Alignment:  NEUTRAL",
        "Start area: VILLAGE",
        "Abilities:  ",
        " ",
        "2. Erin",
        "Strength:   --",
        "Craft:      3",
        "Gold:       ",
        "Lives:      2",
        "Alignment:  NEUTRAL",
        "Start area: VILLAGE",
        "Abilities:  Heals",
        "twice",
        " ",
    });

    // Captures the message boxes so that their text, caption and icon can be checked.
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    // If the new content were written over the old file without truncation, the longer file would
    // leave trailing bytes, which the exact comparison below would catch.
    ASSERT_TRUE(test::writeBytes(path, QByteArray(5000, 'x')));   // replaced, not overwritten in place
    ASSERT_TRUE(WriteCardSetText(s, path));
    EXPECT_EQ(test::fileBytes(path), expected);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "The card set text is exported.");
    EXPECT_EQ(dialogs.messages()[0].caption, "Save text");
    EXPECT_EQ(dialogs.messages()[0].icon, Icon::Information);
}

TEST(TextExport, LineBreaksOfAnyKindEndLines)
{
    CardSet s = test::newSet();
    // A lone LF, a lone CR and a CRLF pair each end exactly one line.
    s.Cards[1].Information = QStringLiteral("a\nb\rc");
    s.Cards[1].Title = QStringLiteral("T\r\n2");
    const QByteArray text = cardSetText(s);
    EXPECT_TRUE(text.contains("\r\n1. T\r\n2\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("\r\nText: a\r\nb\r\nc\r\n")) << text.constData();
    // Equal counts mean that every CR in the output is paired with an LF.
    EXPECT_EQ(text.count('\r'), text.count('\n'));
}

// The export tells of characters it wrote as "?" in its confirmation, as
// the save of the document does.
TEST(TextExport, CharactersWithoutACodeTellTheUser)
{
    struct Case {
        const char* name;
        std::function<void(CardSet&)> edit;
        QByteArray line;   // as written
        bool replaced;
    };
    // The last case uses only characters the code page has, such as "ä", "€" and curly quotes;
    // they are written as their own bytes and do not count as replaced.
    const Case cases[] = {
        {"title", [](CardSet& s) { s.Cards[1].Title = QStringLiteral("Dragon \u03c9 \u2713 \U0001F409!"); },
         "1. Dragon ? ? ?!", true},
        {"set name", [](CardSet& s) { s.Settings.SetName = QStringLiteral("\u03a9mega"); }, "Set: ?mega", true},
        {"ability", [](CardSet& s) {
             s.Characters.resize(2);
             s.NumCharacters = 1;
             InitCharacter(s, 1);
             s.Characters[1].SpecialAbilities = QStringLiteral("\u2713 twice");
         }, "Abilities:  ? twice", true},
        {"code page only", [](CardSet& s) { s.Cards[1].Title = QStringLiteral("N\u00e4chte \u20ac \u201cW\u00f6lfe\u201d"); },
         "1. N\xE4" "chte \x80 \x93W\xF6lfe\x94", false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedDialogs dialogs;
        CardSet s = test::newSet();
        c.edit(s);
        const QString path = dir.filePath(QStringLiteral("set.txt"));
        // Starts opposite to the expected result, so the check shows that cardSetText sets the
        // flag both ways, including clearing it.
        bool lossy = !c.replaced;
        // The line is searched for with CRLF on both sides, so it must be a whole line.
        EXPECT_TRUE(cardSetText(s, &lossy).contains("\r\n" + c.line + "\r\n"));
        EXPECT_EQ(lossy, c.replaced);
        ASSERT_TRUE(WriteCardSetText(s, path));
        EXPECT_TRUE(test::fileBytes(path).contains("\r\n" + c.line + "\r\n"));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const platform::MessageRequest m = dialogs.messages()[0];
        EXPECT_EQ(m.caption, "Save text");
        if (c.replaced) {
            EXPECT_EQ(m.text, "The card set text is exported.\r\n\r\n"
                              "Some characters cannot be stored in the file and were saved as \"?\".");
            EXPECT_EQ(m.icon, Icon::Exclamation);
        } else {
            EXPECT_EQ(m.text, "The card set text is exported.");
            EXPECT_EQ(m.icon, Icon::Information);
        }
    }
}

TEST(TextExport, DashToEmpty)
{
    // Only the exact string of three dashes is emptied; longer, shorter, padded and empty strings
    // come back unchanged.
    EXPECT_EQ(DashToEmpty(QStringLiteral("---")), "");
    for (const char* kept : {"--", "----", " ---", "3", ""})
        EXPECT_EQ(DashToEmpty(QString::fromLatin1(kept)), QString::fromLatin1(kept));
}

TEST(TextExport, FailedExportKeepsTheOldFile)
{
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    // The folder "none" does not exist, so the write fails with error 76.
    EXPECT_FALSE(WriteCardSetText(test::newSet(), dir.filePath(QStringLiteral("none/set.txt"))));
    EXPECT_EQ(dialogs.lastMessage(), "The file is NOT saved due to an error.\r\n\r\n76, Path not found");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].caption, "Error");
    EXPECT_EQ(dialogs.messages()[0].icon, Icon::Critical);

    // A name longer than the file system takes.
    const QString longName = dir.filePath(QString(300, u't'));
    dialogs.clear();
    EXPECT_FALSE(WriteCardSetText(test::newSet(), longName));
    // An overlong name reports error 52.
    EXPECT_EQ(dialogs.lastMessage(), "The file is NOT saved due to an error.\r\n\r\n52, Bad file name or number");
    EXPECT_EQ(dialogs.messages().size(), 1u);
    // No partial or temporary file is left in the folder after either failure.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
