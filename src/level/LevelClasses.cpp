#include "LevelClasses.h"

namespace kerbside {

std::vector<const ClassInfo*> LevelClasses() { return {}; }

}  // namespace kerbside
