// The page a phone held upright shows: the game is laid out for landscape, so instead of a squeezed
// screen the player sees a phone turning sideways and is asked to turn theirs; the game waits.
#pragma once

namespace kerbside {

class UiPainter;

class TurnPhonePage {
  public:
    static bool Needed(int widthPx, int heightPx) { return heightPx > widthPx; }
    static void Draw(UiPainter& painter);
};

}  // namespace kerbside
