#pragma once
// Owning handles for SDL objects: each releases its object with the matching SDL call.
#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <memory>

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
using TextureHandle = std::unique_ptr<SDL_Texture, SdlRelease<&SDL_DestroyTexture>>;
using FontHandle = std::unique_ptr<TTF_Font, SdlRelease<&TTF_CloseFont>>;

}  // namespace kiv::gui::sdl
