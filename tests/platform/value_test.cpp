/*
 * Pins down how numbers, dates and variants turn into text, back into values, and into one
 * another. Tables pair an input with its expected result, and a loop runs through each table.
 * Numbers show at most fifteen significant digits, and rounding starts from those digits rather
 * than from the binary value, which the cases for fixed places, pictures and reading back rely on.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/date_time.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/variant.h"

namespace qv {
namespace {

// Plain digits reach up to 999999999999999 and down to 0.0001; beyond either end the exponent form
// takes over. Negative zero loses its sign.
TEST(NumberFormat, WritesTheShortestGeneralForm) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {-1200, "-1200"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {5.55e-17, "5.55E-17"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1.0 / 3, "0.333333333333333"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToStr(value), text);
    }
    EXPECT_EQ(FloatToFixed(5.55e-17, 2), "0.00");
    // The double nearest to -9.995 lies slightly closer to zero, so rounding the binary value
    // would give -9.99; its written digits give -10.00.
    EXPECT_EQ(FloatToFixed(-9.995, 2), "-10.00");
}

// Rounding comes before sign and section are chosen: -0.001 shows no minus, and -0.2 takes the
// third section, the one for zero. Rounding 9.996 carries to 10.00, so the exponent must move up
// as well. In a quoted '0;' the 0 takes no digit and the ; starts no section.
TEST(NumberFormat, FollowsPictures) {
    const std::tuple<const char*, double, const char*> cases[] = {
        {",0.00", -1233.03, "-1,233.03"},
        {"0.00", 2.675, "2.68"},
        {"0.00", -0.001, "0.00"},
        {"0.00", 0.005, "0.01"},
        {"#.##", 0.32, ".32"},
        {",0.##", 0.32, "0.32"},
        {",#.##", 23, "23"},
        {"#", 0, ""},
        {".0", 12.34, "12.3"},
        {"#,##0", 999999.5, "1,000,000"},
        {"000-0000", 12345, "001-2345"},
        {"￥0.0'0;'元", 3, "￥3.00;元"},
        {"0;(0);零", -5, "(5)"},
        {"0;(0);零", -0.2, "零"},
        {"0.00E+00", 9996, "1.00E+04"},
        {"", 1.5, "1.5"},
    };
    for (const auto& [picture, value, text] : cases) {
        EXPECT_EQ(FormatFloat(picture, value), text) << picture;
    }
}

TEST(NumberFormat, ReadsOnlyWholeTexts) {
    EXPECT_EQ(StrToFloat(" +1.5e2 "), 150);
    EXPECT_EQ(StrToInt("$FF00000F"), static_cast<int>(0xFF00000F));
    for (const char* text : {"", "1,234.5", "1x", "nan", "+-1", "1e999"}) {
        EXPECT_FALSE(TryStrToFloat(text)) << text;
    }
    EXPECT_FALSE(TryStrToInt("1.0") || TryStrToInt("2147483648"));
}

// Sums add what each value's text shows; reading that number without the text must give the very same double.
TEST(NumberFormat, ReadsAValueAsItsTextWould) {
    const auto asWritten = [](double value) { return StrToFloat(FloatToStr(value)); };
    std::vector<double> values = {0,
                                  -0.0,
                                  8 * 2.31,
                                  0.1 + 0.2,
                                  1.0 / 3,
                                  999999999999999.5,
                                  1e15,
                                  5.55e-17,
                                  1e-320,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::nextafter(1e300, 0.0),
                                  2.675,
                                  -1233.035};
    std::mt19937_64 random(22);
    for (int i = 0; i < 50000; ++i) {
        const auto bits = random();
        // Random bits spread over the whole range of exponents and can also give infinity or NaN,
        // which the loop below leaves out.
        values.push_back(std::bit_cast<double>(bits));
        values.push_back(static_cast<double>(bits % 100000) * (static_cast<double>(bits >> 40 & 0xFFFF) / 100));
    }
    for (const double value : values) {
        if (std::isfinite(value)) {
            // Bits are compared because == holds 0.0 and -0.0 equal: -0.0 is written as 0 and must
            // come back without its sign.
            const auto written = std::bit_cast<std::uint64_t>(asWritten(value));
            // Asked again, the value is one that was read before.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(FloatAsWritten(value)), written) << FloatToStr(value);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(FloatAsWritten(value)), written) << FloatToStr(value);
        }
    }
    // The digits of one magnitude serve for the next text of it; its sign and a picture's rounding are the caller's.
    EXPECT_EQ(FormatFloat(",0.00", -1234.565), "-1,234.57");
    EXPECT_EQ(FloatToStr(1234.565), "1234.565");
    EXPECT_EQ(FloatToStr(-1234.565), "-1234.565");
    EXPECT_EQ(FloatToFixed(1234.565, 1), "1234.6");
    EXPECT_EQ(FloatToStr(1234.5651), "1234.5651");
    // A text that no double can hold raises either way.
    for (const double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        // Fifteen digits round the largest double up to 1.79769313486232E308, which no double can
        // hold, so even this finite value cannot be read back.
        EXPECT_THROW(asWritten(value), EConvertError);
        EXPECT_THROW(FloatAsWritten(value), EConvertError);
    }
}

TEST(DateTime, WritesAndReads) {
    const TDateTime moment = StrToDateTime("2003/7/18 12:01");
    EXPECT_DOUBLE_EQ(moment.Days, 37820 + 721.0 / 1440);
    EXPECT_EQ(FormatDateTime("YYYY-MM-DD HH:MM:SS", moment), "2003-07-18 12:01:00");
    EXPECT_EQ(FormatDateTime("yy年m月d日 dddd h时m分 'mm' 镕", moment), "03年7月18日 星期五 12时1分 mm 镕");
    // In a negative value the whole part picks the day and the size of the fraction the time:
    // -1.25 is the day before 1899-12-30, a quarter of the way into it.
    EXPECT_EQ(DateTimeToStr({-1.25}), "1899-12-29 06:00:00");
    EXPECT_EQ(StrToDateTime("1899-12-29 6:00").Days, -1.25);
    EXPECT_EQ(DateTimeToStr({37820.9999999999}), "2003-07-19");
    EXPECT_EQ(DateTimeToStr({1e300}), "9999-12-31");
    for (const char* text : {"", "2023-02-29", "2023-1", "24:00", "2023-1-112:00"}) {
        EXPECT_FALSE(TryStrToDateTime(text)) << text;
    }
}

// The kinds decide the operation: two texts join, a text and a number add, Null stays Null, and
// two dates subtract to a plain number. An integer sum past 2147483647 becomes a double. Minus
// true is 1, since true counts as -1.
TEST(Variant, CalculatesByKind) {
    const TVariant date = TDateTime{100};
    const std::pair<TVariant, TVariant> cases[] = {
        {TVariant(2) + 3, 5},        {TVariant(2147483647) + 1, 2147483648.0},
        {TVariant("1") + "2", "12"}, {TVariant("1") + 2, 3.0},
        {TVariant() + "a", "a"},     {TVariant::Null() * 2, TVariant::Null()},
        {date + 1, TDateTime{101}},  {date - TDateTime{40}, 60.0},
        {-TVariant(true), 1},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result, expected);
    }
    EXPECT_THROW(TVariant("a") + 1, EConvertError);
    EXPECT_THROW(TVariant(3e9).ToInteger(), EConvertError);
    EXPECT_EQ(TVariant("2.5").ToInteger(), 2);
}

TEST(Variant, ComparesByKind) {
    // Two texts compare by their characters, so "10" is below "9"; a text beside a number compares
    // as a number, so "9" is below 10. The date 37820 is 2003-07-18, one day below the text.
    const std::pair<TVariant, TVariant> ascending[] = {
        {TVariant::Null(), -5}, {"10", "9"}, {"9", 10}, {TVariant(), "a"}, {TDateTime{37820}, "2003-07-19"},
    };
    for (const auto& [low, high] : ascending) {
        EXPECT_TRUE(CompareVariants(low, high) < 0 && CompareVariants(high, low) > 0) << low << high;
        EXPECT_TRUE(CompareVariants(low, low) == 0) << low;
    }
}

}  // namespace
}  // namespace qv
