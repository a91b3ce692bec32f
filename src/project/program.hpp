#pragma once
// The program body: constructs the long-lived objects in a fixed order, runs the frame
// loop while the store's running flag is set, and tears the objects down in reverse
// order. `main` and the screen test harness share it.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/messages.hpp"
#include "gui/capturer/sdl/sdl_capturer.hpp"
#include "gui/components/component.hpp"
#include "gui/dom/event_handler.hpp"
#include "gui/drawer/sdl/sdl_drawer.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "project/frame_rest.hpp"
#include "project/network.hpp"
#include "store/store.hpp"

namespace kiv {

// Builds the root generator from the service bundle. The root component must be the
// first component it constructs (its node becomes the index node).
using RootFactory = std::function<ChildGenerator(kiv::gui::MOD)>;

struct ProgramOptions {
    // SDL video and render driver hints; empty leaves the choice to SDL.
    std::string video_driver;
    std::string render_driver;
    // Start the network thread and open the WebSocket.
    bool network = true;
    // Empty: the application's IndexComponent.
    RootFactory root;
    // When a frame of a still screen rests.
    kiv::rest::Times rest = {};
    // How many system messages the store keeps.
    std::size_t max_system_messages = kiv::config::messages::max_system_messages;
};

// The main window cannot be made: the program has nothing to draw on. A frame throws it, after
// its passes; the program is still whole, and its destructor tears it down.
struct CannotDraw : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Program {
  public:
    using Clock = std::chrono::steady_clock;

    // Start-up steps two to ten (the working directory is step one, done by the caller).
    explicit Program(ProgramOptions options = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Runs frames while the running flag is set, then tears down; returns 0. Throws
    // CannotDraw when the main window cannot be made.
    int run();
    bool running() const;
    // One frame: its work, then the pacing. A frame in which nothing can have changed
    // (see FrameRest) only releases the queued captures and textures, then paces.
    void frame();
    // One frame's whole work (refresh, queued captures, rebuild, input, passes, present),
    // whether or not the frame could rest; returns the moment the measured part began.
    Clock::time_point frame_work();
    // Sleeps when the work was short and stores the frame rate.
    void frame_pacing(Clock::time_point start);
    // Closes the open windows, waits for the page builders still running (they make
    // components that reach the tree's index, the drawers and the store), and destroys the
    // objects in reverse order of construction: the web layer ends the network thread and the
    // answers still being read before the store goes.
    void teardown();
    // Waits for the page builders, then ends the network thread and its readers; destroys
    // nothing. The exit hook runs it when the process ends through exit() while this program
    // lives (the display's library ends the process so when its connection is lost): exit
    // destroys statics that those threads use (the network framework's loop among them), but
    // not this program, which outlives them.
    void end_threads();

    // Replaces the root and renders it at once; the open windows of the previous root are
    // closed, as a refresh does.
    void replace_root(RootFactory factory);

    kiv::gui::EventHandler& getHandler() const { return *handler; }
    SDL_Engine& getEngine() const { return *render; }
    Store& getStore() const { return *store; }
    const kiv::gui::MOD& getMod() const { return *mod; }
    std::weak_ptr<kiv::gui::DOM> getRoot() const { return root; }
    // The objects in the order teardown destroyed them.
    const std::vector<std::string>& getTeardownOrder() const { return teardown_order; }

    // Called after the draw passes and before the renderers are presented: the moment
    // at which a window's pixels are complete (screen tests read them here). Only the
    // windows for which the engine `presents` were drawn in this frame; the others still
    // show, and their renderers may no longer hold, the picture presented last.
    std::function<void(SDL_Engine&)> before_present;

  private:
    // Whether something can have changed since the last frame: input queued, a wake from
    // another thread, a refresh asked, or work under way (a capture painting, a request, a
    // page builder). Takes the wake.
    bool stirred();
    Clock::time_point work(bool stirred);
    void rest();
    void releaseQueued();
    void refresh();
    void closeOpenWindows();
    void destroyQueuedCaptures();
    void rebuildAndPump();
    void runPasses();
    void closeFailedWindows();
    void present();

    RootFactory make_root;
    std::unique_ptr<kiv::gui::EventHandler> handler;
    std::unique_ptr<SDL_Engine> render;
    std::unique_ptr<kiv::gui::sdl::SDL_Drawer> drawer;
    std::unique_ptr<kiv::gui::sdl::SDL_Capturer> capturer;
    std::unique_ptr<Store> store;
    std::unique_ptr<kiv::web::IOLoop> io_loop;
    std::optional<kiv::gui::MOD> mod;
    ChildGenerator component;
    std::weak_ptr<kiv::gui::DOM> root;
    std::vector<std::string> teardown_order;
    kiv::rest::FrameRest frame_rest;
};

}  // namespace kiv
