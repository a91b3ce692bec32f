// One frame's rebuild plus passes over trees of box-like components, with drawers and
// capturers that do nothing: the framework's own cost per node and frame.
#include <benchmark/benchmark.h>

#include <list>
#include <memory>

#include "gui/capturer/capturer.hpp"
#include "gui/components/component.hpp"
#include "gui/dom/event_handler.hpp"
#include "gui/dom/frame_passes.hpp"
#include "gui/dom/node_storage.hpp"
#include "gui/drawer/drawer.hpp"
#include "gui/view/hover.hpp"
#include "gui/view/text.hpp"
#include "gui/view/view.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"

namespace {

using PlainView = kiv::gui::View<std::nullptr_t>;

// Returns a hook that only passes the view to DoNotOptimize, so the framework's call through the
// hook stays in the timed loop while nothing is drawn or captured.
template <class T>
std::function<void(T*)> nothing() {
    return [](T* view) { benchmark::DoNotOptimize(view); };
}

// Hands the same empty hook to every view kind the drawer serves, so each frame pays for dispatch
// through the std::function and not for rendering.
class NullDrawer : public kiv::gui::Drawer {
  public:
    template <class T>
    using Fn = std::function<void(T*)>;
    Fn<kiv::gui::Window<std::nullptr_t>> window() override {
        return nothing<kiv::gui::Window<std::nullptr_t>>();
    }
    Fn<PlainView> box() override { return nothing<PlainView>(); }
    Fn<PlainView> rect() override { return nothing<PlainView>(); }
    Fn<kiv::gui::Scalable<std::nullptr_t>> scalable() override {
        return nothing<kiv::gui::Scalable<std::nullptr_t>>();
    }
    Fn<kiv::gui::Text<std::nullptr_t>> text() override {
        return nothing<kiv::gui::Text<std::nullptr_t>>();
    }
    Fn<kiv::gui::Image<std::nullptr_t>> image() override {
        return nothing<kiv::gui::Image<std::nullptr_t>>();
    }
    Fn<kiv::gui::Slider<std::nullptr_t>> slider() override {
        return nothing<kiv::gui::Slider<std::nullptr_t>>();
    }
    Fn<kiv::gui::ScrollBgLayer<std::nullptr_t>> scrollBgLayer() override {
        return nothing<kiv::gui::ScrollBgLayer<std::nullptr_t>>();
    }
    Fn<kiv::gui::ScaleCtl<std::nullptr_t>> scaleCtl() override {
        return nothing<kiv::gui::ScaleCtl<std::nullptr_t>>();
    }
    Fn<kiv::gui::ScaleBgLayer<std::nullptr_t>> scaleBgLayer() override {
        return nothing<kiv::gui::ScaleBgLayer<std::nullptr_t>>();
    }
    Fn<kiv::gui::Capture<std::nullptr_t>> capture() override {
        return nothing<kiv::gui::Capture<std::nullptr_t>>();
    }
    Fn<kiv::gui::Hover<std::nullptr_t>> hover() override {
        return nothing<kiv::gui::Hover<std::nullptr_t>>();
    }
    Fn<kiv::gui::Highlight<std::nullptr_t>> highlight() override {
        return nothing<kiv::gui::Highlight<std::nullptr_t>>();
    }
};

// Same idea for capturing: each capturer hook is an empty call, so capture registration and lookup
// are measured without any hit-testing work.
class NullCapturer : public kiv::gui::Capturer {
  public:
    template <class T>
    using Fn = std::function<void(T*)>;
    Fn<PlainView> box() override { return nothing<PlainView>(); }
    Fn<PlainView> rect() override { return nothing<PlainView>(); }
    Fn<kiv::gui::Image<std::nullptr_t>> image() override {
        return nothing<kiv::gui::Image<std::nullptr_t>>();
    }
    Fn<kiv::gui::Text<std::nullptr_t>> text() override {
        return nothing<kiv::gui::Text<std::nullptr_t>>();
    }
    Fn<PlainView> click() override { return nothing<PlainView>(); }
};

// A box atom: own view, props, draw and capture handlers, children held as generators.
class Box : public Component {
  public:
    // Only the root names its own window and fixes its size at 1024 x 768; it also marks that
    // window in the store's window map. Every other box inherits both window and size from its
    // parent.
    Box(kiv::gui::MOD mod, bool isRoot = false)
        : Component(mod, isRoot), view(kiv::gui::makeView<PlainView>()) {
        if (isRoot) {
            view->inherit_window = false;
            view->window = "bench-window";
            view->inherit_w = view->inherit_h = false;
            view->w = 1024;
            view->h = 768;
            mod.store->windows[view->window] = true;
        }
        // Each box registers its props, drawer and capturer with the context, so every node costs
        // the passes one entry of each kind.
        context->addViewProps(view.get());
        context->addDrawer(view.get(), mod.drawer->box());
        context->addCapturer(view.get(), mod.capturer->box());
    }
    // Rebuilding runs each stored generator and appends its result, so a frame rebuilds the whole
    // subtree below this box.
    void configure() override {
        for (auto& child : children) append_dom(child());
    }
    std::shared_ptr<PlainView> view;
    std::list<ChildGenerator> children;
};

// Grows a tree of exactly `count` boxes below `parent`, `fan_out` children per node.
void grow(kiv::gui::MOD mod, Box& root, std::size_t count, std::size_t fan_out) {
    std::list<Box*> open{&root};
    std::list<std::shared_ptr<Box>> owned;
    std::size_t made = 1;
    // Build bottom-up is awkward with generators holding copies, so collect the shape
    // first: parents keep shared boxes whose copies go into generators at the end.
    struct Slot {
        std::shared_ptr<Box> box;
        std::vector<std::size_t> children;
    };
    std::vector<Slot> slots;
    slots.push_back({nullptr, {}});
    // Parents are filled in breadth-first order. With count 100 and fan_out 10, slot 0 takes slots
    // 1 to 10, slots 1 to 8 take ten each, and slot 9 takes the last nine: 100 slots in all, the
    // root included.
    for (std::size_t parent = 0; made < count; ++parent) {
        for (std::size_t i = 0; i < fan_out && made < count; ++i, ++made) {
            slots.push_back({std::make_shared<Box>(mod), {}});
            slots[parent].children.push_back(slots.size() - 1);
        }
    }
    // Runs from the last slot back to the first, because each copy is taken by value. A child's
    // own generators must already be in place before its parent copies it, or the copy would have
    // no children.
    for (std::size_t i = slots.size(); i-- > 0;) {
        Box& box = i == 0 ? root : *slots[i].box;
        for (std::size_t child : slots[i].children) {
            Box copy = *slots[child].box;
            // The lambda is mutable because it calls the copied box, which it owns, and each call
            // rebuilds from that copy.
            box.children.push_back([copy]() mutable { return copy(); });
        }
    }
}

void BM_DomFrame(benchmark::State& state) {
    const auto components = static_cast<std::size_t>(state.range(0));
    kiv::gui::EventHandler handler;
    NullDrawer drawer;
    NullCapturer capturer;
    Store store;
    // The fifth member of the bundle is left null here, as nothing in this tree needs it.
    kiv::gui::MOD mod{&handler, &drawer, &capturer, &store, nullptr};
    Box root(mod, true);
    grow(mod, root, components, 10);

    // Revisions are made outside the timed loop: a UUID is not the framework's cost.
    std::vector<std::string> revisions;
    for (int i = 0; i < 64; ++i) revisions.push_back(kiv::Uuid());
    std::size_t frame = 0;
    for (auto _ : state) {
        // Steps through 64 revisions, so any two consecutive frames use different entries of the
        // list.
        store.set_revision(revisions[frame++ % revisions.size()]);
        // The root hands back a weak reference to its rebuilt index, which is locked to keep it
        // alive while the passes run over it.
        auto index = root().lock();
        kiv::gui::runFramePasses(*index, handler);
    }
    // Setting N to the node count lets the oN fit report the cost per node across the three sizes.
    state.SetComplexityN(static_cast<benchmark::IterationCount>(components));
    // Seconds per node and frame (shown with an SI prefix: n = nanoseconds).
    state.counters["per_node"] = benchmark::Counter(
        static_cast<double>(components) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_DomFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
