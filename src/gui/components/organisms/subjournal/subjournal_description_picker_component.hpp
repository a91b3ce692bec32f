#pragma once
// "選択" of the subsidiary book's operation window: one button per distinct description name
// of the fiscal year, in the service's order, the chosen one red; only those in view are built. A
// click writes the name into the page's chosen name, the one thing the table, the form, the filter
// and the copy action work from. It fetches the year's descriptions (the list every owner of them
// shares) while shown, at most once a second and only when "journal_descriptions" changed, and
// rebuilds its buttons when the chosen name or the fetched list changed.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "format/quorvel/journal_description.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_btn_list_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/fetch_when_due.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"

class SubjournalDescriptionPickerComponent : public Component {
  public:
    using Holder = kiv::web::callback::pplx::GetFormatCallback<kiv::format::JournalDescription>;

    // `mode` and `description_name` are the page's (not owned).
    SubjournalDescriptionPickerComponent(kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode,
                                         std::string* description_name);
    SubjournalDescriptionPickerComponent(const SubjournalDescriptionPickerComponent& other);
    SubjournalDescriptionPickerComponent& operator=(
        const SubjournalDescriptionPickerComponent& other);
    ~SubjournalDescriptionPickerComponent() override;

    // Only while the mode is 1: the list (the buttons in view), then the fetch.
    void configure() override;

    // The distinct names of the year's descriptions, in the order of their first occurrence.
    static std::list<std::string> distinct_names(
        std::list<kiv::format::JournalDescription> descriptions, unsigned year);

    std::size_t button_count() const { return list->size(); }
    const BreadcrumbsBtnListComponent& get_list() const { return *list; }

  private:
    void create_breadcrumbs();

    kiv::value_ptr<BreadcrumbsBtnListComponent> list;
    Holder holder;
    kiv::web::FetchThrottle throttle;
    kiv::gui::subjournal::OPERATION* mode;
    std::string* description_name;
    std::string remembered_name;
    // the holder's revision the buttons were built from: a finished fetch changes it
    std::string remembered_version;
};
