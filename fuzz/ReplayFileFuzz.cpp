// Replay text through the parser: any bytes give a replay or an error, never a crash, a hang or
// memory without bound; and a replay read is written back as text that reads as the same replay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "physics/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<kerbside::Replay> replay = kerbside::ReplayFile::Parse(text, error);
    if (!replay) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::optional<kerbside::Replay> again = kerbside::ReplayFile::Parse(kerbside::ReplayFile::Write(*replay), error);
    if (!again || !(*again == *replay)) std::abort();
    return 0;
}
