#pragma once
// The pickers' lists of buttons (account items, classifications, description names, closed
// periods): breadcrumb buttons placed left to right and wrapped into rows no wider than the
// viewport, in a vertically scrolling viewport. The list is laid out from the labels alone;
// only the buttons in view are built and drawn, so a list of any length costs what is in view
// (WindowedScrollBoxComponent). Copies share the buttons and the scroll position.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/components/component.hpp"
#include "gui/components/molecules/scroll_box/windowed_scroll_box_component.hpp"
#include "utils/value_ptr.hpp"

// What every button of a list shares: the colour of its rectangle (the margin around the
// button), the label's size and colour, the margin.
struct ButtonListLook {
    unsigned char r = 0, g = 0, b = 0, a = 0;
    unsigned text_size = 18;
    unsigned char text_r = 255, text_g = 255, text_b = 255;
    unsigned margin = 3;
};

// One button: its item (key, label), the colour of its face, what a click hands the key to.
struct ListedButton {
    std::pair<unsigned, std::string> item;
    unsigned char r = 0, g = 0, b = 0;
    std::function<void(unsigned)> on_select;
};

class BreadcrumbsBtnListComponent : public Component {
  public:
    // A viewport of width x height at `pos`, scrolled by `step` pixels a wheel unit, in a
    // background of (r, g, b, a); no buttons yet.
    BreadcrumbsBtnListComponent(kiv::gui::MOD mod, unsigned width, unsigned height,
                                kiv::gui::box::POS pos, int step, unsigned char r, unsigned char g,
                                unsigned char b, unsigned char a, ButtonListLook look);
    BreadcrumbsBtnListComponent(const BreadcrumbsBtnListComponent& other);
    BreadcrumbsBtnListComponent& operator=(const BreadcrumbsBtnListComponent& other);
    ~BreadcrumbsBtnListComponent() override;

    // Lays the buttons out in their order. Buttons of the same keys and labels as before (another
    // one marked) keep the scroll position; other ones start the list at its top.
    void set_buttons(std::vector<ListedButton> buttons);

    void configure() override;

    // The width a row of buttons may not pass.
    unsigned get_width() const { return width; }
    std::size_t size() const { return list->item_count(); }
    // The laid-out list: the last row's bottom plus one line of room below.
    unsigned get_height() const { return list->content_height(); }
    // Where a button lies in the list (the list's top-left corner is 0, 0).
    const kiv::gui::scroll::Place& place(std::size_t index) const { return list->place(index); }
    std::size_t built_count() const { return list->built_count(); }
    kiv::gui::Scroll<std::nullptr_t>* get_scroll() const { return list->get_scroll(); }

  private:
    unsigned width;
    ButtonListLook look;
    kiv::value_ptr<WindowedScrollBoxComponent> list;
    // The buttons laid out last (also held by the builder of those in view), shared by the
    // copies: whichever copy lays out next compares with them.
    struct LaidOut {
        std::shared_ptr<const std::vector<ListedButton>> buttons;
    };
    std::shared_ptr<LaidOut> laid_out;
};
