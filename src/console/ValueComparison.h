// Whether a field value matches what a script expects. Floats match within the literal's tolerance
// (1e-4 without one), Euler angles modulo 360, `_` matches any coordinate, an enum matches its name or
// its number, and a reference matches `none` when absent or `@Name` (`@Parent/Child`) when it points at
// that object or at a component on it.
#pragma once

#include <string>
#include <vector>

#include "ScriptLiteral.h"
#include "platform/ClassInfo.h"
#include "platform/Value.h"

namespace kerbside::scenario {

class ValueComparison {
  public:
    static constexpr double kDefaultTolerance = 1e-4;

    enum class Result { Match, Mismatch, Unfit };

    // Unfit when the literals cannot describe a value of that type (a string for an int field).
    static Result Compare(const std::vector<ScriptLiteral>& expected, const Value& actual,
                          const FieldType& type);

    static bool NumberMatches(const ScriptLiteral& expected, double actual);
    static bool AngleMatches(const ScriptLiteral& expected, double actualDegrees);
    // One literal per coordinate; all must be numbers or `_`.
    static Result CompareCoordinates(const std::vector<ScriptLiteral>& expected,
                                     const std::vector<double>& actual, bool angles);
    static Result CompareReference(const ScriptLiteral& expected, ObjectId actual);
};

}  // namespace kerbside::scenario
