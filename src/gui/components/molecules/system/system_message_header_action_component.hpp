#pragma once
// The bell of the main header: leads to the system message page. While the store's alert
// flag is up it carries the alert mark, and the click that follows the alert lowers it.
// On the system message page the whole button is dimmed.
#include <functional>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class SystemMessageHeaderActionComponent : public Component {
  public:
    // Clears the alert flag and shows the system message page.
    struct Alert {
        kiv::gui::MOD mod;
        void operator()() const;
    };
    // Shows the system message page.
    struct Bell {
        kiv::gui::MOD mod;
        void operator()() const;
    };

    SystemMessageHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned r,
                                       unsigned g, unsigned b, unsigned a, unsigned iw, unsigned ih,
                                       unsigned ir, unsigned ig, unsigned ib, unsigned ia,
                                       kiv::gui::box::POS icon_pos, std::function<void()> bell,
                                       std::function<void()> alert);
    SystemMessageHeaderActionComponent(const SystemMessageHeaderActionComponent& other);
    SystemMessageHeaderActionComponent& operator=(const SystemMessageHeaderActionComponent& other);
    ~SystemMessageHeaderActionComponent() override;

    // node -> action box -> bell icon, then (alert click -> mark) or (bell click, tooltip),
    // then the overlay on the system message page
    void configure() override;

  private:
    kiv::value_ptr<ClickComponent> bell_click;
    kiv::value_ptr<ClickComponent> alert_click;
    kiv::value_ptr<BoxComponent> action_box;
    kiv::value_ptr<BoxComponent> page_overlay;
    kiv::value_ptr<BoxImageComponent> bell_icon;
    kiv::value_ptr<BoxImageComponent> alert_mark;
    kiv::value_ptr<HoverComponent> tooltip;
};
