// The event pump: once per frame, SDL's queue is drained into the event handler, naming
// windows by the engine's window names instead of SDL's numeric ids.
#include <iostream>

#include "gui/dom/event_handler.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace {

// Calls `send` with the engine's name of every window whose SDL id matches.
template <class Send>
void forWindow(const SDL_Engine& engine, SDL_WindowID id, Send send) {
    // SDL gives each open window its own id, so at most one entry matches; an event for a window
    // the engine does not hold reaches no handler.
    for (const auto& [name, window] : engine.windows) {
        if (window && SDL_GetWindowID(window.get()) == id) send(name);
    }
}

}  // namespace

bool SDL_Engine::eventsQueued() const {
    // Pumping moves the system's pending events into SDL's queue so the check sees them;
    // SDL_HasEvents only looks and takes nothing out.
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_EVENT_FIRST, SDL_EVENT_LAST);
}

void SDL_Engine::pollEvents() {
    // The pointer is read once, before the queue is drained, so every wheel event of this poll
    // reports the same position.
    SDL_GetMouseState(&mouse_x, &mouse_y);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Runs for every event, including those the switch below ignores.
        invalidateLostPixels(event);
        switch (event.type) {
            case SDL_EVENT_QUIT:
                // Closing the last window does not end the program: only the shutdown
                // action does.
                break;
            case SDL_EVENT_KEY_DOWN:
                std::cout << "[SDL_Engine EVENT] SDL_EVENT_KEY_DOWN" << std::endl;
                // Only these four keys reach the handler as named inputs; other key presses are
                // dropped here, and typed characters arrive through SDL_EVENT_TEXT_INPUT.
                if (event.key.key == SDLK_BACKSPACE) {
                    event_handler->textInput("BACKSPACE");
                } else if (event.key.key == SDLK_LEFT) {
                    event_handler->textInput("LEFT");
                } else if (event.key.key == SDLK_RIGHT) {
                    event_handler->textInput("RIGHT");
                } else if (event.key.key == SDLK_MODE) {
                    event_handler->textInput("MODE");
                }
                break;
            case SDL_EVENT_TEXT_EDITING: {
                // A null text is passed on as an empty string.
                const std::string text = event.edit.text != nullptr ? event.edit.text : "";
                std::cout << "[SDL_Engine EVENT] SDL_EVENT_TEXT_EDITING => " << text << ", "
                          << event.edit.start << ", " << event.edit.length << std::endl;
                event_handler->textEditing(text, event.edit.start, event.edit.length);
                break;
            }
            case SDL_EVENT_TEXT_INPUT: {
                const std::string text = event.text.text != nullptr ? event.text.text : "";
                std::cout << "[SDL_Engine EVENT] SDL_EVENT_TEXT_INPUT => " << text << std::endl;
                event_handler->textInput(text);
                break;
            }
            case SDL_EVENT_MOUSE_BUTTON_DOWN:
                std::cout << "[SDL_Engine EVENT] SDL_EVENT_MOUSE_BUTTON_DOWN" << std::endl;
                // The position is truncated to whole pixels and sent under the window's engine
                // name.
                forWindow(*this, event.button.windowID, [&](const std::string& name) {
                    event_handler->buttonDown(name, static_cast<int>(event.button.x),
                                              static_cast<int>(event.button.y));
                });
                break;
            case SDL_EVENT_MOUSE_BUTTON_UP:
                std::cout << "[SDL_Engine EVENT] SDL_EVENT_MOUSE_BUTTON_UP" << std::endl;
                // A release carries no window name and no position.
                event_handler->buttonUp();
                break;
            case SDL_EVENT_MOUSE_WHEEL: {
                // The amounts are gathered before the window is looked up, so fractions count even
                // when no window matches; a call may give 0 units, and the handler is still told
                // the position and the zero scroll.
                const auto [units_x, units_y] = wheel_units.add(event.wheel.x, event.wheel.y);
                forWindow(*this, event.wheel.windowID, [&](const std::string& name) {
                    event_handler->wheelPosition(name, static_cast<int>(mouse_x),
                                                 static_cast<int>(mouse_y));
                    event_handler->wheelScroll(name, units_x, units_y);
                });
                break;
            }
            default:
                break;
        }
    }
}
