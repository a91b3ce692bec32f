#pragma once
// The closed-period picker (集計日): one button per closed period of the fiscal year, labelled
// with the month and day it was created ("MM/DD"), wrapped into rows of 512 and scrolled
// vertically when they pass the window (only those in view are built). A click makes the period the
// store's selected closed period, which the general ledger and the statements are fetched for. A
// closed-off period is blue; the selected one red.
//
// It works only while the owner's mode is JOURNAL_CLOSED: then, at most once a second and while
// the web layer is idle, it fetches "/journal_closed/json?year=" whenever its list is older
// than the store's revision of "journal_closed" (renewed when a compile run has ended). The list
// is the fiscal year's shared one: every closed-period picker of the tree reads it.
//
//   auto mode = std::make_shared<kiv::gui::journal_closed::OPERATION>(JOURNAL_CLOSED);
//   JournalClosedPickerComponent picker(mod, mode.get());   // attach it in configure
#include <atomic>
#include <cstdint>
#include <memory>

#include "format/quorvel/journal_closed.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_btn_list_component.hpp"
#include "gui/journal_closed.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"

class JournalClosedPickerComponent : public Component {
  public:
    using Callback = kiv::web::callback::pplx::GetFormatCallback<kiv::format::JournalClosed>;

    // `mode` is the owner's window mode; it must outlive the picker.
    JournalClosedPickerComponent(kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode);
    JournalClosedPickerComponent(const JournalClosedPickerComponent& other);
    JournalClosedPickerComponent& operator=(const JournalClosedPickerComponent& other);
    ~JournalClosedPickerComponent() override;

    void configure() override;

    // The holder of the fetched periods (copies share it).
    Callback& get_callback() const { return *get_callback_; }
    // Number of buttons shown.
    std::size_t size() const { return list->size(); }
    const BreadcrumbsBtnListComponent& get_list() const { return *list; }

  private:
    void create_breadcrumbs();

    kiv::value_ptr<BreadcrumbsBtnListComponent> list;
    std::shared_ptr<Callback> get_callback_;
    kiv::web::FetchThrottle throttle;
    kiv::gui::journal_closed::OPERATION* mode;
    // The selected period and the list generation the buttons were built for; another of either
    // builds them anew in the next frame.
    std::shared_ptr<std::atomic<std::uint32_t>> shown_closed_id;
    std::uint64_t shown_generation = 0;
};
