/*
 * Tests kiv::pacing::pace. It is given a frame's work time in milliseconds and a pause callback
 * that returns the remeasured frame time. It calls the pause only when the work is under pause_ms,
 * and sets fps to 1000 divided by the frame time, truncated.
 */
#include "project/pacing.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pause sleeps 10 ms, so a remeasured frame is the work plus the pause.
kiv::pacing::FrameTiming paceWork(std::int64_t work_ms, int& pauses) {
    return kiv::pacing::pace(work_ms, [&] {
        ++pauses;
        return work_ms + kiv::pacing::pause_ms;
    });
}

}  // namespace

TEST(Pacing, ShortFramesPauseAndTheRateIsThousandOverTheFrame) {
    struct Case {
        std::int64_t work_ms;
        bool paused;
        std::uint32_t fps;
    };
    // Worked through: 3 ms pauses to 13 ms, and 1000/13 truncates to 76. 9 ms becomes 19 ms,
    // giving 52. 10 ms is not paused, giving 100. 1001 ms gives 0.
    const std::vector<Case> cases = {
        {0, true, 100},  {3, true, 76},   {9, true, 52},    {10, false, 100},
        {11, false, 90}, {250, false, 4}, {1001, false, 0},
    };
    for (const auto& c : cases) {
        int pauses = 0;
        const auto timing = paceWork(c.work_ms, pauses);
        EXPECT_EQ(timing.paused, c.paused) << c.work_ms;
        EXPECT_EQ(pauses, c.paused ? 1 : 0) << c.work_ms;
        EXPECT_EQ(timing.fps, c.fps) << c.work_ms;
        EXPECT_LE(timing.fps, 100U) << c.work_ms;
    }
}

// Here the pause reports a 0 ms frame, and pace yields 1000 fps instead of dividing by zero.
TEST(Pacing, AnEarlyWakeNeverDividesByZero) {
    const auto timing = kiv::pacing::pace(0, [] { return std::int64_t{0}; });
    EXPECT_TRUE(timing.paused);
    EXPECT_EQ(timing.fps, 1000U);
}
