/*
 * Checks number and text conversion, rounding, trimming, case, searching, cutting, splitting,
 * UTF-8 stepping and the runtime error type, largely through tables of input and expected result.
 * Positions in InStr, InStrRev and Mid count from 1, with 0 for not found, whereas the utf8
 * functions work with byte offsets from 0. Bad arguments and overflow surface as RuntimeError,
 * which carries a number and its text, and tryStep turns such an error into false.
 */
#include "base/strings.h"

#include <gtest/gtest.h>
#include "base/error.h"

using namespace base;

TEST(Str, WritesNumbersAsTheRuntimeDid) {
    struct Case { double value; const char* text; };
    // Str puts a blank where a minus sign would stand, drops the zero before the point and rounds
    // to 15 significant digits, so 0.1 + 0.2 gives " .3". The exponent form is expected at 1E+15
    // and at 0.00001, with two exponent digits.
    const Case cases[] = {
        {50, " 50"},      {-3, "-3"},       {0.5, " .5"},        {37.5, " 37.5"},
        {-0.25, "-.25"},  {0, " 0"},        {1200, " 1200"},     {-60, "-60"},
        {1.0 / 3, " .333333333333333"},     {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"}, {1.5e20, " 1.5E+20"}, {0.0001, " .0001"}, {0.00001, " 1E-05"},
        {-2.5e-7, "-2.5E-07"}, {0.1 + 0.2, " .3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

TEST(Str, SinglesAndIntegers) {
    EXPECT_EQ(Str(1200.0f), " 1200");
    EXPECT_EQ(Str(0.1f), " .1");  // seven digits, not 0.100000001490116
    // For a float the exponent form starts here, at the first whole number with eight digits;
    // 9999999 is still written out.
    EXPECT_EQ(Str(1e7f), " 1E+07");
    EXPECT_EQ(Str(9999999.0f), " 9999999");
    EXPECT_EQ(Str(42), " 42");
    EXPECT_EQ(Str(-7L), "-7");
    EXPECT_EQ(Str(0LL), " 0");
    // Unlike Str, CStr leaves no blank for the sign and keeps the zero before the point.
    EXPECT_EQ(CStr(0.5), "0.5");
    EXPECT_EQ(CStr(-0.5), "-0.5");
    EXPECT_EQ(CStr(37.5), "37.5");
    EXPECT_EQ(CStr(12), "12");
}

TEST(Val, ReadsTheLeadingNumber) {
    struct Case { const char* text; double value; };
    // Blanks are skipped even between digits, so " 1615 198th Street" reads as 1615198. Reading
    // stops at the first character that cannot go on with the number, and no number at all gives
    // 0. An exponent mark without digits is dropped, and D works like E. &HFFFF is taken as signed
    // 16 bits and gives -1, &H10000 gives 65536, and &HFFFFFFFF is -1 as signed 32 bits.
    const Case cases[] = {
        {"10", 10},         {"10pt", 10},         {"", 0},           {"abc", 0},
        {"  12.5 px", 12.5}, {" 1615 198th Street", 1615198}, {"-3", -3}, {"+4", 4},
        {".5", 0.5},        {"-.5x", -0.5},       {"1e3", 1000},     {"1e", 1},
        {"2D2", 200},       {"1.5.6", 1.5},       {"&HFF", 255},     {"&hff", 255},
        {"&HFFFF", -1},     {"&H10000", 65536},   {"&HFFFFFFFF", -1}, {"&O17", 15},
        {"&H", 0},          {"\t7\n", 7},         {"1,000", 1},      {"-", 0},
        {" 0", 0},          {"5000", 5000},       {"3\r\n", 3},
    };
    // The quotes in the message make leading blanks and the empty row visible.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Conversions, RoundHalfToEvenAndOverflow) {
    struct Case { double value; long result; };
    // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. At the upper edge 32767.4
    // still fits, because it rounds down.
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                          {2.4999, 2}, {2.51, 3}, {-0.4, 0}, {32767.4, 32767}, {-32768, -32768}};
    for (const auto& c : cases) EXPECT_EQ(CInt(c.value), c.result) << c.value;
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_EQ(CLng(2147483647.0), 2147483647LL);
    // None of these fits 16 bits after rounding: 32767.5 goes to the even 32768 and -32768.6 to
    // -32769. NaN has no integer value at all.
    for (double bad : {32767.5, -32768.6, 1e10, std::numeric_limits<double>::quiet_NaN()}) {
        try {
            CInt(bad);
            // Reached only if CInt did not throw; without it a missing overflow would pass
            // unnoticed.
            ADD_FAILURE() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 6);
            EXPECT_EQ(e.description, "Overflow");
        }
    }
    EXPECT_THROW(CLng(2147483648.0), RuntimeError);
    // Int goes down to the next lower integer while Fix cuts towards zero, so they differ for
    // negative fractions.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
}

TEST(Numeric, IsNumericAndHex) {
    EXPECT_TRUE(IsNumeric("12"));
    EXPECT_TRUE(IsNumeric(" -1.5e3 "));
    EXPECT_TRUE(IsNumeric("&HFF"));
    EXPECT_FALSE(IsNumeric(""));
    EXPECT_FALSE(IsNumeric("12px"));
    // The whole text has to be a number here, although Val reads 1 from the same input.
    EXPECT_FALSE(IsNumeric("1e"));
    EXPECT_FALSE(IsNumeric("."));
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(3277055), "3200FF");
    // A negative number is shown as its 32-bit two's complement.
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Oct(8), "10");
}

TEST(Blanks, TrimTouchesBlanksOnly) {
    struct Case { const char* in; const char* trim; const char* ltrim; const char* rtrim; };
    // Only the space character is cut: " \r\n " trims to the bare line end, and tabs stay.
    const Case cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {" \r\n ", "\r\n", "\r\n ", " \r\n"},
        {"", "", "", ""},
        {"   ", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.in), c.trim);
        EXPECT_EQ(LTrim(c.in), c.ltrim);
        EXPECT_EQ(RTrim(c.in), c.rtrim);
    }
}

TEST(Case, AsciiLettersOnly) {
    EXPECT_EQ(UCase("<font size=2>é"), "<FONT SIZE=2>é");
    EXPECT_EQ(LCase("ÄBC"), "Äbc");  // the multi-byte letter is left alone, never split
    EXPECT_TRUE(equalsNoCase("Untitled:1", "UNTITLED:1"));
    EXPECT_FALSE(equalsNoCase("abc", "abcd"));
    EXPECT_FALSE(equalsNoCase("é", "É"));
    EXPECT_LT(compareNoCase("apple", "Banana"), 0);
    EXPECT_GT(compareNoCase("b", "A"), 0);
    // The first two letters match without regard to case, so the shorter text sorts first.
    EXPECT_LT(compareNoCase("ab", "ABC"), 0);
    EXPECT_EQ(compareNoCase("MiXed", "mixed"), 0);
    EXPECT_TRUE(endsWithNoCase("C:\\IE\\IEXPLORE.EXE", "iexplore.exe"));
}

TEST(Search, InStrAndInStrRev) {
    EXPECT_EQ(InStr("abcabc", "c"), 3u);
    // The search starts at 4, but the result still counts from the start of the text.
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6u);
    EXPECT_EQ(InStr(7, "abcabc", "c"), 0u);
    EXPECT_EQ(InStr("abc", "x"), 0u);
    EXPECT_EQ(InStr("abc", ""), 1u);
    // An empty search text is found at the start position itself, though an empty text to search
    // in gives 0.
    EXPECT_EQ(InStr(3, "abc", ""), 3u);
    EXPECT_EQ(InStr("", ""), 0u);
    EXPECT_EQ(InStr(1, "C:\\Prog\\Browser.EXE -x", ".exe", true), 16u);
    EXPECT_EQ(InStr(1, "C:\\Prog\\Browser.EXE -x", ".exe", false), 0u);
    EXPECT_THROW(InStr(0, "abc", "a"), RuntimeError);
    EXPECT_EQ(InStrRev("a\\b\\c", "\\"), 4u);
    // The match at 5 would end at 6, past the limit, so the earlier one is found.
    EXPECT_EQ(InStrRev("abcabc", "bc", 5), 2u);  // must fit inside the first five
    EXPECT_EQ(InStrRev("abcabc", "bc", 6), 5u);
    EXPECT_EQ(InStrRev("abc", "x"), 0u);
    // A start of 0 searches the whole text.
    EXPECT_EQ(InStrRev("ABC", "b", 0, true), 2u);
}

TEST(Cutting, LeftRightMidClampAsTheRuntime) {
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Left("abc", 10), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 10), "abc");
    EXPECT_EQ(Mid("abcdef", 3), "cdef");
    EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(Mid("abcdef", 5, 100), "ef");
    EXPECT_EQ(Mid("abc", 4), "");
    EXPECT_EQ(Mid("abc", 9, 1), "");
    // Lengths and starts past the end are clamped, but a start below 1 is an error.
    EXPECT_THROW(Mid("abc", 0), RuntimeError);
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");  // no overlaps
    EXPECT_EQ(Replace("a<B>b", "<b>", "[", true), "a[b");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(2, '-'), "--");
    EXPECT_EQ(Asc("A"), 65);
    // The byte is read as unsigned; as a signed char it would come out as -23.
    EXPECT_EQ(Asc("\xE9"), 233);
    EXPECT_THROW(Asc(""), RuntimeError);
    EXPECT_EQ(Chr(13) + Chr(10), "\r\n");
}

TEST(Split, SplitJoinLines) {
    EXPECT_EQ(split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(split("", ",").empty());
    // A separator at the end leaves a last empty piece.
    EXPECT_EQ(split("a||b||", "||"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(join({"a", "b"}, "\r\n"), "a\r\nb");
    // \r\n, \n and \r each end one line. The final line end closes "d" and adds no empty line,
    // unlike split.
    EXPECT_EQ(splitLines("a\r\nb\nc\rd\r\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Utf8, CountsAndCutsOnCharacterBoundaries) {
    // The characters start at bytes 0, 1, 3, 6 and 10, and the size is 11; the offsets expected
    // below follow from that.
    const std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
    EXPECT_EQ(utf8Length(s), 5u);
    std::size_t pos = 1;
    EXPECT_EQ(utf8Next(s, pos), U'\u00E9');
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(utf8Next(s, pos), U'\u20AC');
    EXPECT_EQ(utf8Next(s, pos), U'\U0001F600');
    EXPECT_EQ(utf8CharStart(s, 2), 1u);
    EXPECT_EQ(utf8CharStart(s, 8), 6u);
    EXPECT_EQ(utf8CharStart(s, 10), 10u);
    // Tries every length from 0 to 11. The cut may be shorter than n but must not end inside a
    // character, which utf8Next would report as U+FFFD; the text holds no real one.
    for (std::size_t n = 0; n <= s.size(); ++n) {
        std::string cut = utf8TruncateBytes(s, n);
        EXPECT_LE(cut.size(), n);
        std::size_t p = 0;
        while (p < cut.size()) EXPECT_NE(utf8Next(cut, p), U'\uFFFD') << n;
    }
    EXPECT_EQ(utf8TruncateChars(s, 2), "a\xC3\xA9");
    EXPECT_EQ(utf8Advance(s, 0, 4), 10u);
    // A stray continuation byte counts as one character and is never merged.
    const std::string bad = "x\x80y";
    EXPECT_EQ(utf8Length(bad), 3u);
    EXPECT_EQ(utf8CharStart(bad, 1), 1u);
    std::string out;
    utf8Append(out, U'\u20AC');
    EXPECT_EQ(out, "\xE2\x82\xAC");
}

TEST(Errors, TryStepGoesOnPastAFailingStatement) {
    int ran = 0;
    EXPECT_FALSE(tryStep([&] { throw RuntimeError(53); }));
    EXPECT_TRUE(tryStep([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    RuntimeError caught(0, "");
    // This form also hands the error out, replacing the 0 and empty text set above.
    EXPECT_FALSE(tryStep([] { throw RuntimeError(75); }, caught));
    EXPECT_EQ(caught.number, 75);
    EXPECT_EQ(caught.description, "Path/File access error");
    // Only a RuntimeError is swallowed; other exceptions pass through, so programming errors stay
    // visible.
    EXPECT_THROW(tryStep([] { throw std::logic_error("bug"); }), std::logic_error);
    EXPECT_EQ(RuntimeError(383).description, "'Text' property is read-only");
}
