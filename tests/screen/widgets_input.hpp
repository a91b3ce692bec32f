#pragma once
// Input into any window of a screen test, not only the main one (dialogs and pickers
// open windows of their own).
#include <SDL3/SDL.h>

#include <string>

#include "harness.hpp"

namespace kiv::screen {

inline void mouse_event_in(Harness& h, const std::string& window, Uint32 type, int x, int y) {
    SDL_Window* sdl = h.sdl_window(window);
    if (sdl == nullptr) throw std::runtime_error("window not open: " + window);
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(sdl);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.down = type == SDL_EVENT_MOUSE_BUTTON_DOWN;
    event.button.clicks = 1;
    event.button.x = static_cast<float>(x);
    event.button.y = static_cast<float>(y);
    h.push(event);
}

// Settles, then press, one frame, release, one frame, in the named window.
inline void click_in(Harness& h, const std::string& window, int x, int y) {
    h.settle();
    mouse_event_in(h, window, SDL_EVENT_MOUSE_BUTTON_DOWN, x, y);
    h.step();
    mouse_event_in(h, window, SDL_EVENT_MOUSE_BUTTON_UP, x, y);
    h.step();
}

// Settles, moves the pointer to (x, y) of the window (a motion event, so hover follows it),
// then one wheel turn of dy and one frame.
inline void wheel_in(Harness& h, const std::string& window, int x, int y, float dy) {
    h.settle();
    SDL_Window* sdl = h.sdl_window(window);
    if (sdl == nullptr) throw std::runtime_error("window not open: " + window);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    SDL_WarpMouseInWindow(sdl, fx, fy);
    for (int i = 0; i < 10; ++i) SDL_PumpEvents();
    SDL_Event motion{};
    motion.type = SDL_EVENT_MOUSE_MOTION;
    motion.motion.windowID = SDL_GetWindowID(sdl);
    motion.motion.x = fx;
    motion.motion.y = fy;
    h.push(motion);
    h.step();
    SDL_Event event{};
    event.type = SDL_EVENT_MOUSE_WHEEL;
    event.wheel.windowID = SDL_GetWindowID(sdl);
    event.wheel.y = dy;
    event.wheel.mouse_x = fx;
    event.wheel.mouse_y = fy;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    h.push(event);
    h.step();
}

// Runs frames until the condition holds (at most `frames`); true when it came to hold.
// Frames in which a capture is being written do not pump input, so what a test pushed or
// moved may take a few frames to arrive.
template <class Condition>
bool step_until(Harness& h, Condition condition, int frames = 100) {
    for (int i = 0; i < frames; ++i) {
        h.step();
        if (condition()) return true;
    }
    return false;
}

}  // namespace kiv::screen
