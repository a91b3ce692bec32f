// The per-frame walks of the view tree: each node before its children, children in the
// order they were attached.
#include "gui/dom/dom.hpp"

namespace kiv::gui {

void DOM::dispatch(int operation) {
    if (auto* dispatcher = findDispatcher(operation)) dispatcher->dispatch();
}

// A memoised node (a capture) is always visited, but its subtree is walked by the layout
// passes only until its done flag is set. The flag is set once the subtree finished, so a
// failure half-way leaves it to be laid out again next frame.
void DOM::setNodeNumber(std::uint32_t number) {
    node_number_ = number;
    if (flags_.memoised && flags_.numbering_done) return;
    std::uint32_t position = 0;
    for (std::size_t i = 0; i < children_.size(); ++i, ++position) {
        if (auto child = children_[i].lock()) child->setNodeNumber(position);
    }
    flags_.numbering_done = true;
}

void DOM::dispatchTableProps() {
    if (auto parent = parent_.lock()) table_props_ = parent->table_props_;
    dispatch(TABLE_PROPS);
    if (flags_.memoised && flags_.table_props_done) return;
    forEachChild([](DOM& child) { child.dispatchTableProps(); });
    flags_.table_props_done = true;
}

void DOM::dispatchViewProps() {
    if (auto parent = parent_.lock()) inherited_props_ = parent->inherited_props_;
    dispatch(VIEW_PROPS);
    if (flags_.memoised && flags_.view_props_done) return;
    forEachChild([](DOM& child) { child.dispatchViewProps(); });
    flags_.view_props_done = true;
}

void DOM::dispatchCapture() {
    dispatchTree<CAPTURE>();
}

void DOM::dispatchDrawLayer(std::uint32_t layer) {
    if (inherited_props_.layer == layer) dispatch(DRAW);
    forEachChild([layer](DOM& child) { child.dispatchDrawLayer(layer); });
}

void DOM::dispatchDrawLayers() {
    for (std::uint32_t layer = 0; layer < DRAW_LAYER_COUNT; ++layer) dispatchDrawLayer(layer);
}

}  // namespace kiv::gui
