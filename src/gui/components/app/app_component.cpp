#include "gui/components/app/app_component.hpp"

#include "gui/components/app/page_placeholder_component.hpp"
#include "store/store.hpp"

namespace {
constexpr std::array<kiv::gui::page::MAIN, 7> page_order = {kiv::gui::page::ACCOUNT_ITEM,
                                                            kiv::gui::page::JOURNAL_DESCRIPTION,
                                                            kiv::gui::page::JOURNAL,
                                                            kiv::gui::page::SYSTEM_MESSAGE,
                                                            kiv::gui::page::SUBJOURNAL,
                                                            kiv::gui::page::GENERAL_LEDGER,
                                                            kiv::gui::page::FINANCIAL_STATEMENT};
}  // namespace

AppComponent::AppComponent(kiv::gui::MOD mod) : Component(mod, false) {
    this->mod.store->page = kiv::gui::page::ACCOUNT_ITEM;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = std::make_unique<PageComponent>(
            this->mod, ChildGenerator(PagePlaceholderComponent(this->mod)), page_order[i]);
    }
}

AppComponent::AppComponent(const AppComponent& other) = default;

AppComponent& AppComponent::operator=(const AppComponent& other) = default;

AppComponent::~AppComponent() = default;

void AppComponent::configure() {
    for (auto& page : pages) append_child(page.get());
}
