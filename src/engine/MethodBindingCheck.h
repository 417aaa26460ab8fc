// Resolves every method binding of a parsed scene (a button's target and method) before anything is
// built, so that a misspelt method or a binding without its object refuses the scene, naming the
// file, the place and the name, instead of leaving a button that does nothing when pressed.
#pragma once

#include "SceneData.h"

namespace kerbside {

// Throws SceneError at the first binding that does not resolve.
void CheckMethodBindings(const SceneData& scene);

}  // namespace kerbside
