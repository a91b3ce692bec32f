#pragma once
// The request of every CSV export: GET the list (its body held once, see request/exchange.hpp),
// then write the file from the answer's body on a thread of its own (the network thread is not
// held by a large export). Every failure (a status, no answer, a record that fails its check, a
// file that cannot be written) goes to standard error and becomes a system message; nothing is
// logged as success, and the previous file stays whole.
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"

namespace kiv::web::csv_export {

// The work that IOLoop::post queues; `timer` is the export action's throttle, suspended by
// the action before it posts. `write` runs once the whole body is in hand, given the stop that
// the loop's end asks for (IOLoop::ending), so that an export waiting for its folder ends then;
// `done` only after it returned (for example a success line of the export's own).
std::function<void()> export_task(
    kiv::gui::MOD mod, Timer timer, std::string tag, std::string path,
    std::function<void(std::string_view body, std::stop_token stop)> write,
    std::function<void()> done = {});

}  // namespace kiv::web::csv_export
