#pragma once
// The step by which every list owner (the tables, the pickers, the closed-period picker, the
// statement feed) refreshes its list, run from its configure each frame:
//
//   kiv::web::fetch_year_list_when_due(mod, throttle, holder, "/journals/json?year=",
//                                      model.mark_stale_fc());
//
// It posts fetch_format_task when the list is stale, the owner's throttle lets it and no request
// runs. The throttle lets the owner's first fetch go out at once (a table built shows its rows
// without waiting an interval) and keeps later ones fetch_interval_ms apart, counted from the
// post; the request in flight holds it and its end releases it.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "chrono/timer.hpp"
#include "config/request.hpp"
#include "gui/mod.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"

namespace kiv::web {

// One owner's throttle. Copies share it (as they share a Timer); an owner whose copies are to
// throttle on their own gives each copy a fresh one.
class FetchThrottle {
  public:
    FetchThrottle() : state(std::make_shared<State>()) {}

    // Nothing posted yet, or the interval has passed since the last post and its request ended.
    bool ready() const {
        return !state->posted.load() ||
               state->timer.elapsed() >= kiv::config::request::fetch_interval_ms;
    }
    // Holds the throttle for the request about to be posted; the request resumes the timer.
    Timer hold() {
        state->posted.store(true);
        state->timer.suspend();
        return state->timer;
    }

  private:
    struct State {
        Timer timer;
        std::atomic<bool> posted{false};
    };
    std::shared_ptr<State> state;
};

// Posts the fetch of `path()` into `holder` (then `follow_up`, on the network thread, after a
// successful fetch) when `stale`, `throttle` is ready and the web layer is idle. Returns whether
// it posted.
template <class F, class Path>
bool fetch_when_due(kiv::gui::MOD mod, FetchThrottle& throttle,
                    const callback::pplx::GetFormatCallback<F>& holder, bool stale, Path&& path,
                    std::function<void()> follow_up = {}) {
    if (!stale || !throttle.ready() || mod.io_loop->io_busy()) return false;
    mod.io_loop->post(
        fetch_format_task<F>(mod, throttle.hold(), holder, path(), std::move(follow_up)));
    return true;
}

// The common case: the fiscal year's list, asked for as `path_prefix` and the year, while the
// holder is not current.
template <class F>
bool fetch_year_list_when_due(kiv::gui::MOD mod, FetchThrottle& throttle,
                              const callback::pplx::GetFormatCallback<F>& holder,
                              std::string_view path_prefix, std::function<void()> follow_up = {}) {
    return fetch_when_due(
        mod, throttle, holder, !holder.is_current(),
        [&] { return std::string(path_prefix) + std::to_string(mod.store->year.load()); },
        std::move(follow_up));
}

}  // namespace kiv::web
