/*
 * Colour records and one Theme of window, form, table, header and action sizes and colours, with
 * ClassicTheme adding a brand colour. Channels are held as unsigned int and narrowed by low_byte,
 * which keeps the low 8 bits: 300 becomes 44. Every type here compares field by field through
 * defaulted equality.
 */
#pragma once
// The shared look of the client: plain constants, built on the stack where needed.
#include <cstdint>
#include <string>
#include <vector>

namespace kiv::gui {

struct RGBA {
    unsigned int r, g, b, a;
    bool operator==(const RGBA&) const = default;
};
struct RGB {
    unsigned int r, g, b;
    bool operator==(const RGB&) const = default;
};

// One colour channel as the components take it: the low 8 bits of a theme or caller value.
inline unsigned char low_byte(unsigned int value) {
    return static_cast<unsigned char>(value & 0xFFu);
}

struct Theme {
    Theme();
    // Compares all fields in declaration order, window_title and the font_sizes list element by
    // element included.
    bool operator==(const Theme&) const = default;

    std::string window_title;
    unsigned int window_x;
    unsigned int window_y;
    unsigned int window_w;
    unsigned int main_w;
    unsigned int window_h;
    unsigned int main_h;
    RGBA window_color;
    std::vector<unsigned int> font_sizes;
    unsigned int operation_w;
    unsigned int operation_h;
    unsigned int picker_w;
    unsigned int picker_h;
    unsigned int dialog_w;
    unsigned int dialog_h;
    unsigned int dialog_text_size;
    unsigned int form_text_size;
    unsigned int form_input_w;
    unsigned int form_height;
    unsigned int form_margin;
    RGBA form_color;
    RGBA form_input_color;
    unsigned int form_spacing;
    unsigned int table_text_size;
    RGBA table_color;
    RGBA table_line_color;
    RGB table_text_color;
    RGBA row_color;
    RGB row_text_color;
    unsigned int table_header_h;
    unsigned int table_header_text_size;
    unsigned int table_row_h;
    unsigned int table_row_text_size;
    unsigned int table_page_rows;
    RGBA text_color;
    RGBA light_color;
    RGB input_border_color;
    RGB input_text_color;
    unsigned int header_h;
    RGBA header_color;
    unsigned int operation_header_h;
    RGBA operation_header_color;
    unsigned int action_text_size;
    RGBA action_color;
    RGB action_text_color;
    RGBA scroll_box_color;
    unsigned int journal_text_size;
};

struct ClassicTheme : Theme {
    // The Theme base is default-constructed first; only brand_color is set here, to equal channels
    // of 192 at alpha 255.
    ClassicTheme() : brand_color{192, 192, 192, 255} {}
    // Compares the Theme base first, then brand_color, so any differing inherited field makes two
    // classic themes unequal.
    bool operator==(const ClassicTheme&) const = default;
    RGBA brand_color;
};

}  // namespace kiv::gui
