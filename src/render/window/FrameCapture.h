// Saves what the window shows, for the scenario console's `screenshot FILE`.
#pragma once

#include <string>

namespace kerbside {

class FrameCapture {
  public:
    virtual ~FrameCapture() = default;
    // Saves the last drawn frame as a PNG. False with `error` set when it cannot.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;
};

}  // namespace kerbside
