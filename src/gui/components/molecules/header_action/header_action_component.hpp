#pragma once
// A header bar: a box of w x h centred in its parent, with one row of items at its right
// end and another at its left end, each item in a cell of item_w x item_h. The two rows are
// not kept apart: when together wider than the bar they overlap.
#include <functional>
#include <list>
#include <memory>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/list/list_parallel_component.hpp"
#include "utils/value_ptr.hpp"

class HeaderActionComponent : public Component {
  public:
    HeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                          unsigned char g, unsigned char b, unsigned char a, unsigned item_w,
                          unsigned item_h,
                          std::list<std::function<std::weak_ptr<kiv::gui::DOM>()>> right_items,
                          std::list<std::function<std::weak_ptr<kiv::gui::DOM>()>> left_items);
    HeaderActionComponent(const HeaderActionComponent& other);
    HeaderActionComponent& operator=(const HeaderActionComponent& other);
    ~HeaderActionComponent() override;

    void configure() override;

    // Paints the bar again after the state its items show has changed.
    void recapture() { bar->recapture(); }

  private:
    kiv::value_ptr<BoxComponent> bar;
    kiv::value_ptr<BoxComponent> right_box;
    kiv::value_ptr<BoxComponent> left_box;
    kiv::value_ptr<ListParallelComponent> right_list;
    kiv::value_ptr<ListParallelComponent> left_list;
};
