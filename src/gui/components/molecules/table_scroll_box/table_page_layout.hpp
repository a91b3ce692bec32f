#pragma once
// How a paged table shows one page: the page's records in a scrolling box under a fixed header
// row, placed at the top centre, scrolling 20 pixels a step over the table background. A paged
// model holds a copy as its page view builder and calls it on worker threads, so it reads only
// what it holds.
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_box_component.hpp"
#include "gui/mod.hpp"

template <class F>
struct TablePageLayout {
    kiv::gui::MOD mod;
    unsigned width = 0;
    unsigned height = 0;
    unsigned th_height = 0;
    unsigned tr_height = 0;
    std::vector<unsigned> td_width;
    std::function<std::list<TdComponent>()> header;
    std::function<std::list<TdComponent>(F)> record;

    std::unique_ptr<TableScrollBoxComponent> operator()(std::list<F> records) const {
        return std::make_unique<TableScrollBoxComponent>(
            mod, width, height, kiv::gui::box::TOP_CENTER, 20, 40, 40, 40, 255, th_height,
            tr_height, td_width, std::move(records), header, record);
    }
};
