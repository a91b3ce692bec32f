#pragma once
// Switches one main page in and out: its content is built, dispatched and drawn only in
// frames in which the store's current page is this page.
#include <cstddef>
#include <memory>

#include "gui/components/atoms/page/page_view.hpp"
#include "gui/components/component.hpp"

class PageComponent : public Component {
  public:
    PageComponent(kiv::gui::MOD mod, ChildGenerator content, kiv::gui::page::MAIN page);
    PageComponent(const PageComponent& other);
    PageComponent& operator=(const PageComponent& other);
    ~PageComponent() override;

    void configure() override;

    kiv::gui::page::MAIN get_page() const { return view->page; }

  private:
    std::shared_ptr<kiv::gui::Page<std::nullptr_t>> view;
    ChildGenerator content;
};
