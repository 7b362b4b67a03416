/*
 * Checks the card set document writer against the reader and the file system. cardSetDocument
 * builds the bytes, one value per CRLF-ended line, and WriteCardSet saves them and reports through
 * one message box. The tests check lines at fixed places in a new set's 116-line document, read
 * saved files back with ReadCardSet, and make writes fail by path, name length and folder
 * permissions. A failed save must leave any old file as it was, with no temporary file beside it,
 * and a save through a symbolic link must write the target and keep the link.
 */
#include "DocumentFixtures.h"
#include "support/ScriptedDialogs.h"

#include "document/KbxReader.h"
#include "document/KbxWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace vh;
using platform::Icon;

namespace {

// Splits a document into lines and removes the line ends, checking along the way that each line,
// the last included, ends in CRLF.
QList<QByteArray> linesOf(const QByteArray& doc)
{
    QList<QByteArray> lines = doc.split('\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "document does not end in a line end";
    lines.removeLast();
    for (QByteArray& l : lines) {
        EXPECT_TRUE(l.endsWith('\r'));
        l.chop(1);
    }
    return lines;
}

// Sets or clears a folder's immutable flag with the Linux attribute ioctls; returns false when the
// folder cannot be opened or either ioctl fails.
bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the immutable bit changes; the other flags that were read are written back as they
        // were.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

TEST(KbxWriter, NewSetMatchesTheFormatByteForByte)
{
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.kbx"));
    const CardSet set = test::newSet();
    ASSERT_TRUE(WriteCardSet(set, path));
    // Compared against a stored reference document, so any change of format fails here.
    EXPECT_EQ(test::fileBytes(path), test::fileBytes(test::dataFile("new-set.kbx")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "The card set is saved.");
    EXPECT_EQ(dialogs.messages()[0].caption, "Save file");
    EXPECT_EQ(dialogs.messages()[0].icon, Icon::Information);
}

TEST(KbxWriter, EachValueStaysOnItsLine)
{
    CardSet set = test::newSet();
    // Two user types follow the 15 built-in ones, so the count is 17 and the document gains two
    // rows of six lines each.
    set.NumCardTypes = 17;
    set.CardTypes.push_back(CardType{"A-", "b", "-A", "b", -1, false});
    set.CardTypes.push_back(CardType{"C", "", "C", "", 3, false});
    set.Settings.SetName = QStringLiteral("two\r\nlines");
    Card& c = set.Cards[1];
    c.Information = QStringLiteral("first\r\nsecond\nthird\rfourth|fifth");
    c.Title = QStringLiteral("lone\nbreak\r\nhere");
    const QList<QByteArray> lines = linesOf(cardSetDocument(set));

    // A new set's document has 116 lines; the two types add 12.
    ASSERT_EQ(lines.size(), 116 + 12);
    // In a one-line value each break becomes a single space, with a CRLF pair counting as one
    // break.
    EXPECT_EQ(lines[3], "two lines");
    // Only the user types are counted: 17 in the set less 15 built-in gives 2.
    EXPECT_EQ(lines[79], "2");
    EXPECT_EQ((lines.mid(80, 12)),
              (QList<QByteArray>{"A-", "b", "-A", "b", "-1", "False", "C", "", "C", "", "3", "False"}));
    // This is 83 in a new set, moved down by the 12 type lines.
    const int card = 95;   // first line of card 1
    EXPECT_EQ(lines[card], "lone break here");
    // In the text field each kind of break becomes "|", and a "|" already in the text is written
    // unchanged.
    EXPECT_EQ(lines[card + 18], "first|second|third|fourth|fifth");
}

TEST(KbxWriter, BreaksAtTheEndsAndCharactersWithoutACode)
{
    // Breaks at the start and end are kept as markers; characters missing from the code page
    // become "?", while "€" keeps its byte.
    struct Case { QString information; QByteArray line; bool lossy; } cases[] = {
        {QStringLiteral("\r\nstarts and ends\r"), "|starts and ends|", false},
        {QStringLiteral("\n\n"), "||", false},
        {QStringLiteral("\u7adc\r\n\u20ac \U0001F409"), "?|\x80 ?", true},
        {QString(), "", false},
    };
    for (const Case& c : cases) {
        CardSet set = test::newSet();
        set.Cards[1].Information = c.information;
        bool lossy = false;
        const QList<QByteArray> lines = linesOf(cardSetDocument(set, &lossy));
        ASSERT_EQ(lines.size(), 116);
        EXPECT_EQ(lines[83 + 18], c.line) << c.information.toStdString();
        EXPECT_EQ(lossy, c.lossy) << c.information.toStdString();
    }
}

TEST(KbxWriter, CountsNeverRunPastTheLists)
{
    // Counts read from elsewhere may disagree with the lists; the document
    // stays consistent with what is really there.
    CardSet set = test::newSet();
    // Each count is clamped to the rows the list really has: 5 cards become 1, -2 large cards
    // become 0, and 40 types write 0 because no rows follow the built-in ones.
    set.NumCards = 5;
    set.NumLargeCards = -2;
    set.NumCardTypes = 40;
    const QList<QByteArray> lines = linesOf(cardSetDocument(set));
    EXPECT_EQ(lines.size(), 116);
    EXPECT_EQ(lines[79], "0");
    EXPECT_EQ(lines[82], "1");
    EXPECT_EQ(lines[106], "0");
}

TEST(KbxWriter, RichSetSurvivesSaveAndOpen)
{
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.kbx"));
    const QString second = dir.filePath(QStringLiteral("b.kbx"));
    const CardSet rich = test::richSet();
    ASSERT_TRUE(WriteCardSet(rich, first));

    CardSet opened = test::newSet();
    ASSERT_TRUE(ReadCardSet(opened, first));
    CardSet expected = rich;
    // The reader sets the current card to 1, so the expected copy does the same.
    expected.CurrentCard = 1;
    // The reader leaves these to the open command.
    expected.CurrentLargeCard = opened.CurrentLargeCard;
    expected.CurrentCharacter = opened.CurrentCharacter;
    expected.CurrentNewCardBack = opened.CurrentNewCardBack;
    EXPECT_EQ(opened.Settings, expected.Settings);
    EXPECT_EQ(opened.Cards, expected.Cards);
    EXPECT_EQ(opened.LargeCards, expected.LargeCards);
    EXPECT_EQ(opened.Characters, expected.Characters);
    EXPECT_EQ(opened.NewCardBacks, expected.NewCardBacks);
    EXPECT_EQ(opened.CardTypes, expected.CardTypes);
    EXPECT_EQ(opened.CardBackKinds, expected.CardBackKinds);
    EXPECT_EQ(opened, expected);

    // Saving what was read must give the first file's bytes again.
    ASSERT_TRUE(WriteCardSet(opened, second));
    EXPECT_EQ(test::fileBytes(first), test::fileBytes(second));
    // Shows that code-page characters were stored as single bytes, not as "?".
    EXPECT_TRUE(test::fileBytes(first).contains("N\xE4" "chte | \x93W\xF6lfe\x94 \x80"));
}

TEST(KbxWriter, PipeInAnEscapedTextComesBackAsALineBreak)
{
    // The format has no way to keep "|" in a text that may span lines.
    test::ScriptedDialogs dialogs;
    CardSet set = test::newSet();
    set.Cards[1].Information = QStringLiteral("a|b");
    CardSet opened = test::newSet();
    ASSERT_TRUE(readCardSetDocument(opened, cardSetDocument(set)));
    EXPECT_EQ(opened.Cards[1].Information, "a\r\nb");
}

TEST(KbxWriter, CharactersWithoutACodeTellTheUser)
{
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.kbx"));
    CardSet set = test::newSet();
    set.Cards[1].Title = QStringLiteral("Dragon 竜 \U0001F409!");
    ASSERT_TRUE(WriteCardSet(set, path));
    // The kanji and the character outside the Basic Multilingual Plane each become one "?".
    EXPECT_TRUE(test::fileBytes(path).contains("\r\nDragon ? ?!\r\n"));
    // One box, which never reads as a clean save.
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The card set is saved.\r\n\r\n"
                                "Some characters cannot be stored in the file and were saved as \"?\".");
    EXPECT_EQ(messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(messages[0].caption, "Save file");
}

TEST(KbxWriter, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QByteArray old = "old document\r\n";

    // Each case holds a path, whether an old file is placed there first, the expected error text,
    // and steps run just before and just after the save.
    struct Case { QString path; bool existed; const char* error; std::function<void()> prepare, undo; };
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    std::vector<Case> cases = {
        // A name longer than the file system takes.
        {dir.filePath(QString(300, u'n')), false, "52, Bad file name or number", [] {}, [] {}},
        {dir.filePath(QStringLiteral("missing/set.kbx")), false, "76, Path not found", [] {}, [] {}},
    };
    // A folder nobody may write in: by its permissions, or for root (who
    // writes anywhere) by the immutable flag where the file system has one.
    if (geteuid() != 0) {
        // The owner may read and enter the folder but not write in it, so no new file can be made
        // there.
        cases.push_back({locked + QStringLiteral("/set.kbx"), true, "70, Permission denied",
                         [&] { QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner); },
                         [&] { QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }});
    } else if (setImmutable(locked, true)) {
        setImmutable(locked, false);
        cases.push_back({locked + QStringLiteral("/set.kbx"), true, "70, Permission denied",
                         [&] { setImmutable(locked, true); }, [&] { setImmutable(locked, false); }});
    }

    for (const Case& c : cases) {
        const bool existed = c.existed;
        if (existed) {
            ASSERT_TRUE(test::writeBytes(c.path, old)) << c.path.toStdString();
        }
        c.prepare();
        test::ScriptedDialogs dialogs;
        EXPECT_FALSE(WriteCardSet(test::newSet(), c.path));
        // Undone before the checks, so that a failing assertion does not leave the folder locked
        // for cleanup.
        c.undo();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text,
                  QStringLiteral("The file is NOT saved due to an error.\r\n\r\n") + QString::fromLatin1(c.error));
        EXPECT_EQ(dialogs.messages()[0].caption, "Error");
        EXPECT_EQ(dialogs.messages()[0].icon, Icon::Critical);
        // An existing file must keep its old bytes; otherwise no file may appear at all.
        if (existed) {
            EXPECT_EQ(test::fileBytes(c.path), old);
        } else {
            EXPECT_FALSE(QFile::exists(c.path));
        }
        // Only regular files are counted, so the locked subfolder does not count, and the old file
        // is the only one allowed.
        EXPECT_EQ(QDir(QFileInfo(c.path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(),
                  existed ? qsizetype(1) : qsizetype(0))
            << "a temporary file was left behind";
    }
}

// A document reached through a link is saved into the file the link points
// to; the link stays, and so do the file's permissions.
TEST(KbxWriter, SaveThroughALinkKeepsTheLink)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.kbx"));
    const QString link = dir.filePath(QStringLiteral("link.kbx"));
    ASSERT_TRUE(test::writeBytes(real, "old document\r\n"));
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    // The target may only be read and written by its owner, so the check below can show that this
    // mode survives the save.
    ASSERT_TRUE(QFile::link(real, link));
    test::ScriptedDialogs dialogs;
    ASSERT_TRUE(WriteCardSet(test::newSet(), link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::fileBytes(real), cardSetDocument(test::newSet()));
    // Owner, group and others (the user's own bits depend on who runs the test).
    EXPECT_EQ(QFile::permissions(real) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    // Only the two names remain: the link was not replaced by a file, and no temporary file stayed
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("link.kbx"), QStringLiteral("real.kbx")}));
}
