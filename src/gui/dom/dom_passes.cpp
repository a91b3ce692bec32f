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

// Drawing the layers one after the other in walk order is the same as walking the tree
// once, queueing each node that draws under its layer, and then running the queues in
// layer order: layers are settled by the view-props pass, and drawing changes neither
// layers nor links. One walk instead of twelve.
void DOM::dispatchDrawLayers() {
    if (!draw_queue_) draw_queue_ = std::make_unique<DrawQueue>();
    DrawQueue& queue = *draw_queue_;
    collectDrawQueue(queue);
    // Emptied on every way out, so no node outlives its frame in the queue.
    struct Drain {
        DrawQueue& queue;
        ~Drain() {
            for (auto& layer : queue) layer.clear();
        }
    } drain{queue};
    for (auto& layer : queue) {
        for (const auto& node : layer) node->dispatch(DRAW);
    }
}

void DOM::collectDrawQueue(DrawQueue& queue) {
    const std::uint32_t layer = inherited_props_.layer;
    if (layer < DRAW_LAYER_COUNT && findDispatcher(DRAW))
        queue[layer].push_back(shared_from_this());
    forEachChild([&queue](DOM& child) { child.collectDrawQueue(queue); });
}

}  // namespace kiv::gui
