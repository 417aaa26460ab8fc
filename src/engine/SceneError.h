// A fault in a scene or prefab file: the message names the file and the place in it.
#pragma once

#include <stdexcept>

namespace kerbside {

class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kerbside
