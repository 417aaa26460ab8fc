// A share link's text through the opener: any text gives a replay or a reason, never a crash, a
// hang or memory without bound; and a replay opened is encoded as a link that opens as the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "physics/ReplayLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string link(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<kerbside::Replay> replay = kerbside::ReplayLink::Decode(link, error);
    if (!replay) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::optional<kerbside::Replay> again = kerbside::ReplayLink::Decode(kerbside::ReplayLink::Encode(*replay), error);
    if (!again || !(*again == *replay)) std::abort();
    return 0;
}
