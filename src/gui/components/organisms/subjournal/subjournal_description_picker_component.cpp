/*
 * Builds one button per distinct description name of the store's fiscal year; a click writes that
 * name into the page's chosen name. The constructor and configure both go through
 * create_breadcrumbs. It records the holder's version, filters and de-duplicates the holder's
 * list, and colours the chosen name red. configure rebuilds only when the chosen name or the
 * holder's version differs from the remembered one, then asks for the list through
 * fetch_year_list_when_due under the component's throttle.
 */
#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"

#include <functional>
#include <string_view>
#include <unordered_set>

#include "format/quorvel/journal_description_filter.hpp"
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
    const kiv::gui::ClassicTheme theme;
    const auto& bg = theme.window_color;
    using kiv::gui::low_byte;
    const ButtonListLook look{low_byte(bg.r),
                              low_byte(bg.g),
                              low_byte(bg.b),
                              low_byte(bg.a),
                              theme.font_sizes[1],
                              255,
                              255,
                              255,
                              3};
    const unsigned visible = theme.operation_h - theme.operation_header_h;  // 344
    list = kiv::make_value<BreadcrumbsBtnListComponent>(mod, theme.operation_w, visible,
                                                        kiv::gui::box::CENTER, wheel_step, bg.r,
                                                        bg.g, bg.b, bg.a, look);
    // The buttons are built at once from whatever the holder holds, so the first configure
    // rebuilds only if the name or the version changed after construction.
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
    // A set beside the list: a year of tens of thousands of names must not cost their square.
    std::unordered_set<std::string_view> seen;
    // Only descriptions of `year` pass the filter, and each name is kept at its first occurrence:
    // A, B, A gives A, B.
    for (const auto& description :
         kiv::format::journal_description::filter::year(year).second(std::move(descriptions)))
        if (!seen.contains(description.name)) {
            names.push_back(description.name);
            // The set holds views into the list's strings. A std::list never moves its elements on
            // push_back, so the views stay valid while names grows.
            seen.insert(names.back());
        }
    return names;
}

void SubjournalDescriptionPickerComponent::create_breadcrumbs() {
    const kiv::gui::ClassicTheme theme;
    const auto& grey = theme.operation_header_color;
    // The version is read before the list. If a fetch finishes in between, an older version is
    // recorded and the next configure rebuilds once more instead of missing the new list.
    remembered_version = holder.get_version();
    const auto names = distinct_names(holder.get_list(), unsigned(mod.store->year.load()));

    std::vector<ListedButton> buttons;
    buttons.reserve(names.size());
    for (const std::string& name : names) {
        // Every button carries the number 0. The chosen name is red, and the others take the
        // header grey.
        const bool chosen = name == *description_name;
        // The click captures the name by value and the page's pointer. The next configure sees the
        // changed name and rebuilds, so the red moves to it.
        auto description_click_ = [name, description_name = description_name](unsigned) {
            *description_name = name;
        };
        using kiv::gui::low_byte;
        buttons.push_back({std::pair<unsigned, std::string>(0, name),
                           chosen ? static_cast<unsigned char>(255) : low_byte(grey.r),
                           chosen ? static_cast<unsigned char>(0) : low_byte(grey.g),
                           chosen ? static_cast<unsigned char>(0) : low_byte(grey.b),
                           std::function<void(unsigned)>(description_click_)});
    }
    list->set_buttons(std::move(buttons));
}

void SubjournalDescriptionPickerComponent::configure() {
    // Outside SELECT nothing is attached and no fetch is requested.
    if (*mode != kiv::gui::subjournal::SELECT) return;
    if (remembered_name != *description_name || remembered_version != holder.get_version()) {
        create_breadcrumbs();
        // The name is remembered here; the version is remembered inside create_breadcrumbs.
        remembered_name = *description_name;
    }
    append_child(list.get());

    kiv::web::fetch_year_list_when_due(mod, throttle, holder, "/journal_descriptions/json?year=");
}
