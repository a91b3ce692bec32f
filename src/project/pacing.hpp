#pragma once
// Frame pacing: a frame whose work took less than the minimum length sleeps a fixed
// pause and is measured again; the frame rate shown is 1000 / the frame's milliseconds.
#include <cstdint>
#include <functional>

namespace kiv::pacing {

inline constexpr std::int64_t minimum_frame_ms = 10;
inline constexpr std::uint32_t pause_ms = 10;

// Whether a frame whose work took `work_ms` sleeps before the next one.
constexpr bool needs_pause(std::int64_t work_ms) {
    return work_ms < minimum_frame_ms;
}

// Frames per second for a frame of `frame_ms` milliseconds (never divides by zero).
constexpr std::uint32_t frame_rate(std::int64_t frame_ms) {
    return static_cast<std::uint32_t>(1000 / (frame_ms < 1 ? 1 : frame_ms));
}

struct FrameTiming {
    bool paused;
    std::int64_t frame_ms;
    std::uint32_t fps;
};

// Paces one frame. `pause_and_measure` sleeps the fixed pause and returns the whole
// milliseconds since the frame's start; it is called only when the work was short.
FrameTiming pace(std::int64_t work_ms, const std::function<std::int64_t()>& pause_and_measure);

}  // namespace kiv::pacing
