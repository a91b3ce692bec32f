#include "gui/components/organisms/account_item/account_item_table_record_generator.hpp"

#include <charconv>
#include <limits>

#include "assert/assert.hpp"
#include "format/financial_category.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/child.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/components/molecules/select/select_box_component.hpp"
#include "utils/pattern.hpp"
#include "utils/translation.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_delete_format_callback.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/put_delete_format.hpp"

namespace {

constexpr const char* path = "/account_items/json";
constexpr const char* update_tag = "UPDATE ACCOUNT ITEM";
constexpr const char* delete_tag = "DELETE ACCOUNT ITEM";
constexpr std::int64_t throttle_ms = 500;

}  // namespace

namespace kiv::utils {

std::optional<unsigned> parse_code(const std::string& text) {
    if (!is_number(text)) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace kiv::utils

AccountItemTableRecordGenerator::Update::Update(kiv::gui::MOD mod, kiv::format::AccountItem record,
                                                TextView code, TextView name,
                                                std::shared_ptr<unsigned> category, TextView color)
    : timer(std::make_unique<Timer>()),
      mod(mod),
      record(std::move(record)),
      code(std::move(code)),
      name(std::move(name)),
      category(std::move(category)),
      color(std::move(color)) {}

AccountItemTableRecordGenerator::Update::Update(const Update& other)
    : timer(std::make_unique<Timer>(*other.timer)),
      mod(other.mod),
      record(other.record),
      code(other.code),
      name(other.name),
      category(other.category),
      color(other.color) {}

AccountItemTableRecordGenerator::Update& AccountItemTableRecordGenerator::Update::operator=(
    const Update& other) {
    if (this == &other) return *this;
    timer = std::make_unique<Timer>(*other.timer);
    mod = other.mod;
    record = other.record;
    code = other.code;
    name = other.name;
    category = other.category;
    color = other.color;
    return *this;
}

void AccountItemTableRecordGenerator::Update::operator()() {
    kiv::gui::MOD context = mod;
    (*this)(
        [context]() { kiv::web::callback::pplx::UpdateFormatCallback{context}("account_items"); });
}

void AccountItemTableRecordGenerator::Update::operator()(std::function<void()> done) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer->elapsed() < throttle_ms) return alert.too_many_request(update_tag);
    if (mod.io_loop->io_busy()) return alert.io_busy(update_tag);
    const std::string color_text = color->text;
    const std::optional<unsigned> code_value = kiv::utils::parse_code(code->text);
    if (!kiv::utils::is_color(color_text) || !code_value) return alert.invalid_input(update_tag);

    record.json["code"] = Json::UInt(*code_value);
    record.json["name"] = name->text;
    record.json["category"] = Json::UInt(*category);
    record.json["color"] = color_text;
    timer->suspend();
    mod.io_loop->post(kiv::web::update_format_task(mod, *timer, record, path, std::move(done)));
}

AccountItemTableRecordGenerator::Delete::Delete(kiv::gui::MOD mod, kiv::format::AccountItem record)
    : timer(std::make_unique<Timer>()), mod(mod), record(std::move(record)) {}

AccountItemTableRecordGenerator::Delete::Delete(const Delete& other)
    : timer(std::make_unique<Timer>(*other.timer)), mod(other.mod), record(other.record) {}

AccountItemTableRecordGenerator::Delete& AccountItemTableRecordGenerator::Delete::operator=(
    const Delete& other) {
    if (this == &other) return *this;
    timer = std::make_unique<Timer>(*other.timer);
    mod = other.mod;
    record = other.record;
    return *this;
}

void AccountItemTableRecordGenerator::Delete::operator()() {
    kiv::gui::MOD context = mod;
    (*this)(
        [context]() { kiv::web::callback::pplx::DeleteFormatCallback{context}("account_items"); });
}

void AccountItemTableRecordGenerator::Delete::operator()(std::function<void()> done) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer->elapsed() < throttle_ms) return alert.too_many_request(delete_tag);
    if (mod.io_loop->io_busy()) return alert.io_busy(delete_tag);
    timer->suspend();
    mod.io_loop->post(kiv::web::delete_format_task(mod, record, *timer, path, std::move(done)));
}

void AccountItemTableRecordGenerator::Select::operator()(unsigned value) {
    if (value < 6) {
        *category = value;
        return;
    }
    kiv::web::callback::pplx::AlertCallback{mod}.invalid_input("SELECT FINANCIAL CATEGORY");
}

AccountItemTableRecordGenerator::AccountItemTableRecordGenerator(
    kiv::gui::MOD mod, unsigned row_height, std::vector<unsigned> column_widths, unsigned font_size,
    Confirm confirm)
    : mod(mod),
      row_height(row_height),
      column_widths(std::move(column_widths)),
      font_size(font_size),
      confirm(std::move(confirm)) {}

std::list<TdComponent> AccountItemTableRecordGenerator::operator()(
    kiv::format::AccountItem record) {
    const unsigned h = row_height - 1;
    auto width = [this](std::size_t column) { return column_widths.at(column) - 1; };
    auto cell = [&](std::size_t column, bool editable, std::string text) {
        return BoxTextComponent(mod, width(column), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
                                editable, std::move(text), font_size, 0, 0, 0);
    };
    BoxTextComponent year = cell(0, false, std::to_string(record.year));
    BoxTextComponent code = cell(1, true, std::to_string(record.code));
    BoxTextComponent name = cell(2, true, record.name);

    // A category without a name (0) still gets its row, with an empty choice.
    const auto names = kiv::format::financial_category_names();
    kiv::assert::check_boolean(record.category == 0 || names.contains(record.category),
                               "src/gui/components/organisms/account_item/"
                               "account_item_table_record_generator",
                               __LINE__);
    const std::string label = record.category == 0 ? "" : names.at(record.category);
    Select select{mod, std::make_shared<unsigned>(record.category)};
    SelectBoxComponent category(mod, width(3), h, 255, 255, 255, 255, kiv::gui::box::CENTER,
                                font_size, 0, 0, 0, 200, 200, 200, 255, "share", names,
                                {record.category, label}, select);

    const auto [r, g, b] = kiv::utils::to_rgb(record.color);
    BoxTextComponent color(mod, width(4), h, r, g, b, 255, kiv::gui::box::CENTER, true,
                           record.color, font_size, 255, 255, 255);

    Update update(mod, record, code.share_text(), name.share_text(), select.category,
                  color.share_text());
    BoxTextComponent update_label(mod, width(5), h, 200, 200, 200, 255, kiv::gui::box::CENTER,
                                  false, "更新", font_size, 0, 0, 0);
    ClickItemComponent update_button(mod, confirm(std::function<void()>(update), "更新しますか？"),
                                     child(update_label));

    Delete remove(mod, record);
    BoxTextComponent delete_label(mod, width(6), h, 200, 200, 200, 255, kiv::gui::box::CENTER,
                                  false, "削除", font_size, 0, 0, 0);
    ClickItemComponent delete_button(mod, confirm(std::function<void()>(remove), "削除しますか？"),
                                     child(delete_label));

    std::list<TdComponent> cells;
    cells.emplace_back(mod, child(year));
    cells.emplace_back(mod, child(code));
    cells.emplace_back(mod, child(name));
    cells.emplace_back(mod, child(category));
    cells.emplace_back(mod, child(color));
    cells.emplace_back(mod, child(update_button));
    cells.emplace_back(mod, child(delete_button));
    return cells;
}
