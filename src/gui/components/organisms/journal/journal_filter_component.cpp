#include "gui/components/organisms/journal/journal_filter_component.hpp"

#include <algorithm>

#include "assert/assert.hpp"
#include "gui/components/molecules/filter/filter_item_component.hpp"
#include "gui/components/molecules/filter/filter_text_component.hpp"
#include "gui/components/molecules/form/form_layout.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui/components/organisms/journal/journal_filter_inputs.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/date_number_text.hpp"

namespace {

// A row's button: hands the input's text as it stands at the click.
std::function<void()> filter_with_text(kiv::gui::journal::FilterInput input,
                                       kiv::gui::Text<std::nullptr_t>* text) {
    return [input, text] { input(std::string(text->text)); };
}

}  // namespace

JournalFilterComponent::JournalFilterComponent(kiv::gui::MOD mod,
                                               kiv::gui::journal::OPERATION* mode,
                                               InsertCallback insert_fc, DeleteCallback delete_fc)
    : Component(mod, false),
      delete_fc(std::move(delete_fc)),
      keys(std::make_shared<std::list<std::string>>()),
      name_text(std::make_shared<kiv::gui::Text<std::nullptr_t>>()),
      mode(mode) {
    const kiv::gui::ClassicTheme theme;
    const unsigned size = theme.form_text_size;
    width = theme.form_input_w;
    const unsigned row_height = theme.form_height;
    const unsigned pitch = row_height + theme.form_margin;
    rows_height = pitch * 9;
    const unsigned input_height = kiv::gui::form::row_height(size);
    const unsigned input_width = width - input_height;
    const auto& bg = theme.form_color;
    const auto& light = theme.light_color;

    const kiv::gui::journal::FilterInputs inputs(this->mod, std::move(insert_fc), keys);

    calender_picker = std::make_unique<CalenderPickerWindowComponent>(this->mod, size);
    window_ids.push_back(calender_picker->get_id());
    account_item_picker = std::make_unique<AccountItemPickerWindowComponent>(this->mod);
    window_ids.push_back(account_item_picker->get_id());
    const auto today = kiv::utils::today_in_year(std::chrono::year{this->mod.store->year.load()});

    auto item_row = [&](std::string title, ChildGenerator item, std::function<void()> action) {
        FilterItemComponent row(this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a,
                                std::move(title), size, light.r, light.g, light.b, 255, 255, 255,
                                255, std::move(item), std::move(action));
        row.set_color(bg.r, bg.g, bg.b);
        return row;
    };
    auto date_row = [&](std::string title, const kiv::gui::journal::FilterInput& input) {
        CalenderInputComponent calender(this->mod, input_width, input_height, 255, 255, 255, 255,
                                        kiv::gui::box::MIDDLE_LEFT, today, size, 0, 0, 0,
                                        calender_picker->date_pikcer());
        return item_row(std::move(title), ChildGenerator(calender),
                        filter_with_text(input, calender.get_text()));
    };
    auto code_row = [&](std::string title, const kiv::gui::journal::FilterInput& input) {
        AccountItemInputComponent code(this->mod, input_width, input_height, 255, 255, 255, 255,
                                       kiv::gui::box::MIDDLE_LEFT, "", name_text.get(), size, 0, 0,
                                       0, account_item_picker->account_item_picker());
        return item_row(std::move(title), ChildGenerator(code),
                        filter_with_text(input, code.get_text()));
    };
    auto text_row = [&](std::string title, const kiv::gui::journal::FilterInput& input) {
        FilterTextComponent row(this->mod, width, row_height, bg.r, bg.g, bg.b, bg.a,
                                std::move(title), size, light.r, light.g, light.b, 255, 255, 255,
                                255, 0, 0, 0, std::function<void(std::string)>(input));
        row.set_color(bg.r, bg.g, bg.b);
        return row;
    };

    FilterItemComponent filter_item_date_from = date_row("仕訳開始日", inputs.insert_date_from_fc);
    FilterItemComponent filter_item_date_to = date_row("仕訳終了日", inputs.insert_date_to_fc);
    FilterItemComponent filter_item_debit_code =
        code_row("借方勘定科目番号", inputs.insert_debit_account_code_fc);
    FilterItemComponent filter_item_credit_code =
        code_row("貸方勘定科目番号", inputs.insert_credit_account_code_fc);
    FilterTextComponent filter_text_description = text_row("摘要", inputs.insert_description_fc);
    FilterTextComponent filter_text_valid = text_row("有効", inputs.insert_valid_fc);
    filter_text_valid.get_text()->text = "真偽";
    FilterTextComponent filter_text_always_on = text_row("常時取得", inputs.insert_always_on_fc);
    filter_text_always_on.get_text()->text = "真偽";
    FilterItemComponent filter_item_updated_at_from =
        date_row("更新開始日", inputs.insert_updated_at_from_fc);
    FilterItemComponent filter_item_updated_at_to =
        date_row("更新終了日", inputs.insert_updated_at_to_fc);

    std::list<ChildGenerator> tr{
        ChildGenerator(filter_item_date_from),    ChildGenerator(filter_item_date_to),
        ChildGenerator(filter_item_debit_code),   ChildGenerator(filter_item_credit_code),
        ChildGenerator(filter_text_description),  ChildGenerator(filter_text_valid),
        ChildGenerator(filter_text_always_on),    ChildGenerator(filter_item_updated_at_from),
        ChildGenerator(filter_item_updated_at_to)};
    rows = std::make_unique<ListVerticalComponent>(this->mod, pitch, width, std::move(tr));
    chips = create_breadcrumbs();
    rows_box =
        std::make_unique<BoxComponent>(this->mod, width, rows_height, kiv::gui::box::TOP_CENTER);
    chips_box =
        std::make_unique<BoxComponent>(this->mod, width, rows_height, kiv::gui::box::BOTTOM_CENTER);
    content_box = std::make_unique<BoxComponent>(this->mod, width, 2 * rows_height,
                                                 kiv::gui::box::TOP_CENTER);
    const int body_height = static_cast<int>(theme.operation_h - theme.operation_header_h);
    const int scroll_min_y = std::min(0, body_height - static_cast<int>(2 * rows_height));
    scroll_box = std::make_unique<ScrollBoxComponent>(
        this->mod, width, body_height, kiv::gui::box::TOP_CENTER, width, 2 * rows_height, false,
        true, 20, 0, 0, scroll_min_y, 0, bg.r, bg.g, bg.b, bg.a);
    capture = std::make_unique<CaptureComponent>(this->mod);
}

JournalFilterComponent::JournalFilterComponent(const JournalFilterComponent& other) = default;

JournalFilterComponent& JournalFilterComponent::operator=(const JournalFilterComponent& other) =
    default;

JournalFilterComponent::~JournalFilterComponent() = default;

std::unique_ptr<BreadcrumbsListComponent> JournalFilterComponent::create_breadcrumbs() {
    const kiv::gui::ClassicTheme theme;
    const auto& bg = theme.form_color;
    const auto& light = theme.light_color;
    chips_keys = *keys;
    return std::make_unique<BreadcrumbsListComponent>(
        mod, width, bg.r, bg.g, bg.b, bg.a, theme.action_text_size, light.r, light.g, light.b,
        *keys, "削除", kiv::gui::named_filter_removal(keys, delete_fc));
}

void JournalFilterComponent::configure() {
    append_child(calender_picker.get());
    append_child(account_item_picker.get());
    if (*mode != kiv::gui::journal::FILTER) {
        kiv::gui::picker::close_picker_windows(
            mod.store->windows, window_ids,
            "src/gui/components/organisms/journal/journal_filter_component");
        return;
    }
    bool repaint = !chips_count;
    if (*keys != chips_keys) {
        chips.reset(create_breadcrumbs());
        repaint = true;
    }
    append_child(scroll_box.get());
    scroll_box->append(capture.get());
    capture->append_child(content_box.get());
    content_box->append_child(rows_box.get());
    content_box->append_child(chips_box.get());
    rows_box->append_child(rows.get());
    chips_box->append_child(chips.get());
    if (repaint || chips_count != chips->size()) {
        content_box->recapture();
        chips_count = chips->size();
    }
}
