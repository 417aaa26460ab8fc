// The region the consent facility pretends the device is in, for testing the consent form.
// The values are fixed by the network's SDK.
#pragma once

namespace kerbside::ads {

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

}  // namespace kerbside::ads
