#pragma once
// The records of a list answer, read off the network thread: the network thread hands the body
// over and goes on with other requests and the batch-log channel while the records are built.
//
// A record with a RecordShape (format/record_shape.hpp) is read element by element straight
// into its members (format/record_reader.hpp), a large answer in parallel pieces; any other
// record is read through one JSON document of the body and its checking constructor.
#include <drogon/HttpResponse.h>
#include <drogon/utils/coroutine.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "format/record_reader.hpp"
#include "utils/json.hpp"
#include "web/request/off_loop.hpp"

namespace kiv::web::request {

// One F per element of the body's array, in array order.
template <class F>
std::vector<F> records_from_body(std::string_view body) {
    if constexpr (requires { kiv::format::RecordShape<F>::keys; }) {
        return kiv::format::read_records<F>(body);
    } else {
        const Json::Value value = kiv::utils::parse_json(std::string(body));
        if (!value.isArray()) throw std::runtime_error("[JSON] BODY IS NOT AN ARRAY");
        std::vector<F> records;
        records.reserve(value.size());
        for (Json::ArrayIndex index = 0; index < value.size(); ++index)
            records.emplace_back(Json::Value(value[index]));
        return records;
    }
}

template <class F>
drogon::Task<std::vector<F>> read_answer(drogon::HttpResponsePtr response) {
    // named: a capturing lambda stays out of the co_await statement (request_task.hpp)
    auto reading = off_loop<std::vector<F>>(std::function<std::vector<F>()>(
        [response] { return records_from_body<F>(response->body()); }));
    co_return co_await reading;
}

}  // namespace kiv::web::request
