#pragma once
// The last row of every entry form: the "保存" icon with its tooltip to the right, centred in a
// row of the form's width on the form's colour. The whole row is the click area.
#include <functional>

#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/mod.hpp"

ClickItemComponent form_save_button(kiv::gui::MOD mod, unsigned width, unsigned row_height,
                                    std::function<void()> on_click);
