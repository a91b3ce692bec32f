#pragma once
// The Capture view: a view that covers its parent and stands for the subtree below it,
// which is painted once into an off-screen capture instead of being drawn every frame.
#include "gui/view/view.hpp"
#include "utils/uuid.hpp"

namespace kiv::gui {

template <class T>
struct Capture : View<T> {
    Capture() { this->capture_id = kiv::Uuid().str(); }
    // True when the capture renders its subtree (mode ON); what the children receive as
    // their `capture` flag.
    bool capturing = true;
};

}  // namespace kiv::gui
