// The view-tree node: links, the recursive clear, re-queueing, registries and the
// dispatcher/observer wrappers.
#include <gtest/gtest.h>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "gui/dom/dom.hpp"
#include "gui/object/subject/notice_capture.hpp"
#include "gui/object/subject/subject.hpp"
#include "gui/view/view.hpp"
#include "gui_fakes.hpp"

using kiv::gui::DOM;
using namespace kiv::test;

namespace {

// A straight chain index → a → b → c, built by attachNode from the top down.
struct Tree {
    // index ─ a ─ b ─ c
    std::shared_ptr<DOM> index = std::make_shared<DOM>();
    std::shared_ptr<DOM> a = std::make_shared<DOM>();
    std::shared_ptr<DOM> b = std::make_shared<DOM>();
    std::shared_ptr<DOM> c = std::make_shared<DOM>();
    Tree() {
        // The index is given itself as its index too, so a requeue from any node, the index
        // included, reaches the one list it keeps.
        for (auto* node : {&index, &a, &b, &c}) (*node)->setIndex(index);
        index->attachNode(a);
        a->attachNode(b);
        b->attachNode(c);
    }
};

using kiv::test::CoutCapture;

// Sets all three per-pass done flags; anyDone tests whether any of them survives, which shows
// which nodes a requeue reset.
void setDone(DOM& node) {
    auto& flags = node.getPassFlags();
    flags.view_props_done = flags.table_props_done = flags.numbering_done = true;
}

bool anyDone(const DOM& node) {
    const auto& flags = node.getPassFlags();
    return flags.view_props_done || flags.table_props_done || flags.numbering_done;
}

}  // namespace

// clear unlinks a's whole subtree, grandchildren included, and leaves a's own parent link in
// place.
TEST(DomNode, ClearDismantlesEveryDescendant) {
    Tree tree;
    tree.a->clear();
    EXPECT_EQ(tree.a->getChildCount(), 0u);
    EXPECT_EQ(tree.b->getChildCount(), 0u);
    EXPECT_TRUE(tree.b->getParent().expired());
    EXPECT_TRUE(tree.c->getParent().expired());
    // The cleared node itself stays where it hangs.
    EXPECT_EQ(tree.a->getParent().lock(), tree.index);
}

// hasAncestor follows parent links upward and leaves out the node itself, so c is not its own
// ancestor.
TEST(DomNode, AncestryFollowsLiveParentLinks) {
    Tree tree;
    EXPECT_TRUE(tree.c->hasAncestor(tree.index.get()));
    EXPECT_TRUE(tree.c->hasAncestor(tree.b.get()));
    EXPECT_FALSE(tree.c->hasAncestor(tree.c.get()));
    EXPECT_FALSE(tree.a->hasAncestor(tree.c.get()));
    // A node attached under a second parent keeps the later parent link.
    auto other = std::make_shared<DOM>();
    // b still counts c among its children, yet c's parent is now `other`, so its chain upward no
    // longer passes through a.
    other->attachNode(tree.c);
    EXPECT_EQ(tree.b->getChildCount(), 1u);
    EXPECT_FALSE(tree.c->hasAncestor(tree.a.get()));
    // A parent that died ends the chain.
    other.reset();
    EXPECT_FALSE(tree.c->hasAncestor(tree.index.get()));
}

// requeueRoot walks from c up to the index and resets done flags on memoised nodes only, here a
// alone.
TEST(DomNode, RequeueRootClearsDoneFlagsOfMemoisedNodesUpToTheIndex) {
    Tree tree;
    tree.a->getPassFlags().memoised = true;
    for (auto& node : {tree.index, tree.a, tree.b, tree.c}) setDone(*node);

    EXPECT_TRUE(tree.c->requeueRoot());
    EXPECT_FALSE(anyDone(*tree.a));
    // Only memoised nodes are touched.
    EXPECT_TRUE(anyDone(*tree.index));
    EXPECT_TRUE(anyDone(*tree.b));
    EXPECT_TRUE(anyDone(*tree.c));

    // A node that points at the index but hangs under no parent cannot reach it, so requeueRoot
    // returns false.
    auto detached = std::make_shared<DOM>();
    detached->setIndex(tree.index);
    EXPECT_FALSE(detached->requeueRoot());
}

// requeueSubtree walks downward from a and reaches the memoised c two levels below.
TEST(DomNode, RequeueSubtreeClearsMemoisedDescendants) {
    Tree tree;
    tree.c->getPassFlags().memoised = true;
    setDone(*tree.c);
    tree.a->requeueSubtree();
    EXPECT_FALSE(anyDone(*tree.c));
}

// requeueCapture only queues the node on the index. The done flags are reset later, when
// flushRequeue runs, and the list is then emptied.
TEST(DomNode, RequeueCaptureQueuesOnTheIndexAndFlushRelaysOut) {
    Tree tree;
    tree.a->getPassFlags().memoised = true;
    tree.a->getPassFlags().captured = true;
    tree.c->getPassFlags().captured = true;
    setDone(*tree.a);

    tree.a->requeueCapture();  // memoised: keeps its captured flag
    tree.c->requeueCapture();  // plain: loses it
    EXPECT_TRUE(tree.a->captured());
    EXPECT_FALSE(tree.c->captured());
    EXPECT_EQ(tree.index->getRequeueCount(), 2u);
    EXPECT_TRUE(anyDone(*tree.a));  // nothing is cleared until the next frame's flush

    tree.index->flushRequeue();
    EXPECT_FALSE(anyDone(*tree.a));
    EXPECT_EQ(tree.index->getRequeueCount(), 0u);
}

// Calling these on a node other than the index fails a check, which prints to standard output and
// throws kiv::assert::Error; CoutCapture keeps the print out of the test log.
TEST(DomNode, OnlyTheIndexKeepsARequeueList) {
    CoutCapture silence;
    Tree tree;
    EXPECT_THROW(tree.a->addRequeue(tree.b), kiv::assert::Error);
    EXPECT_THROW(tree.a->clearRequeue(), kiv::assert::Error);
    EXPECT_NE(silence.out.str().find("[CHECK BOOLEAN] FALSE"), std::string::npos);
}

// A duplicate id throws and leaves the first handler registered; dispatching an id with no handler
// does nothing.
TEST(DomNode, ASecondDispatcherForAnIdFailsAndTheFirstStays) {
    CoutCapture silence;
    auto log = makeLog();
    PlainView view;
    auto node = std::make_shared<DOM>();
    node->addDispatcher(1, kiv::gui::makeDispatcher(&view, Recorder{log, "first"}));
    EXPECT_THROW(node->addDispatcher(1, kiv::gui::makeDispatcher(&view, Recorder{log, "second"})),
                 kiv::assert::Error);
    EXPECT_NE(silence.out.str().find("[DOM] DISPATCH ALREADY EXIST"), std::string::npos);
    node->dispatch(1);
    node->dispatch(2);  // nothing registered: passed over
    EXPECT_EQ(*log, std::vector<std::string>{"first"});
}

// Negative ids, ids between the passes and ids past them are each kept apart. Dispatch runs in
// call order, and 5 has no handler, so it is passed over.
TEST(DomNode, DispatchersAreKeptApartByIdOverTheWholeIdRange) {
    CoutCapture silence;
    auto log = makeLog();
    PlainView view;
    auto node = std::make_shared<DOM>();
    // the pass ids, their bounds, and ids no pass uses
    const std::vector<int> ids = {40, kiv::gui::CAPTURE, -1, kiv::gui::TABLE_PROPS,
                                  11, kiv::gui::DRAW};
    for (int id : ids)
        node->addDispatcher(id, kiv::gui::makeDispatcher(&view, Recorder{log, std::to_string(id)}));
    for (int id : ids) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(node->hasDispatcher(id));
        EXPECT_THROW(node->addDispatcher(id, kiv::gui::makeDispatcher(&view, Recorder{log, "x"})),
                     kiv::assert::Error);
    }
    for (int id : {-2, 1, 12, 39, 41}) EXPECT_FALSE(node->hasDispatcher(id)) << id;
    for (int id : {11, -1, 40, 9, 0, 10, 5}) node->dispatch(id);
    EXPECT_EQ(*log, (std::vector<std::string>{"11", "-1", "40", "9", "0", "10"}));
}

// Observers are keyed by id and then by the view's id, so two views under id 0 are both kept and
// found apart.
TEST(DomNode, ObserversAreFoundByIdAndByTheViewsOwnId) {
    CoutCapture silence;
    auto log = makeLog();
    PlainView first;
    PlainView second;
    auto node = std::make_shared<DOM>();
    node->addObserver(0, kiv::gui::makeObserver(&first, Recorder{log, "first"}));
    node->addObserver(0, kiv::gui::makeObserver(&second, Recorder{log, "second"}));

    node->getObserver(0, second.id)->notify();
    EXPECT_EQ(*log, std::vector<std::string>{"second"});

    // A missing id and a missing view fail with different messages, "[CONTAINS]" for the first and
    // "[DOM] NO OBSERVER" for the second.
    EXPECT_THROW(node->getObserver(1, second.id), kiv::assert::Error);
    EXPECT_NE(silence.out.str().find("[CONTAINS] KEY NOT FOUND "), std::string::npos);
    EXPECT_THROW(node->getObserver(0, "nobody"), kiv::assert::Error);
    EXPECT_NE(silence.out.str().find("[DOM] NO OBSERVER"), std::string::npos);

    // The name follows the view's id at the time of the call.
    auto observer = kiv::gui::makeObserver(&first, Recorder{log, "x"});
    // The observer's name is read from the view at the time of the call, not copied when the
    // observer is made.
    first.id = "renamed";
    EXPECT_EQ(observer->name(), "renamed");
}

// The clone runs on the same view pointer, so it sees w changed to 7 after the original dispatcher
// is gone.
TEST(DomNode, ACloneRunsTheSameFunctorOnTheSameView) {
    PlainView view;
    view.w = 3;
    std::vector<std::uint32_t> seen;
    auto dispatcher =
        kiv::gui::makeDispatcher(&view, [&seen](PlainView* v) { seen.push_back(v->w); });
    auto clone = dispatcher->clone();
    dispatcher.reset();  // destroying one leaves the view alone
    view.w = 7;
    clone->dispatch();
    EXPECT_EQ(seen, std::vector<std::uint32_t>{7});
}

// Notifying a view runs, on every node in its `observers` set, the observer for that id. Id 0
// marks b captured and clears a's done flags; id 1 clears captured again.
TEST(DomNode, SubjectNotifyRunsOnlyTheObserverOfThatId) {
    CoutCapture silence;
    Tree tree;
    PlainView view;
    view.observers.insert(tree.b.get());
    tree.b->addObserver(
        0, kiv::gui::makeObserver(&view, kiv::gui::ObserveFcNoticeCapture{tree.b.get()}));
    tree.b->addObserver(
        1, kiv::gui::makeObserver(&view, kiv::gui::ObserveFcNoticeCaptureRequeue{tree.b.get()}));
    tree.a->getPassFlags().memoised = true;
    setDone(*tree.a);

    view.notify(0);
    EXPECT_TRUE(tree.b->captured());
    EXPECT_FALSE(anyDone(*tree.a));  // the notice re-queued the chain above
    view.notify(1);
    EXPECT_FALSE(tree.b->captured());

    // A view with no observers fails the check in notify; the test matches the located message it
    // prints.
    PlainView lonely;
    EXPECT_THROW(lonely.notify(0), kiv::assert::Error);
    EXPECT_NE(silence.out.str().find("(include/gui/object/subject/subject,50):[CHECK BOOLEAN] "
                                     "FALSE: HOOK NOTIFY ERROR: NO OBSERVERS"),
              std::string::npos);
}

// The offset comes from the nearest node, itself included, whose container flag is set. With none
// set, the index reads 0.
TEST(DomNode, ScrollOffsetComesFromTheNearestContainer) {
    Tree tree;
    tree.a->getScrollOffset() = {true, -5, -100};
    tree.b->getScrollOffset() = {true, -7, -40};
    EXPECT_EQ(tree.c->getScrollY(), -40);
    EXPECT_EQ(tree.c->getScrollX(), -7);
    EXPECT_EQ(tree.a->getScrollY(), -100);
    EXPECT_EQ(tree.index->getScrollY(), 0);
}

// Requeue lists, scroll offsets, text input and handlers under other ids live in a record
// the node makes on first use: before it, every reader sees them empty, and added late
// they behave as if they had been there from the start, beside observers added late.
TEST(DomNode, RarelyUsedRecordsReadEmptyUntilFirstUseAndWorkWhenAddedLate) {
    // The const reference reads through the const getters, so b's rarely used record is not made
    // by these reads.
    CoutCapture silence;
    auto log = makeLog();
    PlainView view;
    Tree tree;
    const DOM& b = *tree.b;
    EXPECT_FALSE(b.getScrollOffset().container);
    EXPECT_EQ(tree.c->getScrollY(), 0);
    EXPECT_EQ(tree.index->getRequeueCount(), 0u);
    EXPECT_FALSE(tree.b->hasDispatcher(40));
    tree.b->dispatch(40);
    EXPECT_THROW(tree.b->getObserver(0, view.id), kiv::assert::Error);
    EXPECT_NE(silence.out.str().find("[CONTAINS] KEY NOT FOUND "), std::string::npos);
    // Only the index keeps a requeue list, whether or not anything was ever queued.
    EXPECT_THROW(tree.a->flushRequeue(), kiv::assert::Error);
    tree.index->flushRequeue();

    // Once set on b, the offset reaches c below b but not a above it.
    tree.b->getScrollOffset() = {true, 3, -9};
    EXPECT_EQ(tree.c->getScrollY(), -9);
    EXPECT_EQ(tree.c->getScrollX(), 3);
    EXPECT_EQ(tree.a->getScrollY(), 0);

    tree.b->addDispatcher(1, kiv::gui::makeDispatcher(&view, Recorder{log, "1"}));
    tree.b->addDispatcher(40, kiv::gui::makeDispatcher(&view, Recorder{log, "40"}));
    EXPECT_THROW(tree.b->addDispatcher(40, kiv::gui::makeDispatcher(&view, Recorder{log, "x"})),
                 kiv::assert::Error);
    tree.b->dispatch(40);
    tree.b->dispatch(1);
    EXPECT_EQ(*log, (std::vector<std::string>{"40", "1"}));

    tree.b->addObserver(1, kiv::gui::makeObserver(&view, Recorder{log, "observer"}));
    tree.b->getObserver(1, view.id)->notify();
    EXPECT_EQ(log->back(), "observer");

    // Making the text-input record after the scroll offset leaves that offset as it was.
    tree.b->getTextInput().input = "a";
    EXPECT_EQ(tree.b->getTextInput().input, "a");
    EXPECT_EQ(b.getScrollOffset().y, -9);  // the offset set before the other records stays

    // With every record made late, a requeue from c still reaches the index and the flush still
    // resets a.
    tree.a->getPassFlags().memoised = true;
    setDone(*tree.a);
    tree.c->requeueCapture();
    EXPECT_EQ(tree.index->getRequeueCount(), 1u);
    tree.index->flushRequeue();
    EXPECT_FALSE(anyDone(*tree.a));
    EXPECT_EQ(tree.index->getRequeueCount(), 0u);
}

// A copied view keeps its id; a newly built one gets a different 36-character id.
TEST(DomNode, ViewCopiesKeepTheOwnId) {
    PlainView view;
    PlainView copy = view;
    PlainView other;
    EXPECT_EQ(copy.id, view.id);
    EXPECT_EQ(view.id.size(), 36u);
    EXPECT_NE(other.id, view.id);
}
