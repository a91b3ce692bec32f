#pragma once
// One row of the message page: a white strip one pixel lower than the row, at its place in the
// list, with the message's text centred in black.
#include <cstdint>
#include <string>

#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class SystemMessageRowComponent : public Component {
  public:
    // A row of width x height at (x, y) of its parent, showing `text` at `text_size`.
    SystemMessageRowComponent(kiv::gui::MOD mod, std::int32_t x, std::int32_t y,
                              std::uint32_t width, std::uint32_t height, const std::string& text,
                              unsigned text_size);
    SystemMessageRowComponent(const SystemMessageRowComponent& other);
    SystemMessageRowComponent& operator=(const SystemMessageRowComponent& other);
    ~SystemMessageRowComponent() override;

    // node -> cell -> text
    void configure() override;

  private:
    kiv::value_ptr<RectComponent> cell;
    kiv::value_ptr<BoxTextComponent> text;
};
