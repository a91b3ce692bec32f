/*
 * Decides whether a frame works from two optional timestamps: the last working frame and the last
 * one that moved.
 */
#include "project/frame_rest.hpp"

namespace kiv::rest {

bool FrameRest::works(Clock::time_point now, bool stirred) const {
    if (stirred || !last_work_) return true;
    if (now - *last_work_ >= times_.heartbeat) return true;
    // No moving frame recorded yet means only a stir or the heartbeat makes a frame work.
    return last_move_ && now - *last_move_ < times_.active;
}

void FrameRest::worked(Clock::time_point now, bool moved) {
    last_work_ = now;
    if (moved) last_move_ = now;
}

}  // namespace kiv::rest
