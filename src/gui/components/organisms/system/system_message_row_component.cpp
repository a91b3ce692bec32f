/*
 * Owns the row's cell and text through value pointers, so a copy of the row holds copies of both.
 * The cell carries the row's place in the list, and the text box, placed inside it, is drawn with
 * no offset of its own.
 */
#include "gui/components/organisms/system/system_message_row_component.hpp"

SystemMessageRowComponent::SystemMessageRowComponent(kiv::gui::MOD mod, std::int32_t x,
                                                     std::int32_t y, std::uint32_t width,
                                                     std::uint32_t height, const std::string& text,
                                                     unsigned text_size)
    : Component(mod, false),
      // Transparent: the cell only places the row; the pixel below the strip stays background.
      cell(kiv::make_value<RectComponent>(mod, x, y, width, height, 0, 0, 0, 0)),
      text(kiv::make_value<BoxTextComponent>(mod, width, height - 1, 255, 255, 255, 255,
                                             kiv::gui::box::CENTER, false, text, text_size, 0, 0,
                                             0)) {}

SystemMessageRowComponent::SystemMessageRowComponent(const SystemMessageRowComponent& other) =
    default;

SystemMessageRowComponent& SystemMessageRowComponent::operator=(
    const SystemMessageRowComponent& other) = default;

SystemMessageRowComponent::~SystemMessageRowComponent() = default;

void SystemMessageRowComponent::configure() {
    append_child(cell.get());
    // Nested in the cell, the text box takes the cell's (x, y) as its origin.
    cell->append_child(text.get());
}
