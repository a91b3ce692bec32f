#pragma once
// Cancels the scrolling of the enclosing scroll area for the content attached under it,
// on the chosen axes: built with (false, true) inside a scroll area, its content follows
// the area sideways but stays put when the area scrolls up or down (a table header).
// Draws nothing; the owner attaches the content under its node.
#include <cstddef>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/view/view.hpp"

class ScrollDisableComponent : public Component {
  public:
    ScrollDisableComponent(kiv::gui::MOD mod, bool x, bool y);
    ScrollDisableComponent(const ScrollDisableComponent& other);
    ScrollDisableComponent& operator=(const ScrollDisableComponent& other);
    ~ScrollDisableComponent() override;

    void configure() override {}

  private:
    std::shared_ptr<kiv::gui::View<std::nullptr_t>> view;
};
