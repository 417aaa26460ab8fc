// A rest on SDL's event queue lasts its time when nothing happens, ends as soon as an event comes,
// and leaves that event for the frame's input: a tap during a rest is not lost.
#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "app/EventRest.h"

namespace kerbside::test {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class EventRestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

}  // namespace

TEST_F(EventRestTest, RestsItsTimeWhenNothingHappens) {
    const auto rested = RestUntilEvent(Clock::now() + 60ms);
    EXPECT_GE(rested, 50ms);
    EXPECT_EQ(RestUntilEvent(Clock::now() - 1ms), Clock::duration{});
}

TEST_F(EventRestTest, AnEventEndsTheRestAndStaysQueued) {
    std::thread tapper([] {
        std::this_thread::sleep_for(20ms);
        SDL_Event tap{};
        tap.type = SDL_FINGERDOWN;
        SDL_PushEvent(&tap);
    });
    // Far longer than any backdrop's rest, so that only the event can have ended it.
    const auto rested = RestUntilEvent(Clock::now() + 10s);
    tapper.join();
    EXPECT_LT(rested, 5s);
    SDL_Event queued{};
    ASSERT_EQ(SDL_PollEvent(&queued), 1);
    EXPECT_EQ(queued.type, SDL_FINGERDOWN);
}

}  // namespace kerbside::test
