// The scanf conversions: values, what each leaves in the line, bounds, and bad input.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "platform/scan.h"

namespace {

using plat::LineScanner;

// Most tests here run a conversion on a LineScanner and compare its return value, the output
// variable and what rest() still holds. Outputs are preset to a value that no converting row
// expects, so a failed conversion that wrote anyway shows up. The tests on dates and stopped scans
// chain conversions, because a failure is sticky and makes the later ones fail too. The last test
// mixes the conversions over pseudo-random lines.
constexpr int16_t UNTOUCHED = -7;

// Shared by the 16-bit and the 32-bit test, hence the wider value. In rows that do not convert,
// value and rest are fillers: the loops compare neither.
struct IntCase {
    const char* text;
    bool converts;
    int32_t value;     // when it converts
    const char* rest;  // what is left of the line afterwards
};

TEST(Scan, IntegerTakesHexOctalAndDecimalLikeC) {
    // The prefix picks the base: "010" is 8 and "0x1F" is 31. Once "0x" is read it stays consumed,
    // so "0xg" leaves "g" and not "xg". A sign must be followed directly by a digit, which is why
    // "- 5" fails.
    const IntCase cases[] = {
        {"42", true, 42, ""},
        {"  \t-17x", true, -17, "x"},
        {"+5", true, 5, ""},
        {"07", true, 7, ""},
        {"08", true, 0, "8"},  // octal stops at 8
        {"010", true, 8, ""},
        {"0x1F", true, 31, ""},
        {"-0X10 ", true, -16, " "},
        {"0x", true, 0, ""},  // "0x" with no hex digit is 0, as the C library reads it
        {"0xg", true, 0, "g"},
        {"0", true, 0, ""},
        {"99999", true, 32767, ""},  // clamped to 16 bits, every digit taken
        {"-99999", true, -32768, ""},
        {"0xFFFFFFFFFFFFFFFFFFFF1", true, 32767, ""},
        {"-", false, 0, ""},
        {"- 5", false, 0, ""},
        {"", false, 0, ""},
        {"   ", false, 0, ""},
        {"x5", false, 0, ""},
    };
    for (const IntCase& c : cases) {
        // The checks in the loop do not stop the test, so the trace is what tells which row a
        // failure belongs to.
        SCOPED_TRACE(c.text);
        int16_t v = UNTOUCHED;
        LineScanner in(c.text);
        EXPECT_EQ(in.integer(v), c.converts);
        EXPECT_EQ(v, c.converts ? c.value : UNTOUCHED);
        EXPECT_EQ(in.failed(), !c.converts);
        if (c.converts) {
            EXPECT_EQ(in.rest(), c.rest);
        }
    }
}

TEST(Scan, DecimalReadsBaseTenOnlyAndClampsToItsField) {
    // "08" and "0x1F" give 0 and 31 through integer(), but 8 and 0 here: a leading zero is an
    // ordinary digit and the x ends the number. 2147483648 is one above the int32_t maximum and is
    // clamped, not wrapped.
    const IntCase cases[] = {
        {"08", true, 8, ""},
        {"0x1F", true, 0, "x1F"},
        {"-0012", true, -12, ""},
        {"2147483647", true, 2147483647, ""},
        {"2147483648", true, 2147483647, ""},
        {"-99999999999999999999999", true, INT32_MIN, ""},
        {"+", false, 0, ""},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        int32_t v = UNTOUCHED;
        LineScanner in(c.text);
        EXPECT_EQ(in.decimal(v), c.converts);
        EXPECT_EQ(v, c.converts ? c.value : UNTOUCHED);
        if (c.converts) {
            EXPECT_EQ(in.rest(), c.rest);
        }
    }
    int16_t small = 0;
    // The width of the target sets the limit: an int16_t stops at 32767 where the int32_t above
    // went up to 2147483647.
    LineScanner(" 70000").decimal(small);
    EXPECT_EQ(small, 32767);  // not 70000 - 65536 = 4464, which would pass as a year
}

TEST(Scan, RealTakesTheDecimalFormsAndStaysFinite) {
    struct Case {
        const char* text;
        bool converts;
        float value;
        const char* rest;
    };
    // An exponent without digits is handed back whole, sign included: "1e+" converts to 1 and
    // leaves "e+". Overflow is clamped whether it comes from the exponent or from a long row of
    // digits; the 45-digit number is about 1.2e44, beyond FLT_MAX at about 3.4e38. Values too
    // small for a float become 0 and still count as converted.
    const Case cases[] = {
        {"-7.82", true, -7.82f, ""},
        {"180.9", true, 180.9f, ""},
        {" +.5,", true, 0.5f, ","},
        {"3.", true, 3.0f, ""},
        {"1.5e2x", true, 150.0f, "x"},
        {"1e", true, 1.0f, "e"},  // an exponent needs a digit
        {"2E-1", true, 0.2f, ""},
        {"1e+", true, 1.0f, "e+"},
        {"1e99", true, FLT_MAX, ""},
        {"-123456789012345678901234567890123456789012345", true, -FLT_MAX, ""},
        {"1e-99", true, 0.0f, ""},
        {"0.0000000000000000000000000000000000000000000000000001", true, 0.0f, ""},
        {"1e999999999999999999999", true, FLT_MAX, ""},
        {".", false, 0, ""},
        {"-.e5", false, 0, ""},
        {"inf", false, 0, ""},
        {"nan", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float v = -7.0f;
        LineScanner in(c.text);
        EXPECT_EQ(in.real(v), c.converts);
        // An exact comparison: the scanner must arrive at the same float as the compiler does for
        // the literal.
        EXPECT_EQ(v, c.converts ? c.value : -7.0f);
        if (c.converts) {
            EXPECT_EQ(in.rest(), c.rest);
        }
    }
}

TEST(Scan, WordAndNameAreBoundedInCharacters) {
    std::string w = "alt";
    LineScanner in("  Ünterßee-Nord  Rest");
    ASSERT_TRUE(in.word(w, 23));
    EXPECT_EQ(w, "Ünterßee-Nord");
    EXPECT_EQ(in.rest(), "  Rest");

    // The bound of 23 is reached at "w". The rest of the word stays in the line, so a following
    // conversion would start at "x".
    LineScanner longWord("abcdefghijklmnopqrstuvwxyzäöü");
    ASSERT_TRUE(longWord.word(w, 23));
    EXPECT_EQ(w, "abcdefghijklmnopqrstuvw");
    EXPECT_EQ(longWord.rest(), "xyzäöü");

    w = "alt";
    EXPECT_FALSE(LineScanner("   ").word(w, 23));
    EXPECT_EQ(w, "alt");

    std::string name;
    LineScanner jub("Oma Käthe  24 12 1930");
    // Unlike word(), this conversion runs across blanks and ends only at a digit or at the bound,
    // which leaves "24 12 1930" for the fields of the date.
    ASSERT_TRUE(jub.notDigits(name, 78));
    EXPECT_EQ(name, "Oma Käthe  ");  // blanks before the first digit belong to the name
    EXPECT_FALSE(LineScanner("1990 Hochzeit").notDigits(name, 78));
    EXPECT_EQ(name, "Oma Käthe  ");
}

TEST(Scan, TheFirstFieldThatFailsStopsTheScanAndLaterFieldsKeepTheirValues) {
    struct Case {
        const char* text;
        int16_t day, month, year;
    };
    // Exactly one character is taken as separator. In "5/7-1800" the minus is that separator and
    // the year is positive; in "29.2.-44" the dot is, so the minus belongs to the year.
    const Case cases[] = {
        {"24.12.2020", 24, 12, 2020},
        {"24.12", 24, 12, 2000},       // the year stays
        {"", 1, 2, 2000},              // nothing changes
        {"5/7-1800", 5, 7, 1800},      // any separator
        {"5 7 1800", 5, 7, 1800},      // a blank separates too
        {"5..1800", 5, 2, 2000},       // the second separator is no number: month and year stay
        {"x.1.1", 1, 2, 2000},
        {"1.1.0", 1, 1, 0},
        {"29.2.-44", 29, 2, -44},
        {"7", 7, 2, 2000},
        {"7.", 7, 2, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int16_t d = 1, m = 2, y = 2000;
        plat::scanDate(c.text, d, m, y);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(y, c.year);
    }

    LineScanner in("12 x 13");
    int16_t a = 0, b = 0, c = 0;
    EXPECT_TRUE(in.integer(a));
    EXPECT_FALSE(in.integer(b));
    // With b failed, c must fail as well; otherwise 13 would land in the wrong field.
    EXPECT_FALSE(in.integer(c));  // " 13" is still there, but the scan has stopped
    EXPECT_EQ(in.converted(), 1);
    EXPECT_EQ(c, 0);

    LineScanner stopped("12 13");
    std::string none;
    EXPECT_TRUE(stopped.integer(a));
    // A bound of 0 leaves no room for a character, so this fails although the line goes on with a
    // blank, and it stops the scan.
    EXPECT_FALSE(stopped.notDigits(none, 0));
    stopped.skipBlanks();  // nothing more is read, blanks neither
    EXPECT_EQ(stopped.rest(), " 13");
}

TEST(Scan, ArbitraryBytesNeverReadOutsideTheLine) {
    // The fixed seed gives the same lines in every run, so a failure can be repeated.
    std::mt19937 gen(4711);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
    const std::string alphabet = "0123456789+-.eExX \t,";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int n = length(gen);
        for (int i = 0; i < n; ++i) {
            const int b = byte(gen);
            // Bytes below 128 are folded onto the 20 characters that numbers are made of, for
            // example 65 % 20 = 5 gives '5', so that conversions often get somewhere. The upper
            // half stays raw and mostly forms broken UTF-8.
            text += b < 128 ? alphabet[static_cast<size_t>(b) % alphabet.size()] : static_cast<char>(b);
        }
        LineScanner in(text);
        int16_t i16 = 0;
        int32_t i32 = 0;
        float f = 0.0f;
        std::string s;
        // Rounds 6 and 7 start over with integer() and anyChar(). A failure ends the loop, since
        // nothing more would be read.
        for (int k = 0; k < 8 && !in.failed(); ++k) {
            switch (k % 6) {
                case 0: in.integer(i16); break;
                case 1: in.anyChar(); break;
                case 2: in.real(f); break;
                case 3: in.decimal(i32); break;
                case 4: in.word(s, 5); break;
                default: in.notDigits(s, 3); break;
            }
            EXPECT_TRUE(std::isfinite(f));
        }
        EXPECT_LE(in.rest().size(), text.size());
    }
}

}  // namespace
