/*
 * Builds a titled form row with a filter button beside it. The constructor validates the height
 * and width before making any component. The form item gets the width left after one row-height
 * square, and the button takes that square. configure puts the frame in its parent, then the form
 * item, then the button's parts, inside the frame.
 */
#include "gui/components/molecules/filter/filter_item_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"

FilterItemComponent::FilterItemComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                         unsigned char g, unsigned char b, unsigned char a,
                                         std::string title, unsigned s, unsigned char title_r,
                                         unsigned char title_g, unsigned char title_b,
                                         unsigned char icon_r, unsigned char icon_g,
                                         unsigned char icon_b, unsigned char icon_a,
                                         ChildGenerator item, std::function<void()> on_filter)
    : Component(mod, false),
      frame_box(
          (kiv::gui::form::check_row_height(h, s, kiv::gui::form::TITLED_ROW_TOO_LOW),
           kiv::gui::form::check_button_width(w, s),
           std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::CENTER))),
      form_item(std::make_unique<FormItemComponent>(
          this->mod, w - kiv::gui::form::row_height(s), h, r, g, b, a, kiv::gui::box::BOTTOM_LEFT,
          std::move(title), s, title_r, title_g, title_b, std::move(item))),
      button(this->mod, kiv::gui::form::row_height(s), icon_r, icon_g, icon_b, icon_a,
             [on_filter = std::move(on_filter)] { on_filter(); }) {}

FilterItemComponent::FilterItemComponent(const FilterItemComponent& other) = default;

FilterItemComponent& FilterItemComponent::operator=(const FilterItemComponent& other) = default;

FilterItemComponent::~FilterItemComponent() = default;

void FilterItemComponent::configure() {
    append_child(frame_box.get());
    frame_box->append_child(form_item.get());
    // The frame is already attached by now, which is the order FilterButton::attach needs.
    button.attach(*frame_box);
}
