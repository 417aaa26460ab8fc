// Leaving the game in a browser. A page cannot close its own tab, and a page whose frames stop is
// a frozen page: the player who quits from the main menu gets the page's cover saying that the tab
// may be closed now, with a way back to the game. Behind it the game stays where it was, its
// frames going on with its clock and sound held (an unchanged picture is not drawn again). On the
// desktop quitting ends the program, as the runtime's own request does.
#pragma once

#include "engine/Runtime.h"

namespace kerbside {

class BrowserQuit {
  public:
    // Takes the runtime's quitting over, in a browser.
    void Install(Runtime& runtime);
    // Before each frame's step: holds the game while the cover is up, lets it go once the player
    // has come back.
    void Hold(Runtime& runtime);

  private:
    [[maybe_unused]] bool covered_ = false;  // read by the browser build alone
};

}  // namespace kerbside
