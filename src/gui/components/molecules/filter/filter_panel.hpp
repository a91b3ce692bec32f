#pragma once
// The body of every filter: its rows (each a titled input with its 抽出 button) stacked in a
// column of the form's width that scrolls vertically, and below the rows one chip per filter
// key in force; a click on a chip withdraws every filter of its key. Rows and chips are drawn
// from one capture.
//
// The chips are a snapshot of the keys: they are built again whenever the keys differ from the
// ones they show (also when a removal and an addition in one frame keep the count), and the
// capture is written again then and at the first attach. The chip area is as high as the chips'
// rows (none without a chip), so the column ends at its last chip, or at its last row without
// one, and scrolls no further; a column that fits the panel does not scroll.
//
// Not a component of its own: the owning filter attaches the panel's parts under its node in
// its configure, so the panel adds no node to the tree. Copies share the keys.
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_list_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "utils/value_ptr.hpp"

class FilterPanel {
  public:
    // The keys of the filters handed on and not withdrawn, oldest first; equal keys may repeat.
    using Keys = std::shared_ptr<std::list<std::string>>;

    // `keys` is the list the rows' inputs record their keys in (make it with new_keys());
    // `remove` is the table's removal of every filter of a key.
    FilterPanel(kiv::gui::MOD mod, Keys keys, std::list<ChildGenerator> rows,
                std::function<void(std::string)> remove);
    FilterPanel(const FilterPanel& other);
    FilterPanel& operator=(const FilterPanel& other);
    ~FilterPanel();

    static Keys new_keys() { return std::make_shared<std::list<std::string>>(); }

    // owner -> scroll box -> capture -> content box -> (rows box -> rows | chips box -> chips)
    void attach(Component& owner);

    const std::list<std::string>& active_keys() const { return *keys; }
    // Forgets every key without withdrawing a filter (for a table that drops them itself).
    void forget_keys() { keys->clear(); }

  private:
    std::unique_ptr<BreadcrumbsListComponent> make_chips();
    // Sizes the chip area, the column and its scrolling to the chips.
    void fit_chips();

    kiv::gui::MOD mod;
    unsigned width;
    unsigned rows_height;
    Keys keys;
    std::function<void(std::string)> remove;
    kiv::value_ptr<ListVerticalComponent> rows;
    kiv::value_ptr<BreadcrumbsListComponent> chips;
    kiv::value_ptr<BoxComponent> rows_box;
    kiv::value_ptr<BoxComponent> chips_box;
    kiv::value_ptr<BoxComponent> content_box;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> capture;
    // The keys the chips show.
    std::list<std::string> chip_keys;
    bool captured = false;
};
