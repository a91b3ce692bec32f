#pragma once
// Small components for screen tests: an invisible area of a chosen size and place that
// holds children (until the box atom exists), and a plain list of children.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "gui/components/component.hpp"
#include "gui/view/view.hpp"

namespace kiv::screen {

// Attaches every child in order; draws nothing and lies exactly on its parent.
class GroupComponent : public Component {
  public:
    GroupComponent(kiv::gui::MOD mod, std::vector<ChildGenerator> children);
    GroupComponent(const GroupComponent& other) = default;
    ~GroupComponent() override = default;

    void configure() override;

  private:
    std::shared_ptr<kiv::gui::View<std::nullptr_t>> view;
    std::vector<ChildGenerator> children;
};

// A w x h area at (x, y) relative to its parent, holding its children; draws nothing.
class AreaComponent : public Component {
  public:
    AreaComponent(kiv::gui::MOD mod, std::int32_t x, std::int32_t y, std::uint32_t w,
                  std::uint32_t h, std::vector<ChildGenerator> children);
    AreaComponent(const AreaComponent& other) = default;
    ~AreaComponent() override = default;

    void configure() override;
    kiv::gui::View<std::nullptr_t>* get_view() const { return view.get(); }

  private:
    std::shared_ptr<kiv::gui::View<std::nullptr_t>> view;
    std::vector<ChildGenerator> children;
};

}  // namespace kiv::screen
