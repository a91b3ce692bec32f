// The per-frame walks of the view tree: each node before its children, children in the
// order they were attached.
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "assert/assert.hpp"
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
        if (DOM* child = children_[i].live()) child->setNodeNumber(position);
    }
    flags_.numbering_done = true;
}

void DOM::dispatchTableProps() {
    if (const DOM* parent = liveParent()) table_props_ = parent->table_props_;
    dispatch(TABLE_PROPS);
    if (flags_.memoised && flags_.table_props_done) return;
    forEachChild<TABLE_PROPS>([](DOM& child) { child.dispatchTableProps(); });
    flags_.table_props_done = true;
}

void DOM::dispatchViewProps() {
    if (const DOM* parent = liveParent()) inherited_props_ = parent->inherited_props_;
    dispatch(VIEW_PROPS);
    if (flags_.memoised && flags_.view_props_done) return;
    forEachChild<VIEW_PROPS>([](DOM& child) { child.dispatchViewProps(); });
    flags_.view_props_done = true;
}

DOM::LiveDispatchers& DOM::liveDispatchers() {
    auto& live = side().live;
    if (!live) live = std::make_unique<LiveDispatchers>();
    return *live;
}

void DOM::collectLive(int operation, std::vector<Link>& live) {
    if (const auto* dispatcher = findDispatcher(operation); dispatcher && !dispatcher->idle())
        live.push_back({this, weak_from_this()});
    forEachChild([operation, &live](DOM& child) { child.collectLive(operation, live); });
}

DOM* DOM::liveBelow(const Link& link) const {
    DOM* node = link.live();
    // A node taken out of the subtree without a requeue is dropped, as the walk would.
    if (node && node->hasAncestor(this)) return node;
    return nullptr;
}

// A settled subtree is painted into its capture already, or holds views that wait for a
// window: only those can act, and which they are changes with layout alone.
void DOM::dispatchCapture() {
    paintGuarded(CAPTURE);
    if (!settled()) {
        forEachChild<CAPTURE>([](DOM& child) { child.dispatchCapture(); });
        return;
    }
    auto& live = liveDispatchers().capture;
    if (!flags_.live_capture_known) {
        live.clear();
        forEachChild([&live](DOM& child) { child.collectLive(CAPTURE, live); });
        flags_.live_capture_known = true;
    }
    // By index: the list is only rebuilt by this walk, and a capture run may requeue.
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (DOM* node = liveBelow(live[i])) node->paintGuarded(CAPTURE);
    }
}

// Drawing the layers one after the other in walk order is the same as walking the tree
// once, queueing each node that draws under its layer, and then running the queues in
// layer order: layers are settled by the view-props pass, and drawing changes neither
// layers nor links. One walk instead of twelve. The tooltips take a turn of their own, after
// every layer, and the open drop-down lists (marked by the same pass) come after them.
void DOM::dispatchDrawLayers() {
    auto& kept = side().draw_queue;
    if (!kept) kept = std::make_unique<DrawQueue>();
    DrawQueue& queue = *kept;
    collectDrawQueue(queue);
    // Emptied on every way out, so no node outlives its frame in the queue.
    struct Drain {
        DrawQueue& queue;
        ~Drain() {
            for (auto& layer : queue) layer.clear();
        }
    } drain{queue};
    for (auto& layer : queue) {
        // The queue is flat, so what the drawers read is asked for a few nodes ahead.
        for (std::size_t i = 0; i < layer.size(); ++i) {
            if (i + 8 < layer.size()) __builtin_prefetch(layer[i + 8]);
            if (i + 4 < layer.size()) prefetchHandler<DRAW>(layer[i + 4]);
            if (i + 2 < layer.size()) prefetchSubject<DRAW>(layer[i + 2]);
            layer[i]->paintGuarded(DRAW);
        }
    }
}

void DOM::paintGuarded(int operation) {
    bool& failing = operation == DRAW ? flags_.draw_failing : flags_.capture_failing;
    std::string said;
    bool check = false;
    {
        // Told already: a check that fails again keeps its line back until there is news.
        std::optional<kiv::assert::QuietReports> quiet;
        if (failing) quiet.emplace();
        try {
            dispatch(operation);
            // a view that paints again is forgotten; most never failed, and their node is
            // not written
            if (failing) failing = false;
            return;
        } catch (const kiv::assert::Error& error) {
            said = error.what();
            check = true;
        } catch (const std::exception& error) {
            said = error.what();
        } catch (...) {
            said = operation == DRAW ? "a view failed to draw" : "a view failed to be captured";
        }
    }
    const DispatcherPrototype* handler = findDispatcher(operation);
    const std::size_t failure =
        (handler ? handler->shows() : 0) * 31 + std::hash<std::string>{}(said);
    std::size_t& told = side().told_failure[operation == DRAW ? 0 : 1];
    if (failing && told == failure) return;
    // The quiet run kept the check's own line back: it goes where the check prints it.
    if (failing && check) std::cout << said << std::endl;
    failing = true;
    told = failure;
    std::cerr << said << std::endl;
}

bool DOM::drawTurn(std::size_t& turn) const {
    const std::uint32_t layer = inherited_props_.layer;
    if (layer >= DRAW_LAYER_COUNT) return false;
    // Only the drawing order moves: the hit tests still read the layer itself.
    if (flags_.on_top) {
        turn = TOOLTIP_TURN;
    } else if (inherited_props_.drop_down) {
        turn = FIRST_LIST_TURN + layer;
    } else {
        turn = layer;
    }
    return true;
}

void DOM::collectDrawQueue(DrawQueue& queue) {
    if (std::size_t turn = 0; findDispatcher(DRAW) && drawTurn(turn)) queue[turn].push_back(this);
    if (!settled()) {
        forEachChild([&queue](DOM& child) { child.collectDrawQueue(queue); });
        return;
    }
    // Below a settled node most views are painted into a capture and never drawn live.
    auto& live = liveDispatchers().draw;
    if (!flags_.live_draw_known) {
        live.clear();
        forEachChild([&live](DOM& child) { child.collectLive(DRAW, live); });
        flags_.live_draw_known = true;
    }
    for (const auto& link : live) {
        DOM* node = liveBelow(link);
        if (std::size_t turn = 0; node && node->drawTurn(turn)) queue[turn].push_back(node);
    }
}

}  // namespace kiv::gui
