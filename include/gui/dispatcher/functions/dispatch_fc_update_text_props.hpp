#pragma once
// Applies the focused text's pending keyboard input to its record.
#include "gui/dom/dom.hpp"
#include "gui/text/text_entry.hpp"

namespace kiv::gui {

struct DispatchFcUpdateTextProps {
    DOM* dom;  // not owned

    void operator()(Text<std::nullptr_t>* view) const {
        apply_text_input(*view, dom->getTextInput());
    }
};

}  // namespace kiv::gui
