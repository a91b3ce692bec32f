#pragma once
// The SDL capturer factory: hands out, per capturable view kind, a fresh capture function
// bound to the engine. Until the capture pipeline's capturers exist, each function paints
// nothing (no capture can be created before the capture drawer exists either).
#include "gui/capturer/capturer.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_Capturer : public virtual kiv::gui::Capturer {
  public:
    explicit SDL_Capturer(SDL_Engine* engine) : engine(engine) {}
    ~SDL_Capturer() override = default;

    std::function<void(View<std::nullptr_t>*)> box() override;
    std::function<void(View<std::nullptr_t>*)> rect() override;
    std::function<void(Image<std::nullptr_t>*)> image() override;
    std::function<void(Text<std::nullptr_t>*)> text() override;
    std::function<void(View<std::nullptr_t>*)> click() override;

    SDL_Engine* getEngine() const { return engine; }

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
