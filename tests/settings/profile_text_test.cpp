// The profile text layer and the integer parser, on in-memory text.
#include "profile.h"

#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Names the cases of a table after their Name field.
struct TCaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.Name;
    }
};

const std::string Bom = "\xEF\xBB\xBF";

// --- Lookups -----------------------------------------------------------------

struct TLookupCase {
    const char* Name;
    std::string Text;
    std::string Section;
    std::string Key;
    std::string Expected;
};

void PrintTo(const TLookupCase& c, std::ostream* os) {
    *os << c.Name;
}

class ProfileLookup : public ::testing::TestWithParam<TLookupCase> {};

TEST_P(ProfileLookup, FindsTheValue) {
    const TLookupCase& c = GetParam();
    EXPECT_EQ(ProfileTextValue(c.Text, c.Section, c.Key), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, ProfileLookup,
    ::testing::Values(
        TLookupCase{"Plain", "[Options]\nTop=5\n", "Options", "Top", "5"},
        TLookupCase{"EmptyText", "", "Options", "Top", ""},
        TLookupCase{"MissingKey", "[Options]\nLeft=5\n", "Options", "Top", ""},
        TLookupCase{"MissingSection", "[Other]\nTop=5\n", "Options", "Top", ""},
        TLookupCase{"KeyOnlyInOtherSection", "[Other]\nTop=1\n[Options]\nLeft=2\n", "Options",
                    "Top", ""},
        TLookupCase{"NextSectionEndsTheSection", "[Options]\nLeft=2\n[Other]\nTop=1\n", "Options",
                    "Top", ""},
        TLookupCase{"KeyBeforeAnySection", "Top=5\n[Options]\n", "Options", "Top", ""},
        TLookupCase{"NamesIgnoreCase", "[oPTIONS]\ntOP=5\n", "Options", "Top", "5"},
        TLookupCase{"BlanksAroundEverything", "  [ Options ]\t\n \t Top \t=\t 5 \t\n", "Options",
                    "Top", "5"},
        TLookupCase{"CrLf", "[Options]\r\nLeft=4\r\nTop=5\r\n", "Options", "Top", "5"},
        TLookupCase{"LastLineWithoutLineEnd", "[Options]\nTop=5", "Options", "Top", "5"},
        TLookupCase{"LoneCr", "[Options]\rLeft=4\rTop=5\r", "Options", "Top", "5"},
        TLookupCase{"LoneCrEndsTheSection", "[Options]\rLeft=4\r[Other]\rTop=5", "Options", "Top",
                    ""},
        TLookupCase{"MixedLineEnds", "[Options]\r\n\rLeft=4\n\r\r\nTop=5\r", "Options", "Top", "5"},
        TLookupCase{"ByteOrderMark", Bom + "[Options]\nTop=5\n", "Options", "Top", "5"},
        TLookupCase{"EmptyValue", "[Options]\nTop=\n", "Options", "Top", ""},
        TLookupCase{"ValueHoldsEquals", "[Options]\nTop=a=b\n", "Options", "Top", "a=b"},
        TLookupCase{"SemicolonComment", "[Options]\n;Top=4\nTop=5\n", "Options", "Top", "5"},
        TLookupCase{"IndentedHashComment", "[Options]\n  #Top=4\n", "Options", "Top", ""},
        TLookupCase{"CommentedHeader", "[Other]\n; [Options]\nTop=5\n", "Options", "Top", ""},
        TLookupCase{"TextAfterHeader", "[Options] ; note\nTop=5\n", "Options", "Top", "5"},
        TLookupCase{"OpenBracketLineIsNoHeader", "[Options]\n[Broken\nTop=5\n", "Options", "Top",
                    "5"},
        TLookupCase{"FirstDuplicateKeyWins", "[Options]\nTop=5\ntop=6\n", "Options", "Top", "5"},
        TLookupCase{"OnlyFirstDuplicateSection", "[Options]\nLeft=1\n[Options]\nTop=5\n", "Options",
                    "Top", ""},
        TLookupCase{"DoubleQuotes", "[Options]\nTop=\" 5 \"\n", "Options", "Top", " 5 "},
        TLookupCase{"SingleQuotes", "[Options]\nTop='5'\n", "Options", "Top", "5"},
        TLookupCase{"OnePairOfQuotesOnly", "[Options]\nTop=\"\"5\"\"\n", "Options", "Top", "\"5\""},
        TLookupCase{"MismatchedQuotesStay", "[Options]\nTop=\"5'\n", "Options", "Top", "\"5'"},
        TLookupCase{"LoneQuoteStays", "[Options]\nTop=\"\n", "Options", "Top", "\""}),
    TCaseName());

TEST(ProfileLookupLength, CutsValuesTo2047Bytes) {
    const std::string exact(ProfileValueMaxLength, 'a');
    const std::string longer(3000, 'b');
    EXPECT_EQ(ProfileValueMaxLength, 2047u);
    EXPECT_EQ(ProfileTextValue("[S]\nK=" + exact + "\n", "S", "K"), exact);
    EXPECT_EQ(ProfileTextValue("[S]\nK=" + longer + "\n", "S", "K"), longer.substr(0, 2047));
    // Quotes come off before the cut.
    EXPECT_EQ(ProfileTextValue("[S]\nK=\"" + exact + "\"\n", "S", "K"), exact);
    // A long number keeps its first 2047 characters and so stops being one.
    const std::string padded = std::string(2046, ' ') + "42";
    EXPECT_EQ(ProfileTextValue("[S]\nK=\"" + padded + "\"\n", "S", "K"), padded.substr(0, 2047));
    // A reader may ask for more, up to the whole value.
    EXPECT_EQ(ProfileTextValue("[S]\nK=" + longer + "\n", "S", "K", longer.size()), longer);
    EXPECT_EQ(ProfileTextValue("[S]\nK=\"" + longer + "\"\n", "S", "K", 2999),
              longer.substr(0, 2999));
}

// --- Writing -------------------------------------------------------------------

struct TEditCase {
    const char* Name;
    std::string Text;
    std::string Key;
    std::string Value;
    std::string Expected;
};

void PrintTo(const TEditCase& c, std::ostream* os) {
    *os << c.Name;
}

class ProfileEdit : public ::testing::TestWithParam<TEditCase> {};

TEST_P(ProfileEdit, SetsTheKeyAndKeepsTheRest) {
    const TEditCase& c = GetParam();
    const std::string edited = ProfileTextWithValue(c.Text, "Options", c.Key, c.Value);
    EXPECT_EQ(edited, c.Expected);
    EXPECT_EQ(ProfileTextValue(edited, "Options", c.Key), c.Value);
}

INSTANTIATE_TEST_SUITE_P(
    Text, ProfileEdit,
    ::testing::Values(
        TEditCase{"NewText", "", "Top", "150", "[Options]\nTop=150\n"},
        TEditCase{"ReplaceInPlace", "[Options]\nTop=1\nLeft=2\n", "Top", "3",
                  "[Options]\nTop=3\nLeft=2\n"},
        TEditCase{"ReplaceUsesWritersSpelling", "; c\n[OPTIONS]\n  top = 1 ; x\nLeft=2\n", "Top",
                  "3", "; c\n[OPTIONS]\nTop=3\nLeft=2\n"},
        TEditCase{"ReplaceLastLineWithoutLineEnd", "[Options]\nTop=1", "Top", "3",
                  "[Options]\nTop=3"},
        TEditCase{"AddAfterLastKeyLine", "[Options]\nTop=1\n\n; next\n[Other]\nA=1\n", "Left", "2",
                  "[Options]\nTop=1\nLeft=2\n\n; next\n[Other]\nA=1\n"},
        TEditCase{"AddToSectionWithoutKeys", "[Options]\n\n[Other]\n", "Left", "2",
                  "[Options]\nLeft=2\n\n[Other]\n"},
        TEditCase{"AddAfterLastLineWithoutLineEnd", "[Options]\nTop=1", "Left", "2",
                  "[Options]\nTop=1\nLeft=2\n"},
        TEditCase{"AppendSection", "A=0\n[Other]\nTop=1\n", "Top", "3",
                  "A=0\n[Other]\nTop=1\n[Options]\nTop=3\n"},
        TEditCase{"AppendSectionAfterLineWithoutLineEnd", "[Other]\nA=1", "Top", "3",
                  "[Other]\nA=1\n[Options]\nTop=3\n"},
        TEditCase{"CrLfReplace", "[Options]\r\nTop=1\r\nLeft=2\r\n", "Top", "3",
                  "[Options]\r\nTop=3\r\nLeft=2\r\n"},
        TEditCase{"CrLfAdd", "[Options]\r\nTop=1\r\n\r\n", "Left", "2",
                  "[Options]\r\nTop=1\r\nLeft=2\r\n\r\n"},
        TEditCase{"CrLfAppendSection", "[Other]\r\nA=1", "Top", "3",
                  "[Other]\r\nA=1\r\n[Options]\r\nTop=3\r\n"},
        TEditCase{"LoneCrReplace", "[Options]\rTop=1\rLeft=2", "Top", "3",
                  "[Options]\rTop=3\rLeft=2"},
        TEditCase{"LoneCrAdd", "[Options]\rTop=1\r\r[Other]\r", "Left", "2",
                  "[Options]\rTop=1\rLeft=2\r\r[Other]\r"},
        TEditCase{"LoneCrAppendSection", "[Other]\rA=1\r", "Top", "3",
                  "[Other]\rA=1\r[Options]\rTop=3\r"},
        TEditCase{"FirstLineEndSetsNewOnes", "[Other]\rA=1\r\nB=2\n", "Top", "3",
                  "[Other]\rA=1\r\nB=2\n[Options]\rTop=3\r"},
        TEditCase{"ByteOrderMarkOnly", Bom, "Top", "3", Bom + "[Options]\nTop=3\n"},
        TEditCase{"ByteOrderMarkKept", Bom + "[Options]\nTop=1\n", "Top", "3",
                  Bom + "[Options]\nTop=3\n"},
        TEditCase{"FirstDuplicateKeyReplaced", "[Options]\nTop=1\nTop=2\n", "Top", "3",
                  "[Options]\nTop=3\nTop=2\n"},
        TEditCase{"FirstDuplicateSectionUsed", "[Options]\nA=1\n[Other]\n[Options]\nTop=1\n", "Top",
                  "3", "[Options]\nA=1\nTop=3\n[Other]\n[Options]\nTop=1\n"},
        TEditCase{"CommentedKeyIgnored", "[Options]\n;Top=1\n", "Top", "3",
                  "[Options]\nTop=3\n;Top=1\n"},
        TEditCase{"EmptyValue", "[Options]\nTop=1\n", "Top", "", "[Options]\nTop=\n"},
        TEditCase{"BlanksQuoted", "", "Name", " a b ", "[Options]\nName=\" a b \"\n"},
        TEditCase{"QuotedValueQuotedAgain", "", "Name", "'a'", "[Options]\nName=\"'a'\"\n"},
        TEditCase{"LoneQuoteAsIs", "", "Name", "\"", "[Options]\nName=\"\n"}),
    TCaseName());

struct TEntry {
    std::string Section;
    std::string Key;
    std::string Value;
};

void PrintTo(const TEntry& e, std::ostream* os) {
    *os << '[' << e.Section << "] " << e.Key << '=' << e.Value;
}

class ProfileEditRejects : public ::testing::TestWithParam<TEntry> {};

TEST_P(ProfileEditRejects, EntriesThatWouldNotReadBack) {
    const TEntry& e = GetParam();
    EXPECT_FALSE(IsWritableProfileEntry(e.Section, e.Key, e.Value));
    EXPECT_THROW(ProfileTextWithValue("[Options]\n", e.Section, e.Key, e.Value),
                 std::invalid_argument);
    // One such entry among several stops the whole edit.
    const TProfileEntry entries[] = {{"Options", "Left", "1"}, {e.Section, e.Key, e.Value}};
    EXPECT_THROW(ProfileTextWithValues("[Options]\n", entries), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Text, ProfileEditRejects,
    ::testing::Values(TEntry{"", "Top", "1"}, TEntry{" Options", "Top", "1"},
                      TEntry{"Opt]ions", "Top", "1"}, TEntry{"Options", "", "1"},
                      TEntry{"Options", "Top\t", "1"}, TEntry{"Options", "To=p", "1"},
                      TEntry{"Options", ";Top", "1"}, TEntry{"Options", "#Top", "1"},
                      TEntry{"Options", "[Top", "1"}, TEntry{"Opt\nions", "Top", "1"},
                      TEntry{"Options", "Top", "1\r"}, TEntry{"Options", "Top", "a\nb"}));

// --- Integers ----------------------------------------------------------------------

struct TIntegerCase {
    std::string Text;
    std::optional<std::int32_t> Expected;
};

void PrintTo(const TIntegerCase& c, std::ostream* os) {
    *os << '"' << c.Text << '"';
}

class ProfileInteger : public ::testing::TestWithParam<TIntegerCase> {};

TEST_P(ProfileInteger, Parses) {
    const TIntegerCase& c = GetParam();
    EXPECT_EQ(ParseProfileInteger(c.Text), c.Expected);
}

constexpr std::optional<std::int32_t> None = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Decimal, ProfileInteger,
    ::testing::Values(TIntegerCase{"0", 0}, TIntegerCase{"150", 150}, TIntegerCase{"-40", -40},
                      TIntegerCase{"-0", 0}, TIntegerCase{"+5", 5}, TIntegerCase{" 5", 5},
                      TIntegerCase{"   -5", -5}, TIntegerCase{"007", 7},
                      TIntegerCase{"2147483647", INT32_MAX}, TIntegerCase{"2147483648", None},
                      TIntegerCase{"-2147483648", INT32_MIN}, TIntegerCase{"-2147483649", None},
                      TIntegerCase{"+2147483648", None},
                      TIntegerCase{"0000000000002147483647", INT32_MAX},
                      TIntegerCase{"99999999999999999999999", None}, TIntegerCase{"5 ", None},
                      TIntegerCase{"\t5", None}, TIntegerCase{"1 2", None},
                      TIntegerCase{"12abc", None}, TIntegerCase{"+-5", None},
                      TIntegerCase{"- 5", None}, TIntegerCase{"+", None}, TIntegerCase{"-", None},
                      TIntegerCase{"", None}, TIntegerCase{"  ", None}, TIntegerCase{"true", None},
                      TIntegerCase{"1.0", None}));

INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ProfileInteger,
    ::testing::Values(TIntegerCase{"$20", 32}, TIntegerCase{"0x20", 32}, TIntegerCase{"0X20", 32},
                      TIntegerCase{"x1F", 31}, TIntegerCase{"X1f", 31}, TIntegerCase{" $10", 16},
                      TIntegerCase{"  0x10", 16}, TIntegerCase{"0X7fffffff", INT32_MAX},
                      TIntegerCase{"$80000000", INT32_MIN}, TIntegerCase{"$FFFFFFFF", -1},
                      TIntegerCase{"$ffffffff", -1}, TIntegerCase{"$000000001", 1},
                      TIntegerCase{"$100000000", None}, TIntegerCase{"$FFFFFFFFF", None},
                      TIntegerCase{"0x", None}, TIntegerCase{"$", None}, TIntegerCase{"x", None},
                      TIntegerCase{" 0x", None}, TIntegerCase{"-$5", None},
                      TIntegerCase{"+$5", None}, TIntegerCase{"-0x5", None},
                      TIntegerCase{"$-5", None}, TIntegerCase{"0x-5", None},
                      TIntegerCase{"$ 5", None}, TIntegerCase{"$5 ", None},
                      TIntegerCase{"$1G", None}, TIntegerCase{"$$5", None},
                      TIntegerCase{"0x0x5", None}));

} // namespace
