#include "MenuClasses.h"

namespace kerbside {

std::vector<const ClassInfo*> MenuClasses() { return {}; }

}  // namespace kerbside
