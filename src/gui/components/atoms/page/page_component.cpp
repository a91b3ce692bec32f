/*
 * Records which main page the view stands for and registers it for the props pass. The content
 * generator is kept, and configure calls it only when this page is current.
 */
#include "gui/components/atoms/page/page_component.hpp"

#include "gui/dom/node_storage.hpp"
#include "store/store.hpp"

PageComponent::PageComponent(kiv::gui::MOD mod, ChildGenerator content, kiv::gui::page::MAIN page)
    : Component(mod, false),
      view(kiv::gui::makeView<kiv::gui::Page<std::nullptr_t>>()),
      content(std::move(content)) {
    view->page = page;
    context->addViewProps(view.get());
}

PageComponent::PageComponent(const PageComponent& other) = default;

PageComponent& PageComponent::operator=(const PageComponent& other) = default;

PageComponent::~PageComponent() = default;

void PageComponent::configure() {
    // Checked on every configure, so a page switch in the store shows only when configure runs
    // again. Otherwise no child is appended.
    if (mod.store->page == view->page) append_dom(content());
}
