#pragma once
// The row writes of every table: PUT and DELETE of one record's JSON mirror, and the request
// tasks a row action posts for them.
//
// How a row uses it: its Update action edits the record's mirror (`json_of(record)`, an accessor
// each record type overloads next to its record: `json` for AccountItem, `value` for Journal),
// suspends its timer and posts `update_format_task(mod, timer, record, path, done)`; Delete
// posts `delete_format_task(mod, record, timer, path, done)` with the record as received.
// `done` (an UpdateFormatCallback / DeleteFormatCallback call) runs on the network thread after
// a 200 answer only; the busy flag is cleared and the timer resumed in every case.
#include <drogon/HttpClient.h>
#include <drogon/HttpRequest.h>
#include <drogon/utils/coroutine.h>
#include <json/value.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"

namespace kiv::web {

// PUT `path` with the styled text of the record's whole mirror (members the record does not
// name travel back unchanged). A status other than 200 is thrown as drogon::HttpStatusCode.
template <class F>
drogon::Task<void> put_format(std::shared_ptr<drogon::HttpClient> client,
                              std::shared_ptr<drogon::HttpRequest> request, std::string path,
                              F record) {
    co_await request::send(std::move(client), std::move(request), drogon::Put, std::move(path),
                           json_of(record).toStyledString());
}

// DELETE `path` with the record's mirror.
template <class F>
drogon::Task<void> delete_format(std::shared_ptr<drogon::HttpClient> client,
                                 std::shared_ptr<drogon::HttpRequest> request, std::string path,
                                 F record) {
    co_await request::send(std::move(client), std::move(request), drogon::Delete, std::move(path),
                           json_of(record).toStyledString());
}

// The update request: writes the body to standard output, then PUTs it.
template <class F>
std::function<void()> update_format_task(kiv::gui::MOD mod, Timer timer, F record, std::string path,
                                         std::function<void()> done) {
    auto body = [mod, record, path, done]() -> drogon::Task<void> {
        std::cout << json_of(record).toStyledString() << std::endl;
        co_await put_format<F>(mod.io_loop->client, mod.io_loop->request, path, record);
        if (done) done();
    };
    return request_task(mod, std::optional<Timer>(timer), std::move(body));
}

// The delete request: DELETEs the record as the service sent it.
template <class F>
std::function<void()> delete_format_task(kiv::gui::MOD mod, F record, Timer timer, std::string path,
                                         std::function<void()> done) {
    auto body = [mod, record, path, done]() -> drogon::Task<void> {
        co_await delete_format<F>(mod.io_loop->client, mod.io_loop->request, path, record);
        if (done) done();
    };
    return request_task(mod, std::optional<Timer>(timer), std::move(body));
}

}  // namespace kiv::web
