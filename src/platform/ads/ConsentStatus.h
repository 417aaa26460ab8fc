// Whether the user's consent is needed for personalised ads. The values are fixed by the network's SDK.
#pragma once

namespace kerbside::ads {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

}  // namespace kerbside::ads
