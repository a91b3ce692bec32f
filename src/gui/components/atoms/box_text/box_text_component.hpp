#pragma once
// The ready-made label and input field: a coloured box placed in its parent, with one
// line of text vertically centred in it and starting at its left edge. With `editable`
// the text takes keyboard input.
#include <cstddef>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class BoxTextComponent : public Component {
  public:
    BoxTextComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                     unsigned char g, unsigned char b, unsigned char a, kiv::gui::box::POS pos,
                     bool editable, std::string text, unsigned int size, unsigned char text_r,
                     unsigned char text_g, unsigned char text_b);
    BoxTextComponent(const BoxTextComponent& other);
    BoxTextComponent& operator=(const BoxTextComponent& other);
    ~BoxTextComponent() override;

    // node -> outer box -> inner box (the text line) -> text
    void configure() override;

    kiv::gui::Text<std::nullptr_t>* get_text() const { return text->get_text(); }
    std::shared_ptr<kiv::gui::Text<std::nullptr_t>> share_text() const {
        return text->share_text();
    }
    // The line height: the text size given to the constructor.
    unsigned int get_text_height() const { return inner_box->get_view()->h; }
    // Extra content in the text line (an icon, a click area), after the text. Call after
    // this component has been attached in the frame.
    void append(Component* child) { inner_box->append_child(child); }
    void append(std::weak_ptr<kiv::gui::DOM> node) { inner_box->append_dom(std::move(node)); }
    void recapture() { outer_box->recapture(); }

  private:
    kiv::value_ptr<TextComponent> text;
    kiv::value_ptr<BoxComponent> inner_box;
    kiv::value_ptr<BoxComponent> outer_box;
};
