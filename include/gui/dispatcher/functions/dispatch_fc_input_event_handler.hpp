#pragma once
// TEXT_INPUT of an editable text: offers the node to the input collector for the focus.
// The focus callback is kept across frames while the text has the focus, so it holds
// weak links: a text destroyed while focused is never touched.
#include <functional>
#include <memory>
#include <utility>

#include "gui/dom/dom.hpp"
#include "gui/dom/event_handler.hpp"
#include "gui/text/text_entry.hpp"

namespace kiv::gui {

template <class T>
struct DispatchFcInputEventHandler {
    DOM* dom;                     // not owned
    EventHandler* event_handler;  // not owned
    std::function<void(T*)> update;
    std::weak_ptr<T> text;

    void operator()(T*) const {
        event_handler->focus(dom, [node = dom->weak_from_this(), text = text, update = update] {
            auto live_node = node.lock();
            auto live_text = text.lock();
            if (!live_node || !live_text) return;
            update(live_text.get());
            // A text outside a capture is drawn afresh every frame anyway.
            if (live_text->capture && differs_from_capture(*live_text)) live_node->requeueCapture();
        });
    }
};

}  // namespace kiv::gui
