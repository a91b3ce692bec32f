/*
 * Builds the shared frame of a titled row. The constructor checks the height, then makes a
 * row-sized frame, a title line pinned to the top with its text, and an input line pinned to the
 * bottom. attach links these into the owner's tree and gives back the input line for the owner's
 * input.
 */
#include "gui/components/molecules/form/form_titled_row.hpp"

#include "gui/components/molecules/form/form_layout.hpp"

namespace {
// Picks the box constructor by the optional fill. With no fill the box is built without its own
// colour.
std::unique_ptr<BoxComponent> line_box(kiv::gui::MOD mod, unsigned w, unsigned h,
                                       const std::optional<FormTitledRow::Fill>& fill,
                                       kiv::gui::box::POS pos) {
    if (!fill) return std::make_unique<BoxComponent>(mod, w, h, pos);
    return std::make_unique<BoxComponent>(mod, w, h, fill->r, fill->g, fill->b, fill->a, pos);
}
}  // namespace

FormTitledRow::FormTitledRow(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                             unsigned char g, unsigned char b, unsigned char a,
                             kiv::gui::box::POS pos, std::string title, unsigned s,
                             unsigned char title_r, unsigned char title_g, unsigned char title_b,
                             std::optional<Fill> title_fill, std::optional<Fill> input_fill,
                             std::optional<std::string_view> too_low, std::source_location at) {
    // The `at` passed in is taken at the owner's member initialiser, so the report names the
    // owner's constructor, not this file.
    if (too_low) {
        kiv::gui::form::check_row_height(h, s, *too_low, at);
    } else {
        kiv::gui::form::check_row_height(h, s, at);
    }
    // Both lines share this height and sit at the frame's top and bottom. With s = 17 each is 22
    // high, and a frame of the minimum 45 leaves a one-pixel gap between them.
    const unsigned row = kiv::gui::form::row_height(s);
    frame_box = std::make_unique<BoxComponent>(mod, w, h, r, g, b, a, pos);
    title_box = line_box(mod, w, row, title_fill, kiv::gui::box::TOP_CENTER);
    // The title text is painted in the row colour, whatever title_fill gave its line.
    title_text =
        std::make_unique<BoxTextComponent>(mod, w, row, r, g, b, a, kiv::gui::box::MIDDLE_LEFT,
                                           false, std::move(title), s, title_r, title_g, title_b);
    content_box = line_box(mod, w, row, input_fill, kiv::gui::box::BOTTOM_CENTER);
}

FormTitledRow::FormTitledRow(const FormTitledRow& other) = default;

FormTitledRow& FormTitledRow::operator=(const FormTitledRow& other) = default;

FormTitledRow::~FormTitledRow() = default;

// Returns the input line by reference; the node stays owned by this row.
BoxComponent& FormTitledRow::attach(Component& owner) {
    owner.append_child(frame_box.get());
    frame_box->append_child(title_box.get());
    frame_box->append_child(content_box.get());
    title_box->append_child(title_text.get());
    return *content_box;
}
