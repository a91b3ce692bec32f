#pragma once
// The new fiscal year's data: POST "/renewal/reset/json", then, only after a 200, POST
// "/renewal/json", both with {"year": <fiscal year>}.
#include <functional>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"

namespace kiv::web::request {

// The work to post. While it runs the store's renewal state is UNDER_WAY (every header's
// new-fiscal-year action shows locked); after both 200s it is IDLE again and "account_items",
// "journal_descriptions" and "journals" get fresh revisions, in that order. A status other
// than 200 ("HTTP STATUS CODE: <n>", nothing further sent), a failed exchange or a time-out
// (a system message with its text) leaves it FAILED. The busy flag is cleared and `timer`
// resumed at the end.
std::function<void()> renewal(kiv::gui::MOD mod, Timer timer);

}  // namespace kiv::web::request
