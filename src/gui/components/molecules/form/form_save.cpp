#include "gui/components/molecules/form/form_save.hpp"

#include <drogon/utils/coroutine.h>

#include "web/io_loop/io_loop.hpp"
#include "web/request/ready_to_post.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"

namespace kiv::gui::form {

FormSave::FormSave() : lock(std::make_shared<std::mutex>()), reset(std::make_shared<bool>(false)) {}

bool FormSave::ready(const kiv::gui::MOD& mod, const std::string& tag) const {
    return kiv::web::ready_to_post(mod, timer, tag);
}

void FormSave::post(kiv::gui::MOD mod, std::string path, const Json::Value& record,
                    std::function<void()> done) {
    timer.suspend();
    auto saved = std::make_shared<bool>(false);
    auto body = [mod, path = std::move(path), text = record.toStyledString(), done,
                 saved]() -> drogon::Task<void> {
        co_await kiv::web::request::send(mod.io_loop->client, mod.io_loop->request, drogon::Post,
                                         path, text);
        *saved = true;
        if (done) done();
    };
    // runs under the lock, with the busy flag and the timer after it
    auto completion = [reset = reset, saved] {
        if (*saved) *reset = true;
    };
    kiv::web::RequestOptions options;
    options.poster_lock = lock;
    mod.io_loop->post(kiv::web::request_task(mod, timer, std::move(body), std::move(completion),
                                             std::move(options)));
}

bool FormSave::take_reset(const std::function<void()>& clear) {
    std::lock_guard guard(*lock);
    if (!*reset) return false;
    *reset = false;
    clear();
    return true;
}

void FormSave::request_reset() {
    std::lock_guard guard(*lock);
    *reset = true;
}

}  // namespace kiv::gui::form
