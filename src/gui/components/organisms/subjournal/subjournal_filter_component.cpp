#include "gui/components/organisms/subjournal/subjournal_filter_component.hpp"

#include <chrono>

#include "assert/assert.hpp"
#include "gui/components/molecules/filter/filter_item_component.hpp"
#include "gui/components/molecules/filter/filter_text_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/components/organisms/account_item/account_item_input_component.hpp"
#include "gui/components/organisms/calender/calender_input_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_input_component.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/components/organisms/subjournal/subjournal_filter_keys.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/date_number_text.hpp"

namespace {

constexpr const char* here = "src/gui/components/organisms/subjournal/subjournal_filter_component";
constexpr unsigned row_count = 10;
constexpr int wheel_step = 20;

}  // namespace

SubjournalFilterComponent::SubjournalFilterComponent(kiv::gui::MOD mod,
                                                     kiv::gui::subjournal::OPERATION* mode,
                                                     InsertFc insert_fc, DeleteFc delete_fc,
                                                     std::string* description_name)
    : Component(mod, false),
      insert_fc(std::move(insert_fc)),
      delete_fc(std::move(delete_fc)),
      filter_keys(std::make_shared<std::list<std::string>>()),
      account_name_text(std::make_shared<kiv::gui::Text<std::nullptr_t>>()),
      mode(mode),
      description_name(description_name),
      seen_description_name(*description_name) {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.form_color;
    width = theme.form_input_w;                                         // 341
    rows_height = (theme.form_height + theme.form_margin) * row_count;  // 680

    calender_picker_window =
        kiv::make_value<CalenderPickerWindowComponent>(mod, theme.font_sizes[2]);
    picker_window_ids.push_back(calender_picker_window->get_id());
    account_item_picker_window = kiv::make_value<AccountItemPickerWindowComponent>(mod);
    picker_window_ids.push_back(account_item_picker_window->get_id());
    classify_picker_window =
        kiv::make_value<JournalDescriptionClassifyPickerWindowComponent>(mod, description_name);
    picker_window_ids.push_back(classify_picker_window->get_id());
    create_filter();
    breadcrumbs = kiv::value_ptr<BreadcrumbsListComponent>(create_breadcrumbs());
    rows_box = kiv::make_value<BoxComponent>(mod, width, rows_height, kiv::gui::box::TOP_CENTER);
    breadcrumbs_box =
        kiv::make_value<BoxComponent>(mod, width, rows_height, kiv::gui::box::BOTTOM_CENTER);
    outer_box =
        kiv::make_value<BoxComponent>(mod, width, rows_height * 2, kiv::gui::box::TOP_CENTER);
    const unsigned visible = theme.operation_h - theme.operation_header_h;  // 344
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        mod, width, visible, kiv::gui::box::TOP_CENTER, width, rows_height * 2, false, true,
        wheel_step, 0, 0, kiv::gui::scroll::scroll_minimum(visible, rows_height * 2), 0, colour.r,
        colour.g, colour.b, colour.a);
}

SubjournalFilterComponent::SubjournalFilterComponent(const SubjournalFilterComponent& other) =
    default;

SubjournalFilterComponent& SubjournalFilterComponent::operator=(
    const SubjournalFilterComponent& other) = default;

SubjournalFilterComponent::~SubjournalFilterComponent() = default;

void SubjournalFilterComponent::create_filter() {
    rows.reset();
    const kiv::gui::ClassicTheme theme;
    const unsigned row_height = theme.form_height;      // 58
    const unsigned size = theme.font_sizes[2];          // 22
    const unsigned input_height = size * 4 / 3;         // 29
    const unsigned input_width = width - input_height;  // 312
    const auto& panel = theme.form_color;
    const auto& white = theme.light_color;
    const auto& black = theme.text_color;
    const auto left = kiv::gui::box::MIDDLE_LEFT;
    const kiv::gui::subjournal::FilterKeyHandlers handlers(mod, insert_fc, filter_keys);
    const auto start = kiv::utils::today_in_year(std::chrono::year(mod.store->year.load()));

    // A row around an input: the press hands the input's text as it stands to the handler.
    const auto item_row = [&](std::string title, ChildGenerator item,
                              kiv::gui::Text<std::nullptr_t>* model,
                              kiv::gui::subjournal::FilterKeyHandler handler) {
        FilterItemComponent row(mod, width, row_height, panel.r, panel.g, panel.b, panel.a,
                                std::move(title), size, white.r, white.g, white.b, white.r, white.g,
                                white.b, white.a, std::move(item),
                                [model, handler] { handler(model->text); });
        row.set_color(panel.r, panel.g, panel.b);
        return row;
    };
    const auto text_row = [&](std::string title, kiv::gui::subjournal::FilterKeyHandler handler) {
        FilterTextComponent row(mod, width, row_height, panel.r, panel.g, panel.b, panel.a,
                                std::move(title), size, white.r, white.g, white.b, white.r, white.g,
                                white.b, white.a, black.r, black.g, black.b,
                                std::function<void(std::string)>(handler));
        row.set_color(panel.r, panel.g, panel.b);
        return row;
    };
    const auto calender = [&] {
        return CalenderInputComponent(mod, input_width, input_height, white.r, white.g, white.b,
                                      white.a, left, start, size, black.r, black.g, black.b,
                                      calender_picker_window->date_pikcer());
    };
    const auto account_input = [&] {
        return AccountItemInputComponent(mod, input_width, input_height, white.r, white.g, white.b,
                                         white.a, left, "", account_name_text.get(), size, black.r,
                                         black.g, black.b,
                                         account_item_picker_window->account_item_picker());
    };

    CalenderInputComponent calender_date_from = calender();
    FilterItemComponent filter_item_date_from =
        item_row("仕訳開始日", ChildGenerator(calender_date_from), calender_date_from.get_text(),
                 handlers.insert_date_from_fc);
    CalenderInputComponent calender_date_to = calender();
    FilterItemComponent filter_item_date_to =
        item_row("仕訳終了日", ChildGenerator(calender_date_to), calender_date_to.get_text(),
                 handlers.insert_date_to_fc);
    AccountItemInputComponent account_item_input_debit_code = account_input();
    FilterItemComponent filter_item_debit_code =
        item_row("借方勘定科目番号", ChildGenerator(account_item_input_debit_code),
                 account_item_input_debit_code.get_text(), handlers.insert_debit_account_code_fc);
    AccountItemInputComponent account_item_input_credit_code = account_input();
    FilterItemComponent filter_item_credit_code =
        item_row("貸方勘定科目番号", ChildGenerator(account_item_input_credit_code),
                 account_item_input_credit_code.get_text(), handlers.insert_credit_account_code_fc);
    JournalDescriptionClassifyInputComponent classify_input(
        mod, input_width, input_height, white.r, white.g, white.b, white.a, left, 0, "", size,
        black.r, black.g, black.b, classify_picker_window->classify_picker());
    FilterItemComponent filter_item_classify_input =
        item_row("摘要分類", ChildGenerator(classify_input), classify_input.get_text(),
                 handlers.insert_classify_fc);
    FilterTextComponent filter_text_description = text_row("摘要", handlers.insert_description_fc);
    FilterTextComponent filter_text_valid = text_row("有効", handlers.insert_valid_fc);
    filter_text_valid.get_text()->text = "真偽";
    FilterTextComponent filter_text_always_on = text_row("常時取得", handlers.insert_always_on_fc);
    filter_text_always_on.get_text()->text = "真偽";
    CalenderInputComponent calender_updated_at_from = calender();
    FilterItemComponent filter_item_updated_at_from =
        item_row("更新開始日", ChildGenerator(calender_updated_at_from),
                 calender_updated_at_from.get_text(), handlers.insert_updated_at_from_fc);
    CalenderInputComponent calender_updated_at_to = calender();
    FilterItemComponent filter_item_updated_at_to =
        item_row("更新終了日", ChildGenerator(calender_updated_at_to),
                 calender_updated_at_to.get_text(), handlers.insert_updated_at_to_fc);

    rows = kiv::make_value<ListVerticalComponent>(
        mod, row_height + theme.form_margin, width,
        std::list<ChildGenerator>{
            ChildGenerator(filter_item_date_from), ChildGenerator(filter_item_date_to),
            ChildGenerator(filter_item_debit_code), ChildGenerator(filter_item_credit_code),
            ChildGenerator(filter_item_classify_input), ChildGenerator(filter_text_description),
            ChildGenerator(filter_text_valid), ChildGenerator(filter_text_always_on),
            ChildGenerator(filter_item_updated_at_from),
            ChildGenerator(filter_item_updated_at_to)});
    capture = kiv::make_value<CaptureComponent>(mod);
    breadcrumb_count = -1;
}

std::unique_ptr<BreadcrumbsListComponent> SubjournalFilterComponent::create_breadcrumbs() {
    const kiv::gui::ClassicTheme theme;
    const auto& panel = theme.form_color;
    const auto& white = theme.light_color;
    // removes every equal key here and the filters of that key in the table
    return std::make_unique<BreadcrumbsListComponent>(
        mod, width, panel.r, panel.g, panel.b, panel.a, theme.font_sizes[1], white.r, white.g,
        white.b, *filter_keys, "削除", kiv::gui::named_filter_removal(filter_keys, delete_fc));
}

void SubjournalFilterComponent::configure() {
    append_child(calender_picker_window.get());
    append_child(account_item_picker_window.get());
    append_child(classify_picker_window.get());
    if (*mode == kiv::gui::subjournal::FILTER) {
        if (*description_name != seen_description_name) {
            seen_description_name = *description_name;
            filter_keys->clear();
        }
        if (filter_keys->size() != breadcrumbs->size())
            breadcrumbs = kiv::value_ptr<BreadcrumbsListComponent>(create_breadcrumbs());
        append_child(scroll_box.get());
        scroll_box->append(capture.get());
        capture->append_child(outer_box.get());
        outer_box->append_child(rows_box.get());
        outer_box->append_child(breadcrumbs_box.get());
        rows_box->append_child(rows.get());
        breadcrumbs_box->append_child(breadcrumbs.get());
        const auto count = static_cast<std::int32_t>(breadcrumbs->size());
        if (count != breadcrumb_count) {
            outer_box->recapture();
            breadcrumb_count = count;
        }
        return;
    }
    kiv::gui::picker::close_picker_windows(mod.store->windows, picker_window_ids, here);
}
