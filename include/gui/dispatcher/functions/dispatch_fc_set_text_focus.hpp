#pragma once
// SET_TEXT_FOCUS: the text takes the focus; the caret goes to the end of its text.
#include <cstdint>

#include "gui/dom/dom.hpp"

namespace kiv::gui {

struct DispatchFcSetTextFocus {
    DOM* dom;  // not owned

    template <class T>
    void operator()(T* view) const {
        view->caret = static_cast<std::int32_t>(view->text.size());
        if (view->capture && view->caret != view->captured_caret) dom->requeueCapture();
    }
};

}  // namespace kiv::gui
