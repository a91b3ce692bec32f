#pragma once
// Checks of an SDL call's result that tell SDL's reason when it failed, in the located line
// of assert/assert.hpp. The call is the check's argument, so it has run when the reason is read;
// written as `check_boolean(SDL_Init(...), SDL_GetError())` the reason may be read first (the
// order of the arguments is the compiler's), and the line then tells nothing, or an older fault.
#include <source_location>
#include <string_view>

namespace kiv::gui::sdl {

// "[CHECK BOOLEAN] FALSE: " `context` and SDL's reason when `succeeded` is false.
void check_call(bool succeeded, std::string_view file, long line, std::string_view context = {});
// "[CHECK POINTER] NULL POINTER: " `context` and SDL's reason when `made` is null.
void check_made(const void* made, std::string_view file, long line, std::string_view context = {});

// Forms that take the caller's position from the call site.
inline void check_call(bool succeeded, std::source_location at = std::source_location::current()) {
    check_call(succeeded, at.file_name(), at.line());
}
inline void check_made(const void* made,
                       std::source_location at = std::source_location::current()) {
    check_made(made, at.file_name(), at.line());
}
inline void check_made(const void* made, std::string_view context,
                       std::source_location at = std::source_location::current()) {
    check_made(made, at.file_name(), at.line(), context);
}

}  // namespace kiv::gui::sdl
