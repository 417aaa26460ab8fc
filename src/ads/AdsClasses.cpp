#include "AdsClasses.h"

namespace kerbside {

std::vector<const ClassInfo*> AdsClasses() { return {}; }

}  // namespace kerbside
