#pragma once
// A trail of breadcrumb chips, one per key, laid out left to right and wrapped into rows
// within a width; no chip reaches past that width, a longer one is cut and shows it. The chips are
// fixed at construction: an owner that shows other keys builds a new list. They hang under a
// capture in mode OFF, so they are drawn live even inside a captured form.
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/bread_crumb_component.hpp"
#include "utils/value_ptr.hpp"

class BreadcrumbsListComponent : public Component {
  public:
    // on_click (not empty) receives the key of the clicked chip; label is every chip's
    // tooltip.
    BreadcrumbsListComponent(kiv::gui::MOD mod, unsigned width, unsigned char r, unsigned char g,
                             unsigned char b, unsigned char a, unsigned S, unsigned char tr,
                             unsigned char tg, unsigned char tb, std::list<std::string> keys,
                             std::string label, std::function<void(std::string)> on_click);
    BreadcrumbsListComponent(const BreadcrumbsListComponent& other);
    BreadcrumbsListComponent& operator=(const BreadcrumbsListComponent& other);
    ~BreadcrumbsListComponent() override;

    void configure() override;

    std::size_t size() const { return breadcrumbs.size(); }
    // From the top of the first row of chips to the bottom of the last; 0 without a chip.
    unsigned height() const { return rows_height; }

  private:
    std::list<BreadCrumbComponent> breadcrumbs;
    unsigned rows_height = 0;
    kiv::value_ptr<CaptureComponent> capture;
};
