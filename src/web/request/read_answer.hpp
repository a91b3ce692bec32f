#pragma once
// The records of a list answer. A large answer is read on a thread of its own, so the network
// thread goes on with other requests and the batch-log channel meanwhile.
//
// A record type may read its answers its own way: an overload
//   std::list<F> records_from_body(std::string_view body, std::type_identity<F>)
// next to the record (found by argument-dependent lookup) replaces the generic reader below.
#include <drogon/HttpResponse.h>
#include <drogon/utils/coroutine.h>

#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "utils/json.hpp"
#include "web/request/off_loop.hpp"
#include "web/request/send.hpp"

namespace kiv::web::request {

// Answers from this size on are read off the network thread.
inline constexpr std::size_t off_loop_body_size = 256 * 1024;

// The whole body as one JSON document, one F per element of its array.
template <class F>
std::list<F> records_from_body(std::string_view body, std::type_identity<F>) {
    const Json::Value value = kiv::utils::parse_json(std::string(body));
    if (!value.isArray()) throw std::runtime_error("[JSON] BODY IS NOT AN ARRAY");
    return read_list<F>(value);
}

template <class F>
drogon::Task<std::list<F>> read_answer(drogon::HttpResponsePtr response) {
    std::function<std::list<F>()> read = [response] {
        return records_from_body(response->body(), std::type_identity<F>{});
    };
    if (response->body().size() < off_loop_body_size) co_return read();
    // a named awaiter: g++ 12 mishandles temporaries inside a co_await operand
    auto reading = off_loop<std::list<F>>(std::move(read));
    co_return co_await reading;
}

}  // namespace kiv::web::request
