#include "project/program.hpp"

#include <SDL3/SDL.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <mutex>

#include "format/record_reader.hpp"
#include "gui/components/root/index_component.hpp"
#include "gui/dom/dom.hpp"
#include "gui/dom/frame_passes.hpp"
#include "project/pacing.hpp"
#include "utils/never_destroyed.hpp"
#include "utils/uuid.hpp"
#include "web/io_loop/io_loop.hpp"

namespace kiv {

namespace {

// Runs one stage of a frame; a failed check inside it is written to standard error and
// the frame goes on, so that one broken view never takes the program down.
template <class Stage>
void guarded(Stage&& stage) noexcept {
    try {
        stage();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    } catch (...) {
        std::cerr << "unknown error in a frame" << std::endl;
    }
}

ChildGenerator makeIndexRoot(kiv::gui::MOD mod) {
    return ChildGenerator(IndexComponent(mod));
}

// The program that exit() would leave running: set once its objects are built, cleared when
// its teardown begins.
struct Living {
    std::mutex mutex;
    Program* program = nullptr;
};
Living& living() {
    static kiv::NeverDestroyed<Living> instance;
    return instance.get();
}

// Registered once, as soon as the first program's network thread runs: exit runs the hooks and
// the static destructors in the reverse order of their registration, so this one ends the threads
// before the statics made before it (the network framework's application, loop, logger and what
// its loop's start makes, the parsing library's state, the standard streams) are destroyed. On the
// main thread it may run in the middle of a teardown (the display's library ends the process while
// the windows close): teardown holds no lock across its steps, and a web layer already stopped
// returns at once.
void end_threads_at_exit() {
    std::lock_guard lock(living().mutex);
    if (living().program != nullptr) living().program->end_threads();
}

// The statics that the threads ended by the hook use, made before the hook is registered so that
// exit destroys them after it has run.
void prepare_statics() {
    // a reader's parse (record_reader.hpp)
    kiv::format::prepare_reading();
    // the network framework's application, loop and logger (io_loop.hpp)
    kiv::web::prepare_network();
}

void live(Program* program) {
    static const bool registered = [] {
        prepare_statics();
        return std::atexit(end_threads_at_exit) == 0;
    }();
    if (!registered) std::cerr << "[Program] no exit hook" << std::endl;
    std::lock_guard lock(living().mutex);
    living().program = program;
}

void leave(const Program* program) {
    std::lock_guard lock(living().mutex);
    if (living().program == program) living().program = nullptr;
}

}  // namespace

Program::Program(ProgramOptions options)
    : make_root(options.root ? std::move(options.root) : RootFactory(makeIndexRoot)),
      frame_rest(options.rest) {
    if (!options.video_driver.empty()) {
        SDL_SetHint(SDL_HINT_VIDEO_DRIVER, options.video_driver.c_str());
    }
    if (!options.render_driver.empty()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.render_driver.c_str());
    }
    // SDL would turn SIGINT and SIGTERM into a quit event, which the program ignores:
    // the console's interrupt must still end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    handler = std::make_unique<kiv::gui::EventHandler>();
    render = std::make_unique<SDL_Engine>(handler.get());
    drawer = std::make_unique<kiv::gui::sdl::SDL_Drawer>(render.get());
    capturer = std::make_unique<kiv::gui::sdl::SDL_Capturer>(render.get());
    store = std::make_unique<Store>(std::chrono::system_clock::now(), options.max_system_messages);
    io_loop = start_network(options.network, store.get());
    // Armed as soon as the network thread runs, before anything on this thread can end the
    // process (the windows the root opens), and disarmed again if the rest fails: the members are
    // then destroyed without a teardown. Not before the start: the framework makes statics of its
    // own as its loop starts (its quit resets one), and exit must destroy them after the hook.
    live(this);
    try {
        mod.emplace(handler.get(), drawer.get(), capturer.get(), store.get(), io_loop.get());
        store->set_revision(kiv::Uuid().str());
        component = make_root(*mod);
        root = component();
    } catch (...) {
        leave(this);
        throw;
    }
}

Program::~Program() {
    teardown();
}

int Program::run() {
    while (running()) frame();
    teardown();
    return 0;
}

bool Program::running() const {
    return store && store->running;
}

void Program::frame() {
    const bool moved = stirred();
    if (!frame_rest.works(Clock::now(), moved)) return rest();
    frame_pacing(work(moved));
}

Program::Clock::time_point Program::frame_work() {
    return work(stirred());
}

bool Program::stirred() {
    // the wake is taken first: whatever another thread handed over before it is seen below
    const bool woken = store->take_wake();
    const bool input = render->eventsQueued();
    const bool under_way = !render->capturesIdle() || (io_loop && io_loop->io_busy()) ||
                           store->page_builders.running() > 0;
    return woken || input || under_way || store->refresh;
}

Program::Clock::time_point Program::work(bool stirred) {
    if (store->refresh) refresh();
    releaseQueued();
    const Clock::time_point start = Clock::now();
    store->set_revision(kiv::Uuid().str());
    rebuildAndPump();
    render->beginFrame();
    runPasses();
    closeFailedWindows();
    // Only the windows whose drawing differs from what they show are rasterised.
    guarded([&] { render->finishFrame(); });
    if (before_present) guarded([&] { before_present(*render); });
    present();
    // a capture still painting its backlog needs the frames after this one
    frame_rest.worked(start, stirred || render->presentsAny() || !render->capturesIdle());
    return start;
}

void Program::rest() {
    const Clock::time_point start = Clock::now();
    releaseQueued();
    render->restFrame();
    frame_pacing(start);
}

void Program::releaseQueued() {
    destroyQueuedCaptures();
    render->destroyReleasedTextures();
}

void Program::frame_pacing(Clock::time_point start) {
    const auto since = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    const auto timing = kiv::pacing::pace(since(), [&] {
        SDL_Delay(kiv::pacing::pause_ms);
        return since();
    });
    store->fps = timing.fps;
}

void Program::refresh() {
    std::cout << "main store.refresh" << std::endl;
    closeOpenWindows();
    store->reset();
    // A page builder still running constructs components, which read the index node that the
    // new root is about to replace.
    store->page_builders.wait_idle();
    guarded([&] {
        // Replacing the generator destroys the previous root and its whole tree; the root
        // node is renewed at once so that no pass ever runs on a tree that is gone.
        root.reset();
        component = make_root(*mod);
        root = component();
    });
    std::cout << "destoryed" << std::endl;
}

void Program::replace_root(RootFactory factory) {
    // The windows of the previous root go with it.
    closeOpenWindows();
    for (auto& [name, open] : store->windows) open = false;
    store->page_builders.wait_idle();
    make_root = std::move(factory);
    root.reset();
    component = nullptr;
    component = make_root(*mod);
    root = component();
    // the new root is drawn in the next frame, however still the screen was
    store->wake();
}

void Program::closeOpenWindows() {
    for (const auto& [name, open] : store->windows) {
        if (open) render->destroyWindow(name);
    }
}

void Program::destroyQueuedCaptures() {
    for (const std::string& captureID : store->captures_to_destroy.take()) {
        render->destroyQueuedCapture(captureID);
    }
}

void Program::rebuildAndPump() {
    // While a capture still paints a backlog, the tree is neither rebuilt nor fed input:
    // the events stay in SDL's queue until every capture is idle again.
    if (!render->capturesIdle()) return;
    guarded([&] {
        if (component) root = component();
    });
    if (render->capturesIdle()) guarded([&] { render->pollEvents(); });
}

void Program::runPasses() {
    const auto node = root.lock();
    if (!node) return;
    guarded([&] { kiv::gui::runFramePasses(*node, *handler); });
}

// A window that could not be made is marked closed, so that its owner does not ask for it
// again in every frame, and the user reads why on the message page. One that failed while no
// other window was open is the main one, the first the program opens: without it nothing can be
// drawn, and the program ends.
void Program::closeFailedWindows() {
    for (SDL_Engine::WindowFailure& failure : render->takeWindowFailures()) {
        if (failure.alone) throw CannotDraw("[Program] main window not made: " + failure.reason);
        if (const auto found = store->windows.find(failure.name); found != store->windows.end())
            found->second = false;
        store->push_message(SystemMessage("Window Not Opened: " + failure.reason));
    }
}

void Program::present() {
    for (const auto& [name, renderer] : render->renderers) {
        // A window whose picture did not change keeps showing the last one presented.
        if (!render->presents(name)) continue;
        guarded([&] {
            if (!SDL_RenderPresent(renderer.get())) std::cerr << SDL_GetError() << std::endl;
        });
    }
}

void Program::end_threads() {
    if (store) store->page_builders.wait_idle();
    if (io_loop) io_loop->stop();
}

void Program::teardown() {
    if (!handler) return;
    // The exit hook stays armed until the network loop has ended: exit() may come while the
    // windows close (the display's library on a lost connection).
    if (store && render) closeOpenWindows();
    teardown_order.emplace_back("windows");
    const auto destroy = [&](auto& object, const char* name) {
        object = {};
        teardown_order.emplace_back(name);
    };
    // A page builder still running constructs components, which read the index node and hand
    // their views back through the store; no frame starts another one from here on.
    if (store) store->page_builders.wait_idle();
    teardown_order.emplace_back("page_builders");
    root.reset();
    teardown_order.emplace_back("root");
    destroy(component, "component");
    // stopped before the hook is disarmed, which waits for a hook running on another thread
    if (io_loop) io_loop->stop();
    leave(this);
    destroy(io_loop, "io_loop");
    mod.reset();
    destroy(store, "store");
    destroy(capturer, "capturer");
    destroy(drawer, "drawer");
    destroy(render, "render");
    destroy(handler, "handler");
}

}  // namespace kiv
