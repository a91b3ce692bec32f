#include "gui/capture/sdl/sdl_capture.hpp"

#include <algorithm>

#include "assert/assert.hpp"
#include "gui/engine/sdl/sdl_check.hpp"
#include "gui/engine/sdl/window_canvas.hpp"

namespace kiv::gui::sdl {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_DestroySurface(surface); }
};
}  // namespace

SDL_Capture::SDL_Capture(SDL_Renderer* renderer, std::string window_name, std::int32_t& x,
                         std::int32_t& y, std::uint32_t& width, std::uint32_t& height,
                         SDL_PixelFormat format, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue, std::uint32_t max_side)
    : x_(x),
      y_(y),
      width_(width),
      height_(height),
      renderer_(renderer),
      window_name_(std::move(window_name)) {
    const int w = static_cast<int>(std::min(width_, max_side));
    const int h = static_cast<int>(std::min(height_, max_side));
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateSurface(w, h, format));
    kiv::gui::sdl::check_made(surface.get());
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
    kiv::gui::sdl::check_made(texture);
    // Until it is stored, the texture is released here when a later step fails.
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> guard(texture, &SDL_DestroyTexture);
    // The texture starts as the surface does, in the background colour: the surface itself is
    // uploaded, so a capture costs no third picture of its size (fresh memory is slow to touch).
    const Uint32 colour = SDL_MapSurfaceRGB(surface.get(), red, green, blue);
    kiv::gui::sdl::check_call(SDL_FillSurfaceRect(surface.get(), nullptr, colour));
    kiv::gui::sdl::check_call(SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch));
    tasks_ = std::make_unique<std::queue<Task>>();
    picture_w_ = w;
    picture_h_ = h;
    texture_ = guard.release();
    surface_ = surface.release();
    idle_ = true;
}

// Texture and surface are released by destroy(), which the engine calls before it drops
// the record; a record dropped without it (a failed start) still releases them here.
SDL_Capture::~SDL_Capture() {
    destroy();
}

bool SDL_Capture::queueInCapture(Task task) {
    return queueInCapture(std::move(task), PaintFootprint::unknown());
}

bool SDL_Capture::queueInCapture(Task task, const PaintFootprint& footprint) {
    if (accepts()) {
        tasks_->push(std::move(task));
        ledger_.record(footprint);
        return true;
    }
    idle_ = false;
    return false;
}

void SDL_Capture::write() {
    if (tasks_->empty()) {
        idle_ = true;
        return;
    }
    // Whatever happens below, the ledger's tasks are no longer all ahead of a task queued
    // later; an empty ledger only makes the capture queue more.
    ledger_.clear();
    while (!tasks_->empty()) {
        // Removed before it runs: a task that throws leaves the rest of the queue intact.
        Task task = std::move(tasks_->front());
        tasks_->pop();
        task(surface_, rect());
    }
    kiv::gui::sdl::check_call(
        SDL_UpdateTexture(texture_, nullptr, surface_->pixels, surface_->pitch));
    WindowCanvas::contentChanged(texture_);
}

SDL_Rect SDL_Capture::rect() const {
    return SDL_Rect{x_, y_, static_cast<int>(width_), static_cast<int>(height_)};
}

bool SDL_Capture::destroy() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (surface_ != nullptr) SDL_DestroySurface(surface_);
    texture_ = nullptr;
    surface_ = nullptr;
    return true;
}

}  // namespace kiv::gui::sdl
