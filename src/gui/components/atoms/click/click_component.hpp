#pragma once
// Makes the area of its parent clickable: a press on it runs the owner's action once, on
// the GUI thread, after the frame's input walk. It draws nothing; inside a capture it asks
// for the capture again after the action, since the action may change what it shows.
#include <cstddef>
#include <functional>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/view/view.hpp"

class ClickComponent : public Component {
  public:
    ClickComponent(kiv::gui::MOD mod, std::function<void()> on_click);
    // Copies share the node, and so the action given to the first constructor.
    ClickComponent(const ClickComponent& other);
    ClickComponent& operator=(const ClickComponent& other);
    ~ClickComponent() override;

    void configure() override {}

    kiv::gui::View<std::nullptr_t>* get_view() const { return view.get(); }

  private:
    std::shared_ptr<kiv::gui::View<std::nullptr_t>> view;
};
