/*
 * Paces one frame: short work sleeps and is remeasured, so 4 ms of work becomes about 14 ms.
 */
#include "project/pacing.hpp"

namespace kiv::pacing {

FrameTiming pace(std::int64_t work_ms, const std::function<std::int64_t()>& pause_and_measure) {
    // Long work keeps its own length: 25 ms gives 1000 / 25 = 40 fps.
    if (!needs_pause(work_ms)) return {false, work_ms, frame_rate(work_ms)};
    const std::int64_t frame_ms = pause_and_measure();
    return {true, frame_ms, frame_rate(frame_ms)};
}

}  // namespace kiv::pacing
