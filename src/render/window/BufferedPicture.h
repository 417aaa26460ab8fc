// A picture redrawn now and then (the mini-map, a mirror) that the UI shows, as two offscreen
// pictures: the one on screen and the one drawn next. The next one is drawn into the picture that
// is not on screen and shown from the next frame on: sampling a picture drawn in the same frame
// makes a software renderer wait there until that picture is finished. A picture of a new size has
// nothing in it yet, so it is drawn at once and shown in the same frame.
#pragma once

#include "RenderTarget.h"

namespace kerbside {

class BufferedPicture {
  public:
    // False until the pictures have been made at this size: the next one is then due at once.
    bool Sized(int width, int height) const {
        return pictures_[shown_].Width() == width && pictures_[shown_].Height() == height;
    }
    // The picture to draw into now, at that size; it is the one shown from the next frame on (from
    // this one if it was just made).
    RenderTarget& Next(int width, int height);
    // The picture the UI shows.
    unsigned Texture() const { return pictures_[shown_].Texture(); }

  private:
    RenderTarget pictures_[2];  // indexed by shown_
    int shown_ = 0;
};

}  // namespace kerbside
