#pragma once
// The fiscal-year selector of the main header: the "year.png" icon opens a list of the
// thirty calendar years up to this UTC year, newest first. Choosing one makes it the
// store's fiscal year and asks the frame loop to rebuild the whole view tree for it.
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/select/select_icon_component.hpp"
#include "utils/value_ptr.hpp"

class SystemYearHeaderActionComponent : public Component {
  public:
    using Options = std::map<unsigned int, std::string>;
    static constexpr unsigned int year_count = 30;

    // Key i holds the decimal text of the UTC year of `now` minus i.
    static Options year_options(std::chrono::system_clock::time_point now);

    // Sets the chosen year and the refresh request.
    struct SelectEvent {
        kiv::gui::MOD mod;
        Options options;
        void operator()(unsigned int key) const;
    };

    SystemYearHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned r,
                                    unsigned g, unsigned b, unsigned a, unsigned iw, unsigned ih,
                                    unsigned ir, unsigned ig, unsigned ib, unsigned ia,
                                    kiv::gui::box::POS icon_pos);
    SystemYearHeaderActionComponent(const SystemYearHeaderActionComponent& other);
    SystemYearHeaderActionComponent& operator=(const SystemYearHeaderActionComponent& other);
    ~SystemYearHeaderActionComponent() override;

    // node -> action box -> (year select icon, tooltip)
    void configure() override;

    const SelectIconComponent& get_select() const { return *select; }

  private:
    kiv::value_ptr<BoxComponent> action_box;
    kiv::value_ptr<HoverComponent> tooltip;
    kiv::value_ptr<SelectIconComponent> select;
};
