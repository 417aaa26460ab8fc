// How the console writes a field value in messages and in `print`: numbers as the script would
// write them, strings quoted, references as `none` or `@Name`, lists in brackets. The same value
// always gives the same text, so two runs print the same lines.
#pragma once

#include <string>

#include "platform/ClassInfo.h"
#include "platform/Object.h"
#include "platform/Value.h"

namespace kerbside::scenario {

class ValueText {
  public:
    static std::string Describe(const Value& value, const FieldType& type);
    static std::string Number(double value);
    // `none` for an unset reference, "a destroyed object" for a stale one, else `@Name` of the object
    // (or of the object carrying the component).
    static std::string Reference(ObjectId id);
};

}  // namespace kerbside::scenario
