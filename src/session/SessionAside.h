// What a game session keeps in process-wide places (the running world, the scenes' published
// instances, this run's choices), put aside while a second session runs inside the first (a
// recorded drive traced for its ghost) and given back when the guard goes. A new process-wide
// value that a session writes belongs here too, or a traced drive would leave its own behind.
#pragma once

#include <memory>

namespace kerbside {

class SessionAside {
  public:
    SessionAside();
    ~SessionAside();
    SessionAside(const SessionAside&) = delete;
    SessionAside& operator=(const SessionAside&) = delete;

  private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

}  // namespace kerbside
