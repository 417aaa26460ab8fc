// A behaviour that the window reads every frame without knowing its class: it fills a read-out of
// plain values on request. The window finds the first live component that is a ReadoutSource of the
// read-out it wants, so a field renamed on either side fails to build instead of hiding a drawing.
#pragma once

namespace kerbside {

template <class Readout>
class ReadoutSource {
  public:
    virtual Readout ReadOut() const = 0;

  protected:
    ~ReadoutSource() = default;
};

}  // namespace kerbside
