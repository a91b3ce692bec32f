#pragma once
// "前年複写" in the subsidiary book's operation header: after "<year-1>年度の仕訳を複写しますか？"
// it asks the data service to copy the previous fiscal year's entries of the chosen description
// into this year (POST "/journals/copy/json"); a 200 answer renews "journals", so the tables
// fetch the copies. While bulk updates are locked it shows the lock badge and "施錠中" and has
// no click area; a lock switched on while the dialog is open is refused on confirmation.
#include <cstdint>
#include <memory>
#include <string>

#include "chrono/timer.hpp"
#include "format/quorvel/journal.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"

class SubjournalCopyHeaderActionComponent : public Component {
  public:
    using BulkUpdateCallback = kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal>;

    // The action the dialog runs. Copies share the throttle.
    class Copy {
      public:
        Copy(kiv::gui::MOD mod, BulkUpdateCallback* callback, std::string* description_name);
        Copy(const Copy& other);
        Copy& operator=(const Copy& other);

        // Refuses (throttle, busy, lock: each a message under "COPY SUBJOURNAL") or posts the
        // copy of the year before the store's fiscal year for the name chosen now.
        void operator()();

        // The body: a blank entry whose "date" is the previous year's 1 January and whose
        // "journal_description_name" is the chosen name; the fifteen other keys stay blank.
        static kiv::format::Journal request_record(std::int32_t year, std::string name);

      private:
        std::unique_ptr<Timer> timer;
        BulkUpdateCallback* callback;
        std::string* description_name;
        kiv::gui::MOD mod;
    };

    // Box w x h in (r, g, b, a) at `pos`; the copy icon's inner box iw x ih in (ir, ig, ib, ia)
    // at `ipos`. `description_name` is the page's chosen name and must outlive the action.
    SubjournalCopyHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned r,
                                        unsigned g, unsigned b, unsigned a, kiv::gui::box::POS pos,
                                        unsigned iw, unsigned ih, unsigned ir, unsigned ig,
                                        unsigned ib, unsigned ia, kiv::gui::box::POS ipos,
                                        std::string* description_name);
    SubjournalCopyHeaderActionComponent(const SubjournalCopyHeaderActionComponent& other);
    SubjournalCopyHeaderActionComponent& operator=(
        const SubjournalCopyHeaderActionComponent& other);
    ~SubjournalCopyHeaderActionComponent() override;

    // node -> {dialog, box -> {image, badge and "施錠中" | click and "前年複写"}}
    void configure() override;

  private:
    std::shared_ptr<BulkUpdateCallback> bulk_update_callback;
    kiv::value_ptr<Copy> copy;
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxImageComponent> image;
    kiv::value_ptr<BoxImageComponent> locked_image;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<HoverComponent> hover;
    kiv::value_ptr<HoverComponent> locked_hover;
};
