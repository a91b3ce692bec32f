/*
 * Builds the new-fiscal-year request as work for request_task. The body marks the store's renewal
 * state, posts the same year body to both renewal paths in order, and on success asks for fresh
 * revisions of three lists.
 */
#include "web/request/renewal_request.hpp"

#include <json/value.h>

#include <cstdint>
#include <optional>

#include "store/store.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"

namespace kiv::web::request {

std::function<void()> renewal(kiv::gui::MOD mod, Timer timer) {
    return request_task(mod, std::optional<Timer>(timer), [mod]() -> drogon::Task<void> {
        mod.store->renewal = Store::Renewal::UNDER_WAY;
        const auto client = mod.io_loop->client;
        const auto request = mod.io_loop->request;
        Json::Value body(Json::objectValue);
        body["year"] = Json::UInt(static_cast<std::uint32_t>(mod.store->year.load()));
        const std::string text = body.toStyledString();
        try {
            // A failed or non-200 first send throws, so the second is never sent.
            co_await send(client, request, drogon::Post, "/renewal/reset/json", text);
            co_await send(client, request, drogon::Post, "/renewal/json", text);
        } catch (...) {
            mod.store->renewal = Store::Renewal::FAILED;
            // Rethrown so run_request reports the failure and still runs the end steps.
            throw;
        }
        mod.store->renewal = Store::Renewal::IDLE;
        kiv::web::callback::pplx::UpdateFormatCallback renew{mod};
        for (const char* key : {"account_items", "journal_descriptions", "journals"}) renew(key);
    });
}

}  // namespace kiv::web::request
