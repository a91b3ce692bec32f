#pragma once
// The new-fiscal-year action of the main header (新年度作成): after the question
// "<year>年度資料を作成しますか？" it asks the data service to create the data of the fiscal
// year chosen in the store. It shows locked ("施錠中", no click) while bulk updates are locked
// and while a renewal is under way or has failed; that state is the store's, so every page's
// header shows the same.
#include "chrono/timer.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "utils/value_ptr.hpp"

class RenewalHeaderActionComponent : public Component {
  public:
    // Runs when the question is confirmed. Refused, under the tag "RENEWAL YEAR", within
    // 500 ms of the action's creation or of the last accepted run ("Too Many Request"), while
    // a request is in flight ("Now IO Busy") and while bulk updates are locked ("Buld updates
    // are locked"); otherwise posts the renewal requests.
    struct Renewal {
        Timer timer;
        kiv::gui::MOD mod;
        void operator()();
    };

    RenewalHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                 unsigned char g, unsigned char b, unsigned char a, unsigned w2,
                                 unsigned h2, unsigned char r2, unsigned char g2, unsigned char b2,
                                 unsigned char a2, kiv::gui::box::POS pos);
    RenewalHeaderActionComponent(const RenewalHeaderActionComponent& other);
    RenewalHeaderActionComponent& operator=(const RenewalHeaderActionComponent& other);
    ~RenewalHeaderActionComponent() override;

    void configure() override;

    std::string get_dialog_id() const { return dialog->get_id(); }

  private:
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxImageComponent> icon;
    kiv::value_ptr<BoxImageComponent> locked_badge;
    kiv::value_ptr<HoverComponent> label;
    kiv::value_ptr<HoverComponent> locked_label;
    Renewal renewal;
};
