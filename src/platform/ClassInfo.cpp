/*
 * Finds reflection entries by exact name with a linear scan; the first match wins and an unknown
 * name gives null.
 */
#include "ClassInfo.h"

namespace kerbside {

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& method : methods)
        if (method.name == methodName) return &method;
    return nullptr;
}

}  // namespace kerbside
