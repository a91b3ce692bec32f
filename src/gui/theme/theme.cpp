/*
 * Fills a Theme with the classic defaults: a 1024 by 768 window, a ladder of font sizes, and
 * colours and sizes for forms, tables, headers, actions and dialogs. Most sizes are computed from
 * fields assigned earlier in this body, so moving window_w, window_h or font_sizes below their
 * users changes those results.
 */
#include "gui/theme.hpp"

namespace kiv::gui {

Theme::Theme() {
    window_title = "CLASSIC THEME WINDOW";
    window_x = 0x2FFF0000u;  // SDL_WINDOWPOS_CENTERED
    window_y = 0x2FFF0000u;
    window_w = 1024;
    main_w = window_w;
    window_h = 768;
    main_h = window_h;
    window_color = {40, 40, 40, 255};
    font_sizes = {16, 18, 22, 36, 72, 144, 288};
    // Half the window, 512 by 384; the picker and dialog below take three quarters of it, 384 by
    // 288.
    operation_w = window_w / 2;
    operation_h = window_h / 2;
    picker_w = operation_w * 3 / 4;
    picker_h = operation_h * 3 / 4;
    dialog_w = operation_w * 3 / 4;
    dialog_h = operation_h * 3 / 4;
    dialog_text_size = font_sizes[3];
    form_text_size = font_sizes[2];
    form_input_w = operation_w * 2 / 3;
    // With integer division 22 * 8 / 3 gives 58.
    form_height = form_text_size * 8 / 3;
    form_margin = 10;
    form_color = window_color;
    form_input_color = {200, 200, 200, 255};
    form_spacing = 20;
    table_text_size = font_sizes[2];
    table_color = window_color;
    table_line_color = {80, 80, 80, 255};
    table_text_color = {255, 255, 255};
    row_color = {255, 255, 255, 255};
    row_text_color = {0, 0, 0};
    // 22 * 4 / 3 gives 29; the row height below, 18 * 4 / 3, gives 24.
    table_header_h = font_sizes[2] * 4 / 3;
    table_header_text_size = font_sizes[2];
    table_row_h = font_sizes[1] * 4 / 3;
    table_row_text_size = font_sizes[1];
    table_page_rows = 24;
    text_color = {0, 0, 0, 255};
    light_color = {255, 255, 255, 255};
    input_border_color = {80, 80, 80};
    input_text_color = {255, 255, 255};
    header_h = 50;
    header_color = {80, 80, 80, 255};
    operation_header_h = 40;
    operation_header_color = {80, 80, 80, 255};
    action_text_size = font_sizes[1];
    action_color = {200, 200, 200, 255};
    action_text_color = {0, 0, 0};
    // The window colour at half opacity.
    scroll_box_color = {window_color.r, window_color.g, window_color.b, 128};
    journal_text_size = font_sizes[2];
}

}  // namespace kiv::gui
