#include "gui/components/pages/subjournal/subjournal_table_page_component.hpp"

#include "gui/components/app/page_placeholder_component.hpp"
#include "gui/components/pages/table_page_frame.hpp"

SubjournalTablePageComponent::SubjournalTablePageComponent(kiv::gui::MOD mod,
                                                           kiv::gui::page::MAIN page)
    : Component(mod, false) {
    // The page's content area: empty until the page's table is built. Its operation window
    // comes with it, and so do the toggle and close actions, which open and close it.
    const PagePlaceholderComponent content(this->mod);
    const auto nothing = [] {};
    this->page = std::make_unique<PageComponent>(
        kiv::gui::make_table_page(this->mod, page, nothing, nothing, ChildGenerator(content)));
}

SubjournalTablePageComponent::SubjournalTablePageComponent(
    const SubjournalTablePageComponent& other) = default;

SubjournalTablePageComponent& SubjournalTablePageComponent::operator=(
    const SubjournalTablePageComponent& other) = default;

SubjournalTablePageComponent::~SubjournalTablePageComponent() = default;

void SubjournalTablePageComponent::configure() {
    append_child(page.get());
}
