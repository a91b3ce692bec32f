#pragma once
// Makes any child clickable: the child is laid out inside a click area that covers the
// area the click item's parent gives it (for a list row, the cell), and a click anywhere
// on that area runs the action once.
#include <functional>
#include <memory>

#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class ClickItemComponent : public Component {
  public:
    ClickItemComponent(kiv::gui::MOD mod, std::function<void()> on_click, ChildGenerator item);
    ClickItemComponent(const ClickItemComponent& other);
    ClickItemComponent& operator=(const ClickItemComponent& other);
    ~ClickItemComponent() override;

    // node -> click area -> the item
    void configure() override;

  private:
    kiv::value_ptr<ClickComponent> click;
    ChildGenerator item;
};
