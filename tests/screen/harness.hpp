#pragma once
// The screen test harness: builds the same objects as the program's start-up, headless
// (SDL's offscreen video driver with the software renderer, unless KIV_SCREEN_VIDEO names
// another driver, e.g. "x11" under xvfb-run), steps the real frame loop one frame at a
// time, pushes SDL input events and reads the pixels of each window as they stand after
// the draw passes, before present.
//
//   kiv::screen::Harness h;
//   h.set_root([](kiv::gui::MOD mod) {
//       return ChildGenerator(RectComponent(mod, 10, 20, 30, 40, 255, 0, 0, 255));
//   });
//   h.step();
//   EXPECT_EQ(h.pixel(15, 25), (kiv::screen::Rgba{255, 0, 0, 255}));
//   h.click(15, 25);
//   h.screenshot("rect.png");
#include <SDL3/SDL.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "config/messages.hpp"
#include "project/frame_rest.hpp"
#include "project/program.hpp"
#include "screen_root_component.hpp"

namespace kiv::screen {

std::ostream& operator<<(std::ostream& out, const Rgba& colour);

class Harness;
// The first window besides the main one that has this size ("" when none is open): the
// application's operation windows are 512 x 384, its pickers 384 x 288.
std::string window_sized(const Harness& h, int width, int height);
// The longest side of any texture the engine holds: the per-window textures (images, texts,
// tooltips) and every capture's picture. 0 when it holds none.
int largest_texture_side(const SDL_Engine& engine);

// Width of the text drawn in the main window's white message row whose top is at y `top`: from
// its leftmost to its rightmost dark pixel; 0 when the row holds no text.
int message_text_width(const Harness& h, int top);

// Whether a pixel inside a picker's button shows the button's face colour: the button picture
// tints it with a light vertical shading, from the colour itself at the top to seven eighths
// of it at the bottom.
inline bool button_face(Rgba pixel, Rgba face) {
    auto shaded = [](std::uint8_t seen, std::uint8_t colour) {
        return seen <= colour && seen * 8 + 8 >= colour * 7;
    };
    return pixel.a == 255 && shaded(pixel.r, face.r) && shaded(pixel.g, face.g) &&
           shaded(pixel.b, face.b);
}

// Rest times under which every frame works: a heartbeat of no length is due in every frame. A
// test steps frames and looks at what they did; under the program's own times a frame after a
// slow one (a loaded machine) may rest, and a change made outside any event would wait for the
// next heartbeat. Tests about resting ask for the times they are about.
inline constexpr kiv::rest::Times every_frame_works{std::chrono::milliseconds(0),
                                                    std::chrono::milliseconds(0)};

struct HarnessOptions {
    // The runnable tree: share/png and share/ttf beside bin/, which becomes the working
    // directory. Default: the build's staged tree.
    std::filesystem::path tree;
    // Start the network thread and open the WebSocket (tests that do must hold the
    // CTest resource lock "standin_ports").
    bool network = false;
    // When a frame of a still screen rests: never, unless a test about resting names its times
    // (kiv::rest::Times{} for the program's own).
    kiv::rest::Times rest = every_frame_works;
    // Only these rectangles of each window are read back after a frame once its first frame
    // was read whole (empty: the whole window every time); pixel() elsewhere keeps the first
    // frame's. For a benchmark that inspects a few pixels: reading the whole window back is
    // measurement, not the program's work.
    std::vector<SDL_Rect> read_back = {};
    // How many system messages the store keeps (the program's own limit unless a test needs
    // a small one).
    std::size_t max_system_messages = kiv::config::messages::max_system_messages;
};

class Harness {
  public:
    // Builds the program with the application's root, as start-up does.
    explicit Harness(HarnessOptions options = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    // Replaces the root by a window of w x h in `color` that shows what `content` builds,
    // and renders it at once (no frame is run).
    void set_root(ContentBuilder content, unsigned int w = 1024, unsigned int h = 768,
                  Rgba color = {40, 40, 40, 255});

    // Runs whole frames of the real loop (rebuild, input, passes, present, pacing).
    void step(int frames = 1);

    // --- Input (queued in SDL; the next step pumps it) --------------------------------
    // Moves the pointer inside the window (what the hover drawers read). Throws when SDL has not
    // seen it there within 10 s.
    void mouse_move(int x, int y);
    void press(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT);
    void release(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT);
    // Runs frames until no capture is painting a backlog (at most `frames`): the loop leaves
    // input in SDL's queue meanwhile, so a click pushed earlier would land frames later.
    void settle(int frames = 2000);
    // Settles, then press, one frame, release, one frame.
    void click(int x, int y);
    // Moves the pointer to (x, y), then one wheel step of (dx, dy).
    void wheel(int x, int y, float dx, float dy);
    void key(SDL_Keycode key);
    void text(const std::string& text);
    void editing(const std::string& text, int start, int length);
    // Any other event; its window id is filled in when 0.
    void push(SDL_Event event);

    // --- Output of the last frame ------------------------------------------------------
    // Pixel of a window as drawn in the last frame (default: the main window).
    Rgba pixel(int x, int y) const { return pixel(main_window(), x, y); }
    Rgba pixel(const std::string& window, int x, int y) const;
    // Saves the window's last frame as PNG under the screenshot folder; returns the path.
    std::filesystem::path screenshot(const std::string& name) const {
        return screenshot(main_window(), name);
    }
    std::filesystem::path screenshot(const std::string& window, const std::string& name) const;
    // The last frame of a window (RGBA32), or null before its first frame.
    SDL_Surface* frame(const std::string& window) const;
    // Milliseconds spent reading frames back so far (the renderer's pending drawing, which
    // presenting would do anyway, is finished before the clock starts).
    double read_back_ms() const { return read_back_ms_; }

    // --- The objects under test --------------------------------------------------------
    // Window name of the root's main window.
    const std::string& main_window() const { return main_window_; }
    // Names of the OS windows the engine holds now.
    std::vector<std::string> windows() const;
    SDL_Window* sdl_window(const std::string& window) const;
    kiv::Program& program() { return *program_; }
    Store& store() const { return program_->getStore(); }
    SDL_Engine& engine() const { return program_->getEngine(); }
    kiv::gui::EventHandler& handler() const { return program_->getHandler(); }
    kiv::gui::MOD mod() const { return program_->getMod(); }
    // Where screenshots are written (KIV_SCREENSHOT_DIR, else the build's folder).
    static std::filesystem::path screenshot_folder();
    // The staged tree of the build.
    static std::filesystem::path staged_tree();

  private:
    void capture(SDL_Engine& engine);
    // Reads the window's rectangle into its frame; false when SDL refused.
    bool read_into(SDL_Renderer* renderer, SDL_Surface* frame, SDL_Rect rect) const;
    SDL_WindowID window_id(const std::string& window) const;

    std::filesystem::path previous_directory_;
    std::unique_ptr<kiv::Program> program_;
    std::string main_window_;
    std::map<std::string, kiv::gui::sdl::SurfaceHandle> frames_;
    std::vector<SDL_Rect> read_back_;
    double read_back_ms_ = 0;
    // Texts of pushed text events: SDL keeps only the pointer, and an event may stay queued
    // for several frames (while a capture paints a backlog), so they live as long as this.
    std::deque<std::string> texts_;
};

// A runnable tree in a fresh temporary folder (bin/, share/png, share/ttf with the
// staged font), removed again on destruction.
class TempTree {
  public:
    TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    ~TempTree();

    const std::filesystem::path& path() const { return root_; }
    // Writes a w x h PNG into share/png; `paint` gets the pixel position and returns its colour.
    void add_png(const std::string& name, int w, int h,
                 const std::function<Rgba(int x, int y)>& paint);
    void add_file(const std::string& relative, const std::string& content);

  private:
    std::filesystem::path root_;
};

}  // namespace kiv::screen
