#pragma once
// The background of an open drop-down list: a rectangle of its own size and colour, drawn
// on screen (never captured) two layers above its anchor, opening upwards when there is no
// room below. The owner attaches it under its anchor only while the list is open and puts
// the list's rows under it.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/components/component.hpp"
#include "gui/view/view.hpp"

class SelectComponent : public Component {
  public:
    // (x, y) relative to the anchor: owners pass (0, anchor height), right under it.
    SelectComponent(kiv::gui::MOD mod, int x, int y, unsigned w, unsigned h, unsigned char r,
                    unsigned char g, unsigned char b, unsigned char a);
    SelectComponent(const SelectComponent& other);
    SelectComponent& operator=(const SelectComponent& other);
    ~SelectComponent() override;

    void configure() override {}

    kiv::gui::View<std::nullptr_t>* get_view() const { return view.get(); }

  private:
    std::shared_ptr<kiv::gui::View<std::nullptr_t>> view;
};
