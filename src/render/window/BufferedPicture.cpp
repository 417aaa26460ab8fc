#include "BufferedPicture.h"

namespace kerbside {

RenderTarget& BufferedPicture::Next(int width, int height) {
    // Both are resized before the test, since a short-circuited condition could leave the second
    // at its old size.
    const bool shownIsNew = pictures_[shown_].Resize(width, height);
    const bool hiddenIsNew = pictures_[1 - shown_].Resize(width, height);
    if (!shownIsNew && !hiddenIsNew) shown_ = 1 - shown_;
    return pictures_[shown_];
}

}  // namespace kerbside
