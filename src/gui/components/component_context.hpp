#pragma once
// Each component's record of its own node, the input collector and the store, through
// which its atoms register their handlers once, in their constructor.
#include <functional>
#include <type_traits>

#include "gui/dispatcher/preprocess.hpp"
#include "gui/dispatcher/prototype.hpp"
#include "gui/dispatcher/scroll_bg_layer_props.hpp"
#include "gui/dispatcher/scroll_event_handler.hpp"
#include "gui/dispatcher/view_props.hpp"
#include "gui/dom/dom.hpp"
#include "gui/object/subject/notice_capture.hpp"
#include "gui/object/subject/observer.hpp"

struct Store;

namespace kiv::gui {
class EventHandler;
}

struct ComponentContext {
    kiv::gui::DOM* dom;
    kiv::gui::EventHandler* handler;
    Store* store;

    // The generic view-props update under VIEW_PROPS.
    template <class T>
    void addViewProps(T* view) {
        dom->addDispatcher(
            kiv::gui::VIEW_PROPS,
            kiv::gui::makeDispatcher(view, kiv::gui::DispatchFcUpdateViewProps{dom}));
    }

    // A draw function from the drawer factory, behind the draw gate, under DRAW.
    template <class T>
    void addDrawer(T* view, std::function<void(std::type_identity_t<T>*)> draw) {
        dom->addDispatcher(kiv::gui::DRAW,
                           kiv::gui::makeDispatcher(
                               view, kiv::gui::sdl::DrawerPreprocess<T>{std::move(draw), store}));
    }

    // The two capture observers (NOTICE_CAPTURE and NOTICE_CAPTURE_REQUEUE), found by the view's
    // own id.
    template <class T>
    void addCaptureObservers(T* view) {
        dom->addObserver(kiv::gui::NOTICE_CAPTURE,
                         kiv::gui::makeObserver(view, kiv::gui::ObserveFcNoticeCapture{dom}));
        dom->addObserver(
            kiv::gui::NOTICE_CAPTURE_REQUEUE,
            kiv::gui::makeObserver(view, kiv::gui::ObserveFcNoticeCaptureRequeue{dom}));
        view->observers.insert(dom);
        view->inherit_capture = false;
    }

    // A capture function behind the capture gate under CAPTURE, with its observers;
    // the view then takes its capture identity from its parent.
    template <class T>
    void addCapturer(T* view, std::function<void(std::type_identity_t<T>*)> capture) {
        addCaptureObservers(view);
        dom->addDispatcher(kiv::gui::CAPTURE,
                           kiv::gui::makeDispatcher(view, kiv::gui::sdl::CapturerPreprocess<T>{
                                                              std::move(capture), store}));
        view->inherit_capture = true;
    }

    // The scroll background layer's update under VIEW_PROPS: its rectangle becomes the
    // clip bounds of its subtree.
    void addScrollBgLayerProps(kiv::gui::ScrollBgLayer<std::nullptr_t>* view) {
        dom->addDispatcher(
            kiv::gui::VIEW_PROPS,
            kiv::gui::makeDispatcher(view, kiv::gui::DispatchFcUpdateScrollBgLayerProps{dom}));
    }

    // The wheel handler under WHEEL; building it marks the node as a scroll
    // container.
    template <class T>
    void addScrollEventHandler(T* view) {
        dom->addDispatcher(kiv::gui::WHEEL,
                           kiv::gui::makeDispatcher(
                               view, kiv::gui::DispatchFcScrollEventHandler<T>(dom, handler)));
    }
};
