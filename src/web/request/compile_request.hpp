#pragma once
// The compile request: asks the batch service to compile (集計) the fiscal year, and to close
// off the period it creates when `closed_off` is set. Its progress comes back as batch-log
// frames, so a 200 answer changes nothing here.
#include <functional>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"

namespace kiv::web::request {

// The work to post: POST "/batchtes/compile" on a client of its own for the batch service and
// the batch service's own request object, so no data-service cookie goes there. The body is
// {"user": "user", "year": <fiscal year at sending>, "closed_off": <flag>}, checked as batch
// arguments before it is sent (a check that fails counts as status 400 and sends nothing).
// Any other status, a failed exchange or a time-out becomes a system message; the busy flag is
// cleared and `timer` resumed at the end.
std::function<void()> compile(kiv::gui::MOD mod, Timer timer, bool closed_off);

}  // namespace kiv::web::request
