/*
 * Turns a failed SDL result into the assert module's located failure, with the caller's context
 * followed by SDL_GetError's text.
 */
#include "gui/engine/sdl/sdl_check.hpp"

#include <SDL3/SDL.h>

#include <string>

#include "assert/assert.hpp"

namespace kiv::gui::sdl {

// SDL's reason is read only on failure, after the call has returned. The context is joined without
// a separator, so callers pass their own, as in "path: ".
void check_call(bool succeeded, std::string_view file, long line, std::string_view context) {
    if (!succeeded)
        kiv::assert::check_boolean(false, file, line, std::string(context).append(SDL_GetError()));
}

void check_made(const void* made, std::string_view file, long line, std::string_view context) {
    if (made == nullptr)
        kiv::assert::check_pointer(nullptr, file, line,
                                   std::string(context).append(SDL_GetError()));
}

}  // namespace kiv::gui::sdl
