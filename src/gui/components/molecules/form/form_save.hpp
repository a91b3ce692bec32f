#pragma once
// How every entry form saves: the throttle and busy refusals, the POST of the new record, and
// the reset flag that tells the form to clear once the service took the record. Copies share
// one state (lock, flag, timer), so the functor a dialog runs and the one the form keeps act as
// one.
//
// The lock is handed to the request: its end steps (flag set, busy flag cleared, timer resumed)
// run under it as one. A form that finds the flag set under the lock also finds the web layer
// free and the throttle running, so the next save is judged by the throttle alone.
#include <json/value.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"

namespace kiv::gui::form {

class FormSave {
  public:
    FormSave();

    // GUI thread. False after a refusal under `tag`: "Too Many Request" within 500 ms of the
    // form's build or last save (and while that save is in flight, as the timer then reads 0),
    // "Now IO Busy" while any request runs.
    bool ready(const kiv::gui::MOD& mod, const std::string& tag) const;
    // GUI thread, after ready() and the form's own checks: POSTs the record's JSON mirror to
    // `path`. `done` runs on the network thread after a 200 answer, which also asks the form to
    // clear; any other end keeps what was typed.
    void post(kiv::gui::MOD mod, std::string path, const Json::Value& record,
              std::function<void()> done);
    // GUI thread: if a save went through (or request_reset was called) since the last call,
    // runs `clear` under the lock and answers true.
    bool take_reset(const std::function<void()>& clear);
    void request_reset();

  private:
    std::shared_ptr<std::mutex> lock;
    std::shared_ptr<bool> reset;
    Timer timer;
};

}  // namespace kiv::gui::form
