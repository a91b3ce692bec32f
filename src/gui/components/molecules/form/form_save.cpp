/*
 * Gates, sends and follows up one entry-form save. ready leaves the throttle and busy tests to the
 * web layer, post queues an insert task that holds the record, done, a flag setter and the shared
 * lock, and take_reset consumes that flag on the GUI thread.
 */
#include "gui/components/molecules/form/form_save.hpp"

#include "web/io_loop/io_loop.hpp"
#include "web/request/post_format.hpp"
#include "web/request/ready_to_post.hpp"

namespace kiv::gui::form {

FormSave::FormSave() : lock(std::make_shared<std::mutex>()), reset(std::make_shared<bool>(false)) {}

bool FormSave::ready(const kiv::gui::MOD& mod, const std::string& tag) const {
    return kiv::web::ready_to_post(mod, timer, tag);
}

void FormSave::post(kiv::gui::MOD mod, std::string path, const Json::Value& record,
                    std::function<void()> done) {
    // Suspended before the task is queued, so a ready() call while the save is in flight is
    // refused.
    timer.suspend();
    mod.io_loop->post(kiv::web::insert_format_task(
        mod, timer, record, std::move(path), std::move(done), [reset = reset] { *reset = true; },
        lock));
}

bool FormSave::take_reset(const std::function<void()>& clear) {
    std::lock_guard guard(*lock);
    if (!*reset) return false;
    *reset = false;
    // clear runs while the std::mutex is held, so it must not call request_reset or take_reset.
    clear();
    return true;
}

void FormSave::request_reset() {
    std::lock_guard guard(*lock);
    *reset = true;
}

}  // namespace kiv::gui::form
