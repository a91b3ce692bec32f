/*
 * Builds what sits under the journal page's main header. It holds the journal table, which enters
 * its picker windows in window_ids, and a box two action slots wide with a HeaderActionComponent
 * inside. That bar carries the CSV export and the deletion of invalid entries. configure appends
 * the table and the box to this component, and then appends the bar inside the box rather than to
 * this component.
 */
#include "gui/components/pages/journal/journal_page_content_component.hpp"

#include "gui/components/organisms/journal/journal_csv_header_action_component.hpp"
#include "gui/components/organisms/journal/journal_delete_header_action_component.hpp"

namespace {

// This is the side of one action slot; the box and the bar are two slots wide, so 80 by 40.
constexpr unsigned action_size = 40;

// Wraps a copy of the component in a mutable generator, so the bar can call that copy again every
// frame.
template <class C>
ChildGenerator child(C component) {
    return [component]() mutable { return component(); };
}

}  // namespace

JournalPageContentComponent::JournalPageContentComponent(kiv::gui::MOD mod,
                                                         std::list<std::string>* window_ids)
    : Component(mod, false) {
    // The table gets the caller's id list, so the picker windows it opens are recorded where the
    // page can close them.
    journal_table = kiv::make_value<JournalTableComponent>(this->mod, window_ids);
    const JournalCsvHeaderActionComponent csv(this->mod, action_size, action_size, 80, 80, 80, 255,
                                              30, 30, 80, 80, 80, 255, kiv::gui::box::CENTER);
    const JournalDeleteHeaderActionComponent invalid(this->mod, action_size, action_size, 80, 80,
                                                     80, 255, kiv::gui::box::CENTER, 30, 30, 80, 80,
                                                     80, 255, kiv::gui::box::CENTER);
    actions_box = kiv::make_value<BoxComponent>(this->mod, 2 * action_size, action_size,
                                                kiv::gui::box::POS(6));
    // The first child list is empty; the two actions go in the second, CSV before deletion.
    actions = kiv::make_value<HeaderActionComponent>(
        this->mod, 2 * action_size, action_size, 80, 80, 80, 255, action_size, action_size,
        std::list<ChildGenerator>{}, std::list<ChildGenerator>{child(csv), child(invalid)});
}

JournalPageContentComponent::JournalPageContentComponent(const JournalPageContentComponent& other) =
    default;
JournalPageContentComponent& JournalPageContentComponent::operator=(
    const JournalPageContentComponent& other) = default;
JournalPageContentComponent::~JournalPageContentComponent() = default;

void JournalPageContentComponent::configure() {
    append_child(journal_table.get());
    append_child(actions_box.get());
    // The bar is appended to the box, not to this component.
    actions_box->append_child(actions.get());
}
