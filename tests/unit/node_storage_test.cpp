// The view tree's nodes, handlers and view records live in storage of their own: each
// object goes back to it, to the slot it came from, when its last owner lets go.
#include "gui/dom/node_storage.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "gui/dispatcher/prototype.hpp"
#include "gui/dom/dom.hpp"
#include "gui/view/view.hpp"

namespace {

using kiv::gui::DOM;
using kiv::gui::nodeStorageInUse;
using kiv::gui::NodeStorageKind;
using StoredView = kiv::gui::View<std::nullptr_t>;

bool sanitizedHeap() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

std::shared_ptr<DOM> storedNode() {
    return std::allocate_shared<DOM>(kiv::gui::NodeStorageAllocator<DOM, NodeStorageKind::node>{});
}

TEST(NodeStorage, ANodeGoesBackOnlyWithItsLastWeakLink) {
    if (sanitizedHeap()) GTEST_SKIP() << "the address sanitizer's heap holds the nodes";
    const std::size_t before = nodeStorageInUse(NodeStorageKind::node);
    auto parent = storedNode();
    auto child = storedNode();
    parent->attachNode(child);  // the parent's link and the child's are weak
    EXPECT_EQ(nodeStorageInUse(NodeStorageKind::node), before + 2);
    std::weak_ptr<DOM> link = child;
    child.reset();
    // The counts sit in the slot with the node: a weak link keeps the slot.
    EXPECT_TRUE(link.expired());
    EXPECT_EQ(nodeStorageInUse(NodeStorageKind::node), before + 2);
    link.reset();
    parent.reset();
    EXPECT_EQ(nodeStorageInUse(NodeStorageKind::node), before);
}

TEST(NodeStorage, HandlersOfEverySizeGoBackToTheirOwnSlots) {
    if (sanitizedHeap()) GTEST_SKIP() << "the address sanitizer's heap holds the handlers";
    StoredView view;
    const std::size_t before = nodeStorageInUse(NodeStorageKind::handler);
    {
        std::array<char, 200> large{};
        std::vector<std::unique_ptr<kiv::gui::DispatcherPrototype>> handlers;
        handlers.push_back(kiv::gui::makeDispatcher(&view, [](StoredView*) {}));
        handlers.push_back(kiv::gui::makeDispatcher(&view, [large](StoredView*) { (void)large; }));
        handlers.push_back(handlers.back()->clone());
        EXPECT_EQ(nodeStorageInUse(NodeStorageKind::handler), before + 3);
    }
    EXPECT_EQ(nodeStorageInUse(NodeStorageKind::handler), before);
}

TEST(NodeStorage, ViewsMadeInARowLieInARow) {
    if (sanitizedHeap()) GTEST_SKIP() << "the address sanitizer's heap holds the views";
    const std::size_t before = nodeStorageInUse(NodeStorageKind::view);
    std::vector<std::shared_ptr<StoredView>> views;
    for (int i = 0; i < 8; ++i) {
        views.push_back(kiv::gui::makeView<StoredView>());
        // Unrelated allocations in between take no room among the views.
        views.back()->window = std::string(100, 'w');
    }
    EXPECT_EQ(nodeStorageInUse(NodeStorageKind::view), before + views.size());
    std::size_t rising = 0;
    for (std::size_t i = 1; i < views.size(); ++i) {
        const auto step = reinterpret_cast<std::uintptr_t>(views[i].get()) -
                          reinterpret_cast<std::uintptr_t>(views[i - 1].get());
        if (step < 2 * sizeof(StoredView)) ++rising;
    }
    // One step may cross into a new chunk.
    EXPECT_GE(rising, views.size() - 2);
    views.clear();
    EXPECT_EQ(nodeStorageInUse(NodeStorageKind::view), before);
}

TEST(NodeStorage, ObjectsTooLargeForASlotUseTheHeap) {
    const std::size_t before = nodeStorageInUse(NodeStorageKind::view);
    struct Huge {
        std::array<char, 4096> bytes{};
    };
    auto huge = kiv::gui::makeView<Huge>();
    EXPECT_EQ(nodeStorageInUse(NodeStorageKind::view), before);
    huge->bytes.back() = 1;
    EXPECT_EQ(huge->bytes.back(), 1);
}

}  // namespace
