/*
 * Captures a click area without painting anything: once its capture exists, the view is told it is
 * captured.
 */
#include "gui/capturer/sdl/click/sdl_capturer_click.hpp"

#include "gui/capturer/sdl/capture_protocol.hpp"

namespace kiv::gui::sdl {

void SDL_CapturerClick::operator()(kiv::gui::View<std::nullptr_t>* view) const {
    if (captureOf(engine, *view) == nullptr) return;
    view->notify(kiv::gui::NOTICE_CAPTURE);
}

}  // namespace kiv::gui::sdl
