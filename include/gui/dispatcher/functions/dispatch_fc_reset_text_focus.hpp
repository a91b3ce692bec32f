#pragma once
// RESET_TEXT_FOCUS: the text loses the focus; caret and composition go, the text stays.
#include "gui/dom/dom.hpp"

namespace kiv::gui {

struct DispatchFcResetTextFocus {
    DOM* dom;  // not owned

    template <class T>
    void operator()(T* view) const {
        view->caret = -1;
        view->composition.clear();
        if (view->capture && view->captured_caret != -1) dom->requeueCapture();
    }
};

}  // namespace kiv::gui
