#pragma once
// An icon button's body: a picture sized and placed by two nested boxes. The outer box is
// placed in the parent, the inner box in the outer one, and the picture fills the inner
// box; callers hang a click area or a tooltip into the inner box after the picture.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class BoxImageComponent : public Component {
  public:
    BoxImageComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                      unsigned char g, unsigned char b, unsigned char a, kiv::gui::box::POS pos,
                      unsigned int w2, unsigned int h2, unsigned char r2, unsigned char g2,
                      unsigned char b2, unsigned char a2, kiv::gui::box::POS pos2,
                      std::string file);
    // The inner box equals the outer one.
    BoxImageComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                      unsigned char g, unsigned char b, unsigned char a, kiv::gui::box::POS pos,
                      std::string file);
    BoxImageComponent(const BoxImageComponent& other);
    BoxImageComponent& operator=(const BoxImageComponent& other);
    ~BoxImageComponent() override;

    // node -> outer box -> inner box -> image (then whatever `append` adds)
    void configure() override;

    // Into the inner box, after the picture; call after this component was attached.
    void append(Component* child) { inner_box->append_child(child); }
    void append_dom(std::weak_ptr<kiv::gui::DOM> node) { inner_box->append_dom(std::move(node)); }
    kiv::gui::Image<std::nullptr_t>* get_image() const { return image->get_image(); }
    // Tints the picture; the boxes keep their colours.
    void set_color(unsigned char r, unsigned char g, unsigned char b) { image->set_color(r, g, b); }
    void set_position(std::int32_t x, std::int32_t y) { image->set_position(x, y); }
    void recapture() { outer_box->recapture(); }

  private:
    kiv::value_ptr<BoxComponent> outer_box;
    kiv::value_ptr<BoxComponent> inner_box;
    kiv::value_ptr<ImageComponent> image;
};
