// A field value as scene files, copies and the scenario console see it.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Color.h"
#include "Object.h"
#include "Vector3.h"

namespace kerbside {

struct Value;
using ValueList = std::vector<Value>;

struct Value {
    // monostate is "none": an absent reference.
    std::variant<std::monostate, bool, int, float, std::string, Vector3, Color, ObjectId, ValueList> data;

    Value() = default;
    template <class T>
    Value(T v) : data(std::move(v)) {}  // NOLINT: values convert implicitly

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(data);
    }
    template <class T>
    const T& As() const {
        return std::get<T>(data);
    }
};

}  // namespace kerbside
