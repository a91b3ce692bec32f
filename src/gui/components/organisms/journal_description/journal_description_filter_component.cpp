#include "gui/components/organisms/journal_description/journal_description_filter_component.hpp"

#include <charconv>
#include <cstdint>
#include <optional>

#include "gui/components/molecules/filter/filter_text_component.hpp"
#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/theme.hpp"
#include "utils/color.hpp"
#include "utils/pattern.hpp"

namespace {

namespace filter = kiv::format::journal_description::filter;
constexpr const char* tag = "FILTER JOURNAL DESCRIPTION";
constexpr int wheel_step = 20;

// The rows' named filters; a text that does not fit the row's pattern gives none.
using Built = std::optional<filter::Named>;

Built make_year(std::string text) {
    if (!kiv::utils::is_year(text)) return std::nullopt;
    std::uint32_t year = 0;
    std::from_chars(text.data(), text.data() + text.size(), year);  // four digits always fit
    return filter::year(year);
}
Built make_name(std::string text) {
    return filter::name(text);
}
Built make_classify(std::string text) {
    return filter::classify(text);
}
Built make_color(std::string text) {
    if (!kiv::utils::is_color(text)) return std::nullopt;
    return filter::color(text);
}

}  // namespace

JournalDescriptionFilterComponent::JournalDescriptionFilterComponent(kiv::gui::MOD mod,
                                                                     InsertFc insert_fc,
                                                                     DeleteFc delete_fc)
    : Component(mod, false),
      delete_fc(std::move(delete_fc)),
      keys(std::make_shared<std::list<std::string>>()) {
    const kiv::gui::ClassicTheme theme;
    const unsigned row_height = theme.form_height;
    const unsigned spacing = theme.form_margin;
    width = theme.form_input_w;
    height = (row_height + spacing) * 4;

    const auto& row = theme.form_color;
    const auto& title = theme.light_color;
    const auto& field = theme.light_color;
    const auto& field_text = theme.text_color;
    const auto make_row = [&](std::string caption, auto make) {
        FilterTextComponent filter_row(
            mod, width, row_height, row.r, row.g, row.b, row.a, std::move(caption),
            theme.form_text_size, title.r, title.g, title.b, field.r, field.g, field.b, field.a,
            field_text.r, field_text.g, field_text.b,
            kiv::gui::NamedFilterInput<filter::Named>(mod, tag, insert_fc, keys, make));
        const auto& tint = row;
        filter_row.set_color(tint.r, tint.g, tint.b);
        return filter_row;
    };
    FilterTextComponent year_row = make_row("西暦", make_year);
    FilterTextComponent name_row = make_row("名目", make_name);
    FilterTextComponent classify_row = make_row("分類", make_classify);
    FilterTextComponent color_row = make_row("背景色", make_color);
    color_row.get_text()->text = kiv::utils::to_hex(80, 80, 80);

    list = kiv::make_value<ListVerticalComponent>(
        mod, row_height + spacing, width,
        std::list<ChildGenerator>{ChildGenerator(year_row), ChildGenerator(name_row),
                                  ChildGenerator(classify_row), ChildGenerator(color_row)});
    breadcrumbs = kiv::value_ptr<BreadcrumbsListComponent>(create_breadcrumbs());
    upper_box = kiv::make_value<BoxComponent>(mod, width, height, kiv::gui::box::TOP_CENTER);
    lower_box = kiv::make_value<BoxComponent>(mod, width, height, kiv::gui::box::BOTTOM_CENTER);
    outer_box = kiv::make_value<BoxComponent>(mod, width, height * 2, kiv::gui::box::TOP_CENTER);

    const unsigned visible = theme.operation_h - theme.operation_header_h;
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        mod, width, visible, kiv::gui::box::TOP_CENTER, width, height * 2, false, true, wheel_step,
        0, 0, kiv::gui::scroll::scroll_minimum(visible, height * 2), 0, row.r, row.g, row.b, row.a);
    capture = kiv::make_value<CaptureComponent>(mod);
}

JournalDescriptionFilterComponent::JournalDescriptionFilterComponent(
    const JournalDescriptionFilterComponent& other) = default;

JournalDescriptionFilterComponent& JournalDescriptionFilterComponent::operator=(
    const JournalDescriptionFilterComponent& other) = default;

JournalDescriptionFilterComponent::~JournalDescriptionFilterComponent() = default;

std::unique_ptr<BreadcrumbsListComponent> JournalDescriptionFilterComponent::create_breadcrumbs() {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.form_color;
    const auto& text = theme.light_color;
    shown_keys = *keys;
    return std::make_unique<BreadcrumbsListComponent>(
        mod, width, colour.r, colour.g, colour.b, colour.a, theme.font_sizes[1], text.r, text.g,
        text.b, shown_keys, "削除", kiv::gui::named_filter_removal(keys, delete_fc));
}

void JournalDescriptionFilterComponent::configure() {
    const bool changed = shown_keys != *keys;
    if (changed) breadcrumbs = kiv::value_ptr<BreadcrumbsListComponent>(create_breadcrumbs());
    append_child(scroll_box.get());
    scroll_box->append(capture.get());
    capture->append_child(outer_box.get());
    outer_box->append_child(upper_box.get());
    outer_box->append_child(lower_box.get());
    upper_box->append_child(list.get());
    lower_box->append_child(breadcrumbs.get());
    if (changed) outer_box->recapture();
}
