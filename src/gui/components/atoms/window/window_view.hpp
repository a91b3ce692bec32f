#pragma once
// The Window view: a view that stands for one OS window. Its window name is a fresh
// UUID text that keys the store's open-window map and the engine's window, renderer and
// textures; it takes nothing from its parent and draws in layer 0, before its content.
#include <cstdint>
#include <string>

#include "gui/theme.hpp"
#include "gui/view/view.hpp"
#include "utils/uuid.hpp"

namespace kiv::gui {

template <class T>
struct Window : View<T> {
    Window() {
        const ClassicTheme theme;
        this->window = kiv::Uuid().str();
        this->layer = 0;
        this->w = theme.window_w;
        this->h = theme.window_h;
        this->inherit_window = false;
        this->inherit_layer = false;
        this->inherit_w = false;
        this->inherit_h = false;
        this->inherit_x = false;
        this->inherit_y = false;
        this->inherit_scale = false;
        this->inherit_clip_x_min = false;
        this->inherit_clip_x_max = false;
        this->inherit_clip_y_min = false;
        this->inherit_clip_y_max = false;
        this->inherit_r = false;
        this->inherit_g = false;
        this->inherit_b = false;
        this->inherit_a = false;
        title = theme.window_title;
    }

    // The OS window exists while set; copied from the store's open-window map every frame.
    bool open = true;
    std::string title;
    // Frames per second, copied from the store every frame; shown in the title.
    std::uint32_t fps = 0;
    // Picture of the engine's image cache used as the window icon.
    std::string icon = "brand.png";
    // Raise the OS window every frame (dialogs).
    bool raise = false;
};

}  // namespace kiv::gui
