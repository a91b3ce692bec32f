#pragma once
// The application: the seven main pages under the main window, of which only the current
// one is built each frame. Building it shows the first page.
//
// The pages' content is still a placeholder that shows nothing; the shell and the pages
// replace it.
#include <array>
#include <memory>

#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class AppComponent : public Component {
  public:
    explicit AppComponent(kiv::gui::MOD mod);
    AppComponent(const AppComponent& other);
    AppComponent& operator=(const AppComponent& other);
    ~AppComponent() override;

    void configure() override;

  private:
    // In the order they are attached: pages 1, 2, 3, 7, 4, 5, 6.
    std::array<kiv::value_ptr<PageComponent>, 7> pages;
};
