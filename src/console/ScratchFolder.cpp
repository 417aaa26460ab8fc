#include "ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace kerbside::scenario {

ScratchFolder::ScratchFolder() {
    std::error_code error;
    const auto temp = std::filesystem::temp_directory_path(error);
    if (error) return;
    // mkdtemp's own letters come from the clock and the pattern's address; in the browser build both are
    // the same for runs started within one millisecond, so parallel runs would take the same folder.
    // A word from the system's entropy keeps them apart.
    const std::string word = std::to_string(std::random_device{}());
    std::string pattern = (temp / ("kerbside-scenario-" + word + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace kerbside::scenario
