#pragma once
// One off-screen capture: a surface that paint tasks draw into and a texture that shows
// it. The engine owns it under the capture id; everything runs on the main thread.
#include <SDL3/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>

#include "config/capture.hpp"
#include "gui/capture/sdl/paint_ledger.hpp"

namespace kiv::gui::sdl {

class SDL_Capture {
  public:
    using Task = std::function<void(SDL_Surface*, SDL_Rect)>;
    // A capture accepts a task while at most this many are queued, so 101 fit.
    static constexpr std::size_t queue_limit = 100;

    // x, y, width and height refer into the Capture view and follow its later changes. The
    // picture is as large as the view at creation, but no side longer than `max_side`: what
    // lies beyond is cut off.
    SDL_Capture(SDL_Renderer* renderer, std::string window_name, std::int32_t& x, std::int32_t& y,
                std::uint32_t& width, std::uint32_t& height, SDL_PixelFormat format,
                std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                std::uint32_t max_side = kiv::config::capture::max_side);
    SDL_Capture(const SDL_Capture&) = delete;
    SDL_Capture& operator=(const SDL_Capture&) = delete;
    ~SDL_Capture();

    // Queues a copy of the task; refuses it (and stops being idle) when full.
    bool queueInCapture(Task task);
    // The same for a task known to paint only within `footprint`.
    bool queueInCapture(Task task, const PaintFootprint& footprint);
    // Whether a task queued now would be accepted.
    bool accepts() const { return tasks_->size() <= queue_limit; }
    // True when the tasks queued so far leave all of `area` (window coordinates) in `colour`,
    // fully opaque: a fill of that colour queued now would change no pixel.
    bool holds(const SDL_Rect& area, Rgb colour) const { return ledger_.holds(area, colour); }
    // Runs every queued task on the surface, then uploads the surface.
    void write();
    SDL_Rect rect() const;
    bool idle() const { return idle_; }
    // Releases texture and surface; always true.
    bool destroy();
    bool is(const std::string& window_name) const { return window_name_ == window_name; }
    SDL_Texture* texture() const { return texture_; }
    // The picture's size: the view's at creation, cut to the longest side the renderer takes.
    int picture_width() const { return picture_w_; }
    int picture_height() const { return picture_h_; }
    SDL_Surface* surface() const { return surface_; }
    std::size_t queued() const { return tasks_->size(); }

  private:
    std::int32_t& x_;
    std::int32_t& y_;
    std::uint32_t& width_;
    std::uint32_t& height_;
    SDL_Renderer* renderer_;
    std::string window_name_;
    SDL_Texture* texture_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int picture_w_ = 0;
    int picture_h_ = 0;
    std::unique_ptr<std::queue<Task>> tasks_;
    PaintLedger ledger_;
    bool idle_ = true;
};

}  // namespace kiv::gui::sdl
