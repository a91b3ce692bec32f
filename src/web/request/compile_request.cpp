/*
 * Builds the posted work for the compile request: request_task runs a coroutine that fills batch
 * arguments, checks them by rebuilding them as BatchArgs, and posts the checked copy to the batch
 * service on a client made for this send. Only the timer and the flag are captured besides `mod`.
 */
#include "web/request/compile_request.hpp"

#include <drogon/HttpTypes.h>
#include <json/value.h>

#include <cstdint>
#include <exception>
#include <optional>

#include "config/batch_service.hpp"
#include "format/batch/batchargs.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"

namespace kiv::web::request {

namespace {

// The arguments as the batch service must receive them; a value that fails the check is
// reported like a refused request and never sent.
kiv::format::BatchArgs checked(const Json::Value& value) {
    try {
        return kiv::format::BatchArgs(value);
    } catch (const std::exception&) {
        throw drogon::k400BadRequest;
    }
}

}  // namespace

std::function<void()> compile(kiv::gui::MOD mod, Timer timer, bool closed_off) {
    namespace batch = kiv::config::batch_service;
    return request_task(
        mod, std::optional<Timer>(timer), [mod, closed_off]() -> drogon::Task<void> {
            kiv::format::BatchArgs args;
            args.value["user"] = batch::user;
            // The year is read when the coroutine runs, not when compile() is called.
            args.value["year"] = Json::UInt(static_cast<std::uint32_t>(mod.store->year.load()));
            args.value["closed_off"] = closed_off;
            const auto client = mod.io_loop->make_http_client(batch::http_base, batch::port);
            // What is sent is the rebuilt arguments.
            const kiv::format::BatchArgs body = checked(args.value);
            co_await send(client, mod.io_loop->batch_request, drogon::Post, batch::compile_path,
                          body.value.toStyledString());
        });
}

}  // namespace kiv::web::request
