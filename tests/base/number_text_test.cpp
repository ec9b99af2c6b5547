#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "base/number_text.h"

namespace quorvel {
namespace {

struct GeneralCase {
    long double value;
    const char* mark;
    const char* text;
};

class FormatGeneralText : public ::testing::TestWithParam<GeneralCase> { };

TEST_P(FormatGeneralText, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(FormatGeneral(GetParam().value, GetParam().mark), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatGeneralText,
    ::testing::Values(GeneralCase { 2.0L, ".", "2" }, GeneralCase { 1.5L, ".", "1.5" },
        GeneralCase { 0.0123L, ".", "0.0123" }, GeneralCase { 1.0L / 3.0L, ".", "0.333333333333333" },
        GeneralCase { 2.0L / 3.0L, ".", "0.666666666666667" }, GeneralCase { 0.00005L, ".", "5E-5" },
        GeneralCase { 0.000012345L, ".", "1.2345E-5" }, GeneralCase { 0.0001L, ".", "0.0001" },
        GeneralCase { 0.00009999L, ".", "9.999E-5" },
        // Rounding to 15 digits lifts the value to the fixed range.
        GeneralCase { 0.00009999999999999999L, ".", "0.0001" }, GeneralCase { 0.0L, ".", "0" },
        GeneralCase { 100.0L, ".", "100" }, GeneralCase { 1234567.25L, ".", "1234567.25" },
        GeneralCase { 999999999999999.0L, ".", "999999999999999" }, GeneralCase { 1e15L, ".", "1E15" },
        GeneralCase { 999999999999999.6L, ".", "1E15" },
        GeneralCase { 123456789012345678.0L, ".", "1.23456789012346E17" }, GeneralCase { 1.25e-300L, ".", "1.25E-300" },
        GeneralCase { -1.5L, ".", "-1.5" }, GeneralCase { -0.00005L, ".", "-5E-5" }, GeneralCase { 0.25L, ",", "0,25" },
        GeneralCase { 12.5L, ",", "12,5" }, GeneralCase { 0.000015L, ",", "1,5E-5" }, GeneralCase { 3.0L, ",", "3" },
        // The mark of ps_AF, U+066B, is two bytes in UTF-8.
        GeneralCase { 0.0037L, "\u066B", "0\u066B0037" }, GeneralCase { 0.000012345L, "\u066B", "1\u066B2345E-5" },
        GeneralCase { 2.0L, "\u066B", "2" }));

struct SignificantCase {
    long double value;
    int significantDigits;
    bool negative;
    const char* digits;
    int exponent;
};

class RoundToSignificantDigits : public ::testing::TestWithParam<SignificantCase> { };

TEST_P(RoundToSignificantDigits, KeepsExactlyThatManyDigits)
{
    const DecimalDigits parts = RoundToSignificant(GetParam().value, GetParam().significantDigits);
    EXPECT_EQ(parts.negative, GetParam().negative);
    EXPECT_EQ(parts.digits, GetParam().digits);
    EXPECT_EQ(parts.exponent, GetParam().exponent);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundToSignificantDigits,
    ::testing::Values(SignificantCase { 1.0L, 18, false, "100000000000000000", 0 },
        SignificantCase { -0.00012345L, 3, true, "123", -4 }, SignificantCase { 2.0L / 3.0L, 4, false, "6667", -1 },
        // Rounding up carries into the next power of ten.
        SignificantCase { 999.96L, 4, false, "1000", 3 }));

struct ParseCase {
    const char* text;
    const char* mark;
    double value;
};

class ParseDecimalText : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ParseDecimalText, ReadsTheNearestDouble)
{
    EXPECT_EQ(ParseDecimal(GetParam().text, GetParam().mark), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseDecimalText,
    ::testing::Values(ParseCase { "0,25", ",", 0.25 }, ParseCase { "0.25", ".", 0.25 }, ParseCase { "2", ".", 2.0 },
        ParseCase { "5E-5", ".", 5e-5 }, ParseCase { "1,2345E-5", ",", 1.2345e-5 },
        ParseCase { "0.333333333333333", ".", 0.333333333333333 }, ParseCase { "1E15", ",", 1e15 },
        ParseCase { "-1.5", ".", -1.5 }, ParseCase { "0", ",", 0.0 }, ParseCase { "0\u066B0037", "\u066B", 0.0037 },
        ParseCase { "1\u066B2345E-5", "\u066B", 1.2345e-5 }, ParseCase { "12", "\u066B", 12.0 }));

// The double nearest to the value rounded to 15 significant digits, by the C library in the "C" locale.
double RoundedToFifteenDigits(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.14Le", value);
    return std::strtod(text, nullptr);
}

TEST(NumberText, RoundTripsToFifteenSignificantDigits)
{
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::mt19937_64 generator(42);
    std::uniform_int_distribution<std::int64_t> ticks(0, 5'000'000'000'000LL);
    for (int sample = 0; sample < 20000; ++sample) {
        const long double seconds = static_cast<long double>(ticks(generator)) / 1e9L;
        for (const char* mark : { ".", ",", "\u066B" }) {
            const std::string text = FormatGeneral(seconds, mark);
            ASSERT_EQ(ParseDecimal(text, mark), RoundedToFifteenDigits(seconds)) << text;
        }
    }
}

} // namespace
} // namespace quorvel
