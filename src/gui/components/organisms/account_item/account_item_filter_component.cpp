#include "gui/components/organisms/account_item/account_item_filter_component.hpp"

#include <algorithm>

#include "gui/components/molecules/filter/filter_selectbox_component.hpp"
#include "gui/components/molecules/filter/filter_text_component.hpp"
#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "gui/theme.hpp"
#include "utils/color.hpp"
#include "utils/number.hpp"
#include "utils/pattern.hpp"

namespace {

namespace filter = kiv::format::account_item::filter;
using Named = kiv::format::account_item::NamedFilter;
using Input = kiv::gui::NamedFilterInput<Named>;

const std::string TAG = "FILTER ACCOUNT ITEM";

// A row of digits read into 32 bits: refused when the shape is wrong or the value too large.
Input::Build number(bool (*shape)(const std::string&), Named (*build)(unsigned int)) {
    return [=](std::string text) -> std::optional<Named> {
        const auto value = shape(text) ? kiv::utils::to_uint32(text) : std::nullopt;
        if (!value) return std::nullopt;
        return build(*value);
    };
}

}  // namespace

AccountItemFilterComponent::AccountItemFilterComponent(kiv::gui::MOD mod, InsertCallback insert_fc,
                                                       DeleteCallback delete_fc)
    : Component(mod, false),
      delete_fc(std::move(delete_fc)),
      keys(std::make_shared<std::list<std::string>>()) {
    const kiv::gui::ClassicTheme theme;
    const unsigned size = theme.form_text_size;
    width = theme.form_input_w;
    const unsigned row_height = theme.form_height;
    const unsigned pitch = row_height + theme.form_margin;
    height = pitch * 5;
    const auto& bg = theme.form_color;
    const auto& light = theme.light_color;
    const auto& list_colour = theme.action_color;

    const auto input = [&](Input::Build build) {
        return Input(this->mod, TAG, insert_fc, keys, std::move(build));
    };
    auto insert_year_fc = input(number(kiv::utils::is_year, filter::year));
    auto insert_code_fc = input(number(kiv::utils::is_number, filter::code));
    auto insert_name_fc = input(
        [](std::string text) -> std::optional<Named> { return filter::name(std::move(text)); });
    auto insert_category_fc = [category = input(nullptr)](unsigned key) {
        category.hand_on(filter::category(static_cast<kiv::format::FinancialCategory>(key)));
    };
    auto insert_color_fc = input([](std::string text) -> std::optional<Named> {
        if (!kiv::utils::is_color(text)) return std::nullopt;
        return filter::color(std::move(text));
    });

    auto text_row = [&](std::string title, std::function<void(std::string)> handler) {
        FilterTextComponent row(this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a,
                                std::move(title), size, light.r, light.g, light.b, 255, 255, 255,
                                255, 0, 0, 0, std::move(handler));
        row.set_color(bg.r, bg.g, bg.b);
        return row;
    };
    FilterTextComponent year_row = text_row("西暦", insert_year_fc);
    FilterTextComponent code_row = text_row("番号", insert_code_fc);
    FilterTextComponent name_row = text_row("科目名", insert_name_fc);
    FilterSelectboxComponent category_row(
        this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a, "財務名", size, light.r, light.g,
        light.b, 255, 255, 255, 255, 0, 0, 0, list_colour.r, list_colour.g, list_colour.b,
        list_colour.a, "share", kiv::format::financial_category_names(), {0, "未選択"},
        insert_category_fc);
    category_row.set_color(bg.r, bg.g, bg.b);
    FilterTextComponent color_row = text_row("背景色", insert_color_fc);
    const auto& grey = theme.operation_header_color;
    color_row.get_text()->text = kiv::utils::to_hex(grey.r, grey.g, grey.b);

    list = std::make_unique<ListVerticalComponent>(
        this->mod, pitch, width,
        std::list<ChildGenerator>{ChildGenerator(year_row), ChildGenerator(code_row),
                                  ChildGenerator(name_row), ChildGenerator(category_row),
                                  ChildGenerator(color_row)});
    breadcrumbs = create_breadcrumbs();
    filter_box =
        std::make_unique<BoxComponent>(this->mod, width, height, kiv::gui::box::TOP_CENTER);
    breadcrumbs_box =
        std::make_unique<BoxComponent>(this->mod, width, height, kiv::gui::box::BOTTOM_CENTER);
    box = std::make_unique<BoxComponent>(this->mod, width, 2 * height, kiv::gui::box::TOP_CENTER);
    const int body_height = static_cast<int>(theme.operation_h - theme.operation_header_h);
    const int scroll_min_y = std::min(0, body_height - static_cast<int>(2 * height));
    scroll_box = std::make_unique<ScrollBoxComponent>(
        this->mod, width, body_height, kiv::gui::box::TOP_CENTER, width, 2 * height, false, true,
        20, 0, 0, scroll_min_y, 0, bg.r, bg.g, bg.b, bg.a);
    capture = std::make_unique<CaptureComponent>(this->mod);
}

AccountItemFilterComponent::AccountItemFilterComponent(const AccountItemFilterComponent& other) =
    default;

AccountItemFilterComponent::~AccountItemFilterComponent() = default;

std::unique_ptr<BreadcrumbsListComponent> AccountItemFilterComponent::create_breadcrumbs() {
    const kiv::gui::ClassicTheme theme;
    const auto& bg = theme.form_color;
    const auto& light = theme.light_color;
    return std::make_unique<BreadcrumbsListComponent>(
        mod, width, bg.r, bg.g, bg.b, bg.a, theme.action_text_size, light.r, light.g, light.b,
        *keys, "削除", kiv::gui::named_filter_removal(keys, delete_fc));
}

void AccountItemFilterComponent::configure() {
    if (keys->size() != breadcrumbs->size()) breadcrumbs.reset(create_breadcrumbs());
    append_child(scroll_box.get());
    scroll_box->append(capture.get());
    capture->append_child(box.get());
    box->append_child(filter_box.get());
    box->append_child(breadcrumbs_box.get());
    filter_box->append_child(list.get());
    breadcrumbs_box->append_child(breadcrumbs.get());
    if (breadcrumbs_size != breadcrumbs->size()) {
        box->recapture();
        breadcrumbs_size = breadcrumbs->size();
    }
}
