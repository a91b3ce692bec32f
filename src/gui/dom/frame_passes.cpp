/*
 * Runs one frame's passes over the index node in the fixed order, and runs the input walk only
 * when the handler holds input this frame.
 */
#include "gui/dom/frame_passes.hpp"

#include "gui/dom/dom.hpp"
#include "gui/dom/event_handler.hpp"

namespace kiv::gui {

void runFramePasses(DOM& index, EventHandler& handler) {
    index.flushRequeue();
    index.setNodeNumber(0);
    index.dispatchTableProps();
    index.dispatchViewProps();
    if (handler.hasInput()) {
        try {
            index.dispatchTree<CLICK, TEXT_INPUT, INPUT_RESERVED_4, INPUT_RESERVED_6, WHEEL>();
        } catch (...) {
            // Half a walk has half-chosen candidates: fire none of them.
            handler.discardFrame();
            throw;
        }
    }
    // This runs with or without input: it fires whatever the walk kept and clears the frame's
    // input.
    handler.dispatch();
    index.dispatchCapture();
    index.dispatchDrawLayers();
}

}  // namespace kiv::gui
