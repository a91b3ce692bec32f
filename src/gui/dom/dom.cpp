/*
 * Keeps a view-tree node's handlers, links and re-layout bookkeeping. Handlers under ids 0 to
 * OPERATION_COUNT-1 sit in fixed slots flagged in a bit mask; any other id goes into a sorted list
 * in a side record made on first use. attachNode links both ways and clear takes a subtree apart.
 * requeueCapture queues a node on its index node, and flushRequeue later clears done flags from
 * each queued node up to the top, so the next layout passes walk those subtrees again.
 */
#include "gui/dom/dom.hpp"

#include <algorithm>

#include "assert/assert.hpp"

namespace kiv::gui {

DOM::~DOM() = default;

void DOM::addDispatcher(int operation, std::unique_ptr<DispatcherPrototype> dispatcher) {
    kiv::assert::check_boolean(findDispatcher(operation) == nullptr, "src/gui/dom/dom.cpp",
                               __LINE__, "[DOM] DISPATCH ALREADY EXIST");
    if (operation >= 0 && operation < OPERATION_COUNT) {
        dispatchers_[static_cast<std::size_t>(operation)] = std::move(dispatcher);
        // Bit n marks slot n, e.g. operation 3 sets 0x0008; findDispatcher tests it before reading
        // the slot.
        dispatcher_mask_ |= static_cast<std::uint16_t>(1u << operation);
        return;
    }
    auto& others = side().other_dispatchers;
    // The list stays sorted by id so findOtherDispatcher can stop at the first larger id; e.g.
    // with ids 20 and 40 a new 30 goes between them.
    auto at = std::lower_bound(others.begin(), others.end(), operation,
                               [](const auto& entry, int id) { return entry.first < id; });
    others.emplace(at, operation, std::move(dispatcher));
}

bool DOM::hasDispatcher(int operation) const {
    return findDispatcher(operation) != nullptr;
}

DispatcherPrototype* DOM::findOtherDispatcher(int operation) const {
    // Without a side record there are no other handlers, and a lookup never creates one.
    if (!side_) return nullptr;
    for (const auto& [id, dispatcher] : side_->other_dispatchers) {
        if (id == operation) return dispatcher.get();
        if (id > operation) break;
    }
    return nullptr;
}

DOM::SideRecord& DOM::side() {
    if (!side_) side_ = std::make_unique<SideRecord>();
    return *side_;
}

const ScrollOffset& DOM::getScrollOffset() const {
    static const ScrollOffset none;
    return side_ ? side_->scroll_offset : none;
}

void DOM::addObserver(std::uint32_t id, std::unique_ptr<ObserverPrototype> observer) {
    observers_.emplace_back(id, std::move(observer));
}

namespace {
// The ids that have observers, as the check for a missing key reads them.
template <class Observers>
struct ObserverIds {
    const Observers& observers;
    bool contains(std::uint32_t id) const {
        return std::any_of(observers.begin(), observers.end(),
                           [id](const auto& entry) { return entry.first == id; });
    }
};
}  // namespace

std::unique_ptr<ObserverPrototype> DOM::getObserver(std::uint32_t id,
                                                    const std::string& name) const {
    // This only asks that some observer has the id; an id whose names all differ reaches the NO
    // OBSERVER check below.
    kiv::assert::check_contains(ObserverIds<decltype(observers_)>{observers_}, id,
                                "src/gui/dom/dom.cpp", __LINE__, "");
    for (const auto& [observer_id, observer] : observers_) {
        if (observer_id == id && observer->name() == name) return observer->clone();
    }
    kiv::assert::check_boolean(false, "src/gui/dom/dom.cpp", __LINE__, "[DOM] NO OBSERVER");
    return nullptr;
}

void DOM::attachNode(std::weak_ptr<DOM> child) {
    auto live = child.lock();
    kiv::assert::check_pointer(live.get(), "src/gui/dom/dom.cpp", __LINE__, "[DOM] EXPIRED CHILD");
    children_.push_back({live.get(), std::move(child)});
    // weak_from_this is empty unless the node is owned by a shared_ptr, and then the child finds
    // no live parent.
    live->parent_ = {this, weak_from_this()};
}

void DOM::addNode(const std::weak_ptr<DOM>& child) {
    attachNode(child);
}

void DOM::setParent(std::weak_ptr<DOM> parent) {
    DOM* node = parent.lock().get();
    parent_ = {node, std::move(parent)};
}

void DOM::clearRoot() {
    parent_ = {};
}

void DOM::setIndex(std::weak_ptr<DOM> index) {
    index_ = std::move(index);
}

void DOM::clear() {
    // The first walk of a frame: here the nodes come from memory, not from the cache, so
    // every child's counts and first line are asked for before the first one is read.
    for (const auto& link : children_) {
        const char* at = reinterpret_cast<const char*>(link.node);
        __builtin_prefetch(at - 16);
        __builtin_prefetch(at + 48);
    }
    for (const auto& link : children_) {
        // Dead children are skipped; each live one is emptied first and then loses its parent
        // link.
        if (DOM* child = link.live()) {
            child->clear();
            child->clearRoot();
        }
    }
    children_.clear();
}

bool DOM::hasAncestor(const DOM* node) const {
    // Only strict ancestors count: a node is not its own ancestor, and a dead parent link ends the
    // climb.
    for (const DOM* parent = liveParent(); parent; parent = parent->liveParent()) {
        if (parent == node) return true;
    }
    return false;
}

bool DOM::noticeCapture() {
    flags_.captured = true;
    return requeueRoot();
}

bool DOM::noticeCaptureRequeue() {
    flags_.captured = false;
    return requeueRoot();
}

namespace {
void clearDoneFlags(PassFlags& flags) {
    // Only memoised nodes consult these flags in the passes, so the others are left untouched.
    if (!flags.memoised) return;
    flags.view_props_done = false;
    flags.table_props_done = false;
    flags.numbering_done = false;
    flags.live_capture_known = false;
    flags.live_draw_known = false;
}
}  // namespace

bool DOM::requeueRoot() {
    DOM* node = this;
    while (true) {
        clearDoneFlags(node->flags_);
        DOM* parent = node->liveParent();
        // The top of the live chain decides: true only when it is the index node, false for a
        // subtree cut loose from the tree.
        if (!parent) return node->isIndex();
        node = parent;
    }
}

void DOM::requeueSubtree() {
    clearDoneFlags(flags_);
    forEachChild([](DOM& child) { child.requeueSubtree(); });
}

void DOM::requeueCapture() {
    if (!flags_.memoised) flags_.captured = false;
    // A node whose tree is gone (the root was rebuilt) has nothing left to re-lay out.
    if (auto index = index_.lock()) index->addRequeue(weak_from_this());
}

bool DOM::isIndex() const {
    auto index = index_.lock();
    return index.get() == this;
}

void DOM::addRequeue(std::weak_ptr<DOM> node) {
    kiv::assert::check_boolean(isIndex(), "src/gui/dom/dom.cpp", __LINE__);
    side().requeue.push_back(std::move(node));
}

void DOM::clearRequeue() {
    kiv::assert::check_boolean(isIndex(), "src/gui/dom/dom.cpp", __LINE__);
    if (side_) side_->requeue.clear();
}

void DOM::flushRequeue() {
    // requeueRoot never queues, so the list cannot grow under the loop.
    if (side_) {
        for (const auto& link : side_->requeue) {
            // Nodes destroyed since they were queued are skipped.
            if (auto node = link.lock()) node->requeueRoot();
        }
    }
    clearRequeue();
}

std::int32_t DOM::getScrollX() const {
    // The nearest node flagged as a scroll container answers; e.g. a label inside a list scrolled
    // to y 120 reads 120, and with no container up the chain the result is 0.
    if (side_ && side_->scroll_offset.container) return side_->scroll_offset.x;
    const DOM* parent = liveParent();
    return parent ? parent->getScrollX() : 0;
}

std::int32_t DOM::getScrollY() const {
    if (side_ && side_->scroll_offset.container) return side_->scroll_offset.y;
    const DOM* parent = liveParent();
    return parent ? parent->getScrollY() : 0;
}

}  // namespace kiv::gui
