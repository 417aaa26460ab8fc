// Builds the objects of a checked SceneData: every node becomes a scene object with its
// components, then every field is set, references resolved to what was built. No callback runs
// here; the caller brings the new objects to life.
#pragma once

#include <memory>
#include <vector>

#include "SceneData.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"

namespace kerbside {

std::vector<std::unique_ptr<GameObject>> BuildScene(const SceneData& scene, DebugLog& log);

}  // namespace kerbside
