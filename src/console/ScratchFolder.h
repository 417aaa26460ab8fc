// A fresh folder under the system's temporary directory, removed with everything in it when the
// object goes: the store of a run that must leave nothing behind.
#pragma once

#include <string>

namespace kerbside::scenario {

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace kerbside::scenario
