// Reads a scene file (and the prefabs it places) into SceneData, checking everything that can be
// checked before building: JSON syntax, known keys, component classes, fields, value types and
// every object path and method binding. A fault throws SceneError naming the file and the place in it.
//
// Scene file:  { "objects": [ NODE, ... ] }
// NODE:        { "name", "tag", "active", "position": [x,y,z], "rotation": [Euler degrees],
//                "scale": [x,y,z], "components": [ { "type": "Class", "field": value, ... } ],
//                "children": [ NODE, ... ],
//                "prefab": "Name",                           (start from assets/prefabs/Name.json)
//                "override": { "Child/Path": { "Class": { "field": value } } } }   (prefab instances)
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ClassRegistry.h"
#include "SceneData.h"

namespace kerbside {

class SceneFileParser {
  public:
    SceneFileParser(const ClassRegistry& classes, std::string prefabFolder)
        : classes_(classes), prefabFolder_(std::move(prefabFolder)) {}

    std::unique_ptr<SceneData> ParseFile(const std::string& file, const std::string& sceneName);
    std::unique_ptr<SceneData> ParseText(const std::string& text, const std::string& file,
                                         const std::string& sceneName);

  private:
    struct Context;
    std::unique_ptr<NodeData> ParseNode(const nlohmann::json& node, const std::string& place, Context& ctx,
                                        const NodeData* pathBase, int prefabDepth);
    std::unique_ptr<NodeData> InstantiatePrefab(const std::string& prefab, const std::string& place,
                                                Context& ctx, int prefabDepth);
    void ParseComponents(const nlohmann::json& list, const std::string& place, NodeData& node, Context& ctx,
                         const NodeData* pathBase);
    void ApplyOverrides(const nlohmann::json& overrides, const std::string& place, NodeData& instance,
                        Context& ctx);
    void ParseFields(const nlohmann::json& fields, const std::string& place, ComponentData& component,
                     const NodeData* pathBase, bool skipType);
    const nlohmann::json& PrefabJson(const std::string& prefab, const std::string& place);
    void CheckValues(const SceneData& scene) const;

    const ClassRegistry& classes_;
    std::string prefabFolder_;
    std::map<std::string, nlohmann::json> prefabCache_;
    // Objects made so far by the scene being parsed, prefab contents included.
    int objectsMade_ = 0;
};

}  // namespace kerbside
