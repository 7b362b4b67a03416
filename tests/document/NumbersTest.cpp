/*
 * Checks the conversions between reals and document text: formatReal must give a short text that
 * parseReal reads back to the same value, parseReal must accept only the number forms document
 * lines carry, toInt16 and toInt32 must round halves to even and fail outside their range, and
 * parseRealLatin1 must set its flag only on overflow.
 */
#include "document/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vh::num;

TEST(Numbers, RealsAreWrittenShortAndReadBack)
{
    struct Case { double v; const char* text; } cases[] = {
        {7, "7"}, {0, "0"}, {-0.0, "0"}, {-0.5, "-0.5"}, {0.1, "0.1"}, {6.25, "6.25"},
        {1234567.125, "1234567.125"}, {1e20, "1E+20"}, {1.5e-7, "1.5E-07"}, {-32768, "-32768"},
        {1.0 / 3, "0.3333333333333333"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatReal(c.v).toStdString(), c.text);
        EXPECT_EQ(parseReal(formatReal(c.v)), c.v) << c.text;
    }
    // Values no editing produces still give a readable line.
    EXPECT_EQ(formatReal(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_TRUE(parseReal(formatReal(-std::numeric_limits<double>::infinity())).has_value());
}

TEST(Numbers, ReaderAcceptsTheFormsDocumentsCarry)
{
    struct Case { const char* text; double v; } good[] = {
        {" 7 ", 7}, {"\t-3\t", -3}, {"+3", 3}, {".5", 0.5}, {" -.5 ", -0.5}, {"5.", 5}, {"1E+20", 1e20},
        {"1e-7", 1e-7}, {"7,5", 7.5}, {"007", 7},
    };
    for (const Case& c : good)
        EXPECT_EQ(parseReal(QString::fromLatin1(c.text)), c.v) << c.text;
    for (const char* bad : {"", " ", "abc", "1.2.3", "1,2,3", "inf", "nan", "1e", "--5", "+-5", "0x10", "1 2",
                            "True", "5%", "1e999"})
        EXPECT_FALSE(parseReal(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Numbers, IntegersRoundHalvesToEvenAndFailOutOfRange)
{
    // Halves go to the even neighbour, so 105.5 becomes 106 and 104.5 becomes 104. 32767.5 would
    // give 32768, one past qint16, so it fails, while -32768.5 gives the even -32768 and fits.
    struct Case { double v; std::optional<qint16> r; } cases[] = {
        {105.5, 106}, {104.5, 104}, {-3.5, -4}, {-2.5, -2}, {0.5, 0}, {32767.4, 32767},
        {32767.5, std::nullopt}, {-32768.5, -32768}, {-32768.6, std::nullopt}, {1e20, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toInt16(c.v), c.r) << c.v;
    EXPECT_EQ(toInt32(2147483647.4), 2147483647);
    EXPECT_EQ(toInt32(2147483647.5), std::nullopt);
    EXPECT_EQ(toInt32(-2147483648.0), std::numeric_limits<qint32>::min());
}

TEST(Numbers, NumbersBeyondTheRangeOfReals)
{
    // 0.001e312 equals 1e309 and overflows, while values below the smallest denormal, such as
    // 1e-400, read as zero with the flag clear.
    struct Case { const char* text; std::optional<double> v; bool tooLarge; } cases[] = {
        {"1e999", std::nullopt, true}, {"-1E+400", std::nullopt, true}, {"0.001e312", std::nullopt, true},
        {"1e-400", 0.0, false}, {"-123.4e-999", 0.0, false}, {"100e-322", 1e-320, false},
        {"5E-324", 5e-324, false}, {"0e999", 0.0, false}, {"x1e999", std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Set to true first, so that each case shows the reader clearing the flag.
        bool tooLarge = true;
        EXPECT_EQ(parseRealLatin1(c.text, &tooLarge), c.v) << c.text;
        EXPECT_EQ(tooLarge, c.tooLarge) << c.text;
    }
}
