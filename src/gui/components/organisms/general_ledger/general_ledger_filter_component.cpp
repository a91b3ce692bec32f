#include "gui/components/organisms/general_ledger/general_ledger_filter_component.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include "assert/assert.hpp"
#include "gui/components/child.hpp"
#include "gui/components/molecules/filter/filter_item_component.hpp"
#include "gui/components/molecules/filter/filter_text_component.hpp"
#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/date_number_text.hpp"
#include "utils/pattern.hpp"

namespace {

namespace filter = kiv::format::general_ledger::filter;

using Input = kiv::gui::NamedFilterInput<filter::Named>;

}  // namespace

GeneralLedgerFilterComponent::Inputs GeneralLedgerFilterComponent::make_inputs(
    kiv::gui::MOD mod, Insert insert, std::shared_ptr<std::list<std::string>> keys) {
    using Built = std::optional<filter::Named>;
    const auto input = [&](const char* tag, Input::Build build) {
        return Input(mod, tag, insert, keys, std::move(build));
    };
    auto date = [&](filter::Named (*factory)(std::string), const char* tag) {
        return input(tag, [factory](std::string text) -> Built {
            if (!kiv::utils::is_ymd(text)) return std::nullopt;
            return factory(text);
        });
    };
    auto code = [&](filter::Named (*factory)(unsigned int)) {
        return input("FILTER JOURNAL", [factory](std::string text) -> Built {
            // digits only, and a value a code can hold ("0012" is 12)
            const auto value = kiv::utils::is_number(text) ? kiv::utils::to_uint32(text)
                                                           : std::optional<std::uint32_t>();
            if (!value) return std::nullopt;
            return factory(*value);
        });
    };
    return Inputs{
        date(&filter::date_from, "FILTER GENERAL LEDGER"),
        date(&filter::date_to, "FILTER GENERAL_LEDGER"),
        code(&filter::account_code),
        code(&filter::correspond_code),
        input("", [](std::string text) -> Built { return filter::description(text); }),
    };
}

GeneralLedgerFilterComponent::GeneralLedgerFilterComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode, Insert insert, Delete remove)
    : Component(mod, false),
      remove(std::move(remove)),
      keys(std::make_shared<std::list<std::string>>()),
      name_text(std::make_shared<kiv::gui::Text<std::nullptr_t>>()),
      mode(mode) {
    using kiv::gui::box::MIDDLE_LEFT;
    const kiv::gui::ClassicTheme theme;
    const unsigned size = theme.font_sizes[2];  // 22
    const unsigned row_height = size * 8 / 3;   // 58
    const unsigned margin = 10;
    width = theme.operation_w * 2 / 3;                  // 341
    half_height = (row_height + margin) * 5;            // 340
    const unsigned input_height = size * 4 / 3;         // 29
    const unsigned input_width = width - input_height;  // 312
    const Inputs inputs = make_inputs(this->mod, std::move(insert), keys);

    calender_picker = kiv::make_value<CalenderPickerWindowComponent>(this->mod, size);
    window_ids.push_back(calender_picker->get_id());
    account_item_picker = kiv::make_value<AccountItemPickerWindowComponent>(this->mod);
    window_ids.push_back(account_item_picker->get_id());

    const auto start = kiv::utils::today_in_year(std::chrono::year(mod.store->year.load()));
    auto date_row = [&](std::string title, std::function<void(std::string)> on_text) {
        const CalenderInputComponent input(this->mod, input_width, input_height, 255, 255, 255, 255,
                                           MIDDLE_LEFT, start, size, 0, 0, 0,
                                           calender_picker->date_pikcer());
        auto* text = input.get_text();
        FilterItemComponent row(this->mod, width, row_height, 40, 40, 40, 255, std::move(title),
                                size, 255, 255, 255, 255, 255, 255, 255, child(input),
                                [text, on_text] { on_text(text->text); });
        row.set_color(40, 40, 40);
        return child(row);
    };
    // the code rows take a code as typed or as picked from the year's account items
    auto code_row = [&](std::string title, std::function<void(std::string)> on_text) {
        const AccountItemInputComponent input(this->mod, input_width, input_height, 255, 255, 255,
                                              255, MIDDLE_LEFT, "", name_text.get(), size, 0, 0, 0,
                                              account_item_picker->account_item_picker());
        auto* text = input.get_text();
        FilterItemComponent row(this->mod, width, row_height, 40, 40, 40, 255, std::move(title),
                                size, 255, 255, 255, 255, 255, 255, 255, child(input),
                                [text, on_text] { on_text(text->text); });
        row.set_color(40, 40, 40);
        return child(row);
    };
    FilterTextComponent description(this->mod, width, row_height, 40, 40, 40, 255, "摘要", size,
                                    255, 255, 255, 255, 255, 255, 255, 0, 0, 0, inputs.description);
    description.set_color(40, 40, 40);

    input_list = kiv::make_value<ListVerticalComponent>(
        this->mod, row_height + margin, width,
        std::list<ChildGenerator>{
            date_row("仕訳開始日", inputs.date_from), date_row("仕訳終了日", inputs.date_to),
            code_row("勘定科目番号", inputs.account_code),
            code_row("相手科目番号", inputs.correspond_code), child(description)});
    breadcrumbs.reset(create_breadcrumbs());
    inputs_box =
        kiv::make_value<BoxComponent>(this->mod, width, half_height, kiv::gui::box::TOP_CENTER);
    breadcrumbs_box =
        kiv::make_value<BoxComponent>(this->mod, width, half_height, kiv::gui::box::BOTTOM_CENTER);
    content_box =
        kiv::make_value<BoxComponent>(this->mod, width, 2 * half_height, kiv::gui::box::TOP_CENTER);
    const int viewport = static_cast<int>(theme.operation_h - theme.operation_header_h);  // 344
    const int scroll_min_y = std::min(0, viewport - static_cast<int>(2 * half_height));
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        this->mod, width, viewport, kiv::gui::box::TOP_CENTER, width, 2 * half_height, false, true,
        20, 0, 0, scroll_min_y, 0, 40, 40, 40, 255);
    capture = kiv::make_value<CaptureComponent>(this->mod);
}

GeneralLedgerFilterComponent::GeneralLedgerFilterComponent(
    const GeneralLedgerFilterComponent& other) = default;
GeneralLedgerFilterComponent& GeneralLedgerFilterComponent::operator=(
    const GeneralLedgerFilterComponent& other) = default;
GeneralLedgerFilterComponent::~GeneralLedgerFilterComponent() = default;

std::unique_ptr<BreadcrumbsListComponent> GeneralLedgerFilterComponent::create_breadcrumbs() const {
    const kiv::gui::ClassicTheme theme;
    return std::make_unique<BreadcrumbsListComponent>(
        mod, width, 40, 40, 40, 255, theme.font_sizes[1], 255, 255, 255, *keys, "削除",
        kiv::gui::named_filter_removal(keys, remove));
}

bool GeneralLedgerFilterComponent::is_breadcrumbs_current() const {
    return keys->size() == breadcrumbs->size();
}

void GeneralLedgerFilterComponent::check_capture() {
    if (breadcrumbs->size() == last_breadcrumb_count) return;
    content_box->recapture();
    last_breadcrumb_count = breadcrumbs->size();
}

void GeneralLedgerFilterComponent::configure() {
    append_child(calender_picker.get());
    append_child(account_item_picker.get());
    if (*mode != kiv::gui::journal_closed::FILTER) {
        // leaving the filter closes an open calendar; coming back does not reopen it
        kiv::gui::picker::close_picker_windows(mod.store->windows, window_ids,
                                               "src/gui/components/organisms/general_ledger/"
                                               "general_ledger_filter_component");
        return;
    }
    if (!is_breadcrumbs_current()) breadcrumbs.reset(create_breadcrumbs());
    append_child(scroll_box.get());
    scroll_box->append(capture.get());
    capture->append_child(content_box.get());
    content_box->append_child(inputs_box.get());
    content_box->append_child(breadcrumbs_box.get());
    inputs_box->append_child(input_list.get());
    breadcrumbs_box->append_child(breadcrumbs.get());
    check_capture();
}
