#pragma once
// The two refusals an action makes before it posts a request, in this order: "Too Many
// Request" while its own request is in flight and within its interval (500 ms, unless the
// action says otherwise) of posting it: an action that posts suspends its timer (restamped, it
// reads 0) and the request's guard resumes it. Then "Now IO Busy" while any request runs.
#include <cstdint>
#include <string>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"

namespace kiv::web {

inline constexpr std::int64_t post_interval_ms = 500;

enum class PostRefusal { none, too_soon, busy };

// Which refusal, if any, an action meets now; raises nothing.
PostRefusal post_refusal(const kiv::gui::MOD& mod, const Timer& timer,
                         std::int64_t interval_ms = post_interval_ms);

// True for PostRefusal::none; otherwise raises the refusal as a system message, "Too Many
// Request" under `tag`, "Now IO Busy" under `busy_tag`, and gives false.
bool ready_to_post(const kiv::gui::MOD& mod, PostRefusal refusal, const std::string& tag,
                   const std::string& busy_tag);
// Both at once, under one tag.
bool ready_to_post(const kiv::gui::MOD& mod, const Timer& timer, const std::string& tag,
                   std::int64_t interval_ms = post_interval_ms);

}  // namespace kiv::web
