#include "project/frame_rest.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kiv::rest::FrameRest;
using std::chrono::milliseconds;

constexpr kiv::rest::Times times{milliseconds(400), milliseconds(100)};

TEST(FrameRest, TheFirstFrameAndEveryStirredFrameWork) {
    const FrameRest::Clock::time_point t0{};
    FrameRest rest(times);
    EXPECT_TRUE(rest.works(t0, false));
    rest.worked(t0, false);
    EXPECT_FALSE(rest.works(t0 + milliseconds(10), false));
    EXPECT_TRUE(rest.works(t0 + milliseconds(10), true));
}

TEST(FrameRest, AStillLoopWorksOnlyWhenTheHeartbeatIsDue) {
    const FrameRest::Clock::time_point t0{};
    FrameRest rest(times);
    rest.worked(t0, false);
    for (const int ms : {10, 99}) EXPECT_FALSE(rest.works(t0 + milliseconds(ms), false)) << ms;
    for (const int ms : {100, 250}) EXPECT_TRUE(rest.works(t0 + milliseconds(ms), false)) << ms;
}

// The screen tests' harness runs every frame this way, whatever the machine's speed.
TEST(FrameRest, WithAHeartbeatOfNoLengthEveryFrameWorks) {
    const FrameRest::Clock::time_point t0{};
    FrameRest rest(kiv::rest::Times{milliseconds(0), milliseconds(0)});
    rest.worked(t0, true);
    for (const int ms : {0, 1, 500}) {
        EXPECT_TRUE(rest.works(t0 + milliseconds(ms), false)) << ms;
        rest.worked(t0 + milliseconds(ms), false);
    }
}

TEST(FrameRest, TheActiveTimeRunsFromTheLastMovementNotFromTheLastWork) {
    const FrameRest::Clock::time_point t0{};
    FrameRest rest(times);
    rest.worked(t0, true);
    // still frames keep working within the active time...
    for (int ms = 10; ms < 400; ms += 10) {
        ASSERT_TRUE(rest.works(t0 + milliseconds(ms), false)) << ms;
        rest.worked(t0 + milliseconds(ms), false);
    }
    // ...and rest once it is over, until the next heartbeat
    EXPECT_FALSE(rest.works(t0 + milliseconds(400), false));
    EXPECT_FALSE(rest.works(t0 + milliseconds(489), false));
    EXPECT_TRUE(rest.works(t0 + milliseconds(490), false));
    rest.worked(t0 + milliseconds(490), false);
    EXPECT_FALSE(rest.works(t0 + milliseconds(500), false));
}

}  // namespace
