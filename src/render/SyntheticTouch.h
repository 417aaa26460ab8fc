// Touches made up by a script, delivered as SDL finger events so they take the very path a
// phone's touches take (UI buttons first, then the on-screen driving controls).
#pragma once

namespace kerbside {

enum class TouchPhase { Down, Move, Up };

class SyntheticTouch {
  public:
    virtual ~SyntheticTouch() = default;
    // A finger at a point of the 1920x1080 reference canvas (origin at the centre, +y up).
    virtual void Touch(int finger, float canvasX, float canvasY, TouchPhase phase) = 0;
};

}  // namespace kerbside
