#include "web/request/request_task.hpp"

#include <iostream>

#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/io_loop/io_loop.hpp"

namespace kiv::web {

RequestEnd::RequestEnd(kiv::gui::MOD mod, std::optional<Timer> timer,
                       std::function<void()> completion, std::shared_ptr<std::mutex> poster_lock)
    : io_loop_(mod.io_loop),
      store_(mod.store),
      busy_(mod.io_loop->busy),
      timer_(std::move(timer)),
      completion_(std::move(completion)),
      poster_lock_(std::move(poster_lock)) {}

void RequestEnd::finish() noexcept {
    if (finished_) return;
    finished_ = true;
    std::unique_lock<std::mutex> held;
    if (completion_ && poster_lock_) held = std::unique_lock<std::mutex>(*poster_lock_);
    try {
        if (completion_) completion_();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    } catch (...) {
        std::cerr << "[REQUEST] completion failed" << std::endl;
    }
    busy_->store(false);
    if (timer_) {
        try {
            timer_->resume();
        } catch (const std::exception& error) {
            // a timer that runs already: the assertion has printed its line
            std::cerr << error.what() << std::endl;
        }
    }
    // last: a frame woken by it finds the request ended and the timer running
    if (store_ != nullptr) store_->wake();
}

void report_failure(kiv::gui::MOD mod, std::exception_ptr failure,
                    RequestOptions options) noexcept {
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const drogon::HttpStatusCode& status) {
            kiv::web::callback::pplx::AlertCallback{mod}.http_status(status);
        } catch (const drogon::HttpException& exception) {
            std::cerr << exception.what() << std::endl;
            // the user's action ended without an answer
            kiv::web::callback::pplx::AlertCallback{mod}.http_exception(exception);
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            if (options.answer_is_read)
                kiv::web::callback::pplx::AlertCallback{mod}.unreadable_answer(error);
        } catch (...) {
            std::cerr << "[REQUEST] unknown failure" << std::endl;
        }
    } catch (...) {
        // reporting itself failed (no memory for the message): the end steps still run
        std::cerr << "[REQUEST] failure not reported" << std::endl;
    }
}

}  // namespace kiv::web
