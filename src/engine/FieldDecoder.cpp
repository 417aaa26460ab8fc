/*
 * Checks a JSON value against the field's declared kind and converts it, throwing SceneError at
 * the first mismatch. DecodeField handles lists and passes each single value to DecodeSingle,
 * which converts plain kinds itself and sends enumerations and references to their own decoders.
 * References are looked up among the parsed nodes and turned into ids by the caller's `toId`, so
 * this code never touches live objects.
 */
#include "FieldDecoder.h"

#include "NodePath.h"
#include "SceneError.h"

namespace kerbside {

namespace {

using nlohmann::json;

// Worded to follow "expected" in an error message; the two reference kinds read the same because
// both are written as a path.
const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "a boolean";
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Vector3:
            return "a vector [x, y, z]";
        case FieldKind::Color:
            return "a colour [r, g, b] or [r, g, b, a]";
        case FieldKind::Enum:
            return "an enumeration name";
        case FieldKind::ObjectRef:
            return "an object path or null";
        case FieldKind::ComponentRef:
            return "an object path or null";
    }
    return "a value";
}

// Never returns, so callers can use it as a guard and carry on with a value of the right type.
[[noreturn]] void WrongType(const FieldType& type, const json& value) {
    throw SceneError(std::string("expected ") + KindName(type.kind) + ", got " + value.dump());
}

// The size is checked before the elements, so callers may index up to `minCount` without a further
// check.
bool AllNumbers(const json& value, std::size_t minCount, std::size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    for (const json& v : value)
        if (!v.is_number()) return false;
    return true;
}

// Matches the exact class by address: a component of a derived class does not count as its base.
bool HasComponent(const NodeData& node, const ClassInfo& cls) {
    for (const ComponentData& c : node.components)
        if (c.cls == &cls) return true;
    return false;
}

Value DecodeReference(const json& value, const FieldType& type,
                      const std::vector<std::unique_ptr<NodeData>>& roots, const NodeData* pathBase,
                      const NodeToId& toId) {
    // Null is a valid reference to nothing and gives an empty Value; a path that finds no node is
    // an error instead.
    if (value.is_null()) return Value{};
    if (!value.is_string()) WrongType(type, value);
    const std::string path = value.get<std::string>();
    const NodeData* node = FindNode(roots, pathBase, path);
    if (!node) throw SceneError("the path \"" + path + "\" names no object");
    if (type.kind == FieldKind::ComponentRef) {
        const ClassInfo& wanted = type.componentClass();
        if (!HasComponent(*node, wanted))
            throw SceneError("the object \"" + path + "\" has no " + wanted.name);
        // Passing the class asks for the id of that component; the null below asks for the id of
        // the object itself.
        return toId(*node, &wanted);
    }
    return toId(*node, nullptr);
}

// Accepts a name or its index: with the names {"Off", "On"}, both "On" and 1 give 1. An index out
// of range, such as 2, falls through to the error that lists the names.
Value DecodeEnum(const json& value, const FieldType& type) {
    if (value.is_number_integer()) {
        int index = value.get<int>();
        if (index >= 0 && index < static_cast<int>(type.enumNames.size())) return index;
    }
    if (value.is_string()) {
        for (std::size_t i = 0; i < type.enumNames.size(); ++i)
            if (type.enumNames[i] == value.get<std::string>()) return static_cast<int>(i);
    }
    std::string names;
    for (const auto& n : type.enumNames) names += (names.empty() ? "" : ", ") + n;
    throw SceneError("expected one of " + names + ", got " + value.dump());
}

Value DecodeSingle(const json& value, const FieldType& type,
                   const std::vector<std::unique_ptr<NodeData>>& roots, const NodeData* pathBase,
                   const NodeToId& toId) {
    switch (type.kind) {
        case FieldKind::Bool:
            if (!value.is_boolean()) WrongType(type, value);
            return value.get<bool>();
        case FieldKind::Int:
            // A number written with a decimal point, such as 2.0, is refused here, while a Float
            // field accepts both 2 and 2.0.
            if (!value.is_number_integer()) WrongType(type, value);
            return value.get<int>();
        case FieldKind::Float:
            if (!value.is_number()) WrongType(type, value);
            return value.get<float>();
        case FieldKind::String:
            if (!value.is_string()) WrongType(type, value);
            return value.get<std::string>();
        case FieldKind::Vector3:
            if (!AllNumbers(value, 3, 3)) WrongType(type, value);
            return Vector3{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
        case FieldKind::Color:
            if (!AllNumbers(value, 3, 4)) WrongType(type, value);
            // Alpha is optional: [1, 0, 0] becomes an opaque red with alpha 1.
            return Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                         value.size() == 4 ? value[3].get<float>() : 1.0f};
        case FieldKind::Enum:
            return DecodeEnum(value, type);
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return DecodeReference(value, type, roots, pathBase, toId);
    }
    // Reached only for a kind with no case above.
    WrongType(type, value);
}

}  // namespace

Value DecodeField(const json& value, const FieldType& type,
                  const std::vector<std::unique_ptr<NodeData>>& roots, const NodeData* pathBase,
                  const NodeToId& toId) {
    if (!type.isArray) return DecodeSingle(value, type, roots, pathBase, toId);
    // Null is not an empty list: a list field needs [] for that.
    if (!value.is_array()) throw SceneError(std::string("expected a list of ") + KindName(type.kind));
    FieldType element = type;
    element.isArray = false;
    ValueList list;
    for (std::size_t i = 0; i < value.size(); ++i) {
        try {
            list.push_back(DecodeSingle(value[i], element, roots, pathBase, toId));
        } catch (const SceneError& e) {
            // Puts the index in front of the message, so a bad third number reads "[2]: expected a
            // number, got ...".
            throw SceneError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
    return list;
}

}  // namespace kerbside
