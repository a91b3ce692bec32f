#include "gui/components/organisms/journal_description/journal_description_form_component.hpp"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>

#include "format/quorvel/journal_description.hpp"
#include "gui/components/atoms/box_item/box_item_component.hpp"
#include "gui/components/atoms/image/image_component.hpp"
#include "gui/components/molecules/form/form_text_component.hpp"
#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/color.hpp"
#include "utils/pattern.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"

namespace {

constexpr const char* tag = "POST JOURNAL DESCRIPTION";
constexpr int wheel_step = 20;

// Digits that pass the pattern but do not fit 32 bits give nothing.
std::optional<std::uint32_t> to_u32(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string grey() {
    return kiv::utils::to_hex(80, 80, 80);
}

}  // namespace

JournalDescriptionFormComponent::Submit::Submit(kiv::gui::MOD mod,
                                                kiv::gui::Text<std::nullptr_t>* year,
                                                kiv::gui::Text<std::nullptr_t>* rank,
                                                kiv::gui::Text<std::nullptr_t>* name,
                                                kiv::gui::Text<std::nullptr_t>* classify,
                                                kiv::gui::Text<std::nullptr_t>* color)
    : mod(mod),
      year(year),
      rank(rank),
      name(name),
      classify(classify),
      color(color),
      reset_flag(std::make_shared<bool>(false)),
      mutex(std::make_shared<std::mutex>()),
      timer(std::make_unique<Timer>()) {}

JournalDescriptionFormComponent::Submit::Submit(const Submit& other)
    : mod(other.mod),
      year(other.year),
      rank(other.rank),
      name(other.name),
      classify(other.classify),
      color(other.color),
      reset_flag(other.reset_flag),
      mutex(other.mutex),
      timer(std::make_unique<Timer>(*other.timer)) {}

JournalDescriptionFormComponent::Submit& JournalDescriptionFormComponent::Submit::operator=(
    const Submit& other) {
    mod = other.mod;
    year = other.year;
    rank = other.rank;
    name = other.name;
    classify = other.classify;
    color = other.color;
    reset_flag = other.reset_flag;
    mutex = other.mutex;
    timer = std::make_unique<Timer>(*other.timer);
    return *this;
}

void JournalDescriptionFormComponent::Submit::operator()() {
    (*this)([mod = mod] {
        kiv::web::callback::pplx::InsertFormatCallback{mod}("journal_descriptions");
        kiv::web::callback::pplx::InsertFormatCallback{mod}("journals");
    });
}

void JournalDescriptionFormComponent::Submit::operator()(std::function<void()> done) {
    kiv::web::callback::pplx::AlertCallback alert{mod};
    if (timer->elapsed() <= 499) return alert.too_many_request(tag);
    if (mod.io_loop->io_busy()) return alert.io_busy(tag);
    if (!kiv::utils::is_year(year->text) || !kiv::utils::is_number(rank->text) ||
        !kiv::utils::is_color(color->text))
        return alert.invalid_input(tag);
    const auto year_value = to_u32(year->text);
    const auto rank_value = to_u32(rank->text);
    if (!year_value || !rank_value) return alert.invalid_input(tag);

    kiv::format::JournalDescription record;
    record.json["prev_id"] = 0;
    record.json["year"] = Json::UInt(*year_value);
    record.json["rank"] = Json::UInt(*rank_value);
    record.json["name"] = name->text;
    record.json["classify"] = classify->text;
    record.json["color"] = color->text;

    timer->suspend();
    auto body = [mod = mod, record, done, reset_flag = reset_flag,
                 mutex = mutex]() -> drogon::Task<void> {
        co_await kiv::web::request::send(mod.io_loop->client, mod.io_loop->request, drogon::Post,
                                         "/journal_descriptions/json",
                                         json_of(record).toStyledString());
        done();
        // the form is cleared only after the service took the description
        std::lock_guard lock(*mutex);
        *reset_flag = true;
    };
    mod.io_loop->post(kiv::web::request_task(mod, *timer, std::move(body)));
}

bool JournalDescriptionFormComponent::Submit::reset() {
    std::lock_guard lock(*mutex);
    if (!*reset_flag) return false;
    *reset_flag = false;
    year->text = std::to_string(mod.store->year.load());
    name->text.clear();
    classify->text.clear();
    color->text = grey();
    return true;
}

JournalDescriptionFormComponent::JournalDescriptionFormComponent(kiv::gui::MOD mod)
    : Component(mod, false) {
    const kiv::gui::ClassicTheme theme;
    const unsigned row_height = theme.form_height;
    const unsigned spacing = theme.form_margin;
    width = theme.form_input_w;
    height = (row_height + spacing) * 6;

    const auto& row = theme.form_color;
    const auto& title = theme.light_color;
    const auto& field = theme.light_color;
    const auto& field_text = theme.text_color;
    const auto make_row = [&](std::string caption, bool editable, std::string text) {
        FormTextComponent form_row(mod, width, row_height, row.r, row.g, row.b, row.a,
                                   kiv::gui::box::CENTER, std::move(caption), theme.form_text_size,
                                   title.r, title.g, title.b, field.r, field.g, field.b, field.a,
                                   field_text.r, field_text.g, field_text.b, editable);
        form_row.get_text()->text = std::move(text);
        return form_row;
    };
    FormTextComponent year_row = make_row("西暦", false, std::to_string(mod.store->year.load()));
    FormTextComponent rank_row = make_row("順位", true, "");
    FormTextComponent name_row = make_row("名目", true, "");
    FormTextComponent classify_row = make_row("分類", true, "");
    FormTextComponent color_row = make_row("背景色", true, grey());

    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    ImageComponent image(mod, "store.png");
    HoverItemComponent hover(mod, "保存", theme.font_sizes[1], tip.r, tip.g, tip.b, tip.a,
                             tip_text.r, tip_text.g, tip_text.b, kiv::gui::hover::RIGHT,
                             ChildGenerator(image));
    BoxItemComponent icon_box(mod, row_height, row_height, row.r, row.g, row.b, row.a,
                              kiv::gui::box::CENTER, ChildGenerator(hover));
    BoxItemComponent button_row(mod, width, row_height, row.r, row.g, row.b, row.a,
                                kiv::gui::box::CENTER, ChildGenerator(icon_box));

    submit =
        kiv::make_value<Submit>(mod, year_row.get_text(), rank_row.get_text(), name_row.get_text(),
                                classify_row.get_text(), color_row.get_text());
    dialog = kiv::make_value<DialogConfirmWindowComponent>(mod);
    auto open_dialog = dialog->confirm()(std::function<void()>(Submit(*submit)), "保存しますか？");
    ClickItemComponent save(mod, std::move(open_dialog), ChildGenerator(button_row));

    list = kiv::make_value<ListVerticalComponent>(
        mod, row_height + spacing, width,
        std::list<ChildGenerator>{ChildGenerator(year_row), ChildGenerator(rank_row),
                                  ChildGenerator(name_row), ChildGenerator(classify_row),
                                  ChildGenerator(color_row), ChildGenerator(save)});
    box = kiv::make_value<BoxComponent>(mod, width, height, row.r, row.g, row.b, row.a,
                                        kiv::gui::box::TOP_CENTER);
    const unsigned visible = theme.operation_h - theme.operation_header_h;
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        mod, width, visible, kiv::gui::box::TOP_CENTER, width, height, false, true, wheel_step, 0,
        0, kiv::gui::scroll::scroll_minimum(visible, height), 0, row.r, row.g, row.b, row.a);
    capture = kiv::make_value<CaptureComponent>(mod);
}

JournalDescriptionFormComponent::JournalDescriptionFormComponent(
    const JournalDescriptionFormComponent& other) = default;

JournalDescriptionFormComponent& JournalDescriptionFormComponent::operator=(
    const JournalDescriptionFormComponent& other) = default;

JournalDescriptionFormComponent::~JournalDescriptionFormComponent() = default;

void JournalDescriptionFormComponent::configure() {
    if (submit->reset()) {
        scroll_box->reset_scroll();
        box->recapture();
    }
    append_child(dialog.get());
    append_child(scroll_box.get());
    scroll_box->append(capture.get());
    capture->append_child(box.get());
    box->append_child(list.get());
}
