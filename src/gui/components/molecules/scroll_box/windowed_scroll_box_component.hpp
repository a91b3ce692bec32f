#pragma once
// A scroll box over content whose length a service decides: the owner says where each item
// lies in the content and how to build one, and each frame only the items that meet the
// visible part are built and attached. They are drawn live, with no off-screen picture behind
// them, so nothing is ever made larger than the viewport (a GPU renderer makes no texture
// taller than its limit, and the software renderer would clear and upload a whole one at every
// change), and a frame costs what is in view, however long the list.
//
// Items are built when they come into view and dropped when they leave it. Copies share the
// items, their places and the scroll position.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "gui/components/component.hpp"
#include "gui/components/molecules/scroll_box/item_places.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "utils/value_ptr.hpp"

class WindowedScrollBoxComponent : public Component {
  public:
    // Builds the item of an index, placed at its place (relative to the content's corner).
    using Build = std::function<std::unique_ptr<Component>(std::size_t index,
                                                           const kiv::gui::scroll::Place& place)>;

    // A viewport of width x height at `pos` in its parent, scrolled vertically by `step`
    // pixels a wheel unit, in a background of (r, g, b, a); no items yet.
    WindowedScrollBoxComponent(kiv::gui::MOD mod, unsigned width, unsigned height,
                               kiv::gui::box::POS pos, int step, unsigned char r, unsigned char g,
                               unsigned char b, unsigned char a);
    WindowedScrollBoxComponent(const WindowedScrollBoxComponent& other);
    WindowedScrollBoxComponent& operator=(const WindowedScrollBoxComponent& other);
    ~WindowedScrollBoxComponent() override;

    // What the new items of set_items are to the ones they replace, which decides where the
    // list is shown.
    struct Continuity {
        // Other items: the list starts at its top.
        static Continuity other() { return {false, 0}; }
        // The same items built again (another one marked, a newer copy of the same list): the
        // scroll position stays.
        static Continuity same() { return {true, 0}; }
        // The same list less its first `dropped` items, maybe with more at its end (a log that
        // keeps its newest): the items in view stay where they are on screen.
        static Continuity same_less_front(std::size_t dropped) { return {true, dropped}; }

        bool keeps_place;
        std::size_t dropped_front;
    };

    // Replaces the items; every item is built anew when it is in view. Where the list is shown
    // follows `continuity`, always within the new content's limits.
    void set_items(std::uint32_t content_width, std::uint32_t content_height,
                   std::vector<kiv::gui::scroll::Place> places, Build build, Continuity continuity);

    // node -> scroll box -> the items that meet the visible part
    void configure() override;

    std::size_t item_count() const { return state->places.size(); }
    // Items built now (those attached in the last frame).
    std::size_t built_count() const { return state->built.size(); }
    const kiv::gui::scroll::Place& place(std::size_t index) const { return state->places[index]; }
    std::uint32_t content_height() const { return get_scroll()->h; }
    kiv::gui::Scroll<std::nullptr_t>* get_scroll() const { return scroll_box->get_scroll(); }

  private:
    struct State {
        kiv::gui::scroll::ItemPlaces places;
        Build build;
        std::map<std::size_t, std::unique_ptr<Component>> built;
        std::vector<std::size_t> shown;
    };

    unsigned height;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    std::shared_ptr<State> state;
};
