/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with its
 * contents on destruction; if it can't be made, the path stays empty and nothing is removed.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace kerbside::scenario {

ScratchFolder::ScratchFolder() {
    std::error_code error;
    const auto temp = std::filesystem::temp_directory_path(error);
    if (error) return;
    std::string pattern = (temp / "kerbside-scenario-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace kerbside::scenario
