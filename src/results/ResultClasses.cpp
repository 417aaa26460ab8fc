#include "ResultClasses.h"

namespace kerbside {

std::vector<const ClassInfo*> ResultClasses() { return {}; }

}  // namespace kerbside
