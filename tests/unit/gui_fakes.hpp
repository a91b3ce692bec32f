#pragma once
// Headless stand-ins for the GUI tests: drawers and capturers that record what they were
// asked to draw, small test atoms built the way real atoms are, and a frame driver that
// runs what the frame loop runs.
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "gui/capturer/capturer.hpp"
#include "gui/components/component.hpp"
#include "gui/dom/event_handler.hpp"
#include "gui/dom/frame_passes.hpp"
#include "gui/drawer/drawer.hpp"
#include "gui/view/hover.hpp"
#include "gui/view/text.hpp"
#include "gui/view/view.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"

namespace kiv::test {

using kiv::gui::View;
using PlainView = View<std::nullptr_t>;
using TextView = kiv::gui::Text<std::nullptr_t>;

struct Call {
    std::string kind;
    const void* view;
    bool operator==(const Call&) const = default;
};

class CallLog {
  public:
    void add(std::string kind, const void* view) { calls_.push_back({std::move(kind), view}); }
    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

  private:
    std::vector<Call> calls_;
};

template <class T>
std::function<void(T*)> record(std::shared_ptr<CallLog> log, std::string kind) {
    return [log, kind](T* view) { log->add(kind, view); };
}

class RecordingDrawer : public kiv::gui::Drawer {
  public:
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    template <class T>
    using Fn = std::function<void(T*)>;
    Fn<kiv::gui::Window<std::nullptr_t>> window() override {
        return record<kiv::gui::Window<std::nullptr_t>>(log, "window");
    }
    Fn<PlainView> box() override { return record<PlainView>(log, "box"); }
    Fn<PlainView> rect() override { return record<PlainView>(log, "rect"); }
    Fn<kiv::gui::Scalable<std::nullptr_t>> scalable() override {
        return record<kiv::gui::Scalable<std::nullptr_t>>(log, "scalable");
    }
    Fn<TextView> text() override { return record<TextView>(log, "text"); }
    Fn<kiv::gui::Image<std::nullptr_t>> image() override {
        return record<kiv::gui::Image<std::nullptr_t>>(log, "image");
    }
    Fn<kiv::gui::Slider<std::nullptr_t>> slider() override {
        return record<kiv::gui::Slider<std::nullptr_t>>(log, "slider");
    }
    Fn<kiv::gui::ScrollBgLayer<std::nullptr_t>> scrollBgLayer() override {
        return record<kiv::gui::ScrollBgLayer<std::nullptr_t>>(log, "scrollBgLayer");
    }
    Fn<kiv::gui::ScaleCtl<std::nullptr_t>> scaleCtl() override {
        return record<kiv::gui::ScaleCtl<std::nullptr_t>>(log, "scaleCtl");
    }
    Fn<kiv::gui::ScaleBgLayer<std::nullptr_t>> scaleBgLayer() override {
        return record<kiv::gui::ScaleBgLayer<std::nullptr_t>>(log, "scaleBgLayer");
    }
    Fn<kiv::gui::Capture<std::nullptr_t>> capture() override {
        return record<kiv::gui::Capture<std::nullptr_t>>(log, "capture");
    }
    Fn<kiv::gui::Hover<std::nullptr_t>> hover() override {
        return record<kiv::gui::Hover<std::nullptr_t>>(log, "hover");
    }
    Fn<kiv::gui::Highlight<std::nullptr_t>> highlight() override {
        return record<kiv::gui::Highlight<std::nullptr_t>>(log, "highlight");
    }
};

class RecordingCapturer : public kiv::gui::Capturer {
  public:
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    template <class T>
    using Fn = std::function<void(T*)>;
    Fn<PlainView> box() override { return record<PlainView>(log, "box"); }
    Fn<PlainView> rect() override { return record<PlainView>(log, "rect"); }
    Fn<kiv::gui::Image<std::nullptr_t>> image() override {
        return record<kiv::gui::Image<std::nullptr_t>>(log, "image");
    }
    Fn<TextView> text() override { return record<TextView>(log, "text"); }
    Fn<PlainView> click() override { return record<PlainView>(log, "click"); }
};

// Everything the frame loop owns, minus SDL: the store, the input collector and
// recording factories, and a frame that renders a root and runs the passes.
struct Services {
    kiv::gui::EventHandler handler;
    RecordingDrawer drawer;
    RecordingCapturer capturer;
    Store store;
    kiv::gui::MOD mod{&handler, &drawer, &capturer, &store, nullptr};

    Services() { store.set_revision(kiv::Uuid()); }

    void newRevision() { store.set_revision(kiv::Uuid()); }

    // One frame as the loop runs it: a fresh revision, the rebuild, then the passes.
    void frame(ComponentPlugin& root) {
        newRevision();
        auto index = root().lock();
        kiv::gui::runFramePasses(*index, handler);
    }
};

// A box atom as the real ones are built: a plain view of its own size (0 = take the
// parent's), placed at a relative position, drawn and captured by the box functions.
// Its children are child generators, attached in order.
class TestBox : public Component {
  public:
    TestBox(kiv::gui::MOD mod, std::uint32_t w = 0, std::uint32_t h = 0, std::int32_t x = 0,
            std::int32_t y = 0, bool isRoot = false)
        : Component(mod, isRoot), view(std::make_shared<PlainView>()) {
        if (w != 0) {
            view->w = w;
            view->inherit_w = false;
        }
        if (h != 0) {
            view->h = h;
            view->inherit_h = false;
        }
        view->rel_x = x;
        view->rel_y = y;
        context->addViewProps(view.get());
        context->addDrawer(view.get(), mod.drawer->box());
        context->addCapturer(view.get(), mod.capturer->box());
    }

    void configure() override {
        ++*configures;
        for (auto& child : *children) append_dom(child());
    }

    template <class C>
    C add(C child) {
        children->push_back([child]() mutable { return child(); });
        return child;
    }

    std::shared_ptr<kiv::gui::DOM> node() const { return dom; }
    std::shared_ptr<PlainView> view;
    std::shared_ptr<std::list<ChildGenerator>> children =
        std::make_shared<std::list<ChildGenerator>>();
    std::shared_ptr<int> configures = std::make_shared<int>(0);  // shared by copies
};

// A window-like root: a plain view with every inherit flag off that puts a window name
// into its subtree and opens that window in the store.
class TestRoot : public TestBox {
  public:
    TestRoot(kiv::gui::MOD mod, std::uint32_t w = 800, std::uint32_t h = 600)
        : TestBox(mod, w, h, 0, 0, true) {
        view->inherit_window = false;
        view->window = "main-window";
        view->inherit_layer = false;
        view->layer = 0;
        view->inherit_x = view->inherit_y = false;
        mod.store->windows[view->window] = true;
    }
};

// Shared, ordered record of what handlers did.
using EventLog = std::shared_ptr<std::vector<std::string>>;
inline EventLog makeLog() {
    return std::make_shared<std::vector<std::string>>();
}

// A dispatcher functor that only records that it ran.
struct Recorder {
    EventLog log;
    std::string label;
    template <class T>
    void operator()(T*) const {
        log->push_back(label);
    }
};

// An input candidate of its own rectangle: a click target, a text field and/or a scroll
// area, as the click, text and scroll atoms offer themselves to the input collector.
class TestInput : public TestBox {
  public:
    enum Kind { CLICK = 1, FOCUS = 2, WHEEL = 4 };

    TestInput(kiv::gui::MOD mod, EventLog log, std::string name, int kinds, std::uint32_t w,
              std::uint32_t h, std::int32_t x = 0, std::int32_t y = 0)
        : TestBox(mod, w, h, x, y) {
        kiv::gui::DOM* node = dom.get();
        kiv::gui::EventHandler* handler = context->handler;
        auto after_click = action;
        if (kinds & CLICK) {
            node->addDispatcher(kiv::gui::CLICK,
                                kiv::gui::makeDispatcher(view.get(), [=](PlainView*) {
                                    handler->click(node, [=] {
                                        log->push_back("click " + name);
                                        if (*after_click) (*after_click)();
                                    });
                                }));
        }
        if (kinds & FOCUS) {
            node->addDispatcher(kiv::gui::TEXT_INPUT,
                                kiv::gui::makeDispatcher(view.get(), [=](PlainView*) {
                                    handler->focus(node, [=] {
                                        auto& state = node->getTextInput();
                                        log->push_back("input " + name + " [" + state.input + "|" +
                                                       state.editing + "]");
                                        state.input.clear();
                                        state.editing.clear();
                                        state.earlier.clear();
                                    });
                                }));
            node->addDispatcher(
                kiv::gui::RESET_TEXT_FOCUS,
                kiv::gui::makeDispatcher(view.get(), Recorder{log, "blur " + name}));
            node->addDispatcher(
                kiv::gui::SET_TEXT_FOCUS,
                kiv::gui::makeDispatcher(view.get(), Recorder{log, "focus " + name}));
        }
        if (kinds & WHEEL) {
            node->addDispatcher(kiv::gui::WHEEL,
                                kiv::gui::makeDispatcher(view.get(), [=](PlainView*) {
                                    handler->wheel(node, [=](int dx, int dy) {
                                        log->push_back("wheel " + name + " " + std::to_string(dx) +
                                                       "," + std::to_string(dy));
                                    });
                                }));
        }
    }

    // Run after the click is logged (shared by copies).
    std::shared_ptr<std::function<void()>> action = std::make_shared<std::function<void()>>();

    TestInput& onLayer(std::uint32_t layer) {
        view->inherit_layer = false;
        view->layer = layer;
        return *this;
    }
};

}  // namespace kiv::test
