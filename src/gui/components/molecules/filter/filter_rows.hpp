#pragma once
// The rows of a filter panel in the look every filter shares: the form's width and row height
// on the form's colour, white titles and input boxes, black input text, the filter picture
// tinted the form's colour. A row's button hands its input as it stands at the click to the
// row's handler; the input keeps it.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "gui/components/component.hpp"
#include "gui/view/text.hpp"

namespace kiv::gui::filter_row {

// A text field of the row's own; `initial` is what it shows at first.
ChildGenerator text(MOD mod, std::string title, std::function<void(std::string)> on_filter,
                    std::string initial = "");

// An input of the owner's (a calendar, an account code) below the title, input_width() by
// input_height(); the button hands on `text`, the input's text record.
ChildGenerator input(MOD mod, std::string title, ChildGenerator input,
                     kiv::gui::Text<std::nullptr_t>* text,
                     std::function<void(std::string)> on_filter);

// A select box over `options`, recording under the store slot `slot` whether its list is open;
// the button hands on the key of the current selection (`selection`'s until one is picked).
ChildGenerator select(MOD mod, std::string title, std::string slot,
                      std::map<unsigned, std::string> options,
                      std::pair<unsigned, std::string> selection,
                      std::function<void(unsigned)> on_filter);

// The size of an input row's input: the row's width less its button, one input line high.
unsigned input_width();
unsigned input_height();
// The text size of the rows' titles and inputs.
unsigned text_size();

}  // namespace kiv::gui::filter_row
