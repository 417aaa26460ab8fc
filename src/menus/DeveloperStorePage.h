// The address of the developer's page in the app store, a configuration value of the game, and its
// English version, which the level selection asks for.
#pragma once

#include <string>

#include "platform/World.h"

namespace kerbside {

inline std::string DeveloperStoreUrl(const World& world) {
    return world.Config("developerStoreUrl",
                        "https://play.google.com/store/apps/developer?id=Kerbside+Games");
}

// The store pages take the language as the query parameter "hl".
inline std::string EnglishDeveloperStoreUrl(const World& world) {
    const std::string url = DeveloperStoreUrl(world);
    return url + (url.find('?') == std::string::npos ? "?" : "&") + "hl=en";
}

}  // namespace kerbside
