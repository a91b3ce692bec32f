#pragma once
// A drop-down list is drawn after the tooltips, over every layer of its window, yet a click
// reaches it only inside its clip bounds (the scroll area it opened in): beyond them, under a
// window's header say, the header is what a click hits. Its views are therefore drawn through
// those bounds, so that what the user sees of a list is what he can click.
#include <SDL3/SDL.h>

#include <functional>
#include <utility>

#include "gui/view/view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class WindowCanvas;

// Clips the drawing on the view's window to its clip area until it goes.
class ListClip {
  public:
    ListClip(SDL_Engine* engine, const ViewIdentity& view);
    ~ListClip();
    ListClip(const ListClip&) = delete;
    ListClip& operator=(const ListClip&) = delete;
    // False when the clip area is empty: nothing of the view can be seen.
    bool visible() const { return visible_; }

  private:
    WindowCanvas* canvas_ = nullptr;  // not owned; set while it clips
    bool visible_ = true;
};

// `draw`, drawing the views of an open drop-down list through their clip area.
template <class T, class Draw>
std::function<void(T*)> clipped_in_lists(SDL_Engine* engine, Draw draw) {
    return [engine, draw = std::move(draw)](T* view) {
        if (!view->drop_down) return draw(view);
        const ListClip clip(engine, *view);
        if (clip.visible()) draw(view);
    };
}

}  // namespace kiv::gui::sdl
