#pragma once
// The one owner of every SDL object of the program: OS windows and their renderers, the
// images and fonts loaded at start, the per-window textures, the text-input areas and
// the off-screen captures. Everything sits in maps keyed by name and is released by name.
// Drawers and capturers read and fill the maps directly. Main thread only.
#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/capture/sdl/sdl_capture.hpp"
#include "gui/engine/sdl/sdl_owned.hpp"
#include "gui/engine/sdl/wheel_accumulator.hpp"
#include "gui/engine/sdl/window_canvas.hpp"
#include "utils/handoff_queue.hpp"

namespace kiv::gui {
class EventHandler;
}

class SDL_Engine {
  public:
    // Window flags the window drawer passes: input focus and mouse focus, no resizing.
    static constexpr SDL_WindowFlags window_flags = SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS;

    // Starts SDL video and the font library, then loads every image of ../share/png and
    // opens every font of ../share/ttf at every size of the theme.
    explicit SDL_Engine(kiv::gui::EventHandler* handler);
    SDL_Engine(const SDL_Engine&) = delete;
    SDL_Engine& operator=(const SDL_Engine&) = delete;
    ~SDL_Engine();

    // A window that createWindow could not make; nothing of it is left behind.
    struct WindowFailure {
        std::string name;
        // SDL's reason
        std::string reason;
        // No other window was open: nothing of the program could be drawn.
        bool alone = false;
    };

    // Opens an OS window with its renderer, one texture per loaded image and text input on.
    // When a step fails, what was made is released again, the failure is kept for
    // takeWindowFailures, and the check's error is thrown on.
    void createWindow(std::string name, std::string title, std::string icon, int width, int height,
                      SDL_WindowFlags flags);
    bool hasWindow(std::string name) const;
    // The windows that could not be made since the last call (frame loop).
    std::vector<WindowFailure> takeWindowFailures() { return std::exchange(window_failures_, {}); }
    // Releases the window with its textures, captures, renderer and text-input area.
    void destroyWindow(std::string name);
    // Releases every texture whose key contains the name.
    void destroyTextures(std::string name);
    // Queues one texture key for release; safe from any thread (a view may die on a page
    // builder's thread). The frame loop releases the queued keys on the main thread.
    void releaseTexture(std::string key);
    void destroyReleasedTextures();
    // Releases every capture made for that window.
    void destroyCaptures(std::string window_name);
    // Releases every capture whose key contains the id.
    void destroyQueuedCapture(std::string capture_id);
    // True when no capture has a refused paint task waiting.
    bool capturesIdle() const;
    // Drains SDL's event queue into the event handler.
    void pollEvents();
    // Whether SDL holds events not yet polled (the system's queue is pumped first; nothing
    // is taken out of SDL's).
    bool eventsQueued() const;

    // --- A frame's drawing --------------------------------------------------------------
    // Every window starts an empty draw list; the drawers record into it.
    void beginFrame();
    // Draws every window whose list differs from what it shows (or whose pixels were lost).
    void finishFrame();
    // Whether the window was drawn in this frame and so has a new picture to present.
    bool presents(const std::string& name) const;
    bool presentsAny() const;
    // A frame that does no work: no window presents anything new.
    void restFrame();
    // The window's draw list for this frame; null when the window is not open.
    kiv::gui::sdl::WindowCanvas* findCanvas(const std::string& name) const;
    // A handle to a texture this engine's maps own.
    kiv::gui::sdl::TextureHandle ownTexture(SDL_Texture* texture) {
        return kiv::gui::sdl::TextureHandle(texture, kiv::gui::sdl::TextureRelease(this));
    }
    // Sends the drawing recorded so far, before a texture it may name is destroyed.
    void spillCanvases();

    // Checked look-up: throws std::out_of_range for a name the engine lacks.
    SDL_Window* getWindow(const std::string& name) const { return windows.at(name).get(); }
    // Plain look-ups: null when the engine holds nothing under the key.
    SDL_Renderer* findRenderer(const std::string& name) const;
    SDL_Texture* findTexture(const std::string& key) const;
    SDL_Surface* findSurface(const std::string& file) const;
    TTF_Font* findFont(const std::string& key) const;
    // The font under `key` (file name and size) that a view asks for; a key the engine lacks
    // fails the check at the caller's place, the key named.
    TTF_Font* requireFont(const std::string& key, std::string_view file, long line) const;
    kiv::gui::sdl::SDL_Capture* findCapture(const std::string& capture_id) const;

    // Declared so that destruction releases captures and textures before their
    // renderers, and renderers before their windows.
    std::map<std::string, kiv::gui::sdl::WindowHandle> windows;
    std::map<std::string, kiv::gui::sdl::RendererHandle> renderers;
    // key: window name; one per renderer, gone before it
    std::map<std::string, std::unique_ptr<kiv::gui::sdl::WindowCanvas>> canvases;
    float mouse_x = 0.0F;
    float mouse_y = 0.0F;
    // key: image file name
    std::map<std::string, kiv::gui::sdl::SurfaceHandle> surfaces;
    // key: window name + image file name, or window name + view id
    std::map<std::string, kiv::gui::sdl::TextureHandle> textures;
    // key: font file name + point size in decimal
    std::map<std::string, kiv::gui::sdl::FontHandle> fonts;
    std::map<std::string, SDL_Rect> text_input_areas;
    // key: capture id
    std::map<std::string, std::unique_ptr<kiv::gui::sdl::SDL_Capture>> captures;
    kiv::gui::EventHandler* event_handler;
    // Gathers a touchpad's fractional wheel amounts into whole units.
    kiv::gui::sdl::WheelAccumulator wheel_units;
    // A view whose paint task would change no pixel of its capture is marked captured without
    // one, so it takes no room in the capture's queue. Off only to compare the pictures.
    bool skip_unseen_paint = true;

  private:
    kiv::HandoffQueue<std::string> released_textures_;
    std::vector<WindowFailure> window_failures_;

    // A window that was exposed, resized, restored or whose renderer lost its targets shows
    // its picture again in the next frame, even when nothing in it changed.
    void invalidateLostPixels(const SDL_Event& event);

    void openWindow(const std::string& name, std::string title, const std::string& icon, int width,
                    int height, SDL_WindowFlags flags);
    void loadImages();
    void loadFonts();
};
