// Comparing what a script expects with the game's values: tolerances, skipped coordinates, Euler
// angles modulo 360, enums by name, and literals that do not fit the field's type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/ScriptLiteral.h"
#include "console/ValueComparison.h"

namespace kerbside::scenario {
namespace {

using Result = ValueComparison::Result;

// Words go in as unquoted, so true, none and _ keep their special reading. A case that needs a
// quoted literal has to call Parse itself.
std::vector<ScriptLiteral> Literals(const std::vector<std::string>& words) {
    std::vector<ScriptLiteral> literals;
    for (const std::string& word : words) literals.push_back(ScriptLiteral::Parse({word, false}));
    return literals;
}

// The last member is the list of enum names, empty here; the enum test builds its own type.
FieldType TypeOf(FieldKind kind) { return FieldType{kind, false, nullptr, {}}; }

TEST(ScriptLiteralTest, WordsReadAsTheValuesTheyWrite) {
    EXPECT_TRUE(ScriptLiteral::Parse({"-12", false}).IsInteger());
    EXPECT_EQ(ScriptLiteral::Parse({"-12", false}).Integer(), -12);
    EXPECT_FALSE(ScriptLiteral::Parse({"0.5", false}).IsInteger());
    // The part after ~ becomes the tolerance, apart from the value before it.
    EXPECT_EQ(ScriptLiteral::Parse({"1.5~0.01", false}).Tolerance(), 0.01);
    // Quotes decide the kind before the text does: quoted digits are a string, not a number.
    EXPECT_EQ(ScriptLiteral::Parse({"12", true}).GetKind(), ScriptLiteral::Kind::String);
    // The leading @ marks a reference and is dropped from the text.
    EXPECT_EQ(ScriptLiteral::Parse({"@Canvas/Title", false}).Text(), "Canvas/Title");
    EXPECT_EQ(ScriptLiteral::Parse({"_", false}).GetKind(), ScriptLiteral::Kind::Skip);
    EXPECT_EQ(ScriptLiteral::Parse({"none", false}).GetKind(), ScriptLiteral::Kind::None);
    // Not numbers: a tolerance that is not a number, a negative one, an int too large for 32 bits is a float.
    EXPECT_EQ(ScriptLiteral::Parse({"1.5~x", false}).GetKind(), ScriptLiteral::Kind::Word);
    EXPECT_EQ(ScriptLiteral::Parse({"1.5~-1", false}).GetKind(), ScriptLiteral::Kind::Word);
    EXPECT_FALSE(ScriptLiteral::Parse({"4294967296", false}).IsInteger());
}

TEST(ValueComparisonTest, FloatsMatchWithinTheirToleranceOrTheDefault) {
    struct Case {
        std::string expected;
        float actual;
        Result result;
    };
    // The first two rows bracket the default tolerance: a gap of 0.00005 matches and one of 0.0002
    // does not. With ~0.01, 1.509 is 0.009 away and matches, while 1.52 is 0.02 away. The last two
    // rows are literals of the wrong kind, which are Unfit even though the value is 1.
    for (const Case& c : std::vector<Case>{
             {"0.9", 0.90005f, Result::Match},
             {"0.9", 0.9002f, Result::Mismatch},
             {"1.5~0.01", 1.509f, Result::Match},
             {"1.5~0.01", 1.52f, Result::Mismatch},
             {"1", 1.0f, Result::Match},
             {"\"1\"", 1.0f, Result::Unfit},
             {"true", 1.0f, Result::Unfit},
         }) {
        // Parse takes the bare text and the quoted flag separately, so the quotes in the table are
        // cut off first: "1" in quotes becomes 1 with the flag set.
        const bool quoted = c.expected.front() == '"';
        const ScriptLiteral literal =
            ScriptLiteral::Parse({quoted ? c.expected.substr(1, c.expected.size() - 2) : c.expected, quoted});
        EXPECT_EQ(ValueComparison::Compare({literal}, Value{c.actual}, TypeOf(FieldKind::Float)), c.result)
            << c.expected << " vs " << c.actual;
    }
}

TEST(ValueComparisonTest, IntsAndBoolsMatchExactlyAndRefuseOtherLiterals) {
    EXPECT_EQ(ValueComparison::Compare(Literals({"3"}), Value{3}, TypeOf(FieldKind::Int)), Result::Match);
    EXPECT_EQ(ValueComparison::Compare(Literals({"4"}), Value{3}, TypeOf(FieldKind::Int)), Result::Mismatch);
    // Equal in value, yet Unfit: a literal with a decimal point is not an integer. Unfit means
    // that the literal cannot stand for this type, Mismatch that it can but differs.
    EXPECT_EQ(ValueComparison::Compare(Literals({"3.0"}), Value{3}, TypeOf(FieldKind::Int)), Result::Unfit);
    EXPECT_EQ(ValueComparison::Compare(Literals({"true"}), Value{true}, TypeOf(FieldKind::Bool)),
              Result::Match);
    EXPECT_EQ(ValueComparison::Compare(Literals({"1"}), Value{true}, TypeOf(FieldKind::Bool)), Result::Unfit);
}

TEST(ValueComparisonTest, CoordinatesCanBeSkippedAndEachCarriesItsOwnTolerance) {
    const FieldType vector = TypeOf(FieldKind::Vector3);
    const Value position{Vector3{-230.2f, 4, 7}};
    // The x of -230.2 is 0.2 from -230, inside the 0.5 written with it; the next line drops that
    // tolerance and the same gap fails.
    EXPECT_EQ(ValueComparison::Compare(Literals({"-230~0.5", "_", "_"}), position, vector), Result::Match);
    EXPECT_EQ(ValueComparison::Compare(Literals({"-230", "_", "_"}), position, vector), Result::Mismatch);
    EXPECT_EQ(ValueComparison::Compare(Literals({"_", "4", "8"}), position, vector), Result::Mismatch);
    // A skipped coordinate still has to be written: two literals for three coordinates are Unfit,
    // not a partial match.
    EXPECT_EQ(ValueComparison::Compare(Literals({"_", "4"}), position, vector), Result::Unfit);
    EXPECT_EQ(ValueComparison::Compare(Literals({"1", "1", "1", "0.5"}), Value{Color{1, 1, 1, 0.5f}},
                                       TypeOf(FieldKind::Color)),
              Result::Match);
}

TEST(ValueComparisonTest, EulerAnglesCompareModulo360) {
    struct Case {
        std::string expected;
        double actual;
        bool match;
    };
    // The gap is measured round the circle. -70 and 290 lie 360 apart, so their gap is 0;
    // 359.99995 is 0.00005 short of a full turn. With ~1, 369.5 comes to 9.5, half a degree from
    // 10, while 371.5 comes to 11.5 and is too far.
    for (const Case& c : std::vector<Case>{
             {"-70", 290, true},
             {"290", -70, true},
             {"0", 359.99995, true},
             {"360", 0, true},
             {"720", 0.00005, true},
             {"90", 270, false},
             {"10~1", 369.5, true},
             {"10~1", 371.5, false},
         }) {
        EXPECT_EQ(ValueComparison::AngleMatches(ScriptLiteral::Parse({c.expected, false}), c.actual), c.match)
            << c.expected << " vs " << c.actual;
    }
}

TEST(ValueComparisonTest, EnumsMatchByNameOrNumber) {
    // A name stands for its place in this list, counted from 0, so Right is 2.
    const FieldType align{FieldKind::Enum, false, nullptr, {"Left", "Center", "Right"}};
    EXPECT_EQ(ValueComparison::Compare(Literals({"Right"}), Value{2}, align), Result::Match);
    EXPECT_EQ(ValueComparison::Compare(Literals({"2"}), Value{2}, align), Result::Match);
    EXPECT_EQ(ValueComparison::Compare(Literals({"Left"}), Value{2}, align), Result::Mismatch);
    // A name missing from the list is Unfit, which tells a misspelt name from a wrong value.
    EXPECT_EQ(ValueComparison::Compare(Literals({"Middle"}), Value{2}, align), Result::Unfit);
}

TEST(ValueComparisonTest, AnUnsetReferenceMatchesNoneAndNothingElse) {
    // An empty Value is the unset reference. A literal with @ is of the right kind and so only a
    // Mismatch, while a number is Unfit.
    const FieldType reference = TypeOf(FieldKind::ObjectRef);
    EXPECT_EQ(ValueComparison::Compare(Literals({"none"}), Value{}, reference), Result::Match);
    EXPECT_EQ(ValueComparison::Compare(Literals({"@Title"}), Value{}, reference), Result::Mismatch);
    EXPECT_EQ(ValueComparison::Compare(Literals({"3"}), Value{}, reference), Result::Unfit);
}

}  // namespace
}  // namespace kerbside::scenario
