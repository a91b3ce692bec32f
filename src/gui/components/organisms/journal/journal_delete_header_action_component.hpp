#pragma once
// The deletion of a fiscal year's invalid journal entries, a button of the journal's operation
// header: "bulk_delete.png" with the tooltip "無効仕訳削除"; while bulk updates are locked it
// lies under a lock badge with the tooltip "施錠中" and cannot be clicked. Confirmed
// ("<FY>年度の無効な仕訳を削除しますか？"), it sends DELETE "/journals/invalid/json" with a blank
// journal whose date is "<FY>-01-01 00:00:00" (the service reads the year from its first four
// characters) and, on 200, renews "journals" so the table fetches again.
#include <memory>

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

class JournalDeleteHeaderActionComponent : public Component {
  public:
    using Tracker = kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal>;

    // What "実行" runs: refuses within 500 ms of the last accepted deletion (or while it runs)
    // with [DELETE INVALID JOURNAL] Too Many Request, while another request runs with
    // "Now IO Busy", while bulk updates are locked with "Buld updates are locked"; otherwise
    // posts the deletion. Copies share one throttle and one tracker.
    struct Delete {
        Delete(kiv::gui::MOD mod, std::shared_ptr<Tracker> tracker)
            : tracker(std::move(tracker)), mod(mod) {}
        void operator()();

        Timer timer;
        // shared with the request, which may outlive this button (a new fiscal year)
        std::shared_ptr<Tracker> tracker;
        kiv::gui::MOD mod;
    };

    JournalDeleteHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                       unsigned char g, unsigned char b, unsigned char a,
                                       kiv::gui::box::POS pos, unsigned icon_w, unsigned icon_h,
                                       unsigned char icon_r, unsigned char icon_g,
                                       unsigned char icon_b, unsigned char icon_a,
                                       kiv::gui::box::POS icon_pos);
    JournalDeleteHeaderActionComponent(const JournalDeleteHeaderActionComponent& other);
    JournalDeleteHeaderActionComponent& operator=(const JournalDeleteHeaderActionComponent& other);
    ~JournalDeleteHeaderActionComponent() override;

    // dialog, box -> icon, then the lock badge and "施錠中" while locked, else the click area and
    // "無効仕訳削除"
    void configure() override;

  private:
    std::shared_ptr<Tracker> tracker;
    kiv::value_ptr<Delete> del;
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxImageComponent> icon;
    kiv::value_ptr<BoxImageComponent> lock_badge;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<HoverComponent> hover_open;
    kiv::value_ptr<HoverComponent> hover_locked;
};
