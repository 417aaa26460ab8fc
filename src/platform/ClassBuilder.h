// Builds a class's reflection table from member pointers, so a field's kind always matches its
// C++ type. Each component class describes itself once:
//
//     const ClassInfo& Door::StaticClass() {
//         static const ClassInfo info = DescribeClass<Door>("Door", [](ClassBuilder<Door>& c) {
//             c.Field("angle", &Door::angle).Method("Open", &Door::Open);
//         });
//         return info;
//     }
#pragma once

#include <stdexcept>
#include <type_traits>

#include "ClassInfo.h"
#include "Component.h"
#include "Ref.h"

namespace kerbside {

class GameObject;

// How one C++ field type maps to a Value and back. Enums map to their integer value.
template <class M, class = void>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
    static FieldType Type() { return {FieldKind::Bool, false, nullptr, {}}; }
    static Value To(bool v) { return v; }
    static void From(const Value& v, bool& out) { out = v.As<bool>(); }
};
template <>
struct ValueTraits<int> {
    static FieldType Type() { return {FieldKind::Int, false, nullptr, {}}; }
    static Value To(int v) { return v; }
    static void From(const Value& v, int& out) { out = v.As<int>(); }
};
template <>
struct ValueTraits<float> {
    static FieldType Type() { return {FieldKind::Float, false, nullptr, {}}; }
    static Value To(float v) { return v; }
    static void From(const Value& v, float& out) { out = v.Is<int>() ? float(v.As<int>()) : v.As<float>(); }
};
template <>
struct ValueTraits<std::string> {
    static FieldType Type() { return {FieldKind::String, false, nullptr, {}}; }
    static Value To(const std::string& v) { return v; }
    static void From(const Value& v, std::string& out) { out = v.As<std::string>(); }
};
template <>
struct ValueTraits<Vector3> {
    static FieldType Type() { return {FieldKind::Vector3, false, nullptr, {}}; }
    static Value To(Vector3 v) { return v; }
    static void From(const Value& v, Vector3& out) { out = v.As<Vector3>(); }
};
template <>
struct ValueTraits<Color> {
    static FieldType Type() { return {FieldKind::Color, false, nullptr, {}}; }
    static Value To(Color v) { return v; }
    static void From(const Value& v, Color& out) { out = v.As<Color>(); }
};
template <class E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    // An enum names its values through a function EnumNames(E) found next to it.
    static FieldType Type() { return {FieldKind::Enum, false, nullptr, EnumNames(E{})}; }
    static Value To(E v) { return static_cast<int>(v); }
    static void From(const Value& v, E& out) { out = static_cast<E>(v.As<int>()); }
};
template <>
struct ValueTraits<Ref<GameObject>> {
    static FieldType Type() { return {FieldKind::ObjectRef, false, nullptr, {}}; }
    static Value To(const Ref<GameObject>& v) { return v.Id().IsNull() ? Value{} : Value{v.Id()}; }
    static void From(const Value& v, Ref<GameObject>& out) {
        out = v.Is<ObjectId>() ? Ref<GameObject>::FromId(v.As<ObjectId>()) : Ref<GameObject>{};
    }
};
template <class C>
struct ValueTraits<Ref<C>, std::enable_if_t<!std::is_same_v<C, GameObject>>> {
    static FieldType Type() { return {FieldKind::ComponentRef, false, &C::StaticClass, {}}; }
    static Value To(const Ref<C>& v) { return v.Id().IsNull() ? Value{} : Value{v.Id()}; }
    // The loader and the console check that the id names a C before they set it.
    static void From(const Value& v, Ref<C>& out) {
        out = v.Is<ObjectId>() ? Ref<C>::FromId(v.As<ObjectId>()) : Ref<C>{};
    }
};
template <class E>
struct ValueTraits<std::vector<E>> {
    static FieldType Type() {
        FieldType type = ValueTraits<E>::Type();
        type.isArray = true;
        return type;
    }
    static Value To(const std::vector<E>& v) {
        ValueList list;
        list.reserve(v.size());
        for (const E& e : v) list.push_back(ValueTraits<E>::To(e));
        return list;
    }
    static void From(const Value& v, std::vector<E>& out) {
        const ValueList& list = v.As<ValueList>();
        out.assign(list.size(), E{});
        for (std::size_t i = 0; i < list.size(); ++i) ValueTraits<E>::From(list[i], out[i]);
    }
};

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M>
    ClassBuilder& Field(std::string name, M T::*member) {
        info_.fields.push_back(
            {std::move(name), ValueTraits<M>::Type(), false,
             [member](const Component* c) { return ValueTraits<M>::To(static_cast<const T*>(c)->*member); },
             [member](Component* c, const Value& v) {
                 ValueTraits<M>::From(v, static_cast<T*>(c)->*member);
             }});
        return *this;
    }

    template <class M>
    ClassBuilder& StaticField(std::string name, M* variable) {
        info_.fields.push_back(
            {std::move(name), ValueTraits<M>::Type(), true,
             [variable](const Component*) { return ValueTraits<M>::To(*variable); },
             [variable](Component*, const Value& v) { ValueTraits<M>::From(v, *variable); }});
        return *this;
    }

    // A static field of reference type that the console and handles read (an Instance).
    template <class M>
    ClassBuilder& StaticProperty(std::string name, M (*getter)(), void (*setter)(M)) {
        info_.fields.push_back({std::move(name), ValueTraits<M>::Type(), true,
                                [getter](const Component*) { return ValueTraits<M>::To(getter()); },
                                [setter](Component*, const Value& v) {
                                    M value{};
                                    ValueTraits<M>::From(v, value);
                                    setter(value);
                                }});
        return *this;
    }

    // A method may be one of a base class of T (stages that several screens share); it is kept as
    // the member pointer of the class that declares it, the one code names it by.
    template <class C>
    ClassBuilder& Method(std::string name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back({std::move(name), ArgKind::None,
                                 [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); },
                                 Identifies(fn)});
        return *this;
    }
    template <class C>
    ClassBuilder& Method(std::string name, void (C::*fn)(int)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back(
            {std::move(name), ArgKind::Int,
             [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(v.Is<int>() ? v.As<int>() : 0); },
             Identifies(fn)});
        return *this;
    }
    template <class C>
    ClassBuilder& Method(std::string name, void (C::*fn)(float)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back(
            {std::move(name), ArgKind::Float,
             [fn](Component& c, const Value& v) {
                 float arg = v.Is<float>() ? v.As<float>() : v.Is<int>() ? float(v.As<int>()) : 0;
                 (static_cast<T&>(c).*fn)(arg);
             },
             Identifies(fn)});
        return *this;
    }

    // `methodField` (a string) names a method of a behaviour on the object in `objectField`, called
    // with an argument when `hasArgumentField` (a boolean) is set; the fields must be described before.
    ClassBuilder& BindsMethod(std::string objectField, std::string methodField,
                              std::string hasArgumentField) {
        RequireField(objectField, FieldKind::ObjectRef);
        RequireField(methodField, FieldKind::String);
        RequireField(hasArgumentField, FieldKind::Bool);
        info_.methodBindings.push_back(
            {std::move(objectField), std::move(methodField), std::move(hasArgumentField)});
        return *this;
    }

  private:
    template <class M>
    static std::function<bool(const std::type_info&, const void*)> Identifies(M fn) {
        return [fn](const std::type_info& type, const void* other) {
            return type == typeid(M) && *static_cast<const M*>(other) == fn;
        };
    }

    // A description naming a field it lacks is a fault of the code, found by the first start.
    void RequireField(const std::string& name, FieldKind kind) const {
        const FieldInfo* field = info_.FindField(name);
        if (!field || field->type.kind != kind || field->type.isArray || field->isStatic)
            throw std::logic_error(info_.name + ": a method binding needs the field \"" + name + "\"");
    }

    ClassInfo& info_;
};

template <class T, class Describe>
ClassInfo DescribeClass(std::string name, Describe describe) {
    ClassInfo info;
    info.name = std::move(name);
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Component, T>) {
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    if constexpr (std::is_base_of_v<Component, T>) info.isBehaviour = T::kIsBehaviour;
    ClassBuilder<T> builder(info);
    describe(builder);
    return info;
}

}  // namespace kerbside
