// The component model: the once-per-revision re-render, shared nodes between copies, and
// what the recursive clear does to components that are not shown.
#include <gtest/gtest.h>

#include <stdexcept>

#include "gui_fakes.hpp"

using namespace kiv::test;

namespace {

// Counts its configures and attaches whatever its owner put in `shown`.
class Counter : public Component {
  public:
    explicit Counter(kiv::gui::MOD mod, bool isRoot = false) : Component(mod, isRoot) {}
    void configure() override {
        ++*configures;
        if (*fail) throw std::runtime_error("configure failed");
        for (auto* child : *shown) append_child(child);
    }
    std::shared_ptr<kiv::gui::DOM> node() const { return dom; }
    std::shared_ptr<int> configures = std::make_shared<int>(0);
    std::shared_ptr<bool> fail = std::make_shared<bool>(false);
    std::shared_ptr<std::vector<ComponentPlugin*>> shown =
        std::make_shared<std::vector<ComponentPlugin*>>();
};

}  // namespace

TEST(Component, ConfigureRunsOncePerStoreRevisionAndNeverOtherwise) {
    // Each step either calls the component or renews the store's revision; the count is
    // the number of configures after the step.
    enum Step { CALL, RENEW };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> counts;
    };
    const std::vector<Case> cases = {
        {"first call always configures", {CALL}, {1}},
        {"second call in the same revision does not", {CALL, CALL, CALL}, {1, 1, 1}},
        {"a new revision configures once more", {CALL, RENEW, CALL, CALL}, {1, 1, 2, 2}},
        {"renewing without a call configures nothing", {CALL, RENEW, RENEW}, {1, 1, 1}},
        {"one configure per revision over frames",
         {CALL, RENEW, CALL, RENEW, CALL, RENEW, CALL},
         {1, 1, 2, 2, 3, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Services services;
        Counter counter(services.mod);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            if (c.steps[i] == CALL)
                EXPECT_EQ(counter().lock(), counter.node());
            else
                services.newRevision();
            EXPECT_EQ(*counter.configures, c.counts[i]) << "after step " << i;
        }
    }
}

TEST(Component, CopiesShareTheNodeButKeepTheirOwnRevision) {
    Services services;
    Counter original(services.mod);
    Counter child(services.mod);
    original.shown->push_back(&child);

    Counter copy = original;
    EXPECT_EQ(copy.node(), original.node());
    original();
    // Children attached through one copy are visible through the other.
    EXPECT_EQ(copy.node()->getChildCount(), 1u);
    EXPECT_EQ(*copy.configures, 1);

    // The copy was made before the render, so it still renders once in this revision;
    // it clears what the original attached and attaches again.
    copy();
    EXPECT_EQ(*original.configures, 2);
    EXPECT_EQ(original.node()->getChildCount(), 1u);

    // A copy made after a render carries the revision and does not run again.
    Counter late = original;
    late();
    EXPECT_EQ(*original.configures, 2);

    // Assignment also shares the node.
    Counter other(services.mod);
    other = original;
    EXPECT_EQ(other.node(), original.node());
}

TEST(Component, AChildThatIsNotCalledDropsOutOfTheTree) {
    Services services;
    Counter root(services.mod, true);
    Counter page(services.mod);
    Counter content(services.mod);
    Counter grandchild(services.mod);
    root.shown->push_back(&page);
    page.shown->push_back(&content);
    content.shown->push_back(&grandchild);

    services.newRevision();
    root();
    ASSERT_EQ(content.node()->getChildCount(), 1u);
    EXPECT_TRUE(grandchild.node()->hasAncestor(root.node().get()));

    // The page stops showing its content: the root's clear took the old subtree apart.
    page.shown->clear();
    services.newRevision();
    root();
    EXPECT_EQ(page.node()->getChildCount(), 0u);
    EXPECT_EQ(content.node()->getChildCount(), 0u);
    EXPECT_TRUE(content.node()->getParent().expired());
    EXPECT_TRUE(grandchild.node()->getParent().expired());
    EXPECT_EQ(*content.configures, 1);
}

TEST(Component, NodesLinkToTheRootThatWasCurrentWhenTheyWereBuilt) {
    Services services;
    auto first = std::make_unique<Counter>(services.mod, true);
    Counter before(services.mod);
    EXPECT_EQ(first->node()->getIndex().lock(), first->node());
    EXPECT_EQ(before.node()->getIndex().lock(), first->node());

    Counter second(services.mod, true);
    Counter after(services.mod);
    EXPECT_EQ(services.store.index.lock(), second.node());
    EXPECT_EQ(after.node()->getIndex().lock(), second.node());
    EXPECT_EQ(before.node()->getIndex().lock(), first->node());

    // A node whose root is gone may still ask for a recapture: nothing is queued.
    first.reset();
    EXPECT_NO_THROW(before.recapture());
}

TEST(Component, AFailedConfigureIsRetriedOnTheNextCall) {
    Services services;
    Counter counter(services.mod);
    *counter.fail = true;
    EXPECT_THROW(counter(), std::runtime_error);
    *counter.fail = false;
    counter();
    EXPECT_EQ(*counter.configures, 2);
    counter();
    EXPECT_EQ(*counter.configures, 2);
}

TEST(Component, RecaptureQueuesTheNodeOnTheIndex) {
    Services services;
    Counter root(services.mod, true);
    Counter child(services.mod);
    child.node()->getPassFlags().captured = true;
    child.recapture();
    EXPECT_FALSE(child.node()->captured());
    EXPECT_EQ(root.node()->getRequeueCount(), 1u);
}
