#pragma once
// When a frame of the loop may rest. A still screen would rebuild the same tree, run the same
// passes and produce the same drawing every frame; such a frame does no work at all. A frame
// works when something can have changed since the last one (input queued, another thread's
// wake, a capture painting or a request or page builder under way), for a short while after a
// frame in which anything moved (so that a cascade over several frames is never cut short),
// and at least once per heartbeat (so that what changes with time alone, such as a throttle
// falling due or the frame rate in the title, shows with at most that delay).
#include <chrono>
#include <optional>

namespace kiv::rest {

struct Times {
    // How long after the last frame in which anything moved every frame still works.
    std::chrono::milliseconds active{400};
    // The longest a still screen goes without a working frame.
    std::chrono::milliseconds heartbeat{100};
};

class FrameRest {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FrameRest(Times times = {}) : times_(times) {}

    // Whether the frame starting at `now` works; `stirred` when something can have changed.
    bool works(Clock::time_point now, bool stirred) const;
    // A frame that started at `now` worked; `moved` when it had input, a wake, a new picture
    // or work under way.
    void worked(Clock::time_point now, bool moved);

  private:
    Times times_;
    std::optional<Clock::time_point> last_work_;
    std::optional<Clock::time_point> last_move_;
};

}  // namespace kiv::rest
