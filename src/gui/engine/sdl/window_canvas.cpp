/*
 * Collects one window's frame as DrawCommand values and sends them to its renderer only when the
 * frame must be drawn. Drawers call the recording methods between begin and finish. finish
 * compares the recording with the last shown list, sends whatever was not yet sent, then swaps the
 * two vectors so the shown list becomes next frame's storage. spill sends early and forces the
 * frame to count as drawn. A texture's pixel state is a serial kept in its SDL properties;
 * contentChanged clears it, so the next draw gets a new serial.
 */
#include "gui/engine/sdl/window_canvas.hpp"

#include <cstring>
#include <iostream>
#include <utility>

namespace kiv::gui::sdl {

namespace {

// Where a texture keeps the serial of its pixels. A texture made anew has no properties
// yet, so it gets a fresh serial even when it took the address of one destroyed before.
constexpr const char* content_property = "kiv.canvas.content";

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// The pointer and the content serial are compared together, so a new texture at a freed address,
// or new pixels in the same texture, make the command differ.
bool DrawCommand::operator==(const DrawCommand& other) const {
    return kind == other.kind && blend == other.blend && sameColour(colour, other.colour) &&
           sameRect(from, other.from) && sameRect(to, other.to) && texture == other.texture &&
           content == other.content;
}

void WindowCanvas::clear(SDL_Color colour) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::clear;
    command.colour = colour;
    recording_.push_back(command);
}

void WindowCanvas::fill(const SDL_FRect& rect, SDL_Color colour) {
    // Blending a colour of alpha 0 leaves every pixel as it is.
    if (colour.a == 0) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::fill;
    // Alpha 255 gives the same pixels without blending; any lower alpha blends.
    command.blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    command.colour = colour;
    command.to = rect;
    recording_.push_back(command);
}

void WindowCanvas::line(float x1, float y1, float x2, float y2, SDL_Color colour) {
    if (colour.a == 0) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::line;
    command.blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    command.colour = colour;
    // A line has no separate end-point fields, so its points are stored in `from` as (x1, y1) and
    // (w, h) holding x2, y2.
    command.from = SDL_FRect{x1, y1, x2, y2};
    recording_.push_back(command);
}

bool WindowCanvas::texture(SDL_Texture* texture, const SDL_FRect& from, const SDL_FRect& to) {
    if (texture == nullptr) return SDL_InvalidParamError("texture");
    // A texture from another renderer is rejected here, so send never gets one.
    if (SDL_GetRendererFromTexture(texture) != renderer_) {
        return SDL_SetError("Texture was not created with this renderer");
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::texture;
    command.texture = texture;
    command.content = contentOf(texture);
    command.from = from;
    command.to = to;
    // The modulation and blend mode are copied as they are now; a change to them between frames
    // makes the lists differ. If any read fails, nothing is recorded.
    if (!SDL_GetTextureColorMod(texture, &command.colour.r, &command.colour.g, &command.colour.b) ||
        !SDL_GetTextureAlphaMod(texture, &command.colour.a) ||
        !SDL_GetTextureBlendMode(texture, &command.blend)) {
        return false;
    }
    recording_.push_back(command);
    return true;
}

void WindowCanvas::clip(const SDL_Rect& rect) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::clip;
    command.to = SDL_FRect{static_cast<float>(rect.x), static_cast<float>(rect.y),
                           static_cast<float>(rect.w), static_cast<float>(rect.h)};
    recording_.push_back(command);
}

void WindowCanvas::unclip() {
    DrawCommand command;
    command.kind = DrawCommand::Kind::unclip;
    recording_.push_back(command);
}

void WindowCanvas::contentChanged(SDL_Texture* texture) {
    if (texture == nullptr) return;
    // Setting the serial to 0 marks it unknown, so the next contentOf hands out a fresh one.
    SDL_SetNumberProperty(SDL_GetTextureProperties(texture), content_property, 0);
}

std::uint64_t WindowCanvas::contentOf(SDL_Texture* texture) {
    const SDL_PropertiesID properties = SDL_GetTextureProperties(texture);
    const Sint64 known = SDL_GetNumberProperty(properties, content_property, 0);
    // 0 means no serial yet; handed-out serials start at 1 because the counter is raised before
    // use.
    if (known != 0) return static_cast<std::uint64_t>(known);
    // Example: last_content_ 7 and a texture whose serial was cleared: it gets 8, unlike the 5 it
    // had in the shown list, so the frame is drawn.
    ++last_content_;
    SDL_SetNumberProperty(properties, content_property, static_cast<Sint64>(last_content_));
    return last_content_;
}

void WindowCanvas::begin() {
    // clear keeps the vector's capacity.
    recording_.clear();
    sent_ = 0;
    spilled_ = false;
    drawn_ = false;
}

void WindowCanvas::spill() {
    // With nothing unsent, the frame is not marked as spilled.
    if (sent_ == recording_.size()) return;
    spilled_ = true;
    sendPending();
}

bool WindowCanvas::finish() {
    // A spilled frame has already reached the renderer in part, so it must be finished and
    // presented even if its list matches the shown one.
    drawn_ = stale_ || spilled_ || recording_ != shown_;
    // Only the commands after sent_ go out, so a spilled prefix is not sent twice.
    if (drawn_) sendPending();
    // The shown list becomes the recording's storage for the next frame.
    std::swap(recording_, shown_);
    // A stale window stays stale until a frame is really drawn.
    if (drawn_) stale_ = false;
    // Until the next frame begins there is nothing to send.
    sent_ = recording_.size();
    return drawn_;
}

void WindowCanvas::sendPending() {
    for (; sent_ < recording_.size(); ++sent_) send(recording_[sent_]);
}

void WindowCanvas::send(const DrawCommand& command) {
    const SDL_Color& c = command.colour;
    bool sent = true;
    switch (command.kind) {
        case DrawCommand::Kind::clear:
            // Draw colour and blend mode are set for every command, because they are renderer
            // state that earlier commands leave changed.
            sent =
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a) && SDL_RenderClear(renderer_);
            break;
        case DrawCommand::Kind::fill:
            sent = SDL_SetRenderDrawBlendMode(renderer_, command.blend) &&
                   SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a) &&
                   SDL_RenderFillRect(renderer_, &command.to);
            break;
        case DrawCommand::Kind::line:
            sent = SDL_SetRenderDrawBlendMode(renderer_, command.blend) &&
                   SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a) &&
                   SDL_RenderLine(renderer_, command.from.x, command.from.y, command.from.w,
                                  command.from.h);
            break;
        case DrawCommand::Kind::texture:
            // The texture's modulation is set again from the command, since it may have changed
            // after recording.
            sent = SDL_SetTextureColorMod(command.texture, c.r, c.g, c.b) &&
                   SDL_SetTextureAlphaMod(command.texture, c.a) &&
                   SDL_SetTextureBlendMode(command.texture, command.blend) &&
                   SDL_RenderTexture(renderer_, command.texture, &command.from, &command.to);
            break;
        case DrawCommand::Kind::clip: {
            // The rectangle came from whole numbers in clip, so converting back to int is exact.
            const SDL_Rect rect{static_cast<int>(command.to.x), static_cast<int>(command.to.y),
                                static_cast<int>(command.to.w), static_cast<int>(command.to.h)};
            sent = SDL_SetRenderClipRect(renderer_, &rect);
            break;
        }
        case DrawCommand::Kind::unclip:
            sent = SDL_SetRenderClipRect(renderer_, nullptr);
            break;
    }
    // A failed command is only logged; the rest of the list is still sent.
    if (!sent) std::cerr << SDL_GetError() << std::endl;
}

}  // namespace kiv::gui::sdl
