// The frame passes: their order, pre-order visiting, the twelve draw layers, memoised
// subtrees, and a failure inside a pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <stdexcept>
#include <tuple>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "gui/dom/dom.hpp"
#include "gui/dom/frame_passes.hpp"
#include "gui_fakes.hpp"

using kiv::gui::DOM;
using namespace kiv::test;

namespace {

struct Nodes {
    std::map<std::string, std::shared_ptr<DOM>> by_name;
    PlainView view;  // the handlers below do not look at it
    std::shared_ptr<DOM> index;

    std::shared_ptr<DOM> make(const std::string& name, const std::string& parent = "") {
        auto node = std::make_shared<DOM>();
        by_name[name] = node;
        if (parent.empty()) {
            index = node;
        } else {
            by_name.at(parent)->attachNode(node);
        }
        node->setIndex(index);
        return node;
    }
    DOM& operator[](const std::string& name) { return *by_name.at(name); }
    void record(const std::string& name, int operation, const EventLog& log) {
        by_name.at(name)->addDispatcher(operation,
                                        kiv::gui::makeDispatcher(&view, Recorder{log, name}));
    }
};

// An operation-1 handler that puts a node on a layer, as the view-props functors do, and marks
// it as an open drop-down list, as the list's functor does.
struct SetLayer {
    DOM* node;
    std::uint32_t layer;
    bool list = false;
    void operator()(PlainView*) const {
        node->getInheritedProps().layer = layer;
        if (list) node->getInheritedProps().drop_down = true;
    }
};

// Builds the tree (name, parent; the index first) with a drawer on every node that logs its
// name, puts the named nodes on their layers and marks the lists among them.
void drawing_tree(Nodes& nodes, const std::vector<std::pair<std::string, std::string>>& tree,
                  const std::map<std::string, std::uint32_t>& layers, const EventLog& log,
                  const std::set<std::string>& lists = {}) {
    for (const auto& [name, parent] : tree) {
        auto node = nodes.make(name, parent);
        nodes.record(name, kiv::gui::DRAW, log);
        if (layers.contains(name))
            node->addDispatcher(
                kiv::gui::VIEW_PROPS,
                kiv::gui::makeDispatcher(
                    &nodes.view, SetLayer{node.get(), layers.at(name), lists.contains(name)}));
    }
}

}  // namespace

TEST(DomPasses, PassesRunInTheirFixedOrder) {
    struct Case {
        const char* name;
        bool input;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"no input: the input walk is skipped", false, {"0", "1", "10", "9"}},
        {"with input: click, text, 4, 6, then wheel",
         true,
         {"0", "1", "2", "3", "4", "6", "5", "10", "9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kiv::gui::EventHandler handler;
        auto log = makeLog();
        PlainView view;
        auto index = std::make_shared<DOM>();
        index->setIndex(index);
        for (int op = 0; op <= 10; ++op) {
            if (op == 7 || op == 8) continue;  // run by the input collector only
            index->addDispatcher(
                op, kiv::gui::makeDispatcher(&view, Recorder{log, std::to_string(op)}));
        }
        if (c.input) handler.buttonDown("w", 1, 1);
        kiv::gui::runFramePasses(*index, handler);
        EXPECT_EQ(*log, c.order);
        EXPECT_FALSE(handler.hasInput());
    }
}

TEST(DomPasses, EveryPassVisitsEachNodeBeforeItsChildren) {
    // index ─┬─ a ─┬─ b
    //        │     └─ c
    //        └─ d
    const std::vector<int> operations = {0, 1, 2, 3, 5, 10};
    for (int op : operations) {
        SCOPED_TRACE(op);
        Nodes nodes;
        auto log = makeLog();
        nodes.make("index");
        nodes.make("a", "index");
        nodes.make("b", "a");
        nodes.make("c", "a");
        nodes.make("d", "index");
        for (const auto& [name, node] : nodes.by_name) nodes.record(name, op, log);
        kiv::gui::EventHandler handler;
        handler.buttonDown("w", 0, 0);
        kiv::gui::runFramePasses(*nodes.index, handler);
        EXPECT_EQ(*log, (std::vector<std::string>{"index", "a", "b", "c", "d"}));
    }
}

TEST(DomPasses, DrawLayersRunZeroToElevenAndLayerTwelveNeverDraws) {
    Nodes nodes;
    auto log = makeLog();
    const std::vector<std::pair<std::string, std::string>> tree = {
        {"index", ""},    {"top", "index"},     {"top-child", "top"},     {"high", "index"},
        {"mid", "index"}, {"mid-child", "mid"}, {"mid-sibling", "index"}, {"ground", "index"}};
    const std::map<std::string, std::uint32_t> layers = {
        {"top", 11}, {"high", 12}, {"mid", 5}, {"mid-sibling", 5}, {"ground", 0}};
    drawing_tree(nodes, tree, layers, log);
    kiv::gui::EventHandler handler;
    kiv::gui::runFramePasses(*nodes.index, handler);
    // Children without a layer of their own take their parent's; within a layer, walk order.
    EXPECT_EQ(*log, (std::vector<std::string>{"index", "ground", "mid", "mid-child", "mid-sibling",
                                              "top", "top-child"}));
}

// A tooltip lies above the whole page, later views of its own layer and views of higher layers
// included, and below only the open drop-down lists, whatever their layer: the lists come last,
// by layer, their rows with them. Also below a settled capture.
TEST(DomPasses, TooltipsAreDrawnAfterEveryLayerButTheDropDownLists) {
    Nodes nodes;
    auto log = makeLog();
    const std::vector<std::pair<std::string, std::string>> tree = {
        {"index", ""},         {"tip", "index"},          {"label", "index"},
        {"list-11", "index"},  {"page", "index"},         {"scrolled-tip", "page"},
        {"list-3", "page"},    {"row-3", "list-3"},       {"top", "index"},
        {"captured", "index"}, {"inner-tip", "captured"}, {"list-7", "captured"},
        {"row-7", "list-7"},   {"beyond", "index"},       {"list-beyond", "index"}};
    const std::map<std::string, std::uint32_t> layers = {
        {"tip", 10},         {"label", 10}, {"list-11", 11}, {"page", 9},
        {"scrolled-tip", 2}, {"list-3", 3}, {"top", 11},     {"captured", 9},
        {"inner-tip", 10},   {"list-7", 7}, {"beyond", 12},  {"list-beyond", 12}};
    drawing_tree(nodes, tree, layers, log, {"list-11", "list-3", "list-7", "list-beyond"});
    for (const char* tip : {"tip", "scrolled-tip", "inner-tip", "beyond"}) nodes[tip].drawOnTop();
    nodes["captured"].getPassFlags().memoised = true;
    kiv::gui::EventHandler handler;
    using Log = std::vector<std::string>;
    const Log order{"index",     "page",   "captured", "label",  "top",   "tip",    "scrolled-tip",
                    "inner-tip", "list-3", "row-3",    "list-7", "row-7", "list-11"};
    // the second frame walks the settled capture's live list instead of its subtree
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        log->clear();
        kiv::gui::runFramePasses(*nodes.index, handler);
        EXPECT_EQ(*log, order);
    }
}

namespace {
std::size_t lines(const std::string& printed) {
    return static_cast<std::size_t>(std::count(printed.begin(), printed.end(), '\n'));
}
}  // namespace

// A view that fails to draw or to be captured (a text the font refuses, a texture the renderer
// will not make) is reported and left out; the views after it, in its pass, its layer and above,
// are captured and drawn in the same frame. One that fails in every frame is told once, and again
// when what it shows changes: at a hundred frames a second a line per frame buries the rest.
TEST(DomPasses, AViewThatFailsToDrawIsLeftOutAndTheRestAreDrawn) {
    for (const int failing : {kiv::gui::DRAW, kiv::gui::CAPTURE}) {
        SCOPED_TRACE(failing);
        Nodes nodes;
        auto log = makeLog();
        for (const auto& [name, parent] : std::vector<std::pair<std::string, std::string>>{
                 {"index", ""}, {"before", "index"}, {"broken", "index"}, {"after", "index"}})
            nodes.make(name, parent);
        for (const char* name : {"index", "before", "after"}) {
            nodes.record(name, kiv::gui::CAPTURE, log);
            nodes.record(name, kiv::gui::DRAW, log);
        }
        PlainView shown;  // what the broken view shows
        // a check that fails prints its located line on standard output
        nodes["broken"].addDispatcher(failing, kiv::gui::makeDispatcher(&shown, [](PlainView*) {
                                          kiv::assert::check_boolean(false, "src/broken", 7,
                                                                     "refused");
                                      }));
        kiv::gui::EventHandler handler;
        const auto frames = [&](int count) {
            const kiv::test::StreamCapture out(std::cout);
            const kiv::test::StreamCapture err(std::cerr);
            for (int frame = 0; frame < count; ++frame) {
                log->clear();
                EXPECT_NO_THROW(kiv::gui::runFramePasses(*nodes.index, handler));
            }
            return std::pair{out.out.str(), err.out.str()};
        };

        auto [out, err] = frames(1);
        EXPECT_EQ(*log, (std::vector<std::string>{"index", "before", "after", "index", "before",
                                                  "after"}));
        EXPECT_EQ(out, "(src/broken,7):[CHECK BOOLEAN] FALSE: refused\n");
        EXPECT_EQ(err, out);

        std::tie(out, err) = frames(50);
        EXPECT_EQ(lines(out) + lines(err), 0u) << out << err;
        EXPECT_EQ(log->size(), 6u);

        // moved only: the same view in another place
        shown.x = 40;
        std::tie(out, err) = frames(5);
        EXPECT_EQ(lines(out) + lines(err), 0u) << out << err;

        shown.w = 30;
        std::tie(out, err) = frames(50);
        EXPECT_EQ(lines(out), 1u) << out;
        EXPECT_EQ(err, out);
    }
}

// A failure that passes is forgotten: when the view fails again, it is told again.
TEST(DomPasses, AViewThatDrawsAgainIsToldWhenItFailsOnceMore) {
    Nodes nodes;
    nodes.make("index");
    auto broken = std::make_shared<bool>(true);
    nodes["index"].addDispatcher(kiv::gui::DRAW,
                                 kiv::gui::makeDispatcher(&nodes.view, [broken](PlainView*) {
                                     if (*broken) throw std::runtime_error("refused");
                                 }));
    kiv::gui::EventHandler handler;
    std::string told;
    {
        const kiv::test::StreamCapture err(std::cerr);
        for (const bool fails : {true, true, false, true, true}) {
            *broken = fails;
            kiv::gui::runFramePasses(*nodes.index, handler);
        }
        told = err.out.str();
    }
    EXPECT_EQ(told, "refused\nrefused\n");
}

TEST(DomPasses, NodeNumbersArePositionsAmongTheParentsChildren) {
    Nodes nodes;
    nodes.make("index");
    nodes.make("row0", "index");
    nodes.make("row1", "index");
    nodes.make("row2", "index");
    nodes.make("cell0", "row2");
    nodes.by_name.erase("row1");  // a dead entry still holds its place
    kiv::gui::EventHandler handler;
    kiv::gui::runFramePasses(*nodes.index, handler);
    EXPECT_EQ(nodes["index"].getNodeNumber(), 0u);
    EXPECT_EQ(nodes["row0"].getNodeNumber(), 0u);
    EXPECT_EQ(nodes["row2"].getNodeNumber(), 2u);
    EXPECT_EQ(nodes["cell0"].getNodeNumber(), 0u);
}

TEST(DomPasses, TablePropsAreCopiedDownBeforeEachNodesOwnOperation) {
    Nodes nodes;
    auto table = nodes.make("index");
    auto row = nodes.make("row", "index");
    auto cell = nodes.make("cell", "row");
    table->addDispatcher(0, kiv::gui::makeDispatcher(&nodes.view, [&](PlainView*) {
                             table->getTableProps() = {20, {100, 50}};
                         }));
    std::vector<std::uint32_t> seen_by_cell;
    cell->addDispatcher(0, kiv::gui::makeDispatcher(&nodes.view, [&](PlainView*) {
                            seen_by_cell = cell->getTableProps().td_width_vec;
                            seen_by_cell.push_back(cell->getTableProps().tr_height);
                        }));
    kiv::gui::EventHandler handler;
    kiv::gui::runFramePasses(*nodes.index, handler);
    EXPECT_EQ(seen_by_cell, (std::vector<std::uint32_t>{100, 50, 20}));
    EXPECT_EQ(row->getTableProps().tr_height, 20u);
}

// A capture-like node: memoised, so its subtree is laid out once and then skipped.
class MemoBox : public TestBox {
  public:
    explicit MemoBox(kiv::gui::MOD mod) : TestBox(mod) { dom->getPassFlags().memoised = true; }
};

TEST(DomPasses, AMemoisedSubtreeIsSkippedUntilRequeued) {
    Services services;
    TestRoot root(services.mod, 800, 600);
    MemoBox memo = root.add(MemoBox(services.mod));
    TestBox inner = memo.add(TestBox(services.mod));

    services.frame(root);
    EXPECT_EQ(inner.view->w, 800u);
    EXPECT_EQ(inner.node()->getNodeNumber(), 0u);

    // The layout above changes and a new child goes in front: the subtree keeps the
    // numbers and inherited values of its last layout...
    root.view->w = 1000;
    TestBox front(services.mod);
    memo.children->push_front([front]() mutable { return front(); });
    services.drawer.log->clear();
    services.frame(root);
    EXPECT_EQ(memo.view->w, 1000u);  // the memoised node itself is still visited
    EXPECT_EQ(inner.view->w, 800u);
    EXPECT_EQ(inner.node()->getNodeNumber(), 0u);
    // ...but the draw pass still reaches it.
    EXPECT_NE(std::find(services.drawer.log->calls().begin(), services.drawer.log->calls().end(),
                        Call{"box", inner.view.get()}),
              services.drawer.log->calls().end());

    // A node below asks for a new capture: the next frame lays the subtree out again.
    inner.recapture();
    services.frame(root);
    EXPECT_EQ(inner.view->w, 1000u);
    EXPECT_EQ(inner.node()->getNodeNumber(), 1u);
}

// A view whose layout fails while `broken` is set.
class FaultyBox : public Component {
  public:
    FaultyBox(kiv::gui::MOD mod, std::shared_ptr<bool> broken) : Component(mod, false) {
        dom->addDispatcher(kiv::gui::VIEW_PROPS,
                           kiv::gui::makeDispatcher(view.get(), [broken](PlainView*) {
                               if (*broken) throw kiv::assert::Error("broken view");
                           }));
    }
    void configure() override {}
    std::shared_ptr<PlainView> view = std::make_shared<PlainView>();
};

TEST(DomPasses, AFailureInsideAPassIsCatchableAndTheNextFrameLaysOutAgain) {
    Services services;
    TestRoot root(services.mod, 800, 600);
    MemoBox memo = root.add(MemoBox(services.mod));
    TestBox inner = memo.add(TestBox(services.mod));
    auto broken = std::make_shared<bool>(true);
    memo.add(FaultyBox(services.mod, broken));
    EXPECT_THROW(services.frame(root), kiv::assert::Error);
    EXPECT_EQ(inner.view->w, 800u);

    *broken = false;
    root.view->w = 640;
    services.frame(root);
    // The failed frame did not mark the memoised subtree as laid out.
    EXPECT_EQ(inner.view->w, 640u);
}

TEST(DomPasses, AFailedInputWalkFiresNothingLater) {
    Services services;
    auto log = makeLog();
    TestRoot root(services.mod, 800, 600);
    TestInput button = root.add(TestInput(services.mod, log, "button", TestInput::CLICK, 100, 100));
    auto broken = std::make_shared<bool>(true);
    TestBox faulty = root.add(TestBox(services.mod));
    faulty.node()->addDispatcher(kiv::gui::CLICK,
                                 kiv::gui::makeDispatcher(faulty.view.get(), [broken](PlainView*) {
                                     if (*broken) throw kiv::assert::Error("broken click");
                                 }));
    services.frame(root);
    services.handler.buttonDown("main-window", 10, 10);
    EXPECT_THROW(services.frame(root), kiv::assert::Error);
    EXPECT_FALSE(services.handler.hasInput());

    *broken = false;
    services.frame(root);  // no new input: the half-chosen click does not fire
    EXPECT_TRUE(log->empty());
    services.handler.buttonDown("main-window", 10, 10);
    services.frame(root);
    EXPECT_EQ(*log, std::vector<std::string>{"click button"});
}

namespace {
// A draw or capture handler behind a gate that the test opens and closes, as layout does.
struct Gated {
    EventLog log;
    std::string label;
    std::shared_ptr<bool> closed;
    void operator()(PlainView*) const { log->push_back(label); }
    bool idle(const PlainView*) const { return *closed; }
};
}  // namespace

TEST(DomPasses, ASettledSubtreeRunsOnlyItsLiveHandlersUntilRequeued) {
    // index ── m (memoised) ─┬─ a ── b
    //                        └─ c
    Nodes nodes;
    auto log = makeLog();
    nodes.make("index");
    nodes.make("m", "index");
    nodes.make("a", "m");
    nodes.make("b", "a");
    nodes.make("c", "m");
    nodes["m"].getPassFlags().memoised = true;
    std::map<std::string, std::shared_ptr<bool>> closed;
    for (const char* name : {"a", "b", "c"}) {
        closed[name] = std::make_shared<bool>(false);
        for (int op : {kiv::gui::DRAW, kiv::gui::CAPTURE}) {
            const std::string label = std::string(name) + (op == kiv::gui::DRAW ? "9" : "10");
            nodes.by_name.at(name)->addDispatcher(
                op, kiv::gui::makeDispatcher(&nodes.view, Gated{log, label, closed[name]}));
        }
    }
    // c draws on a lower layer than a and b
    nodes["c"].addDispatcher(kiv::gui::VIEW_PROPS,
                             kiv::gui::makeDispatcher(&nodes.view, SetLayer{&nodes["c"], 3}));
    kiv::gui::EventHandler handler;
    const auto frame = [&] {
        log->clear();
        kiv::gui::runFramePasses(nodes["index"], handler);
        return *log;
    };
    using Log = std::vector<std::string>;
    EXPECT_EQ(frame(), (Log{"a10", "b10", "c10", "a9", "b9", "c9"}));

    // b is painted into its capture: the settled subtree leaves it out of both walks.
    *closed["b"] = true;
    nodes["b"].requeueCapture();
    EXPECT_EQ(frame(), (Log{"a10", "c10", "a9", "c9"}));
    // Only layout reopens a gate, so without a requeue nothing else changes...
    *closed["b"] = false;
    EXPECT_EQ(frame(), (Log{"a10", "c10", "a9", "c9"}));
    // ...and a node taken out of the tree without one is not run either.
    nodes["m"].clear();
    nodes["m"].addNode(nodes.by_name.at("c"));
    EXPECT_EQ(frame(), (Log{"c10", "c9"}));

    nodes["m"].addNode(nodes.by_name.at("a"));
    nodes["a"].addNode(nodes.by_name.at("b"));
    nodes["b"].requeueCapture();
    // Put back and requeued, they run again in walk order, drawn by layer.
    EXPECT_EQ(frame(), (Log{"c10", "a10", "b10", "a9", "b9", "c9"}));
}

TEST(DomPasses, ANodeThatDiesDropsOutOfEveryWalkAndEveryLiveList) {
    // index ─┬─ m (memoised) ─┬─ a
    //        │                └─ b
    //        └─ d
    Nodes nodes;
    auto log = makeLog();
    nodes.make("index");
    nodes.make("m", "index");
    nodes.make("a", "m");
    nodes.make("b", "m");
    nodes.make("d", "index");
    nodes["m"].getPassFlags().memoised = true;
    for (const char* name : {"a", "b", "d"}) {
        for (int op :
             {kiv::gui::TABLE_PROPS, kiv::gui::VIEW_PROPS, kiv::gui::CAPTURE, kiv::gui::DRAW})
            nodes.record(name, op, log);
    }
    kiv::gui::EventHandler handler;
    const auto frame = [&] {
        log->clear();
        kiv::gui::runFramePasses(nodes["index"], handler);
        return *log;
    };
    using Log = std::vector<std::string>;
    EXPECT_EQ(frame(), (Log{"a", "b", "d", "a", "b", "d", "a", "b", "d", "a", "b", "d"}));
    // Settled now: m's subtree is run from its live lists, which still name a.
    EXPECT_EQ(frame(), (Log{"d", "d", "a", "b", "d", "a", "b", "d"}));

    // Both die with their links still listed, one in the plain walk, one in the lists.
    nodes.by_name.erase("a");
    nodes.by_name.erase("d");
    EXPECT_EQ(nodes["m"].getChildCount(), 2u);
    EXPECT_EQ(frame(), (Log{"b", "b"}));
}
