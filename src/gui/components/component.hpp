#pragma once
// The component model. A component owns one view-tree node and, once per frame, rebuilds
// the children of that node in `configure`. Components are cheap handles: copies share
// the node (and an atom's view record), so they are stored by value, most often inside a
// child generator that renders the stored copy when called.
#include <array>
#include <functional>
#include <memory>

#include "gui/components/component_context.hpp"
#include "gui/components/mod.hpp"
#include "gui/dom/dom.hpp"

// The root interface: calling a component returns its node after the re-render check.
class ComponentPlugin {
  public:
    virtual ~ComponentPlugin() {}
    virtual std::weak_ptr<kiv::gui::DOM> operator()() = 0;
};

// A child whose component copy lives inside the callable.
using ChildGenerator = std::function<std::weak_ptr<kiv::gui::DOM>()>;

// The re-render check, written once for every component.
template <class C>
class ComponentImpl : public ComponentPlugin {
  public:
    ~ComponentImpl() override;
    std::weak_ptr<kiv::gui::DOM> operator()() override { return render(); }

    // Runs `configure` once per store revision: the first call in a frame clears the
    // node's subtree and rebuilds it; later calls return the node unchanged.
    std::weak_ptr<kiv::gui::DOM> render();

  protected:
    ComponentImpl(kiv::gui::MOD mod, bool isRoot);
    ComponentImpl(const ComponentImpl& other);
    ComponentImpl& operator=(const ComponentImpl& other);

    std::shared_ptr<kiv::gui::DOM> dom;
    kiv::gui::MOD mod;
    std::unique_ptr<ComponentContext> context;
    // The store revision at which this copy last ran `configure`; never a valid revision
    // before the first render.
    std::array<char, 37> revision;
};

class Component : public ComponentImpl<Component> {
  public:
    Component(kiv::gui::MOD mod, bool isRoot);
    Component(const Component& other);
    Component& operator=(const Component& other);
    ~Component() override;

    // Rebuilds the children of this component's node.
    virtual void configure() = 0;

    // Renders the child and attaches its node under this component's node.
    void append_child(ComponentPlugin* child);
    // Attaches an already rendered node, usually a child generator's result.
    void append_dom(std::weak_ptr<kiv::gui::DOM> node);
    // Asks for this component's capture to be written again.
    void recapture();
};

extern template class ComponentImpl<Component>;
