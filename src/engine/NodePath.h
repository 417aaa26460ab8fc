// Object paths of scene files: names joined by '/', walked from the scene's roots or, inside a
// prefab, from the prefab's root ("." is that root itself).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SceneData.h"

namespace kerbside {

// The node a path names, or nullptr.
const NodeData* FindNode(const std::vector<std::unique_ptr<NodeData>>& roots, const NodeData* base,
                         const std::string& path);

}  // namespace kerbside
