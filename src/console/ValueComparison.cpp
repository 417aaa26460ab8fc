/*
 * Judges a game value against the literals of a script line. Compare picks the path by field type:
 * vectors and colours go coordinate by coordinate, references are resolved to live objects, and
 * the rest is compared as one scalar. Unfit is kept apart from Mismatch throughout: it says that
 * the literals have the wrong form for the type, not that the value differs.
 */
#include "ValueComparison.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace kerbside::scenario {

namespace {

using Result = ValueComparison::Result;

Result Of(bool match) { return match ? Result::Match : Result::Mismatch; }

// An id may stand for a game object or for a component, and a component answers with its owner. An
// id that resolves to nothing gives nullptr, since dynamic_cast passes null through.
GameObject* ObjectOf(ObjectId id) {
    Object* target = Object::Resolve(id);
    if (auto* object = dynamic_cast<GameObject*>(target)) return object;
    if (auto* component = dynamic_cast<Component*>(target)) return &component->Owner();
    return nullptr;
}

// True when the object's own name and its ancestors' names end with the '/'-separated path.
bool NamedBy(const GameObject* object, std::string_view path) {
    // Works from the last name upwards. For "A/B" the object must be called B, then the path
    // shrinks to "A" and the parent must be called that. Ancestors above the path are not looked
    // at, so a bare name matches at any depth. If the parents run out first, the object is null
    // and the answer is false.
    while (true) {
        const std::size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!object || object->Name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        object = object->Parent();
    }
}

Result CompareScalar(const ScriptLiteral& expected, const Value& actual, const FieldType& type) {
    using Kind = ScriptLiteral::Kind;
    switch (type.kind) {
        case FieldKind::Bool:
            if (expected.GetKind() != Kind::Bool) return Result::Unfit;
            // The type is asked before the value is read, so a field holding something else is a
            // mismatch.
            return Of(actual.Is<bool>() && actual.As<bool>() == expected.Flag());
        case FieldKind::Int:
            // A number written as 3.0 or 3~1 is not an integer literal and so does not fit an int
            // field.
            if (!expected.IsInteger()) return Result::Unfit;
            return Of(actual.Is<int>() && actual.As<int>() == expected.Integer());
        case FieldKind::Float:
            if (expected.GetKind() != Kind::Number) return Result::Unfit;
            return Of(actual.Is<float>() && ValueComparison::NumberMatches(expected, actual.As<float>()));
        case FieldKind::String:
            if (expected.GetKind() != Kind::String) return Result::Unfit;
            return Of(actual.Is<std::string>() && actual.As<std::string>() == expected.Text());
        case FieldKind::Enum: {
            // Comes before any look at the literal, so here even an ill-formed literal gives
            // Mismatch and not Unfit.
            if (!actual.Is<int>()) return Result::Mismatch;
            if (expected.IsInteger()) return Of(actual.As<int>() == expected.Integer());
            const auto& names = type.enumNames;
            auto named = std::find(names.begin(), names.end(), expected.Text());
            if (expected.GetKind() != Kind::Word || named == names.end()) return Result::Unfit;
            // A name stands for its position in enumNames: with names A, B, C, the word B matches
            // the value 1. A quoted "B" was turned down above, as only bare words can be enum
            // names.
            return Of(actual.As<int>() == named - names.begin());
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return ValueComparison::CompareReference(
                expected, actual.Is<ObjectId>() ? actual.As<ObjectId>() : ObjectId{});
        default:
            return Result::Unfit;
    }
}

}  // namespace

bool ValueComparison::NumberMatches(const ScriptLiteral& expected, double actual) {
    if (expected.GetKind() == ScriptLiteral::Kind::Skip) return true;
    // The bound is inclusive. A NaN value matches no number, because every comparison with NaN is
    // false.
    return std::fabs(expected.Number() - actual) <= expected.Tolerance().value_or(kDefaultTolerance);
}

bool ValueComparison::AngleMatches(const ScriptLiteral& expected, double actualDegrees) {
    if (expected.GetKind() == ScriptLiteral::Kind::Skip) return true;
    // Takes the shorter way round the circle. For 359 against 1 the difference is 358, and the
    // smaller of 358 and 2 is 2. For 350 against -10 it is 360, which fmod turns into 0.
    double difference = std::fmod(std::fabs(expected.Number() - actualDegrees), 360.0);
    difference = std::min(difference, 360.0 - difference);
    return difference <= expected.Tolerance().value_or(kDefaultTolerance);
}

Result ValueComparison::CompareCoordinates(const std::vector<ScriptLiteral>& expected,
                                           const std::vector<double>& actual, bool angles) {
    if (expected.size() != actual.size()) return Result::Unfit;
    // All literals are checked before any is compared, so a wrong form in the last place gives
    // Unfit even when the first coordinate differs.
    for (const ScriptLiteral& literal : expected)
        if (literal.GetKind() != ScriptLiteral::Kind::Number &&
            literal.GetKind() != ScriptLiteral::Kind::Skip)
            return Result::Unfit;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const bool match =
            angles ? AngleMatches(expected[i], actual[i]) : NumberMatches(expected[i], actual[i]);
        if (!match) return Result::Mismatch;
    }
    return Result::Match;
}

Result ValueComparison::CompareReference(const ScriptLiteral& expected, ObjectId actual) {
    // Asks whether the id still resolves, so `none` also matches a reference whose object can no
    // longer be found.
    if (expected.GetKind() == ScriptLiteral::Kind::None) return Of(Object::Resolve(actual) == nullptr);
    if (expected.GetKind() != ScriptLiteral::Kind::ObjectPath) return Result::Unfit;
    return Of(NamedBy(ObjectOf(actual), expected.Text()));
}

Result ValueComparison::Compare(const std::vector<ScriptLiteral>& expected, const Value& actual,
                                const FieldType& type) {
    // Arrays have no literal form here, whatever their element type.
    if (type.isArray) return Result::Unfit;
    if (type.kind == FieldKind::Vector3) {
        const Vector3 v = actual.Is<Vector3>() ? actual.As<Vector3>() : Vector3{};
        // Compared as plain numbers: in a vector field 360 and 0 differ. Angles need
        // CompareCoordinates with its last argument true.
        return CompareCoordinates(expected, {v.x, v.y, v.z}, false);
    }
    if (type.kind == FieldKind::Color) {
        const Color c = actual.Is<Color>() ? actual.As<Color>() : Color{};
        // A colour takes four literals, alpha included; `_` leaves one out of the comparison.
        return CompareCoordinates(expected, {c.r, c.g, c.b, c.a}, false);
    }
    // Every remaining type is a single value, so front() below needs exactly one literal.
    if (expected.size() != 1) return Result::Unfit;
    return CompareScalar(expected.front(), actual, type);
}

}  // namespace kerbside::scenario
