// A small tmpfs of its own for one test, to make a full disk or a read-only folder that stops even
// root (CI runs the tests as root, where permission bits stop nothing). Mounting needs root; a test
// that cannot mount skips with the reason.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "TempFolder.h"

namespace kerbside::test {

class TmpfsMount {
  public:
    explicit TmpfsMount(std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted_ = true;
        else
            error_ = std::strerror(errno);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    ~TmpfsMount() {
        if (mounted_) umount2(folder_.Path().c_str(), MNT_DETACH);
    }

    bool Mounted() const { return mounted_; }
    // Why the mount failed, for the skip message.
    std::string Error() const { return "cannot mount a tmpfs (needs root): " + error_; }
    std::string File(const std::string& name) const { return folder_.File(name); }
    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return mount("tmpfs", folder_.Path().c_str(), "tmpfs", flags, nullptr) == 0;
    }

  private:
    TempFolder folder_;
    bool mounted_ = false;
    std::string error_;
};

}  // namespace kerbside::test
