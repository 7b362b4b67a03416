// Word wrap as a table of texts and widths, measured with a font of fixed
// advances so every break is known exactly; then once with a real font.

#include "render/Render.h"
#include "render/TextPlacement.h"
#include "render/WordWrap.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vh::render {
namespace {

// Every character 10 pixels wide, "W" 30.
double fixedWidth(const QString& s)
{
    // Sums a fixed advance per character, so "aWa" measures 10 + 30 + 10 = 50 and every break in
    // the table below can be worked out by hand.
    double w = 0;
    for (QChar c : s)
        w += c == QLatin1Char('W') ? 30 : 10;
    return w;
}

using Lines = std::vector<std::pair<QString, int>>;

// One row of the table: the name is shown by SCOPED_TRACE when the row fails, and each expected
// pair is a line's text with its line number.
struct WrapCase {
    const char* name;
    QString text;
    double width;
    Lines expected;
};

// Keeps only the text and line number of each WrappedLine, so a whole result compares with one
// EXPECT_EQ against a table row.
Lines wrap(const QString& text, double width)
{
    Lines out;
    for (const WrappedLine& l : wordWrap(text, width, fixedWidth))
        out.emplace_back(l.text, l.line);
    return out;
}

TEST(WordWrap, Table)
{
    const std::vector<WrapCase> cases = {
        {"empty text prints nothing", "", 100, {}},
        {"a text that fits is one line, break characters and all", "a b,c", 100, {{"a b,c", 0}}},
        {"an empty paragraph is a blank line", "Alpha\r\n\r\nBeta", 200, {{"Alpha", 0}, {"Beta", 2}}},
        {"a closing line break only advances the count", "Alpha\r\n", 200, {{"Alpha", 0}}},
        {"a lone CR or LF is an ordinary character", "a\rb\nc", 200, {{"a\rb\nc", 0}}},
        {"break after the blank: five fit, seven do not", "aaa bbb", 60, {{"aaa ", 0}, {"bbb", 1}}},
        {"the blank that makes the line too wide stays on it", "abcde  fgh", 60, {{"abcde ", 0}, {" fgh", 1}}},
        {"a hyphen stays on the first line", "well-known", 60, {{"well-", 0}, {"known", 1}}},
        {"a full stop that makes the line too wide stays", "abcde.fg", 60, {{"abcde.", 0}, {"fg", 1}}},
        {"a long word is cut at the longest fitting prefix", "abcdefghijklmnopqrstuvwxyz0123", 125,
         {{"abcdefghijkl", 0}, {"mnopqrstuvwx", 1}, {"yz0123", 2}}},
        {"exactly as wide as the label counts as too wide", "abcde", 50, {{"abcd", 0}, {"e", 1}}},
        {"a character wider than the label still makes a line", "abc", 5, {{"a", 0}, {"b", 1}, {"c", 2}}},
        {"one wide character on its own", "WaW", 25, {{"W", 0}, {"a", 1}, {"W", 2}}},
        {"the last break character that fits wins", "ab,cd ef gh", 80, {{"ab,cd ", 0}, {"ef gh", 1}}},
        {"line numbers run on across paragraphs", "aaa bbb\r\nccc", 60,
         {{"aaa ", 0}, {"bbb", 1}, {"ccc", 2}}},
        {"every break character breaks", "a.b:c,d;e-f_g!h?i(j)k/l&m%n<o>p+q*r@s$t[u]v{w}x", 30,
         {{"a.", 0}, {"b:", 1}, {"c,", 2}, {"d;", 3}, {"e-", 4}, {"f_", 5}, {"g!", 6}, {"h?", 7},
          {"i(", 8}, {"j)", 9}, {"k/", 10}, {"l&", 11}, {"m%", 12}, {"n<", 13}, {"o>", 14}, {"p+", 15},
          {"q*", 16}, {"r@", 17}, {"s$", 18}, {"t[", 19}, {"u]", 20}, {"v{", 21}, {"w}", 22}, {"x", 23}}},
        {"other punctuation does not break", "ab#cd'ef\"g", 60, {{"ab#cd", 0}, {"'ef\"g", 1}}},
    };
    // Every row is checked even after a failure, because EXPECT_EQ does not stop the loop.
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrap(c.text, c.width), c.expected);
    }
}

TEST(WordWrap, EveryParagraphIsConsumedAndNothingIsLost)
{
    const QString text = QStringLiteral("The quick brown fox, jumping-over the lazy dog; twice!\r\n\r\nAnd then"
                                        " something_else entirely (more) words");
    // The widths run from 1, narrower than any character, so every character gets a line of its
    // own, to 1000, where each paragraph fits on one line.
    for (double width : {1.0, 15.0, 45.0, 95.0, 1000.0}) {
        SCOPED_TRACE(width);
        QStringList paragraphs;
        int lastLine = -1;
        QString joined;
        for (const WrappedLine& l : wordWrap(text, width, fixedWidth)) {
            // Line numbers must strictly rise; gaps are allowed, since a blank paragraph skips a
            // number without producing a line.
            EXPECT_GT(l.line, lastLine);
            EXPECT_FALSE(l.text.isEmpty());
            lastLine = l.line;
            joined += l.text;
        }
        // Joining the lines must give back the input without its CRLF pairs: the wrap drops and
        // repeats no character, and only the paragraph separators vanish.
        QString withoutBreaks = text;
        withoutBreaks.remove(QStringLiteral("\r\n"));
        EXPECT_EQ(joined, withoutBreaks);
    }
}

// From these cases, the text is placed half the difference between the two widths to the right of
// the first argument, rounded towards minus infinity, so halves drop both for positive and
// negative differences.
TEST(TextPlacement, CentringRoundsTheHalfDifferenceDown)
{
    EXPECT_EQ(centredLeft(5, 139, 50), 5 + 44);   // 69.5 - 25 = 44.5
    EXPECT_EQ(centredLeft(0, 40, 47), -4);        // 7 wider: -3.5 becomes -4
    EXPECT_EQ(centredLeft(10, 40, 40), 10);
    EXPECT_EQ(centredLeft(10, 41, 40), 10);       // 0.5 rounds down
}

TEST(TextPlacement, LeftCentredUnroundedAndRight)
{
    // With the label at 5 and 139 wide, text 50 wide centres at 5 + 44.5 = 49.5, rounded to 49;
    // right-aligned it starts at 5 + 139 - 50 = 94, and text 200 wide starts at 5 + 139 - 200 =
    // -56, left of the label.
    CardPreviews p;
    Label& l = *p.lblTitle;  // 5, 28, 139 wide
    EXPECT_EQ(placedLeft(l, 50, Placement::Left), 5);
    EXPECT_EQ(placedLeft(l, 50, Placement::Centred), 49);
    EXPECT_EQ(placedLeft(l, 50, Placement::CentredUnrounded), 49.5);
    EXPECT_EQ(placedLeft(l, 50, Placement::Right), 94);
    EXPECT_EQ(placedLeft(l, 200, Placement::Right), -56);
}

TEST(TextPlacement, NumbersCarryABlankInTheSignsPlace)
{
    // Non-negative numbers get a leading blank where negative ones carry their minus sign, so both
    // take the same room for the sign.
    EXPECT_EQ(numberText(7), QStringLiteral(" 7"));
    EXPECT_EQ(numberText(12), QStringLiteral(" 12"));
    EXPECT_EQ(numberText(-3), QStringLiteral("-3"));
}

TEST(WordWrap, RealFontLinesAreNarrowerThanTheLabelUnlessTheyEndInABreak)
{
    // Measuring with the picture box's own text font checks the wrap against real advances instead
    // of the fixed ones above.
    CardPreviews p;
    PictureBox& s = *p.picACard;
    s.setTextFont({QStringLiteral("Small Fonts"), 6.75, false, false});
    const QString text = QStringLiteral("When this card is drawn, every player loses one gold. Place it face up "
                                        "beside the board; the next player-character fights it (strength 4).");
    for (double width : {40.0, 80.0, 139.0}) {
        SCOPED_TRACE(width);
        const auto lines = wordWrap(text, width, [&s](const QString& t) { return s.TextWidth(t); });
        // More than one line at every width proves the text really wraps, so the per-line check
        // below is not empty.
        ASSERT_GT(lines.size(), 1u);
        for (const WrappedLine& l : lines) {
            QString trimmedEnd = l.text;
            // A break character that made a line too wide stays on it, as the table shows, so at
            // most one trailing break character is removed before the line must measure strictly
            // narrower than the width.
            if (kBreakChars.contains(trimmedEnd.back()))
                trimmedEnd.chop(1);
            EXPECT_LT(s.TextWidth(trimmedEnd), width) << l.text.toStdString();
        }
    }
}

} // namespace
} // namespace vh::render
