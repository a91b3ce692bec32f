#pragma once
// Owning handles for SDL objects: each releases its object with the matching SDL call.
#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <memory>

class SDL_Engine;

namespace kiv::gui::sdl {

template <auto Release>
struct SdlRelease {
    template <class T>
    void operator()(T* object) const {
        if (object != nullptr) Release(object);
    }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlRelease<&SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlRelease<&SDL_DestroyRenderer>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlRelease<&SDL_DestroySurface>>;
// A texture may be destroyed while a window's frame still lists it for drawing: the engine
// first sends the windows' pending drawing, so the list never names a texture that is gone.
struct TextureRelease {
    explicit TextureRelease(SDL_Engine* engine) : engine(engine) {}
    void operator()(SDL_Texture* texture) const;
    SDL_Engine* engine;  // not owned
};
using TextureHandle = std::unique_ptr<SDL_Texture, TextureRelease>;
using FontHandle = std::unique_ptr<TTF_Font, SdlRelease<&TTF_CloseFont>>;

}  // namespace kiv::gui::sdl
