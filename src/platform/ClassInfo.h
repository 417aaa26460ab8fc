// Reflection: one table per component class, naming its fields and the methods that can be reached
// by name. The same table serves scene loading, copies, delayed calls, button bindings and the
// scenario console; nothing else maps strings to code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Value.h"

namespace kerbside {

class Component;
class ClassInfo;

enum class FieldKind { Bool, Int, Float, String, Vector3, Color, Enum, ObjectRef, ComponentRef };

struct FieldType {
    FieldKind kind = FieldKind::Int;
    bool isArray = false;
    // For ComponentRef: the referenced class, reached through a function so that a class can hold
    // references to its own kind while its table is being built.
    const ClassInfo& (*componentClass)() = nullptr;
    std::vector<std::string> enumNames;  // for Enum: name i has value i
};

struct FieldInfo {
    std::string name;
    FieldType type;
    bool isStatic = false;  // static fields and properties ignore the component argument
    std::function<Value(const Component*)> get;
    std::function<void(Component*, const Value&)> set;
};

enum class ArgKind { None, Int, Float };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Value&)> call;
    // True when given the member function `call` calls (its type, and a pointer to the member
    // pointer): code names the method by member pointer and finds its registered name so.
    std::function<bool(const std::type_info&, const void*)> calls;
};

// A string field that names a method of a behaviour on the object that a reference field of the
// same component names (a button's target and method), and a boolean field saying whether the call
// gives the method an argument. Scene loading resolves the name and checks the argument, so a
// misspelt method refuses the scene instead of leaving a button that does nothing.
struct MethodBinding {
    std::string objectField;
    std::string methodField;
    std::string hasArgumentField;
};

class ClassInfo {
  public:
    std::string name;
    bool isBehaviour = false;
    std::function<std::unique_ptr<Component>()> create;  // empty for classes of static members only
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<MethodBinding> methodBindings;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

}  // namespace kerbside
