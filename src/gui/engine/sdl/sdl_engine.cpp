#include "gui/engine/sdl/sdl_engine.hpp"

#include <SDL3_image/SDL_image.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "assert/assert.hpp"
#include "config/gui.hpp"
#include "gui/engine/sdl/font_sample.hpp"
#include "gui/engine/sdl/sdl_check.hpp"
#include "gui/text/drawable.hpp"
#include "gui/theme.hpp"
#include "gui/view/text.hpp"

namespace {

bool contains(const std::string& key, const std::string& name) {
    return key.find(name) != std::string::npos;
}

// The file as the user finds it, whatever folder the program was started from.
std::string shown_path(const std::filesystem::path& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

// Erases every entry whose key contains the name; the handles release their objects.
template <class Map>
void eraseContaining(Map& map, const std::string& name) {
    for (auto it = map.begin(); it != map.end();) {
        if (contains(it->first, name)) {
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

SDL_Engine::SDL_Engine(kiv::gui::EventHandler* handler) : event_handler(handler) {
    SDL_Log("Available renderer drivers:");
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_Log("%d. %s", i + 1, SDL_GetRenderDriver(i));
    }
    // The input method's composition text is drawn by the program itself.
    SDL_SetHint(SDL_HINT_IME_IMPLEMENTED_UI, "composition");
    kiv::gui::sdl::check_call(SDL_Init(SDL_INIT_VIDEO));
    kiv::gui::sdl::check_call(TTF_Init());
    loadImages();
    loadFonts();
}

SDL_Engine::~SDL_Engine() {
    // Windows still open are released through their handles; text input ends with them.
    for (auto& [name, window] : windows) {
        if (window) SDL_StopTextInput(window.get());
    }
}

void SDL_Engine::loadImages() {
    const std::filesystem::path folder = kiv::config::gui::image_folder;
    std::cout << "[SQL_Engine] png_path => " << folder.string() << std::endl;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!contains(file, "png") || file.starts_with(".")) continue;
        SDL_Surface* surface = IMG_Load(entry.path().string().c_str());
        // Any file whose name holds "png" is taken for an image: the line names the one that
        // is not, so that the user knows what to move away.
        kiv::gui::sdl::check_made(surface, shown_path(entry.path()) + ": ");
        surfaces.insert_or_assign(file, kiv::gui::sdl::SurfaceHandle(surface));
    }
}

void SDL_Engine::loadFonts() {
    const std::filesystem::path folder = kiv::config::gui::font_folder;
    std::cout << "[SQL_Engine] ttf_path => " << folder.string() << std::endl;
    const kiv::gui::ClassicTheme theme;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!contains(file, "ttf")) continue;
        for (const unsigned int size : theme.font_sizes) {
            TTF_Font* font = TTF_OpenFont(entry.path().string().c_str(), static_cast<float>(size));
            kiv::gui::sdl::check_made(font, shown_path(entry.path()) + ": ");
            fonts.insert_or_assign(file + std::to_string(size), kiv::gui::sdl::FontHandle(font));
            // Left to right whatever a text begins with: left to guess, the shaper takes the
            // direction of the first letter that has one, and a name led by a Hebrew or Arabic
            // letter would show its digits and kanji backwards too.
            kiv::gui::sdl::check_call(TTF_SetFontDirection(font, TTF_DIRECTION_LTR));
        }
    }
    // Without the font that texts take by default, no text of the program could be drawn.
    const std::string text_font = KIV_DEFAULT_FONT;
    for (const unsigned int size : theme.font_sizes) {
        if (fonts.contains(text_font + std::to_string(size))) continue;
        throw std::runtime_error("[SQL_Engine] font not loaded: " + text_font + " in " +
                                 shown_path(folder));
    }
    // A file cut short, or a font without Japanese, still opens; only asking for its glyphs and
    // drawing them tells whether they are there. Every size reads the same file, so the smallest
    // tells for all: samples at 288 would add pictures of megabytes and most of the check's time
    // to every start.
    if (theme.font_sizes.empty()) return;
    const unsigned int size = *std::min_element(theme.font_sizes.begin(), theme.font_sizes.end());
    const std::string fault =
        kiv::gui::sdl::font_sample_fault(fonts.at(text_font + std::to_string(size)).get());
    if (!fault.empty())
        throw std::runtime_error(
            "[SQL_Engine] font cannot draw: " + shown_path(folder / text_font) + " at " +
            std::to_string(size) + ": " + fault);
}

void SDL_Engine::createWindow(std::string name, std::string title, std::string icon, int width,
                              int height, SDL_WindowFlags flags) {
    const bool alone = windows.empty();
    SDL_ClearError();
    try {
        openWindow(name, std::move(title), icon, width, height, flags);
    } catch (const std::exception& error) {
        // read before the release below can set another
        std::string reason = SDL_GetError();
        if (reason.empty()) reason = error.what();
        // A window without its renderer would stay open and black; nothing made is kept.
        destroyWindow(name);
        window_failures_.push_back({name, std::move(reason), alone});
        throw;
    }
}

void SDL_Engine::openWindow(const std::string& name, std::string title, const std::string& icon,
                            int width, int height, SDL_WindowFlags flags) {
    SDL_Window* created =
        SDL_CreateWindow(kiv::gui::drawable(std::move(title)).c_str(), width, height, flags);
    kiv::gui::sdl::check_made(created);
    windows.insert_or_assign(name, kiv::gui::sdl::WindowHandle(created));
    SDL_Window* window = getWindow(name);

    SDL_Renderer* renderer = SDL_CreateRenderer(window, nullptr);
    kiv::gui::sdl::check_made(renderer);
    renderers.insert_or_assign(name, kiv::gui::sdl::RendererHandle(renderer));
    canvases.insert_or_assign(name, std::make_unique<kiv::gui::sdl::WindowCanvas>(renderer));

    for (const auto& [file, surface] : surfaces) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
        kiv::gui::sdl::check_made(texture);
        textures.insert_or_assign(name + file, ownTexture(texture));
        if (file == icon) SDL_SetWindowIcon(window, surface.get());
    }

    const auto [area, inserted] = text_input_areas.insert_or_assign(name, SDL_Rect{0, 0, 100, 100});
    (void)inserted;
    kiv::gui::sdl::check_call(SDL_SetTextInputArea(window, &area->second, 0));
    kiv::gui::sdl::check_call(SDL_StartTextInput(window));
}

bool SDL_Engine::hasWindow(std::string name) const {
    return windows.contains(name);
}

void SDL_Engine::destroyWindow(std::string name) {
    if (!hasWindow(name)) return;
    // Its drawing goes with it, before the textures it names.
    eraseContaining(canvases, name);
    destroyTextures(name);
    destroyCaptures(name);
    eraseContaining(renderers, name);
    for (auto it = windows.begin(); it != windows.end();) {
        if (contains(it->first, name)) {
            if (it->second) SDL_StopTextInput(it->second.get());
            it = windows.erase(it);
        } else {
            ++it;
        }
    }
    eraseContaining(text_input_areas, name);
}

void SDL_Engine::destroyTextures(std::string name) {
    eraseContaining(textures, name);
}

void SDL_Engine::releaseTexture(std::string key) {
    released_textures_.push(std::move(key));
}

void SDL_Engine::destroyReleasedTextures() {
    for (const std::string& key : released_textures_.take()) textures.erase(key);
}

void SDL_Engine::destroyCaptures(std::string window_name) {
    spillCanvases();
    for (auto it = captures.begin(); it != captures.end();) {
        if (it->second && it->second->is(window_name)) {
            it->second->destroy();
            it = captures.erase(it);
        } else {
            ++it;
        }
    }
}

void SDL_Engine::destroyQueuedCapture(std::string capture_id) {
    spillCanvases();
    for (auto it = captures.begin(); it != captures.end();) {
        if (contains(it->first, capture_id)) {
            if (it->second && !it->second->destroy()) {
                std::cout << "[SDL ENGINE] DESTROY CAPTURE FAILED" << std::endl;
            }
            it = captures.erase(it);
        } else {
            ++it;
        }
    }
}

void SDL_Engine::beginFrame() {
    for (auto& [name, canvas] : canvases) canvas->begin();
}

void SDL_Engine::finishFrame() {
    for (auto& [name, canvas] : canvases) canvas->finish();
}

bool SDL_Engine::presents(const std::string& name) const {
    const auto found = canvases.find(name);
    return found != canvases.end() && found->second->drawn();
}

bool SDL_Engine::presentsAny() const {
    for (const auto& [name, canvas] : canvases)
        if (canvas->drawn()) return true;
    return false;
}

void SDL_Engine::restFrame() {
    for (auto& [name, canvas] : canvases) canvas->rest();
}

kiv::gui::sdl::WindowCanvas* SDL_Engine::findCanvas(const std::string& name) const {
    const auto found = canvases.find(name);
    return found == canvases.end() ? nullptr : found->second.get();
}

void SDL_Engine::invalidateLostPixels(const SDL_Event& event) {
    switch (event.type) {
        case SDL_EVENT_WINDOW_SHOWN:
        case SDL_EVENT_WINDOW_EXPOSED:
        case SDL_EVENT_WINDOW_RESIZED:
        case SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED:
        case SDL_EVENT_WINDOW_RESTORED:
        case SDL_EVENT_WINDOW_MAXIMIZED:
        case SDL_EVENT_WINDOW_DISPLAY_CHANGED:
        case SDL_EVENT_WINDOW_DISPLAY_SCALE_CHANGED:
        case SDL_EVENT_WINDOW_ENTER_FULLSCREEN:
        case SDL_EVENT_WINDOW_LEAVE_FULLSCREEN:
            for (const auto& [name, window] : windows) {
                if (window && SDL_GetWindowID(window.get()) == event.window.windowID) {
                    if (auto* canvas = findCanvas(name)) canvas->invalidate();
                }
            }
            break;
        case SDL_EVENT_RENDER_TARGETS_RESET:
        case SDL_EVENT_RENDER_DEVICE_RESET:
            for (auto& [name, canvas] : canvases) canvas->invalidate();
            break;
        default:
            break;
    }
}

void SDL_Engine::spillCanvases() {
    for (auto& [name, canvas] : canvases) canvas->spill();
}

void kiv::gui::sdl::TextureRelease::operator()(SDL_Texture* texture) const {
    if (texture == nullptr) return;
    if (engine != nullptr) engine->spillCanvases();
    SDL_DestroyTexture(texture);
}

bool SDL_Engine::capturesIdle() const {
    bool idle = true;
    for (const auto& [id, capture] : captures) {
        if (capture && !capture->idle()) idle = false;
    }
    return idle;
}

SDL_Renderer* SDL_Engine::findRenderer(const std::string& name) const {
    const auto found = renderers.find(name);
    return found == renderers.end() ? nullptr : found->second.get();
}

SDL_Texture* SDL_Engine::findTexture(const std::string& key) const {
    const auto found = textures.find(key);
    return found == textures.end() ? nullptr : found->second.get();
}

SDL_Surface* SDL_Engine::findSurface(const std::string& file) const {
    const auto found = surfaces.find(file);
    return found == surfaces.end() ? nullptr : found->second.get();
}

TTF_Font* SDL_Engine::findFont(const std::string& key) const {
    const auto found = fonts.find(key);
    return found == fonts.end() ? nullptr : found->second.get();
}

// The message is made only on a miss: the capturer asks once for every text it paints.
TTF_Font* SDL_Engine::requireFont(const std::string& key, std::string_view file, long line) const {
    TTF_Font* font = findFont(key);
    if (font == nullptr)
        kiv::assert::fail(
            kiv::assert::with_location(file, line, "[CONTAINS] KEY NOT FOUND font " + key));
    return font;
}

kiv::gui::sdl::SDL_Capture* SDL_Engine::findCapture(const std::string& capture_id) const {
    const auto found = captures.find(capture_id);
    return found == captures.end() ? nullptr : found->second.get();
}
