#pragma once
// The SDL drawer factory: hands out, per view kind, a fresh draw function bound to the
// engine. Kinds whose drawer is not written yet get a function that draws nothing.
#include "gui/drawer/drawer.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_Drawer : public virtual kiv::gui::Drawer {
  public:
    explicit SDL_Drawer(SDL_Engine* engine) : engine(engine) {}
    ~SDL_Drawer() override = default;

    std::function<void(Window<std::nullptr_t>*)> window() override;
    std::function<void(View<std::nullptr_t>*)> box() override;
    std::function<void(View<std::nullptr_t>*)> rect() override;
    std::function<void(Scalable<std::nullptr_t>*)> scalable() override;
    std::function<void(Text<std::nullptr_t>*)> text() override;
    std::function<void(Image<std::nullptr_t>*)> image() override;
    std::function<void(Slider<std::nullptr_t>*)> slider() override;
    std::function<void(ScrollBgLayer<std::nullptr_t>*)> scrollBgLayer() override;
    std::function<void(ScaleCtl<std::nullptr_t>*)> scaleCtl() override;
    std::function<void(ScaleBgLayer<std::nullptr_t>*)> scaleBgLayer() override;
    std::function<void(Capture<std::nullptr_t>*)> capture() override;
    std::function<void(Hover<std::nullptr_t>*)> hover() override;
    std::function<void(Highlight<std::nullptr_t>*)> highlight() override;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
