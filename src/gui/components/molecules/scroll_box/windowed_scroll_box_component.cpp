#include "gui/components/molecules/scroll_box/windowed_scroll_box_component.hpp"

#include <algorithm>

#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"

WindowedScrollBoxComponent::WindowedScrollBoxComponent(kiv::gui::MOD mod, unsigned width,
                                                       unsigned height, kiv::gui::box::POS pos,
                                                       int step, unsigned char r, unsigned char g,
                                                       unsigned char b, unsigned char a)
    : Component(mod, false),
      height(height),
      scroll_box(kiv::make_value<ScrollBoxComponent>(mod, width, height, pos, width, 0, false, true,
                                                     step, 0, 0, 0, 0, r, g, b, a)),
      state(std::make_shared<State>()) {}

WindowedScrollBoxComponent::WindowedScrollBoxComponent(const WindowedScrollBoxComponent& other) =
    default;

WindowedScrollBoxComponent& WindowedScrollBoxComponent::operator=(
    const WindowedScrollBoxComponent& other) = default;

WindowedScrollBoxComponent::~WindowedScrollBoxComponent() = default;

void WindowedScrollBoxComponent::set_items(std::uint32_t content_width,
                                           std::uint32_t content_height,
                                           std::vector<kiv::gui::scroll::Place> places, Build build,
                                           Continuity continuity) {
    kiv::gui::scroll::ItemPlaces next(std::move(places));
    auto* scroll = scroll_box->get_scroll();
    std::int64_t offset = 0;
    if (continuity.keeps_place) {
        offset = scroll->offset_y;
        // An item that stays, the first in view if one does, keeps its height on screen.
        const std::size_t dropped = continuity.dropped_front;
        std::size_t anchor = dropped;
        for (const std::size_t index : state->shown)
            if (index >= dropped) {
                anchor = index;
                break;
            }
        if (dropped > 0 && anchor < state->places.size() && anchor - dropped < next.size())
            offset += std::int64_t{state->places[anchor].y} - next[anchor - dropped].y;
    }
    state->places = std::move(next);
    state->build = std::move(build);
    // The old items may stand for other records now, or show them otherwise.
    state->built.clear();
    state->shown.clear();
    scroll->w = content_width;
    scroll->h = content_height;
    scroll->min_y = kiv::gui::scroll::scroll_minimum(height, content_height);
    scroll->max_y = 0;
    scroll->offset_y =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(offset, scroll->min_y, scroll->max_y));
}

void WindowedScrollBoxComponent::configure() {
    append_child(scroll_box.get());
    // A wheel turn moves the offset after this frame's layout, so the items found here for the
    // offset it left are the ones the next layout places: none is missing at the edge.
    const std::int64_t top = -std::int64_t{get_scroll()->offset_y};
    std::vector<std::size_t> shown = state->places.meeting(top, top + height);

    std::map<std::size_t, std::unique_ptr<Component>> built;
    for (const std::size_t index : shown) {
        auto old = state->built.find(index);
        if (old != state->built.end())
            built.emplace(index, std::move(old->second));
        else
            built.emplace(index, state->build(index, state->places[index]));
    }
    state->built = std::move(built);
    for (const std::size_t index : shown) scroll_box->append(state->built.at(index).get());
    // The scroll box keeps its content's layout until asked: other items need one.
    if (shown != state->shown) scroll_box->relayout();
    state->shown = std::move(shown);
}
