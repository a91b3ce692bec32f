#pragma once
// One node of the view tree. Every component owns one; its atoms hang their behaviour on
// it as dispatchers (by operation id) and observers (by observer id). The tree is taken
// apart and rebuilt every frame, but nodes live as long as their component, so handlers,
// flags and records persist across frames. Every link between nodes is weak: a node that
// dies simply drops out of every walk.
//
// The walks run several times per node and frame, so they test a link with a plain load of
// its use count and go through the address kept beside it, instead of locking it: locking
// is an atomic read-modify-write, and a dozen of those per node and frame cost more than
// the rest of the walks together and keep the cache misses of a large tree from
// overlapping. The tree is only touched from the thread that runs the frame, and nothing a
// walk runs destroys a component, so a node found alive stays alive through its visit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/dispatcher/prototype.hpp"
#include "gui/dom/operation.hpp"
#include "gui/dom/records.hpp"
#include "gui/object/subject/observer.hpp"

namespace kiv::gui {

class DOM : public std::enable_shared_from_this<DOM> {
  public:
    // A weak link with the address of its node beside it, read only while the link is live.
    struct Link {
        DOM* node = nullptr;
        std::weak_ptr<DOM> link;

        std::shared_ptr<DOM> lock() const { return link.lock(); }
        // The node while it is alive, without taking a reference.
        DOM* live() const { return link.expired() ? nullptr : node; }
    };

    DOM() = default;
    DOM(const DOM&) = delete;
    DOM& operator=(const DOM&) = delete;
    ~DOM();

    // --- Registries -------------------------------------------------------------------
    // One dispatcher per operation id; a second one fails "[DOM] DISPATCH ALREADY EXIST"
    // and the node keeps its first.
    void addDispatcher(int operation, std::unique_ptr<DispatcherPrototype> dispatcher);
    bool hasDispatcher(int operation) const;
    void addObserver(std::uint32_t id, std::unique_ptr<ObserverPrototype> observer);
    // A clone of the first observer of the id whose name matches; the stored observers
    // are never handed out.
    std::unique_ptr<ObserverPrototype> getObserver(std::uint32_t id, const std::string& name) const;

    // --- Links ------------------------------------------------------------------------
    // Appends the (live) child and makes this node its parent.
    void attachNode(std::weak_ptr<DOM> child);
    void addNode(const std::weak_ptr<DOM>& child);
    void setParent(std::weak_ptr<DOM> parent);
    void clearRoot();
    void setIndex(std::weak_ptr<DOM> index);
    // Dismantles the whole subtree: every descendant loses its children and its parent.
    void clear();
    std::size_t getChildCount() const { return children_.size(); }
    std::uint32_t getNodeNumber() const { return node_number_; }
    bool hasAncestor(const DOM* node) const;
    std::weak_ptr<DOM> getParent() const { return parent_.link; }
    std::weak_ptr<DOM> getIndex() const { return index_; }
    const std::vector<Link>& getChildren() const { return children_; }

    // --- Capture and re-layout --------------------------------------------------------
    bool captured() const { return flags_.captured; }
    // Draws the node above the rest of its window, after every layer's turn, below only the open
    // drop-down lists (a tooltip).
    void drawOnTop() { flags_.on_top = true; }
    bool noticeCapture();
    bool noticeCaptureRequeue();
    // Clears the done flags of every memoised node from here to the top; true when the
    // chain ends at the index node.
    bool requeueRoot();
    void requeueSubtree();
    // Marks the node's capture stale (unless memoised) and queues it on the index node.
    void requeueCapture();
    void addRequeue(std::weak_ptr<DOM> node);
    void clearRequeue();
    void flushRequeue();
    std::size_t getRequeueCount() const { return side_ ? side_->requeue.size() : 0; }

    // Offset of the nearest scroll container from this node up; 0 when there is none.
    std::int32_t getScrollX() const;
    std::int32_t getScrollY() const;

    // --- Owned records (never replaced: references stay valid for the node's life) ----
    InheritedProps& getInheritedProps() { return inherited_props_; }
    const InheritedProps& getInheritedProps() const { return inherited_props_; }
    TextInputState& getTextInput() { return side().text_input; }
    InheritedTableProps& getTableProps() { return table_props_; }
    const InheritedTableProps& getTableProps() const { return table_props_; }
    PassFlags& getPassFlags() { return flags_; }
    const PassFlags& getPassFlags() const { return flags_; }
    ScrollOffset& getScrollOffset() { return side().scroll_offset; }
    const ScrollOffset& getScrollOffset() const;

    // --- Passes -----------------------------------------------------------------------
    // Runs the dispatcher registered under the id, if any.
    void dispatch(int operation);
    // Runs the ids on this node, in argument order.
    template <int... Operations>
    void dispatch() {
        (dispatch(Operations), ...);
    }
    // The same ids on this node, then on each live child's subtree, in list order.
    template <int... Operations>
    void dispatchTree() {
        dispatch<Operations...>();
        forEachChild([](DOM& child) { child.dispatchTree<Operations...>(); });
    }
    void setNodeNumber(std::uint32_t number);
    void dispatchTableProps();
    void dispatchViewProps();
    void dispatchCapture();
    void dispatchDrawLayers();

  private:
    // `Operation`, when given, is the id the walk runs on each child: the handler of the child
    // after next and the view of the next one are asked for while a child is visited, so that
    // their misses overlap with its visit.
    template <int Operation = -1, class Visit>
    void forEachChild(Visit&& visit) {
        // In a large tree the children are rarely still in the cache: their first lines are
        // asked for together, so that the misses overlap instead of coming one by one.
        for (const Link& link : children_) {
            const char* at = reinterpret_cast<const char*>(link.node);
            __builtin_prefetch(at - 16);  // the reference counts, before the node itself
            __builtin_prefetch(at + 48);
        }
        // By index: a dispatcher may attach more children while the walk runs.
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if constexpr (Operation >= 0) {
                if (i + 2 < children_.size())
                    if (const DOM* ahead = children_[i + 2].live())
                        prefetchHandler<Operation>(ahead);
                if (i + 1 < children_.size())
                    if (const DOM* next = children_[i + 1].live()) prefetchSubject<Operation>(next);
            }
            if (DOM* child = children_[i].live()) visit(*child);
        }
    }
    // For live nodes only: they read the node, and ask for the lines it points to.
    template <int Operation>
    static void prefetchHandler(const DOM* node) {
        if (node->dispatcher_mask_ & (1u << Operation))
            __builtin_prefetch(node->dispatchers_[Operation].get());
    }
    template <int Operation>
    static void prefetchSubject(const DOM* node) {
        if (!(node->dispatcher_mask_ & (1u << Operation))) return;
        // A view record spans a few lines, and the handlers read fields all along it.
        const char* view = static_cast<const char*>(node->dispatchers_[Operation]->subject());
        if (!view) return;
        for (int line = 0; line < 4; ++line) __builtin_prefetch(view + line * 64);
    }
    DispatcherPrototype* findDispatcher(int operation) const {
        if (operation >= 0 && operation < OPERATION_COUNT) {
            // Most lookups find none: the mask answers them without reading the slots.
            if (!(dispatcher_mask_ & (1u << operation))) return nullptr;
            return dispatchers_[static_cast<std::size_t>(operation)].get();
        }
        return findOtherDispatcher(operation);
    }
    DispatcherPrototype* findOtherDispatcher(int operation) const;
    bool isIndex() const;
    // Draw candidates of one frame in the order they are drawn: by layer, the tooltips in a turn
    // of their own, then the open drop-down lists by layer, and in walk order within each.
    // Drawing destroys no node, so the frame's queue holds plain addresses.
    static constexpr std::size_t TOOLTIP_TURN = DRAW_LAYER_COUNT;
    static constexpr std::size_t FIRST_LIST_TURN = TOOLTIP_TURN + 1;
    using DrawQueue = std::array<std::vector<DOM*>, FIRST_LIST_TURN + DRAW_LAYER_COUNT>;
    // The node's turn in the queue; false when it is never drawn.
    bool drawTurn(std::size_t& turn) const;
    void collectDrawQueue(DrawQueue& queue);
    // Runs the handler of a pass that paints (DRAW, CAPTURE). One view that fails (a text the
    // font refuses, a texture the renderer will not make) is reported and left out, and the
    // pass goes on with the next view; a view that fails in every frame is told once, and
    // again only when what it shows or what its failure says changes.
    void paintGuarded(int operation);
    // A memoised node whose layout is done: until it is requeued, the views below keep
    // what the layout gave them, so the walks need visit only the dispatchers that can act.
    bool settled() const { return flags_.memoised && flags_.view_props_done; }
    // The descendants, in walk order, with a dispatcher of the id that is not idle.
    void collectLive(int operation, std::vector<Link>& live);
    // The listed node while it still hangs below this one.
    DOM* liveBelow(const Link& link) const;
    // The parent while it is alive.
    DOM* liveParent() const { return parent_.live(); }
    struct LiveDispatchers {
        std::vector<Link> capture;
        std::vector<Link> draw;
    };
    LiveDispatchers& liveDispatchers();

    // What few nodes have or what no per-frame walk reads, kept out of the node so that the
    // walks read a few cache lines per node. Made on first use and kept for the node's life,
    // so references into it stay valid like those into the node.
    struct SideRecord {
        // Handlers under any other id, sorted by id.
        std::vector<std::pair<int, std::unique_ptr<DispatcherPrototype>>> other_dispatchers;
        std::vector<std::weak_ptr<DOM>> requeue;
        TextInputState text_input;
        ScrollOffset scroll_offset;
        // Kept between frames by the node the draw layers are run from (the index node), so
        // that drawing allocates nothing once the tree has settled.
        std::unique_ptr<DrawQueue> draw_queue;
        // Only settled memoised nodes have one.
        std::unique_ptr<LiveDispatchers> live;
        // What the view showed and its failure said when its drawing (0) or capture (1) last
        // failed and was told; valid while the pass flag says the view is failing.
        std::array<std::size_t, 2> told_failure{};
    };
    SideRecord& side();

    // What every walk touches comes first, so that a visit reads few cache lines.
    std::vector<Link> children_;
    Link parent_;
    std::uint32_t node_number_ = 0;
    PassFlags flags_;
    // Bit n set: a dispatcher sits in slot n.
    static_assert(OPERATION_COUNT <= 16);
    std::uint16_t dispatcher_mask_ = 0;
    // The handlers of the per-frame passes sit in the node itself: looking one up is the
    // most frequent thing a walk does.
    std::array<std::unique_ptr<DispatcherPrototype>, OPERATION_COUNT> dispatchers_;
    InheritedTableProps table_props_;
    InheritedProps inherited_props_;
    std::weak_ptr<DOM> index_;
    // In the order they were added. Most nodes have two, so they stay in the node rather
    // than bring every node a side record.
    std::vector<std::pair<std::uint32_t, std::unique_ptr<ObserverPrototype>>> observers_;
    std::unique_ptr<SideRecord> side_;
};

}  // namespace kiv::gui
