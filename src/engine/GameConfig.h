// Configuration values of the game (ad unit identifiers, the developer store address, ...):
// a flat JSON object of strings in the assets folder, overridable by a file of the player's own.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/DebugLog.h"

namespace kerbside {

class GameConfig {
  public:
    // Reads each file that exists, later ones overriding earlier ones; a faulty file is an error line.
    void Read(const std::string& file, DebugLog& log);
    std::string Get(std::string_view key, std::string_view fallback) const;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace kerbside
