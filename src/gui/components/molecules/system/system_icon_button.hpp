#pragma once
// The shutdown and close buttons: an icon in two nested boxes with a click and a tooltip
// hung into it. They differ only in their tooltip and what the click runs.
#include <functional>
#include <string>

#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/view/hover.hpp"
#include "utils/value_ptr.hpp"

class SystemIconButtonComponent : public Component {
  public:
    SystemIconButtonComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                              unsigned char g, unsigned char b, unsigned char a,
                              kiv::gui::box::POS pos, unsigned int w2, unsigned int h2,
                              unsigned char r2, unsigned char g2, unsigned char b2,
                              unsigned char a2, kiv::gui::box::POS pos2, std::string image,
                              std::string tooltip, kiv::gui::hover::POS hover_pos,
                              std::function<void()> on_click);
    SystemIconButtonComponent(const SystemIconButtonComponent& other);
    SystemIconButtonComponent& operator=(const SystemIconButtonComponent& other);
    ~SystemIconButtonComponent() override;

    // node -> icon -> (click, tooltip)
    void configure() override;

    // Tints the icon.
    void set_color(unsigned char r, unsigned char g, unsigned char b) { icon->set_color(r, g, b); }

  private:
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<BoxImageComponent> icon;
    kiv::value_ptr<HoverComponent> tooltip;
};

// Ends the program: clears the store's running flag; the frame loop stops after the frame.
class SystemShutdownComponent : public SystemIconButtonComponent {
  public:
    struct Shutdown {
        kiv::gui::MOD mod;
        void operator()() const;
    };

    SystemShutdownComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                            unsigned char g, unsigned char b, unsigned char a,
                            kiv::gui::box::POS pos, unsigned int w2, unsigned int h2,
                            unsigned char r2, unsigned char g2, unsigned char b2, unsigned char a2,
                            kiv::gui::box::POS pos2, std::string image,
                            kiv::gui::hover::POS hover_pos);
    // The icon box equals the outer box.
    SystemShutdownComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                            unsigned char g, unsigned char b, unsigned char a,
                            kiv::gui::box::POS pos, std::string image,
                            kiv::gui::hover::POS hover_pos);
};

// The close button of an operation window's header: runs its owner's close callback.
class SystemCloseWindowComponent : public SystemIconButtonComponent {
  public:
    SystemCloseWindowComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                               unsigned char g, unsigned char b, unsigned char a,
                               kiv::gui::box::POS pos, unsigned int w2, unsigned int h2,
                               unsigned char r2, unsigned char g2, unsigned char b2,
                               unsigned char a2, kiv::gui::box::POS pos2, std::string image,
                               kiv::gui::hover::POS hover_pos, std::function<void()> on_close);
    // The icon box equals the outer box.
    SystemCloseWindowComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                               unsigned char g, unsigned char b, unsigned char a,
                               kiv::gui::box::POS pos, std::string image,
                               kiv::gui::hover::POS hover_pos, std::function<void()> on_close);
};
