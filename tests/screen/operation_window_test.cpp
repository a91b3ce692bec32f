// The operation window every table page shares: which modes open it, which templates it lays
// in, and what the bodies see in the frame in which their page stops being current.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/pages/operation/operation_window_component.hpp"
#include "gui/operation.hpp"
#include "harness.hpp"
#include "store/store.hpp"

using kiv::screen::Harness;
namespace op = kiv::gui::journal;
using Order = OperationWindowComponent::Order;

namespace {

// A body that notes the mode it sees each time it is laid in.
class ModeProbe : public Component {
  public:
    ModeProbe(kiv::gui::MOD mod, const op::OPERATION* mode, std::shared_ptr<std::vector<int>> seen)
        : Component(mod, false), mode(mode), seen(std::move(seen)) {}
    void configure() override { seen->push_back(static_cast<int>(*mode)); }

  private:
    const op::OPERATION* mode;
    std::shared_ptr<std::vector<int>> seen;
};

// One template that shows itself by the mode and one laid in at mode 1 only.
class ProbeWindow : public OperationWindowComponent {
  public:
    ProbeWindow(kiv::gui::MOD mod, op::OPERATION* mode, Order order,
                std::shared_ptr<std::vector<int>> always, std::shared_ptr<std::vector<int>> form)
        : OperationWindowComponent(mod, mode, kiv::gui::page::JOURNAL, op::FILTER, order,
                                   "operation_window_test") {
        const BoxComponent header(this->mod, 512, 40, kiv::gui::box::TOP_CENTER);
        add_template(header, ModeProbe(this->mod, mode, std::move(always)));
        add_template(header, ModeProbe(this->mod, mode, std::move(form)), op::FORM);
    }
};

struct Probe {
    op::OPERATION mode = op::CLOSED;
    std::shared_ptr<std::vector<int>> always = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<int>> form = std::make_shared<std::vector<int>>();
    std::shared_ptr<ProbeWindow> window;

    Probe(Harness& h, Order order) {
        h.store().page = kiv::gui::page::JOURNAL;
        h.set_root([this, order](kiv::gui::MOD mod) {
            window = std::make_shared<ProbeWindow>(mod, &mode, order, always, form);
            return ChildGenerator([w = window] { return (*w)(); });
        });
    }
    bool open(const Harness& h) const { return h.store().windows.at(window->get_id()); }
};

}  // namespace

TEST(OperationWindow, ModesOpenTheWindowUpToTheLastAndLayInTheirTemplates) {
    Harness h;
    Probe p(h, Order::MODE_FIRST);
    EXPECT_FALSE(p.open(h));  // closed from the start
    struct Case {
        std::uint32_t mode;
        bool open;
        bool form_laid_in;
    };
    const std::vector<Case> cases{
        {1, true, true},                      // opens, and the mode's own template comes in
        {2, true, false},                     // the last mode still opens
        {0, false, false},                    // closed
        {2, true, false},  {3, true, false},  // beyond the last: the flag stays as it was
        {0, false, false}, {3, false, false},
    };
    for (const auto& c : cases) {
        p.mode = static_cast<op::OPERATION>(c.mode);
        const std::size_t forms = p.form->size();
        h.step();
        EXPECT_EQ(p.open(h), c.open) << "mode " << c.mode;
        EXPECT_EQ(p.form->size() > forms, c.form_laid_in) << "mode " << c.mode;
        ASSERT_FALSE(p.always->empty());
        EXPECT_EQ(p.always->back(), static_cast<int>(c.mode));
    }
}

TEST(OperationWindow, LeavingThePageClosesItAfterOrBeforeTheBodiesAsTheOrderSays) {
    for (const Order order : {Order::BODIES_FIRST, Order::MODE_FIRST}) {
        Harness h;
        Probe p(h, order);
        p.mode = op::FORM;
        h.step();
        ASSERT_TRUE(p.open(h));

        h.store().page = kiv::gui::page::ACCOUNT_ITEM;
        h.step();
        EXPECT_EQ(p.mode, op::CLOSED);
        EXPECT_FALSE(p.open(h));
        // bodies laid in before the page check see the old mode once more
        EXPECT_EQ(p.always->back(), order == Order::BODIES_FIRST ? 1 : 0);

        // coming back leaves it closed
        h.store().page = kiv::gui::page::JOURNAL;
        h.step();
        EXPECT_FALSE(p.open(h));
    }
}
