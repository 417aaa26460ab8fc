// Where on the screen a banner view is placed.
#pragma once

namespace kerbside::ads {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace kerbside::ads
