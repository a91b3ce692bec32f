#pragma once
// One page of records as a table in a scrolling viewport: a header row that stays at the
// top while the body scrolls vertically and follows the body sideways, a body of one row
// per record, both frozen into textures by captures, and one live highlight per row that
// tints the row under the mouse. A page never changes its records: a new page is a new
// object. It may be built on a worker thread (the paged tables do); the constructor then
// touches only new objects, and the finished page is used on the GUI thread.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <vector>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/highlight/highlight_component.hpp"
#include "gui/components/atoms/scroll_disable/scroll_disable_component.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_geometry.hpp"
#include "gui/theme.hpp"
#include "utils/value_ptr.hpp"

class TableScrollBoxComponent : public Component {
  public:
    // (r, g, b, a): the background around the viewport. `records` are the page's records in
    // order; `row_generator` makes the cells of one of them.
    template <class F>
    TableScrollBoxComponent(
        kiv::gui::MOD mod, unsigned width, unsigned height, kiv::gui::box::POS pos, int step,
        unsigned char r, unsigned char g, unsigned char b, unsigned char a, unsigned header_height,
        unsigned row_height, std::vector<unsigned> td_width_vec, std::list<F> records,
        std::function<std::list<TdComponent>()> header_generator,
        std::type_identity_t<std::function<std::list<TdComponent>(F)>> row_generator)
        : Component(mod, false) {
        const auto geo = kiv::gui::table_scroll::geometry(width, height, header_height, row_height,
                                                          td_width_vec, records.size());
        scroll_box = std::make_unique<ScrollBoxComponent>(mod, width, height, pos, geo.scroll_width,
                                                          geo.scroll_height, true, true, step,
                                                          geo.min_x, 0, geo.min_y, 0, r, g, b, a);
        header_scroll_lock = std::make_unique<ScrollDisableComponent>(mod, false, true);
        header_box = std::make_unique<BoxComponent>(mod, geo.scroll_width, header_height,
                                                    kiv::gui::box::TOP_LEFT);
        body_box = std::make_unique<BoxComponent>(
            mod, geo.scroll_width, geo.scroll_height - header_height, kiv::gui::box::BOTTOM_LEFT);

        std::list<TrComponent> tr_header;
        tr_header.emplace_back(mod, header_generator());
        header_table = std::make_unique<TableComponent>(mod, header_height, td_width_vec,
                                                        std::move(tr_header));

        std::list<TrComponent> tr_records;
        for (const auto& record : records) tr_records.emplace_back(mod, row_generator(record));
        body_table =
            std::make_unique<TableComponent>(mod, row_height, td_width_vec, std::move(tr_records));

        header_capture = std::make_unique<CaptureComponent>(mod);
        body_capture = std::make_unique<CaptureComponent>(mod);

        const kiv::gui::ClassicTheme theme;
        const auto tint = theme.window_color;
        for (std::uint32_t i = 0; i < records.size(); ++i) {
            HighlightComponent highlight(
                mod, 0, static_cast<std::int32_t>(i * row_height), geo.scroll_width, row_height,
                static_cast<unsigned char>(tint.r), static_cast<unsigned char>(tint.g),
                static_cast<unsigned char>(tint.b), 128);
            row_highlights.emplace_back([highlight]() mutable { return highlight(); });
        }
    }

    TableScrollBoxComponent(const TableScrollBoxComponent& other) = default;
    TableScrollBoxComponent& operator=(const TableScrollBoxComponent& other) = default;

    ~TableScrollBoxComponent() override = default;

    // The body comes before the header, so the header is drawn over the rows that scroll
    // under it.
    void configure() override {
        append_child(scroll_box.get());
        scroll_box->append(body_box.get());
        body_box->append_child(body_capture.get());
        body_capture->append_child(body_table.get());
        scroll_box->append(header_scroll_lock.get());
        header_scroll_lock->append_child(header_box.get());
        header_box->append_child(header_capture.get());
        header_capture->append_child(header_table.get());
        for (auto& highlight : row_highlights) body_box->append_dom(highlight());
    }

  private:
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<ScrollDisableComponent> header_scroll_lock;
    kiv::value_ptr<BoxComponent> header_box;
    kiv::value_ptr<BoxComponent> body_box;
    kiv::value_ptr<TableComponent> header_table;
    kiv::value_ptr<TableComponent> body_table;
    kiv::value_ptr<CaptureComponent> header_capture;
    kiv::value_ptr<CaptureComponent> body_capture;
    std::list<std::function<std::weak_ptr<kiv::gui::DOM>()>> row_highlights;
};
