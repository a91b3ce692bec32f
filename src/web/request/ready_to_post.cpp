/*
 * Decides whether an action may post a request and, when it may not, raises the matching system
 * message. post_refusal checks the action's own timer before the loop's busy flag, so a throttled
 * action reports "too soon" even while busy; ready_to_post turns the refusal into a message, or
 * true.
 */
#include "web/request/ready_to_post.hpp"

#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/io_loop/io_loop.hpp"

namespace kiv::web {

PostRefusal post_refusal(const kiv::gui::MOD& mod, const Timer& timer, std::int64_t interval_ms) {
    if (timer.elapsed() < interval_ms) return PostRefusal::too_soon;
    if (mod.io_loop->io_busy()) return PostRefusal::busy;
    return PostRefusal::none;
}

bool ready_to_post(const kiv::gui::MOD& mod, PostRefusal refusal, const std::string& tag,
                   const std::string& busy_tag) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    switch (refusal) {
        case PostRefusal::none:
            return true;
        case PostRefusal::too_soon:
            alert.too_many_request(tag);
            return false;
        case PostRefusal::busy:
            alert.io_busy(busy_tag);
            return false;
    }
    // Reached only for a value outside the enum's three named ones.
    return false;
}

bool ready_to_post(const kiv::gui::MOD& mod, const Timer& timer, const std::string& tag,
                   std::int64_t interval_ms) {
    return ready_to_post(mod, post_refusal(mod, timer, interval_ms), tag, tag);
}

}  // namespace kiv::web
