/*
 * Runs the program headlessly for screen tests. Harness builds a Program inside a staged tree's
 * bin directory with an offscreen video driver and the software renderer, can swap its root, and
 * runs frames on demand. Before each present it copies every window's picture into an RGBA32
 * surface kept by window name; pixel and screenshot read these surfaces afterwards. Input is
 * pushed as SDL events aimed at the main window, whose name is recorded each time a root is built.
 * TempTree makes a throwaway tree holding the staged fonts plus test-made PNGs and files, and the
 * free helpers measure frames, textures and window sizes.
 */
#include "harness.hpp"

#include <SDL3_image/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "gui/capture/sdl/sdl_capture.hpp"
#include "gui/components/root/index_component.hpp"

namespace kiv::screen {

// Channels are cast to int because the Uint8 fields would otherwise stream as characters.
std::ostream& operator<<(std::ostream& out, const Rgba& colour) {
    return out << "rgba(" << int(colour.r) << ", " << int(colour.g) << ", " << int(colour.b) << ", "
               << int(colour.a) << ")";
}

std::filesystem::path Harness::staged_tree() {
    return KIV_STAGE_DIR;
}

std::filesystem::path Harness::screenshot_folder() {
    // The environment variable, when set, wins over the build-time folder.
    const char* folder = std::getenv("KIV_SCREENSHOT_DIR");
    return folder != nullptr ? std::filesystem::path(folder)
                             : std::filesystem::path(KIV_SCREENSHOT_DIR);
}

// The working directory is saved before anything else, so the destructor and the failure path
// below can return to it.
Harness::Harness(HarnessOptions options)
    : previous_directory_(std::filesystem::current_path()),
      read_back_(std::move(options.read_back)) {
    const std::filesystem::path tree = options.tree.empty() ? staged_tree() : options.tree;
    std::filesystem::create_directories(tree / "bin");
    // bin is created first, so the change of directory also works on a fresh tree, and the program
    // then runs with bin as its working directory.
    std::filesystem::current_path(tree / "bin");

    kiv::ProgramOptions program;
    const char* video = std::getenv("KIV_SCREEN_VIDEO");
    // KIV_SCREEN_VIDEO can pick a real video driver to watch a test; without it nothing is shown.
    program.video_driver = video != nullptr ? video : "offscreen";
    program.render_driver = "software";
    // The software renderer would otherwise present through a GL texture (llvmpipe
    // threads): headless, a plain memory framebuffer is faster and deterministic.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    program.network = options.network;
    program.rest = options.rest;
    program.max_system_messages = options.max_system_messages;
    // main_window_ is set whenever the root is built, so after a rebuild (a refresh, say) it names
    // the new main window, not the closed one.
    program.root = [this](kiv::gui::MOD mod) {
        IndexComponent root(mod);
        main_window_ = root.get_window_layer().get_window().get_id();
        return ChildGenerator(root);
    };
    try {
        program_ = std::make_unique<kiv::Program>(std::move(program));
    } catch (...) {
        // A throwing constructor gets no destructor call, so the directory is restored here before
        // the exception goes on.
        std::error_code ignored;
        std::filesystem::current_path(previous_directory_, ignored);
        throw;
    }
    // Every frame's picture is read just before present. A test that assigns its own
    // before_present replaces this hook, and frames then go uncaptured.
    program_->before_present = [this](SDL_Engine& engine) { capture(engine); };
}

Harness::~Harness() {
    // The program is destroyed before the directory changes back, so its teardown still runs
    // inside bin.
    program_.reset();
    std::error_code ignored;
    std::filesystem::current_path(previous_directory_, ignored);
}

void Harness::set_root(ContentBuilder content, unsigned int w, unsigned int h, Rgba color) {
    // The content is drawn in a w x h window of the given colour, and main_window_ follows that
    // window as in the constructor.
    program_->replace_root([this, content = std::move(content), w, h, color](kiv::gui::MOD mod) {
        ScreenRootComponent root(mod, w, h, color, content);
        main_window_ = root.get_window_layer().get_window().get_id();
        return ChildGenerator(root);
    });
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) program_->frame();
}

void Harness::capture(SDL_Engine& engine) {
    // A closed window has no last frame; one whose picture did not change keeps the last one
    // read (its renderer need not hold it any more).
    std::erase_if(frames_,
                  [&](const auto& entry) { return !engine.renderers.contains(entry.first); });
    for (const auto& [name, renderer] : engine.renderers) {
        const auto kept = frames_.find(name);
        // A window that did not present keeps its last frame; a window with no frame yet is always
        // read.
        if (!engine.presents(name) && kept != frames_.end()) continue;
        // what the renderer still has to draw is the program's work, done here or in present
        SDL_FlushRenderer(renderer.get());
        const auto started = std::chrono::steady_clock::now();
        // With read_back_ rectangles and an earlier frame, only those rectangles are copied into
        // that frame; otherwise the whole picture is read again.
        if (kept != frames_.end() && !read_back_.empty()) {
            for (const SDL_Rect& rect : read_back_)
                if (!read_into(renderer.get(), kept->second.get(), rect))
                    throw std::runtime_error(SDL_GetError());
        } else {
            SDL_Surface* read = SDL_RenderReadPixels(renderer.get(), nullptr);
            if (read == nullptr) throw std::runtime_error(SDL_GetError());
            // RGBA32 gives the 4 bytes per pixel that read_into's offset and pixel() depend on.
            SDL_Surface* converted = SDL_ConvertSurface(read, SDL_PIXELFORMAT_RGBA32);
            SDL_DestroySurface(read);
            if (converted == nullptr) throw std::runtime_error(SDL_GetError());
            frames_.insert_or_assign(name, kiv::gui::sdl::SurfaceHandle(converted));
        }
        // Only the reading is timed; the flush before it is not counted.
        read_back_ms_ +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
    }
}

bool Harness::read_into(SDL_Renderer* renderer, SDL_Surface* frame, SDL_Rect rect) const {
    const SDL_Rect whole{0, 0, frame->w, frame->h};
    // The rectangle is clipped to the frame. For example {1000, 0, 50, 10} on a 1024-wide frame
    // becomes {1000, 0, 24, 10}, and a rectangle wholly outside counts as done without any read.
    if (!SDL_GetRectIntersection(&rect, &whole, &rect)) return true;
    kiv::gui::sdl::SurfaceHandle read(SDL_RenderReadPixels(renderer, &rect));
    if (!read) return false;
    // Start byte of the rectangle in the frame: at (10, 2) with a pitch of 4096 that is 2 * 4096 +
    // 10 * 4 = 8232.
    auto* to = static_cast<std::uint8_t*>(frame->pixels) + std::ptrdiff_t{rect.y} * frame->pitch +
               std::ptrdiff_t{rect.x} * 4;
    return SDL_ConvertPixels(rect.w, rect.h, read->format, read->pixels, read->pitch, frame->format,
                             to, frame->pitch);
}

SDL_Surface* Harness::frame(const std::string& window) const {
    const auto found = frames_.find(window);
    return found == frames_.end() ? nullptr : found->second.get();
}

Rgba Harness::pixel(const std::string& window, int x, int y) const {
    SDL_Surface* surface = frame(window);
    // Throws instead of returning a colour, so reading a window that was never captured fails
    // loudly.
    if (surface == nullptr) throw std::runtime_error("no frame of window " + window);
    Rgba colour;
    if (!SDL_ReadSurfacePixel(surface, x, y, &colour.r, &colour.g, &colour.b, &colour.a)) {
        throw std::runtime_error(SDL_GetError());
    }
    return colour;
}

std::filesystem::path Harness::screenshot(const std::string& window,
                                          const std::string& name) const {
    SDL_Surface* surface = frame(window);
    if (surface == nullptr) throw std::runtime_error("no frame of window " + window);
    std::filesystem::create_directories(screenshot_folder());
    const std::filesystem::path path = screenshot_folder() / name;
    if (!IMG_SavePNG(surface, path.string().c_str())) throw std::runtime_error(SDL_GetError());
    return path;
}

std::vector<std::string> Harness::windows() const {
    std::vector<std::string> names;
    for (const auto& [name, window] : engine().windows) names.push_back(name);
    return names;
}

SDL_Window* Harness::sdl_window(const std::string& window) const {
    const auto found = engine().windows.find(window);
    return found == engine().windows.end() ? nullptr : found->second.get();
}

SDL_WindowID Harness::window_id(const std::string& window) const {
    SDL_Window* sdl = sdl_window(window);
    if (sdl == nullptr) throw std::runtime_error("window not open: " + window);
    return SDL_GetWindowID(sdl);
}

void Harness::push(SDL_Event event) {
    if (!SDL_PushEvent(&event)) throw std::runtime_error(SDL_GetError());
}

void Harness::mouse_move(int x, int y) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // The pointer is moved in the main window only, whatever window the test means.
    SDL_WarpMouseInWindow(sdl_window(main_window_), fx, fy);
    // A window system moves the pointer asynchronously: wait until SDL has seen it, so the
    // next pump samples the new position (the events gathered meanwhile stay queued). A loaded
    // machine's X server may take a while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    float at_x = 0.0F;
    float at_y = 0.0F;
    for (;;) {
        SDL_PumpEvents();
        SDL_GetMouseState(&at_x, &at_y);
        if (at_x == fx && at_y == fy) return;
        if (std::chrono::steady_clock::now() >= deadline) break;
        SDL_Delay(2);
    }
    // the hover the test goes on to check would be looked for under a pointer elsewhere
    throw std::runtime_error("the pointer never came to (" + std::to_string(x) + ", " +
                             std::to_string(y) + ") in window " + main_window_ + ": it is at (" +
                             std::to_string(at_x) + ", " + std::to_string(at_y) + ")");
}

void Harness::press(int x, int y, std::uint8_t button) {
    SDL_Event event{};
    event.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
    // window_id throws if the main window is closed, so no event goes to a stale window.
    event.button.windowID = window_id(main_window_);
    event.button.button = button;
    event.button.down = true;
    event.button.clicks = 1;
    event.button.x = static_cast<float>(x);
    event.button.y = static_cast<float>(y);
    push(event);
}

void Harness::release(int x, int y, std::uint8_t button) {
    SDL_Event event{};
    event.type = SDL_EVENT_MOUSE_BUTTON_UP;
    event.button.windowID = window_id(main_window_);
    event.button.button = button;
    event.button.down = false;
    event.button.clicks = 1;
    event.button.x = static_cast<float>(x);
    event.button.y = static_cast<float>(y);
    push(event);
}

void Harness::settle(int frames) {
    // Stops early once the engine's captures are idle, and never runs more than the given number
    // of frames.
    for (int i = 0; i < frames && !engine().capturesIdle(); ++i) step();
}

void Harness::click(int x, int y) {
    // Pending captures settle first; then down and up are each followed by a frame, so they are
    // handled in separate frames at the same spot.
    settle();
    press(x, y);
    step();
    release(x, y);
    step();
}

void Harness::wheel(int x, int y, float dx, float dy) {
    // The pointer is moved and waited for first, so the position SDL samples matches the wheel's
    // mouse_x and mouse_y.
    mouse_move(x, y);
    SDL_Event event{};
    event.type = SDL_EVENT_MOUSE_WHEEL;
    event.wheel.windowID = window_id(main_window_);
    event.wheel.x = dx;
    event.wheel.y = dy;
    event.wheel.mouse_x = static_cast<float>(x);
    event.wheel.mouse_y = static_cast<float>(y);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(event);
}

void Harness::key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_EVENT_KEY_DOWN;
    event.key.windowID = window_id(main_window_);
    event.key.key = key;
    event.key.down = true;
    push(event);
}

void Harness::text(const std::string& text) {
    // The event carries only a pointer to the text, so the string is kept in texts_ for the event
    // to read later.
    texts_.push_back(text);
    SDL_Event event{};
    event.type = SDL_EVENT_TEXT_INPUT;
    event.text.windowID = window_id(main_window_);
    event.text.text = texts_.back().c_str();
    push(event);
}

void Harness::editing(const std::string& text, int start, int length) {
    texts_.push_back(text);
    SDL_Event event{};
    event.type = SDL_EVENT_TEXT_EDITING;
    event.edit.windowID = window_id(main_window_);
    event.edit.text = texts_.back().c_str();
    event.edit.start = start;
    event.edit.length = length;
    push(event);
}

TempTree::TempTree() {
    // mkdtemp rewrites the XXXXXX in place, which is why the pattern's own writable buffer is
    // passed.
    std::string pattern = (std::filesystem::temp_directory_path() / "kiv-tree-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    std::filesystem::create_directories(root_ / "bin");
    std::filesystem::create_directories(root_ / "share" / "png");
    std::filesystem::create_directories(root_ / "share" / "ttf");
    // Only the staged fonts are copied; images come from add_png and other files from add_file.
    for (const auto& font :
         std::filesystem::directory_iterator(Harness::staged_tree() / "share" / "ttf")) {
        std::filesystem::copy_file(font.path(), root_ / "share" / "ttf" / font.path().filename());
    }
}

TempTree::~TempTree() {
    std::error_code ignored;
    // Errors are swallowed so that the destructor never throws.
    std::filesystem::remove_all(root_, ignored);
}

void TempTree::add_png(const std::string& name, int w, int h,
                       const std::function<Rgba(int x, int y)>& paint) {
    // Each pixel is painted by the callback, then the surface is saved as share/png/name.
    kiv::gui::sdl::SurfaceHandle surface(SDL_CreateSurface(w, h, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba c = paint(x, y);
            SDL_WriteSurfacePixel(surface.get(), x, y, c.r, c.g, c.b, c.a);
        }
    }
    const auto path = root_ / "share" / "png" / name;
    if (!IMG_SavePNG(surface.get(), path.string().c_str()))
        throw std::runtime_error(SDL_GetError());
}

void TempTree::add_file(const std::string& relative, const std::string& content) {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // Parent directories are created as needed; a failed write is not reported.
    std::ofstream(path) << content;
}

// Scans lines top+2 to top+19 across 1024 columns and counts a pixel as ink when its channel
// average is under 128. Returns the inclusive span, so ink at x 100 and x 149 gives 50; no ink
// gives 0.
int message_text_width(const Harness& h, int top) {
    int left = 1024, right = -1;
    for (int y = top + 2; y < top + 20; ++y)
        for (int x = 0; x < 1024; ++x) {
            const Rgba c = h.pixel(x, y);
            if ((c.r + c.g + c.b) / 3 < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return right < 0 ? 0 : right - left + 1;
}

// The longest width or height among the engine's cached textures and capture textures, skipping
// null ones; 0 when there are none.
int largest_texture_side(const SDL_Engine& engine) {
    float longest = 0.0F;
    const auto measure = [&longest](SDL_Texture* texture) {
        float w = 0.0F, h = 0.0F;
        if (texture != nullptr && SDL_GetTextureSize(texture, &w, &h))
            longest = std::max({longest, w, h});
    };
    for (const auto& [key, texture] : engine.textures) measure(texture.get());
    for (const auto& [id, capture] : engine.captures) measure(capture->texture());
    return static_cast<int>(longest);
}

// The first window other than the main one with exactly this size, or an empty name when none
// matches.
std::string window_sized(const Harness& h, int width, int height) {
    for (const auto& window : h.windows()) {
        if (window == h.main_window()) continue;
        int w = 0, hh = 0;
        SDL_GetWindowSize(h.sdl_window(window), &w, &hh);
        if (w == width && hh == height) return window;
    }
    return "";
}

}  // namespace kiv::screen
