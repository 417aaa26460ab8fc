// A replay carried in a link's fragment ("#drive=..."), so that a drive is shared with no server:
// the replay in a compact binary form (varints; each run of steps as its length and the fields
// that changed, as differences), deflated with zlib's check, in base64url. Level 1's drive takes
// under 2 KB. Opening takes any text: a link cut short, edited, or made by another physics version
// is refused with a reason a player can read, and nothing in it can make it run long or grow
// without bound.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Replay.h"

namespace kerbside {

class ReplayLink {
  public:
    static constexpr std::string_view kFragmentKey = "drive=";
    static constexpr std::size_t kMostChars = 64u << 10;
    static constexpr std::size_t kMostUnpackedBytes = 1u << 20;

    // The fragment's value, without "#drive=".
    static std::string Encode(const Replay& replay);
    // The replay in a fragment's value (or in a whole link or fragment: the part after "drive="),
    // or nullopt with `error` saying why the link holds no drive this game can play.
    static std::optional<Replay> Decode(std::string_view link, std::string& error);
};

}  // namespace kerbside
