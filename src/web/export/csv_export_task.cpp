#include "web/export/csv_export_task.hpp"

#include <exception>
#include <iostream>
#include <optional>

#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/off_loop.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"

namespace kiv::web::csv_export {

namespace {

// Everything but a status: its text on standard error and, under the export's tag, as a
// system message. A status is left to the request guard's "HTTP STATUS CODE: " message.
void report(kiv::gui::MOD mod, const std::string& tag, const std::string& text) {
    std::cerr << text << std::endl;
    mod.store->push_message(
        SystemMessage(kiv::web::callback::pplx::AlertCallback::tagged(tag, text)));
}

}  // namespace

std::function<void()> export_task(
    kiv::gui::MOD mod, Timer timer, std::string tag, std::string path,
    std::function<void(std::string_view body, std::stop_token stop)> write,
    std::function<void()> done) {
    return kiv::web::request_task(
        mod, timer,
        [mod, tag, path, write, done, limits = mod.io_loop->answer_limits,
         ending = mod.io_loop->ending()]() -> drogon::Task<void> {
            // Failures are taken out of the handlers and dealt with after them: no co_return
            // or rethrow inside a handler of a coroutine.
            std::exception_ptr status;
            std::optional<std::string> failure;
            drogon::HttpResponsePtr response;
            try {
                response = co_await kiv::web::request::get_from_data_service(mod.io_loop->request,
                                                                             path, limits);
            } catch (const drogon::HttpStatusCode& code) {
                std::cerr << "HTTP STATUS CODE: " << static_cast<int>(code) << std::endl;
                status = std::current_exception();
            } catch (const std::exception& error) {
                failure = error.what();
            }
            // the request guard turns a status into "HTTP STATUS CODE: " and the number
            if (status) std::rethrow_exception(status);
            if (!failure) {
                try {
                    // named: a capturing lambda stays out of the co_await statement
                    // (request_task.hpp)
                    auto writing = kiv::web::off_loop<void>(std::function<void()>(
                        [response, write, ending] { write(response->body(), ending); }));
                    co_await writing;
                } catch (const std::exception& error) {
                    failure = error.what();
                }
            }
            if (failure) {
                report(mod, tag, *failure);
            } else if (done) {
                done();
            }
        });
}

}  // namespace kiv::web::csv_export
