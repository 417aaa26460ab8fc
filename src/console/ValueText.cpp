/*
 * Turns a field's value into the text the console shows. Describe tests which type the value
 * holds, case by case, passing floats to Number and object ids to Reference; a list is what
 * remains, and Describe calls itself for each item. The field's type matters only for enum names.
 */
#include "ValueText.h"

#include <cstdio>

#include "platform/GameObject.h"

namespace kerbside::scenario {

std::string ValueText::Number(double value) {
    char buffer[32];
    // Seven significant digits hide the noise of widening a float to double: 0.1f gives 0.1, not
    // 0.1000000015.
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

std::string ValueText::Reference(ObjectId id) {
    if (id.IsNull()) return "none";
    Object* target = Object::Resolve(id);
    if (!target) return "a destroyed object";
    if (auto* object = dynamic_cast<GameObject*>(target)) return "@" + object->Name();
    if (auto* component = dynamic_cast<Component*>(target)) return "@" + component->Owner().Name();
    return "an object";
}

std::string ValueText::Describe(const Value& value, const FieldType& type) {
    if (value.Is<std::monostate>()) return "none";
    if (value.Is<bool>()) return value.As<bool>() ? "true" : "false";
    if (value.Is<int>()) {
        const int n = value.As<int>();
        // An enum number without a name, such as 5 where there are three names, is written as a
        // number, never used as an index.
        const bool named =
            type.kind == FieldKind::Enum && n >= 0 && n < static_cast<int>(type.enumNames.size());
        return named ? type.enumNames[n] : std::to_string(n);
    }
    if (value.Is<float>()) return Number(value.As<float>());
    if (value.Is<std::string>()) return "\"" + value.As<std::string>() + "\"";
    if (value.Is<Vector3>()) {
        const Vector3 v = value.As<Vector3>();
        return Number(v.x) + " " + Number(v.y) + " " + Number(v.z);
    }
    if (value.Is<Color>()) {
        const Color c = value.As<Color>();
        return Number(c.r) + " " + Number(c.g) + " " + Number(c.b) + " " + Number(c.a);
    }
    if (value.Is<ObjectId>()) return Reference(value.As<ObjectId>());
    FieldType element = type;
    element.isArray = false;
    std::string text = "[";
    for (const Value& item : value.As<ValueList>()) {
        // A size of 1 means only the bracket is there yet, so an empty list gives [].
        if (text.size() > 1) text += ", ";
        text += Describe(item, element);
    }
    return text + "]";
}

}  // namespace kerbside::scenario
