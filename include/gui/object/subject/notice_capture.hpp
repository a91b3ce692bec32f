#pragma once
// The two observers that every capturable atom registers: the capture pipeline reports
// through them whether it took the view's paint (NOTICE_CAPTURE) or must be asked again
// (NOTICE_CAPTURE_REQUEUE).
#include "gui/dom/dom.hpp"

namespace kiv::gui {

struct ObserveFcNoticeCapture {
    DOM* dom;  // not owned

    template <class T>
    void operator()(T*) const {
        dom->noticeCapture();
    }
};

struct ObserveFcNoticeCaptureRequeue {
    DOM* dom;  // not owned

    template <class T>
    void operator()(T*) const {
        dom->noticeCaptureRequeue();
    }
};

}  // namespace kiv::gui
