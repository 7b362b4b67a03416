// File names of card pictures and card sheets, the space rule and the one
// sanitiser every outside text passes through.

#include "output/FileWriting.h"
#include "output/PictureWriters.h"
#include "output/SheetSeam.h"
#include "support/ScriptedDialogs.h"

#include "ReadBack.h"

#include <gtest/gtest.h>

using namespace vh;
using namespace vh::output;

namespace {

// Works on a copy because QString::replace changes the string in place; each blank becomes a
// middle dot (U+00B7), so doubled or leading blanks show up in the case table and in failure
// output.
QString dots(const QString& s)
{
    QString d = s;
    return d.replace(QLatin1Char(' '), QChar(0x00B7));
}

} // namespace

// The rows show that the kind word carries its own trailing blank. The prefix then follows, with
// one blank after it. With a kind word but no prefix, two blanks stand before the base name, as in
// "Large  Dragon.jpg". With neither, the name starts at the number or the base. When asked for,
// the number is padded to the width of the count (07 of 12) and followed by its own blank.
TEST(PictureFileName, KindWordPrefixAndNumber)
{
    // Dragon, card 7 of 12; blanks shown as middle dots.
    struct Case { const char* word; const char* prefix; bool number; const char* expected; } cases[] = {
        {"", "", false, "Dragon.jpg"},
        {"", "", true, "07·Dragon.jpg"},
        {"", "Set1", false, "Set1·Dragon.jpg"},
        {"", "Set1", true, "Set1·07·Dragon.jpg"},
        {"Large ", "", false, "Large··Dragon.jpg"},
        {"Large ", "", true, "Large··07·Dragon.jpg"},
        {"Large ", "Set1", false, "Large·Set1·Dragon.jpg"},
        {"Large ", "Set1", true, "Large·Set1·07·Dragon.jpg"},
        {"Character Piece ", "", false, "Character·Piece··Dragon.jpg"},
        {"Character Piece ", "", true, "Character·Piece··07·Dragon.jpg"},
        {"Character Piece ", "Set1", false, "Character·Piece·Set1·Dragon.jpg"},
        {"Character Piece ", "Set1", true, "Character·Piece·Set1·07·Dragon.jpg"},
        {"Character ", "", false, "Character··Dragon.jpg"},
    };
    // Each row gets fresh settings, so no prefix or number flag carries over from the row before.
    for (const auto& c : cases) {
        SetSettings s;
        s.FilenamePrefix = QString::fromUtf8(c.prefix);
        s.AddCardNumber = c.number;
        EXPECT_EQ(dots(PictureFileName(QString::fromUtf8(c.word), s, 7, 12, QStringLiteral("Dragon"),
                                       QStringLiteral("jpg"))),
                  QString::fromUtf8(c.expected))
            << c.word << "|" << c.prefix << "|" << c.number;
    }
}

// The padding width is the number of digits in the count, not in the index. For example, 9 gives
// one digit, 10 and 12 give two, 150 gives three and 30000 gives five. So 3 of 30000 becomes
// "00003", while 12 of 12 needs no zeros.
TEST(PictureFileName, NumberWidthFollowsTheCount)
{
    SetSettings s;
    s.AddCardNumber = true;
    struct Case { int index, count; const char* expected; } cases[] = {
        {7, 9, "7 Dragon.bmp"},   {7, 10, "07 Dragon.bmp"},    {7, 12, "07 Dragon.bmp"},
        {7, 150, "007 Dragon.bmp"}, {12, 12, "12 Dragon.bmp"}, {3, 30000, "00003 Dragon.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureFileName(QString(), s, c.index, c.count, QStringLiteral("Dragon"), QStringLiteral("bmp")),
                  QString::fromUtf8(c.expected))
            << c.index << " of " << c.count;
}

// Slashes, backslashes, characters such as ?<>:"|*, tabs and newlines all become "_". Dots at the
// start become "_", and a leading blank is dropped first, so no name can climb out of the folder
// or be hidden. Inner dots and non-ASCII letters stay. An empty or all-blank base becomes
// "Untitled". The prefix goes through the same treatment, as ".Set" and "../../etc" show.
TEST(PictureFileName, OutsideTextNeverLeavesTheFolder)
{
    // One settings object is reused; each row overwrites only the prefix, and every expected name
    // shows no number.
    SetSettings s;
    struct Case { const char* prefix; const char* base; const char* expected; } cases[] = {
        {"", "../x", "___x.jpg"},          // never a hidden file either
        {"", "../../x", "___.._x.jpg"},
        {"", ".hidden", "_hidden.jpg"},
        {"", " .hidden", "_hidden.jpg"},
        {"", "...", "___.jpg"},
        {".Set", "Dragon", "_Set Dragon.jpg"},
        {"", "x.y", "x.y.jpg"},
        {"", "a/b", "a_b.jpg"},
        {"", "a\\b", "a_b.jpg"},
        {"", "", "Untitled.jpg"},      // never a hidden ".jpg"
        {"", "   ", "Untitled.jpg"},
        {"", ".", "_.jpg"},
        {"", "..", "_.jpg"},
        {"../../etc", "passwd", "___.._etc passwd.jpg"},
        {"", "What? <Yes>: \"no\" | *", "What_ _Yes__ _no_ _ _.jpg"},
        {"", "tab\there\nnewline", "tab_here_newline.jpg"},
        {"", "Dr. Who", "Dr. Who.jpg"},
        {"", "Ärger & Wölfe", "Ärger & Wölfe.jpg"},
    };
    for (const auto& c : cases) {
        s.FilenamePrefix = QString::fromUtf8(c.prefix);
        const QString name =
            PictureFileName(QString(), s, 1, 1, QString::fromUtf8(c.base), QStringLiteral("jpg"));
        EXPECT_EQ(name, QString::fromUtf8(c.expected)) << c.prefix << "|" << c.base;
        // This is checked separately from the exact name, so a slash is caught even if an expected
        // name in the table were wrong.
        EXPECT_FALSE(name.contains(QLatin1Char('/')));
    }
}

// 300 'x' plus ".jpg" is 304 UTF-8 bytes, which is over the limit of 255. The stem is cut so that
// the whole name fits and ".jpg" is kept.
TEST(SafeFileName, LongNamesAreShortenedKeepingTheExtension)
{
    const QString title(300, QLatin1Char('x'));
    const QString name = SafeFileName(title + QStringLiteral(".jpg"));
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_TRUE(name.endsWith(QStringLiteral(".jpg")));
    // Characters of several bytes are never cut in half.
    const QString wide = SafeFileName(QString(200, QChar(0x00E4)) + QStringLiteral(".gif"));
    EXPECT_LE(wide.toUtf8().size(), 255);
    EXPECT_TRUE(wide.endsWith(QStringLiteral(".gif")));
    EXPECT_FALSE(wide.contains(QChar::ReplacementCharacter));
    // Encoding and decoding again gives the same string only if no character was split.
    EXPECT_EQ(QString::fromUtf8(wide.toUtf8()), wide);
    // Names that fit pass unchanged.
    EXPECT_EQ(SafeFileName(QStringLiteral("Large  07 Dragon.jpg")), QStringLiteral("Large  07 Dragon.jpg"));
}

// Only the part after the last '/' or '\' has its blanks turned into '_'. Folder names keep
// theirs, and a path ending in a separator has an empty file part and passes unchanged. Each blank
// maps to one '_', so leading, doubled and trailing blanks all stay visible.
TEST(FixFileName, OnlyBlanksOfTheFilePartWhenTheSetAsks)
{
    SetSettings s;
    s.ReplaceSpaces = true;
    struct Case { const char* in; const char* out; } cases[] = {
        {"/my cards/Large Dragon.gif", "/my cards/Large_Dragon.gif"},
        {"C:\\My Cards\\Large Dragon.gif", "C:\\My Cards\\Large_Dragon.gif"},
        {"no folder here.jpg", "no_folder_here.jpg"},
        {"/my cards/", "/my cards/"},
        {"/a/ two  blanks .bmp", "/a/_two__blanks_.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixFileName(s, QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    // With ReplaceSpaces off, the same path comes back untouched.
    s.ReplaceSpaces = false;
    EXPECT_EQ(FixFileName(s, QStringLiteral("/my cards/Large Dragon.gif")), QStringLiteral("/my cards/Large Dragon.gif"));
}

// Either separator ends the folder part, and only the text from the last dot on is removed.
// "dragon.old.jpg" keeps "dragon.old", and a picked ".jpg" leaves an empty base.
TEST(BaseNameFromPicked, OnlyTheLastExtensionComesOff)
{
    struct Case { const char* in; const char* out; } cases[] = {
        {"/cards/Dr. Who.jpg", "Dr. Who"},
        {"/cards/dragon.old.jpg", "dragon.old"},
        {"/cards/dragon", "dragon"},
        {"C:\\cards\\Dragon.bmp", "Dragon"},
        {"/cards/.jpg", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseNameFromPicked(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// A separator is added only when missing, never doubled. Even an empty SaveTo yields a folder that
// ends in '/'.
TEST(OutputFolder, AlwaysEndsInASeparator)
{
    SetSettings s;
    s.SaveTo = QStringLiteral("/tmp/cards");
    EXPECT_EQ(OutputFolder(s), QStringLiteral("/tmp/cards/"));
    s.SaveTo = QStringLiteral("/tmp/cards/");
    EXPECT_EQ(OutputFolder(s), QStringLiteral("/tmp/cards/"));
    s.SaveTo.clear();
    EXPECT_TRUE(OutputFolder(s).endsWith(QLatin1Char('/')));
}

// A sheet name is the set name (or the sanitised prefix when one is set), then "Sheet", then the
// kind word for large or character sheets, then the number. The number is padded to the digits of
// the sheet count worked out from Placements and the grid.
TEST(SheetFileName, PrefixOrSetNameSheetWordAndPaddedNumber)
{
    SetSettings s;
    s.SetName = QStringLiteral("Heroes");
    SheetState st;
    st.SheetColumns = 2;
    st.SheetRows = 3;
    // A 2 x 3 grid holds 6 cards per sheet.
    st.Placements = 7;   // 7 / 6 -> sheets up to 2: one digit
    EXPECT_EQ(SheetFileName(s, st, SheetKind::Card, 1, QStringLiteral("bmp")), QStringLiteral("Heroes Sheet 1.bmp"));
    EXPECT_EQ(SheetFileName(s, st, SheetKind::LargeCard, 2, QStringLiteral("bmp")),
              QStringLiteral("Heroes Sheet Large 2.bmp"));
    EXPECT_EQ(SheetFileName(s, st, SheetKind::CharacterCard, 2, QStringLiteral("gif")),
              QStringLiteral("Heroes Sheet Character 2.gif"));
    st.Placements = 60;   // 60 / 6 + 1 = 11 sheets: two digits
    EXPECT_EQ(SheetFileName(s, st, SheetKind::Card, 3, QStringLiteral("jpg")), QStringLiteral("Heroes Sheet 03.jpg"));
    s.FilenamePrefix = QStringLiteral("../H");
    EXPECT_EQ(SheetFileName(s, st, SheetKind::Card, 3, QStringLiteral("jpg")), QStringLiteral("___H Sheet 03.jpg"));
    // With a zero-row grid, the sheet number comes out unpadded.
    st.SheetRows = 0;   // no grid yet
    EXPECT_EQ(SheetFileName(s, st, SheetKind::Card, 3, QStringLiteral("jpg")), QStringLiteral("___H Sheet 3.jpg"));
}

// The set name alone is cut to fit, so every sheet keeps its full " Sheet Character NN.jpg" ending
// and the two sheets stay distinct. Both an ASCII name and a name of two-byte characters are
// tried.
TEST(SheetFileName, ASetNameTooLongForAFileNameIsShortenedBeforeTheSheetWordAndNumber)
{
    SetSettings s;
    SheetState st;
    st.SheetColumns = 2;
    st.SheetRows = 3;
    st.Placements = 60;
    for (const QString& name : {QString(300, QLatin1Char('H')), QString(200, QChar(0x00E4))}) {
        s.SetName = name;
        const QString first = SheetFileName(s, st, SheetKind::CharacterCard, 1, QStringLiteral("jpg"));
        const QString second = SheetFileName(s, st, SheetKind::CharacterCard, 2, QStringLiteral("jpg"));
        EXPECT_TRUE(first.endsWith(QStringLiteral(" Sheet Character 01.jpg"))) << first.toStdString();
        EXPECT_TRUE(second.endsWith(QStringLiteral(" Sheet Character 02.jpg"))) << second.toStdString();
        EXPECT_LE(first.toUtf8().size(), 255);
        EXPECT_EQ(QString::fromUtf8(first.toUtf8()), first);   // no character cut in half
    }
}

// Save formats 0, 1 and 2 map to bmp, jpg and gif. Every other value gives an empty extension and
// is refused by CheckSaveFormat.
TEST(SaveFormat, OneSourceAndUnknownValuesRefused)
{
    EXPECT_EQ(PictureExtension(0), QStringLiteral("bmp"));
    EXPECT_EQ(PictureExtension(1), QStringLiteral("jpg"));
    EXPECT_EQ(PictureExtension(2), QStringLiteral("gif"));
    // Captures the message boxes so they can be counted and inspected instead of shown.
    vh::test::ScriptedDialogs script;
    SetSettings s;
    for (Int16 bad : {Int16(-1), Int16(3), Int16(200)}) {
        s.SaveFormat = bad;
        EXPECT_EQ(PictureExtension(bad), QString());
        EXPECT_FALSE(CheckSaveFormat(s, QStringLiteral("Save Card")));
    }
    // Each refusal shows one Critical box with the caption it was given.
    ASSERT_EQ(script.messages().size(), 3u);
    EXPECT_EQ(script.messages()[0].icon, platform::Icon::Critical);
    EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Save Card"));
    s.SaveFormat = 2;
    EXPECT_TRUE(CheckSaveFormat(s, QStringLiteral("Save Card")));
    // A valid format adds no box, so the count stays at three.
    EXPECT_EQ(script.messages().size(), 3u);
}
