#pragma once
// The frame every titled form row is built on: a box of the row's size and colour with the
// title line pinned to its top and the input line pinned to its bottom, each a text size
// x 4 / 3 high. The owner puts its input into the input line.
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class FormTitledRow {
  public:
    // A line's own fill. A line without one takes the row's colour every frame.
    struct Fill {
        unsigned char r, g, b, a;
    };

    // Checks first that h holds both lines (s * 8 / 3): fails with `too_low`, or with the
    // bare check when there is none, reported at the caller.
    FormTitledRow(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g,
                  unsigned char b, unsigned char a, kiv::gui::box::POS pos, std::string title,
                  unsigned s, unsigned char title_r, unsigned char title_g, unsigned char title_b,
                  std::optional<Fill> title_fill, std::optional<Fill> input_fill,
                  std::optional<std::string_view> too_low,
                  std::source_location at = std::source_location::current());
    // Copies share the boxes' nodes, like every component copy.
    FormTitledRow(const FormTitledRow& other);
    FormTitledRow& operator=(const FormTitledRow& other);
    ~FormTitledRow();

    // owner -> row box -> (title line -> title, input line); returns the input line, for
    // the owner to fill.
    BoxComponent& attach(Component& owner);
    // Paints the whole row into its capture again.
    void recapture() { frame_box->recapture(); }

  private:
    kiv::value_ptr<BoxComponent> frame_box;
    kiv::value_ptr<BoxComponent> title_box;
    kiv::value_ptr<BoxComponent> content_box;
    kiv::value_ptr<BoxTextComponent> title_text;
};
