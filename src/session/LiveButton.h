// The first live button in the scene bound to `method` (and to `argument`, when given): the button a
// player would press for it, so that the demo and a replay press the same one.
#pragma once

#include <optional>
#include <string>

#include "engine/Runtime.h"

namespace kerbside {

UIButton* FindLiveButton(Runtime& engine, const std::string& method, std::optional<int> argument);

}  // namespace kerbside
