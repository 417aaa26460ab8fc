// Resolves every method binding of a parsed scene (a button's target and method) before anything is
// built, so that a misspelt method, a binding without its object or an argument the method does not
// take refuses the scene, naming the file, the place and the name, instead of leaving a button that
// does nothing, or the wrong thing, when pressed.
#pragma once

#include "SceneData.h"

namespace kerbside {

// Throws SceneError at the first binding that does not resolve.
void CheckMethodBindings(const SceneData& scene);

}  // namespace kerbside
