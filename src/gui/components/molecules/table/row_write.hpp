#pragma once
// The two writes of every editable table row: "更新" PUTs the served record with the row's
// edits, "削除" DELETEs the record as it was served. Each checks its throttle (500 ms since the
// row was built or since its last write was posted, 0 while that write is in flight) and the web
// layer's busy flag, suspends its timer and posts the request; after a 200 answer the resources
// it names get fresh revisions (UpdateFormatCallback / DeleteFormatCallback), so every list of
// them is fetched again. Copies share the timer.
//
// Rows are built on a page builder's worker thread and their actions run on the GUI thread; an
// action holds the record by value and the row's inputs through shared pointers, never a pointer
// into the row.
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "chrono/timer.hpp"
#include "gui/mod.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_delete_format_callback.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/put_delete_format.hpp"
#include "web/request/ready_to_post.hpp"

namespace kiv::gui::table {

// Where a row writes and what it tells the user.
struct RowWriteNames {
    std::string path;
    // the tag of the action's messages
    std::string tag;
    // the tag of its "Now IO Busy", where that one is spelt otherwise
    std::string busy_tag = tag;
    // the resources renewed after a 200 answer, in order
    std::vector<std::string> keys;
    // writes "timer" / "io_budy" to standard output before those refusals
    bool trace_refusals = false;
};

namespace detail {

// The throttle and busy refusals every write makes first; false after one.
inline bool write_ready(const kiv::gui::MOD& mod, const Timer& timer, const RowWriteNames& names) {
    using kiv::web::PostRefusal;
    const PostRefusal refusal = kiv::web::post_refusal(mod, timer);
    if (names.trace_refusals && refusal != PostRefusal::none)
        std::cout << (refusal == PostRefusal::too_soon ? "timer" : "io_budy") << std::endl;
    return kiv::web::ready_to_post(mod, refusal, names.tag, names.busy_tag);
}

template <class Callback>
std::function<void()> renew(kiv::gui::MOD mod, std::vector<std::string> keys) {
    return [mod, keys = std::move(keys)] {
        for (const auto& key : keys) Callback{mod}(key);
    };
}

}  // namespace detail

template <class F>
class RowUpdate {
  public:
    // Writes the row's inputs into the record's mirror; false when one is out of shape or range,
    // which refuses the update with "Invalid Input Data Type".
    using Edit = std::function<bool(F&)>;

    RowUpdate(kiv::gui::MOD mod, F record, RowWriteNames names, Edit edit)
        : mod(mod), record(std::move(record)), names(std::move(names)), edit(std::move(edit)) {}

    // What the dialog runs: the update with the named resources renewed after a 200 answer.
    void operator()() {
        (*this)(detail::renew<kiv::web::callback::pplx::UpdateFormatCallback>(mod, names.keys));
    }
    // `done` runs on the network thread after a 200 answer only.
    void operator()(std::function<void()> done) {
        if (!detail::write_ready(mod, timer, names)) return;
        F edited = record;
        if (!edit(edited))
            return kiv::web::callback::pplx::AlertCallback{mod}.invalid_input(names.tag);
        timer.suspend();
        mod.io_loop->post(kiv::web::update_format_task(mod, timer, std::move(edited), names.path,
                                                       std::move(done)));
    }

  private:
    Timer timer;
    kiv::gui::MOD mod;
    F record;
    RowWriteNames names;
    Edit edit;
};

template <class F>
class RowDelete {
  public:
    RowDelete(kiv::gui::MOD mod, F record, RowWriteNames names)
        : mod(mod), record(std::move(record)), names(std::move(names)) {}

    // What the dialog runs: the delete with the named resources renewed after a 200 answer.
    void operator()() {
        (*this)(detail::renew<kiv::web::callback::pplx::DeleteFormatCallback>(mod, names.keys));
    }
    // `done` runs on the network thread after a 200 answer only.
    void operator()(std::function<void()> done) {
        if (!detail::write_ready(mod, timer, names)) return;
        timer.suspend();
        mod.io_loop->post(
            kiv::web::delete_format_task(mod, record, timer, names.path, std::move(done)));
    }

  private:
    Timer timer;
    kiv::gui::MOD mod;
    F record;
    RowWriteNames names;
};

}  // namespace kiv::gui::table
