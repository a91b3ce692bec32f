#include "gui/drawer/sdl/hover/sdl_drawer_hover.hpp"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>

#include "assert/assert.hpp"
#include "gui/drawer/sdl/hover/tooltip_placement.hpp"
#include "gui/drawer/sdl/text/fitted_text.hpp"
#include "gui/drawer/sdl/texture_limit.hpp"
#include "gui/engine/sdl/sdl_check.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/text/drawable.hpp"
#include "gui/text/text_fit.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* kFile = "src/gui/drawer/sdl/hover/sdl_drawer_hover";

// The tooltip's box is the window: as wide as its text is estimated (and a margin), never
// wider than the window less the margin kept at its right edge, and as high as the window
// leaves room on the item's side where the tooltip goes.
kiv::gui::text_fit::Box tooltip_box(const kiv::gui::Hover<std::nullptr_t>& view, int window_w,
                                    int room_h, std::uint32_t side) {
    const std::int64_t wide = std::int64_t{view.calc_text_width()} + 10;
    const std::int64_t room = std::max<std::int64_t>(1, std::int64_t{window_w} - 10);
    return {static_cast<int>(std::min({wide, room, std::int64_t{side}})),
            static_cast<int>(std::clamp<std::int64_t>(room_h, 0, side))};
}
}  // namespace

struct SDL_DrawerHover::Tooltip {
    // What a tooltip shows: its text, font and colour, cut for the window's width, the height
    // left beside the item and the renderer.
    struct Asked {
        std::string key;
        std::string text;
        std::string font;
        std::uint32_t size = 0;
        std::uint32_t text_r = 0;
        std::uint32_t text_g = 0;
        std::uint32_t text_b = 0;
        int window_w = 0;
        int room_h = 0;
        std::uint32_t side = 0;

        bool operator==(const Asked&) const = default;
    };

    static Asked asked_of(const std::string& key, const kiv::gui::Hover<std::nullptr_t>& view,
                          int window_w, int room_h, std::uint32_t side) {
        return {key,         view.text,   view.font, view.size, view.text_r,
                view.text_g, view.text_b, window_w,  room_h,    side};
    }

    SDL_Engine* engine = nullptr;  // not owned
    // What was asked for last: the texture shows it, or the font library refused it.
    Asked asked;
    // Owned by the engine's texture map under `asked.key`; only compared and drawn here.
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // The font library refused `asked`: it has been told, and is not tried again (nor told
    // again in every frame the pointer rests there) until the hover asks for something else.
    bool refused = false;

    Tooltip() = default;
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;
    // The last copy of a hover may go on a page builder's thread: hand the key to the main
    // thread rather than touching the engine's map here.
    ~Tooltip() {
        if (texture != nullptr && engine != nullptr) engine->releaseTexture(asked.key);
    }

    // The texture is still the engine's (a closed window takes its textures along) and
    // shows what the view asks for now.
    bool current(const Asked& now) const {
        if (texture == nullptr || asked != now) return false;
        const auto found = engine->textures.find(asked.key);
        return found != engine->textures.end() && found->second.get() == texture;
    }

    // Takes the texture out of the engine's map, which destroys it, if it is still there.
    void release() {
        if (texture != nullptr && engine != nullptr) {
            const auto found = engine->textures.find(asked.key);
            if (found != engine->textures.end() && found->second.get() == texture) {
                engine->textures.erase(found);
            }
        }
        texture = nullptr;
        refused = false;
    }
};

SDL_DrawerHover::SDL_DrawerHover(SDL_Engine* engine)
    : engine(engine), tooltip(std::make_shared<Tooltip>()) {
    tooltip->engine = engine;
}

void SDL_DrawerHover::operator()(kiv::gui::Hover<std::nullptr_t>* view) {
    SDL_Renderer* renderer = engine->findRenderer(view->window);
    WindowCanvas* canvas = engine->findCanvas(view->window);
    if (renderer == nullptr || canvas == nullptr) return;
    if (!pointer_inside(*view, engine->mouse_x, engine->mouse_y)) return;
    if (SDL_GetRenderWindow(renderer) != SDL_GetMouseFocus()) return;

    kiv::assert::check_boolean(!view->text.empty(), kFile, __LINE__);
    kiv::assert::check_contains(engine->windows, view->window, kFile, __LINE__, "");
    SDL_Window* window = engine->windows.at(view->window).get();
    int window_w = 0;
    int window_h = 0;
    check_call(SDL_GetWindowSize(window, &window_w, &window_h), kFile, __LINE__);

    const std::string key = view->window + view->id;
    const std::uint32_t side = longest_side(renderer);
    const TooltipAnchor anchor{view->x, view->y, view->w, view->h};
    const int room_h = tooltip_room_height(anchor, view->pos, window_h);
    const Tooltip::Asked now = Tooltip::asked_of(key, *view, window_w, room_h, side);
    if (tooltip->refused && tooltip->asked == now) return;
    if (!tooltip->current(now)) {
        tooltip->release();
        const std::string font_key = view->font + std::to_string(view->size);
        TTF_Font* font = engine->requireFont(font_key, kFile, __LINE__);
        // Alpha 0: the font library then draws the glyphs fully opaque.
        const SDL_Color colour{static_cast<Uint8>(view->text_r), static_cast<Uint8>(view->text_g),
                               static_cast<Uint8>(view->text_b), 0};
        const text_fit::Box box = tooltip_box(*view, window_w, room_h, side);
        const text_fit::Fitted fitted =
            text_fit::fit_box(kiv::gui::drawable(view->text), box, FontMeasure(font));
        const RenderedText rendered = render_fitted(font, fitted.text, colour);
        // a label the font draws nothing of has no tooltip, and is no fault
        if (rendered.blank) return;
        tooltip->asked = now;
        try {
            check_made(rendered.surface.get(), kFile, __LINE__,
                       fitted.text + ", " + std::to_string(fitted.text.size()) + ", " +
                           std::to_string(box.width));
        } catch (const kiv::assert::Error&) {
            // Told; no tooltip for what it asks until that changes.
            tooltip->refused = true;
            return;
        }
        const SizedTexture made = texture_within(renderer, rendered.surface.get(), side);
        check_made(made.texture, kFile, __LINE__);
        engine->textures.insert_or_assign(key, engine->ownTexture(made.texture));
        tooltip->texture = made.texture;
        tooltip->width = made.w;
        tooltip->height = made.h;
    }
    kiv::assert::check_pointer(tooltip->texture, kFile, __LINE__);

    const auto placed =
        place_tooltip(anchor, tooltip->width, tooltip->height, view->pos, window_w, window_h);
    kiv::assert::check_boolean(placed.has_value(), kFile, __LINE__,
                               "[DRAWER] HOVER POSITION OUT OF RANGE");
    const SDL_FRect source{0.0F, 0.0F, static_cast<float>(tooltip->width),
                           static_cast<float>(tooltip->height)};
    const SDL_FRect destination{static_cast<float>(placed->x), static_cast<float>(placed->y),
                                static_cast<float>(placed->w), static_cast<float>(placed->h)};

    canvas->fill(destination, drawColour(view->r, view->g, view->b, view->a));
    try {
        check_call(canvas->texture(tooltip->texture, source, destination), kFile, __LINE__);
    } catch (const std::exception& error) {
        std::cout << "[ERROR] HOVER DESTROY TEXT TEXTURE" << std::endl;
        tooltip->release();
        std::cout << error.what() << std::endl;
    }
}

}  // namespace kiv::gui::sdl
