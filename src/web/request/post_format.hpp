#pragma once
// The insert request of the entry forms: one record sent with POST, and the request task a form
// posts for it.
//
// How a form uses it: after its refusals and checks it writes the new record, suspends its timer
// and posts `insert_format_task(mod, timer, record, path, done, saved, form_lock)`. `done` (an
// InsertFormatCallback call) runs on the network thread after a 200 answer; `saved` then runs
// among the request's end steps under the form's lock, so a form that sees it also sees the busy
// flag cleared and the timer resumed. Any other end runs the end steps alone: the form keeps
// what was typed.
#include <drogon/HttpClient.h>
#include <drogon/HttpRequest.h>
#include <drogon/utils/coroutine.h>
#include <json/value.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"

namespace kiv::web::request {

// A record a form has already written into its JSON document is sent as it stands.
inline const Json::Value& json_of(const Json::Value& document) {
    return document;
}

// Sends the record's JSON mirror (`json_of`, overloaded next to each record), styled, with POST to
// `path` on the data service's request object. Completes on a 200 answer (its cookies kept); any
// other status is thrown as drogon::HttpStatusCode, a failed exchange as the client's exception.
template <class F>
drogon::Task<void> post_format(std::shared_ptr<drogon::HttpClient> client,
                               std::shared_ptr<drogon::HttpRequest> request, std::string path,
                               F record) {
    co_await send(std::move(client), std::move(request), drogon::Post, std::move(path),
                  json_of(record).toStyledString());
}

}  // namespace kiv::web::request

namespace kiv::web {

// The insert request of an entry form (see the top of this file).
template <class F>
std::function<void()> insert_format_task(kiv::gui::MOD mod, Timer timer, F record, std::string path,
                                         std::function<void()> done, std::function<void()> saved,
                                         std::shared_ptr<std::mutex> form_lock) {
    auto answered = std::make_shared<bool>(false);
    auto body = [mod, record = std::move(record), path = std::move(path), done = std::move(done),
                 answered]() -> drogon::Task<void> {
        co_await request::post_format<F>(mod.io_loop->client, mod.io_loop->request, path, record);
        *answered = true;
        if (done) done();
    };
    auto completion = [answered, saved = std::move(saved)] {
        if (*answered && saved) saved();
    };
    RequestOptions options;
    options.poster_lock = std::move(form_lock);
    return request_task(mod, std::optional<Timer>(timer), std::move(body), std::move(completion),
                        std::move(options));
}

}  // namespace kiv::web
