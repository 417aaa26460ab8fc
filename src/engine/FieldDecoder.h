// Turns a field's JSON value into a Value of the field's kind, or throws SceneError saying why.
// References are paths; `toId` maps the node a path names (and, for a component reference, the
// component class wanted there) to the id of what was built for it.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "SceneData.h"
#include "platform/ClassInfo.h"
#include "platform/Value.h"

namespace kerbside {

using NodeToId = std::function<ObjectId(const NodeData& node, const ClassInfo* componentClass)>;

Value DecodeField(const nlohmann::json& value, const FieldType& type,
                  const std::vector<std::unique_ptr<NodeData>>& roots, const NodeData* pathBase,
                  const NodeToId& toId);

}  // namespace kerbside
