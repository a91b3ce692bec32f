#pragma once
// Content of a page that is not built yet: a node with nothing under it.
#include "gui/components/component.hpp"

class PagePlaceholderComponent : public Component {
  public:
    explicit PagePlaceholderComponent(kiv::gui::MOD mod) : Component(mod, false) {}
    PagePlaceholderComponent(const PagePlaceholderComponent& other) = default;
    PagePlaceholderComponent& operator=(const PagePlaceholderComponent& other) = default;
    ~PagePlaceholderComponent() override = default;

    void configure() override {}
};
