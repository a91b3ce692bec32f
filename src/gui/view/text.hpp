#pragma once
#include <cstdint>
#include <string>

#include "gui/view/view.hpp"

#ifndef KIV_DEFAULT_FONT
#define KIV_DEFAULT_FONT "VL-Gothic-Regular.ttf"
#endif

namespace kiv::gui {

// Text fields shared by the text and hover views. The captured copies record what the
// last queued capture painted, so a change can ask for a new capture.
struct TextFields {
    std::string text;
    std::string captured_text;
    std::string composition;
    std::string captured_composition;
    std::int32_t composition_start = -1;
    std::int32_t captured_composition_start = -1;
    std::int32_t composition_length = -1;
    std::int32_t captured_composition_length = -1;
    // Byte index into text; -1 while the text has no focus.
    std::int32_t caret = -1;
    std::int32_t captured_caret = -1;
    std::uint32_t text_r = 0;
    std::uint32_t text_g = 0;
    std::uint32_t text_b = 0;
    std::uint32_t size = 18;
    std::string font = KIV_DEFAULT_FONT;
    // Drawn as one "*" per byte of text.
    bool masked = false;
};

template <class T>
struct Text : View<T>, TextFields {};

}  // namespace kiv::gui
