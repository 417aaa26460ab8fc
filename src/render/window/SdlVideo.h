// SDL's video, game controller and sensor subsystems for the life of a window run.
#pragma once

#include <memory>
#include <string>

namespace kerbside {

class SdlVideo {
  public:
    // Empty with `error` set when there is no display to open a window on.
    static std::unique_ptr<SdlVideo> Start(std::string& error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

  private:
    SdlVideo() = default;
};

}  // namespace kerbside
