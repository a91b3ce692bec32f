#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"

#include <algorithm>
#include <functional>

#include "format/quorvel/journal_description_filter.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumb_btn_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

constexpr int wheel_step = 20;

}  // namespace

SubjournalDescriptionPickerComponent::SubjournalDescriptionPickerComponent(
    kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode, std::string* description_name)
    : Component(mod, false),
      holder(Holder::shared(mod, "journal_descriptions")),
      mode(mode),
      description_name(description_name),
      remembered_name(*description_name) {
    create_breadcrumbs();
}

SubjournalDescriptionPickerComponent::SubjournalDescriptionPickerComponent(
    const SubjournalDescriptionPickerComponent& other) = default;

SubjournalDescriptionPickerComponent& SubjournalDescriptionPickerComponent::operator=(
    const SubjournalDescriptionPickerComponent& other) = default;

SubjournalDescriptionPickerComponent::~SubjournalDescriptionPickerComponent() = default;

std::list<std::string> SubjournalDescriptionPickerComponent::distinct_names(
    std::list<kiv::format::JournalDescription> descriptions, unsigned year) {
    std::list<std::string> names;
    for (const auto& description :
         kiv::format::journal_description::filter::year(year).second(std::move(descriptions)))
        if (std::find(names.begin(), names.end(), description.name) == names.end())
            names.push_back(description.name);
    return names;
}

void SubjournalDescriptionPickerComponent::create_breadcrumbs() {
    const kiv::gui::ClassicTheme theme;
    const auto& bg = theme.window_color;
    const auto& grey = theme.operation_header_color;
    remembered_version = holder.get_version();
    const auto names = distinct_names(holder.get_list(), unsigned(mod.store->year.load()));

    std::list<BreadcrumbBtnComponent> buttons;
    for (const std::string& name : names) {
        const bool chosen = name == *description_name;
        auto description_click_ = [name, description_name = description_name](unsigned) {
            *description_name = name;
        };
        buttons.emplace_back(mod, bg.r, bg.g, bg.b, bg.a, chosen ? 255 : grey.r,
                             chosen ? 0 : grey.g, chosen ? 0 : grey.b, theme.font_sizes[1], 255,
                             255, 255, std::pair<unsigned, std::string>(0, name),
                             std::function<void(unsigned)>(description_click_), 3);
    }
    breadcrumbs =
        kiv::make_value<BreadcrumbsBtnListComponent>(mod, theme.operation_w, std::move(buttons));
    capture = kiv::make_value<CaptureComponent>(mod);
    const unsigned w = breadcrumbs->get_width();
    const unsigned h = breadcrumbs->get_height();
    box = kiv::make_value<BoxComponent>(mod, w, h, 0, 0, 0, 0, kiv::gui::box::CENTER);
    const unsigned visible = theme.operation_h - theme.operation_header_h;  // 344
    scroll_box = kiv::make_value<ScrollBoxComponent>(
        mod, theme.operation_w, visible, kiv::gui::box::CENTER, w, h, false, true, wheel_step, 0, 0,
        kiv::gui::scroll::scroll_minimum(visible, h), 0, bg.r, bg.g, bg.b, bg.a);
    remembered_count = 0;
}

void SubjournalDescriptionPickerComponent::check_capture() {
    const auto count = static_cast<std::int32_t>(breadcrumbs->size());
    if (remembered_count == count) return;
    box->recapture();
    remembered_count = count;
}

void SubjournalDescriptionPickerComponent::configure() {
    if (*mode != kiv::gui::subjournal::SELECT) return;
    if (remembered_name != *description_name || remembered_version != holder.get_version()) {
        create_breadcrumbs();
        remembered_name = *description_name;
    }
    append_child(scroll_box.get());
    scroll_box->append(capture.get());
    capture->append_child(box.get());
    box->append_child(breadcrumbs.get());
    check_capture();

    kiv::web::fetch_year_list_when_due(mod, throttle, holder, "/journal_descriptions/json?year=");
}
