// The default text form of a double, as the ad network's own code prints a reward amount: the shortest
// digits that read back as the same double, in fixed notation for exponents -5 < e < 15 ("10", "0.5",
// "0.0001") and in scientific notation otherwise ("1E-05", "1.5E+20").
#pragma once

#include <string>

namespace kerbside {

std::string DoubleText(double value);

}  // namespace kerbside
