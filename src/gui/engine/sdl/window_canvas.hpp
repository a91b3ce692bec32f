#pragma once
// What one window draws in a frame, kept as a list of commands rather than sent to its
// renderer at once. At the end of the frame the list is compared with the one the window
// shows: when they are equal the frame would paint the very same pixels, so it is neither
// rasterised nor presented. A command carries everything that decides its pixels (kind,
// geometry, colour, blend mode; for a texture its identity, the state of its content and
// its modulation), so whatever a view changes, or whatever outside state a drawer reads
// (the pointer, a timer, a capture's texture), changes the list.
#include <SDL3/SDL.h>

#include <cstdint>
#include <vector>

namespace kiv::gui::sdl {

// A view's colour channels (0 to 255 each) as a draw colour.
constexpr SDL_Color drawColour(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return SDL_Color{static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
                     static_cast<Uint8>(a)};
}

struct DrawCommand {
    enum class Kind : std::uint8_t { clear, fill, line, texture, clip, unclip };
    Kind kind = Kind::clear;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    // The draw colour; for a texture its colour and alpha modulation.
    SDL_Color colour{};
    // The texture's source rectangle; for a line its two end points as (x1, y1, x2, y2).
    SDL_FRect from{};
    // The rectangle filled or drawn into; the one drawing is clipped to.
    SDL_FRect to{};
    // Compared, never dereferenced after the frame: `content` tells apart two textures that
    // came to live at the same address, and two states of one texture's pixels.
    SDL_Texture* texture = nullptr;
    std::uint64_t content = 0;

    bool operator==(const DrawCommand& other) const;
};

class WindowCanvas {
  public:
    explicit WindowCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // --- Recording (the draw pass) ---------------------------------------------------
    void clear(SDL_Color colour);
    // Opaque colours replace what lies below; only translucent ones are blended, which
    // gives the same pixels at a fraction of the cost.
    void fill(const SDL_FRect& rect, SDL_Color colour);
    void line(float x1, float y1, float x2, float y2, SDL_Color colour);
    // Draws the texture with the modulation and blend mode it has now. False, with SDL's
    // error set, for a texture that this window's renderer cannot draw.
    bool texture(SDL_Texture* texture, const SDL_FRect& from, const SDL_FRect& to);
    // What is drawn after clip() and before unclip() changes only the pixels inside `rect`.
    void clip(const SDL_Rect& rect);
    void unclip();

    // --- The frame -------------------------------------------------------------------
    // Starts a new list; the storage of the last one is reused.
    void begin();
    // The window's pixels were lost or must be shown again (exposed, resized, restored):
    // the next frame is drawn and presented whatever its list.
    void invalidate() { stale_ = true; }
    // Sends what is recorded so far to the renderer (a texture in it is about to be
    // destroyed); the frame is then drawn whatever its list.
    void spill();
    // Draws the frame unless it equals the one shown; true when the renderer holds a new
    // picture to present.
    bool finish();
    bool drawn() const { return drawn_; }
    // A frame that did no work drew nothing: the window keeps showing its last picture.
    void rest() { drawn_ = false; }
    const std::vector<DrawCommand>& commands() const { return recording_; }

    // A texture's pixels were replaced: the next draw of it counts as a change.
    static void contentChanged(SDL_Texture* texture);

  private:
    std::uint64_t contentOf(SDL_Texture* texture);
    void send(const DrawCommand& command);
    void sendPending();

    SDL_Renderer* renderer_;  // not owned
    std::vector<DrawCommand> recording_;
    std::vector<DrawCommand> shown_;
    // Commands of the recording already sent to the renderer.
    std::size_t sent_ = 0;
    bool stale_ = true;
    bool spilled_ = false;
    bool drawn_ = false;
    std::uint64_t last_content_ = 0;
};

}  // namespace kiv::gui::sdl
