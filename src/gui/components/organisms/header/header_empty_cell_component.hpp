#pragma once
// An empty cell of the main header, taking the thirteen values of a header action. It
// holds the places of the fiscal-year operations (lock, compile, new fiscal year) until
// their actions are built.
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/component.hpp"
#include "gui/theme.hpp"
#include "utils/value_ptr.hpp"

class HeaderEmptyCellComponent : public Component {
  public:
    HeaderEmptyCellComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned r, unsigned g,
                             unsigned b, unsigned a, unsigned /*iw*/, unsigned /*ih*/,
                             unsigned /*ir*/, unsigned /*ig*/, unsigned /*ib*/, unsigned /*ia*/,
                             kiv::gui::box::POS /*icon_pos*/)
        : Component(mod, false),
          box(std::make_unique<BoxComponent>(this->mod, w, h, kiv::gui::low_byte(r),
                                             kiv::gui::low_byte(g), kiv::gui::low_byte(b),
                                             kiv::gui::low_byte(a), kiv::gui::box::CENTER)) {}
    HeaderEmptyCellComponent(const HeaderEmptyCellComponent& other) = default;
    HeaderEmptyCellComponent& operator=(const HeaderEmptyCellComponent& other) = default;
    ~HeaderEmptyCellComponent() override = default;

    void configure() override { append_child(box.get()); }

  private:
    kiv::value_ptr<BoxComponent> box;
};
