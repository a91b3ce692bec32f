#pragma once
// The layout atom: a rectangle of its own size placed at one of nine anchors in its
// parent's area, optionally filled with its own colour. Owners attach the box first and
// then append content into it; the content is positioned against the box.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/component.hpp"
#include "gui/view/view.hpp"

class BoxComponent : public Component {
  public:
    // Takes its parent's colour every frame.
    BoxComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, kiv::gui::box::POS pos);
    BoxComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                 unsigned char g, unsigned char b, unsigned char a, kiv::gui::box::POS pos);
    BoxComponent(const BoxComponent& other);
    BoxComponent& operator=(const BoxComponent& other);
    ~BoxComponent() override;

    void configure() override {}

    kiv::gui::View<std::nullptr_t>* get_view() const { return view.get(); }
    // Paint the box (and what lies in it) into its capture again.
    void recapture() { Component::recapture(); }

  private:
    std::shared_ptr<kiv::gui::View<std::nullptr_t>> view;
    kiv::gui::box::POS pos;
};
