#pragma once
// Draws a Text view on screen: its text (with the caret and the input method's
// composition while it has the focus), cut to what the view's box shows (one line with
// "…" where it was cut, or the lines its height holds), rendered into a texture no longer
// than the renderer allows and drawn top-left, cut at the view's edges. Rendering is the
// costly step, so the texture is kept and rendered again only when what it shows changed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/view/text.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerText {
  public:
    explicit SDL_DrawerText(SDL_Engine* engine);
    void operator()(kiv::gui::Text<std::nullptr_t>* view) const;

    // What the kept texture was rendered from. Shared by every copy of the draw function
    // (the view-tree node keeps clones of it); the texture itself lives in the engine's
    // texture map, which destroys it exactly once: on a re-render, when its window closes,
    // or when the last copy of this drawer goes.
    struct Cache {
        SDL_Engine* engine;  // not owned
        std::string key;     // window name + view id, empty before the first texture
        // The view's fields the texture shows, compared as they stand: building the shown
        // text of a long one in every frame would cost what the cut saves.
        std::string text;
        std::string composition;
        std::int32_t caret = -1;
        bool masked = false;
        std::string font_key;
        std::uint32_t box_w = 0;
        std::uint32_t box_h = 0;
        std::uint32_t colour = 0;
        std::uint32_t side = 0;
        // The view shows nothing (an empty text, or a box with no room): there is no texture.
        bool blank = false;
        std::int32_t texture_w = 0;
        std::int32_t texture_h = 0;
        ~Cache();
    };

  private:
    std::shared_ptr<Cache> cache;
};

}  // namespace kiv::gui::sdl
