// Copies an object's subtree with all components and their registered fields. References that
// point into the copied subtree are redirected to the copies; the others keep their targets.
#pragma once

#include <memory>

#include "platform/GameObject.h"

namespace kerbside {

std::unique_ptr<GameObject> CopySubtree(const GameObject& original);

}  // namespace kerbside
