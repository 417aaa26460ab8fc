// What the window needs to know of the running level: whether its help page covers the screen
// (the on-screen driving controls step aside for the page's own button). The LevelManager fills it.
#pragma once

namespace kerbside {

struct LevelReadout {
    bool helpShown = false;
};

}  // namespace kerbside
