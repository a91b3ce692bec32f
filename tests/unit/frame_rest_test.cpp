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

// The moments (ms after a first frame at 0 that moved or not) of the frames that work in a still
// loop paced at 10 ms a frame over one second, under the program's own times.
std::vector<int> working_frames(bool first_moved) {
    const FrameRest::Clock::time_point t0{};
    FrameRest rest;
    rest.worked(t0, first_moved);
    std::vector<int> worked;
    for (int ms = 10; ms <= 1000; ms += 10) {
        if (!rest.works(t0 + milliseconds(ms), false)) continue;
        rest.worked(t0 + milliseconds(ms), false);
        worked.push_back(ms);
    }
    return worked;
}

// The program's own times as the README states them, whatever the default of `Times` becomes: a
// still screen works once every 100 ms (what changes with time alone, the frame rate in the title
// among it, shows no later) and every frame for 400 ms after one in which anything moved. The
// clock is the test's, so a loaded machine cannot move these moments.
TEST(FrameRest, TheProgramsOwnTimesWorkAStillScreenEvery100MsAndEveryFrame400MsAfterAMove) {
    std::vector<int> beats;
    for (int ms = 100; ms <= 1000; ms += 100) beats.push_back(ms);
    EXPECT_EQ(working_frames(false), beats);

    std::vector<int> active;
    for (int ms = 10; ms < 400; ms += 10) active.push_back(ms);
    for (int ms = 490; ms <= 1000; ms += 100) active.push_back(ms);
    EXPECT_EQ(working_frames(true), active);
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
