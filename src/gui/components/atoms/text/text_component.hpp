#pragma once
// Shows one piece of UTF-8 text in a font size and colour over the area it takes from its
// parent, wrapped at its width. An editable text takes the keyboard focus when the mouse
// button is pressed on it, shows a caret, and takes typed text, BACKSPACE, LEFT, RIGHT
// and the input method's composition. Inside a capture it is painted again whenever its
// text, caret or composition changed.
#include <cstddef>
#include <memory>
#include <string>

#include "gui/components/component.hpp"
#include "gui/view/text.hpp"

class TextComponent : public Component {
  public:
    TextComponent(kiv::gui::MOD mod, bool editable, std::string text, unsigned int size,
                  unsigned char r, unsigned char g, unsigned char b);
    TextComponent(const TextComponent& other);
    TextComponent& operator=(const TextComponent& other);
    // Takes over the other's node and record: replaces a text wholesale.
    TextComponent& operator=(TextComponent&& other);
    ~TextComponent() override;

    // Queues a new capture when the owner changed the text since the last frame.
    void configure() override { check_text(); }

    // Owners read what the user typed from `text` and write what is shown into it.
    kiv::gui::Text<std::nullptr_t>* get_text() const { return view.get(); }
    // The same view, kept alive by the holder (a row action that may outlive its row).
    std::shared_ptr<kiv::gui::Text<std::nullptr_t>> share_text() const { return view; }
    // Shows one "*" per byte of the text instead of the text (passwords).
    void set_masked() { view->masked = true; }
    void recapture() { Component::recapture(); }

  private:
    void check_text();

    std::shared_ptr<kiv::gui::Text<std::nullptr_t>> view;
    std::string last_text;
};
