#include "gui/components/pages/journal/journal_table_page_component.hpp"

#include "gui/components/pages/journal/journal_page_content_component.hpp"
#include "gui/components/pages/table_page_frame.hpp"

JournalTablePageComponent::JournalTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page)
    : Component(mod, false), window_ids(std::make_shared<std::list<std::string>>()) {
    // The journal table with the year's actions. The operation window comes with the page's
    // form and filter, and so do the toggle and close actions, which open and close it.
    const JournalPageContentComponent content(this->mod, window_ids.get());
    const auto nothing = [] {};
    this->page = std::make_unique<PageComponent>(
        kiv::gui::make_table_page(this->mod, page, nothing, nothing, ChildGenerator(content)));
}

JournalTablePageComponent::JournalTablePageComponent(const JournalTablePageComponent& other) =
    default;

JournalTablePageComponent& JournalTablePageComponent::operator=(
    const JournalTablePageComponent& other) = default;

JournalTablePageComponent::~JournalTablePageComponent() = default;

void JournalTablePageComponent::configure() {
    append_child(page.get());
}
