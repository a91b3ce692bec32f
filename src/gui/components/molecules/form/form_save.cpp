#include "gui/components/molecules/form/form_save.hpp"

#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/post_format.hpp"

namespace kiv::gui::form {

namespace {
constexpr std::int64_t throttle_ms = 500;
}

FormSave::FormSave() : lock(std::make_shared<std::mutex>()), reset(std::make_shared<bool>(false)) {}

bool FormSave::ready(const kiv::gui::MOD& mod, const std::string& tag) const {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer.elapsed() < throttle_ms) {
        alert.too_many_request(tag);
        return false;
    }
    if (mod.io_loop->io_busy()) {
        alert.io_busy(tag);
        return false;
    }
    return true;
}

void FormSave::post(kiv::gui::MOD mod, std::string path, const Json::Value& record,
                    std::function<void()> done) {
    timer.suspend();
    mod.io_loop->post(kiv::web::insert_format_task(
        mod, timer, record, std::move(path), std::move(done), [reset = reset] { *reset = true; },
        lock));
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
