// What the SDK's initialisation reports: the state of each mediation adapter it started.
#pragma once

#include <map>
#include <string>

namespace kerbside::ads {

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

}  // namespace kerbside::ads
