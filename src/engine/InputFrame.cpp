#include "InputFrame.h"

namespace kerbside {

float InputFrame::GetAxisRaw(std::string_view axis) const {
    auto it = axes_.find(axis);
    return it == axes_.end() ? 0.0f : it->second;
}

}  // namespace kerbside
