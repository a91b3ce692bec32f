#pragma once
// Breadcrumb buttons placed left to right and wrapped into rows no wider than a width
// (a button wider than the width gets a row of its own and overhangs). The height covers
// every row plus one line of room below, so an owner can size a scroll box around it.
#include <list>

#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumb_btn_component.hpp"

class BreadcrumbsBtnListComponent : public Component {
  public:
    BreadcrumbsBtnListComponent(kiv::gui::MOD mod, unsigned width,
                                std::list<BreadcrumbBtnComponent> buttons);
    BreadcrumbsBtnListComponent(const BreadcrumbsBtnListComponent& other);
    BreadcrumbsBtnListComponent& operator=(const BreadcrumbsBtnListComponent& other);
    ~BreadcrumbsBtnListComponent() override;

    void configure() override;

    unsigned get_width() const { return width; }
    unsigned get_height() const { return height; }
    std::size_t size() const { return buttons.size(); }

  private:
    std::list<BreadcrumbBtnComponent> buttons;
    unsigned width;
    unsigned height;
};
