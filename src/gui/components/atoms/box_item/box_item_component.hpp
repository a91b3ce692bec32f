#pragma once
// Wraps any child in a box of a fixed size, colour and placement.
#include <functional>
#include <memory>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class BoxItemComponent : public Component {
  public:
    BoxItemComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                     unsigned char g, unsigned char b, unsigned char a, kiv::gui::box::POS pos,
                     std::function<std::weak_ptr<kiv::gui::DOM>()> item);
    BoxItemComponent(const BoxItemComponent& other);
    BoxItemComponent& operator=(const BoxItemComponent& other);
    ~BoxItemComponent() override;

    // node -> box -> the generated child (then whatever `append` adds)
    void configure() override;

    void append(Component* child) { box->append_child(child); }
    void append_dom(std::weak_ptr<kiv::gui::DOM> node) { box->append_dom(std::move(node)); }
    void recapture() { box->recapture(); }

  private:
    kiv::value_ptr<BoxComponent> box;
    std::function<std::weak_ptr<kiv::gui::DOM>()> item;
};
