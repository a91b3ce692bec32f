#pragma once
// The system message page (page 7): the main header above the list of the system messages
// the store keeps, oldest first. It has no brand strip and no operation window.
#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class SystemMessagePageComponent : public Component {
  public:
    SystemMessagePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    SystemMessagePageComponent(const SystemMessagePageComponent& other);
    SystemMessagePageComponent& operator=(const SystemMessagePageComponent& other);
    ~SystemMessagePageComponent() override;

    void configure() override { append_child(page.get()); }

  private:
    kiv::value_ptr<PageComponent> page;
};
