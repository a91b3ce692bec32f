/*
 * Implements the shared re-render check. Each ComponentImpl owns a DOM node from the node-storage
 * allocator, plus a context that points at it. render reruns configure only when the store's
 * revision text differs from the copy's own. Copies share the node but keep their own context and
 * revision. The root publishes its node as the store's index, and every node built afterwards
 * receives it.
 */
#include "gui/components/component.hpp"

#include <cstring>

#include "gui/dom/node_storage.hpp"
#include "store/store.hpp"

namespace {
// 36 characters that no UUID text can be, so a new component always renders first time.
constexpr std::array<char, 37> never_rendered = [] {
    // The zero-initialised 37th byte ends the text, so the comparison in render stops there.
    std::array<char, 37> text{};
    for (std::size_t i = 0; i < 36; ++i) text[i] = 'a';
    return text;
}();
}  // namespace

template <class C>
ComponentImpl<C>::ComponentImpl(kiv::gui::MOD mod, bool isRoot)
    : dom(std::allocate_shared<kiv::gui::DOM>(
          kiv::gui::NodeStorageAllocator<kiv::gui::DOM, kiv::gui::NodeStorageKind::node>{})),
      mod(mod),
      context(
          std::make_unique<ComponentContext>(ComponentContext{dom.get(), mod.handler, mod.store})),
      revision(never_rendered) {
    // The root sets the index before its own setIndex, so its node gets itself; a non-root built
    // before any root gets whatever the store held.
    if (isRoot) mod.store->index = dom;
    dom->setIndex(mod.store->index);
}

// The context is copied into a new record, but it still points at the shared node.
template <class C>
ComponentImpl<C>::ComponentImpl(const ComponentImpl& other)
    : ComponentPlugin(other),
      dom(other.dom),
      mod(other.mod),
      context(std::make_unique<ComponentContext>(*other.context)),
      revision(other.revision) {}

template <class C>
ComponentImpl<C>& ComponentImpl<C>::operator=(const ComponentImpl& other) {
    // Self-assignment returns early.
    if (this == &other) return *this;
    dom = other.dom;
    *context = *other.context;
    mod = other.mod;
    revision = other.revision;
    return *this;
}

template <class C>
ComponentImpl<C>::~ComponentImpl() = default;

template <class C>
std::weak_ptr<kiv::gui::DOM> ComponentImpl<C>::render() {
    const auto& current = mod.store->revision;
    // Compares at most 37 bytes, stopping at the terminator, so two equal revision texts skip the
    // rebuild.
    if (std::strncmp(revision.data(), current.data(), revision.size()) != 0) {
        // Clearing first keeps last frame's children from piling up under the node.
        dom->clear();
        static_cast<C*>(this)->configure();
        // Only after configure succeeded: a failed one is tried again next frame.
        revision = current;
    }
    return dom;
}

// Explicit instantiation that matches the extern template declaration in the header.
template class ComponentImpl<Component>;

Component::Component(kiv::gui::MOD mod, bool isRoot) : ComponentImpl<Component>(mod, isRoot) {}

Component::Component(const Component& other) = default;

Component& Component::operator=(const Component& other) = default;

Component::~Component() = default;

void Component::append_child(ComponentPlugin* child) {
    // Calling the child runs its own render check, which may run its configure, before its node is
    // attached.
    dom->attachNode((*child)());
}

void Component::append_dom(std::weak_ptr<kiv::gui::DOM> node) {
    dom->attachNode(std::move(node));
}

void Component::recapture() {
    dom->requeueCapture();
}
