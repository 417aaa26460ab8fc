// The three kinds of ad the local SDK serves, and their names in settings and scenario commands.
#pragma once

#include <optional>
#include <string_view>

namespace kerbside::adsim {

enum class AdKind { Banner, Interstitial, Rewarded };

inline constexpr AdKind kAllAdKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};

inline std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
    }
    return "";
}

inline std::optional<AdKind> ParseAdKind(std::string_view name) {
    for (AdKind kind : kAllAdKinds)
        if (AdKindName(kind) == name) return kind;
    return std::nullopt;
}

}  // namespace kerbside::adsim
