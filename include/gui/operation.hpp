#pragma once
// The mode of a page's operation window and the functor that selects one.
//
// Every table page owns one mode variable of its page's OPERATION enumeration; 0 always
// means the window is closed. The page shares it (through a shared pointer) with every copy
// of itself and hands plain pointers to its operation page and header. A header button
// (HeaderOperationActionComponent) selects a value through Operation<E>; the header's close
// button selects 0 through the same functor:
//
//   auto mode = std::make_shared<kiv::gui::account_item::OPERATION>(
//       kiv::gui::account_item::CLOSED);
//   std::function<void()> close = kiv::gui::Operation(kiv::gui::account_item::CLOSED, mode.get());
//   HeaderOperationActionComponent form(mod, 40, 40, 80, 80, 80, 255, kiv::gui::box::CENTER,
//       30, 30, 80, 80, 80, 255, kiv::gui::box::CENTER, "form.png", "新規",
//       kiv::gui::account_item::FORM, mode.get());
//
// The operation page reads the mode in every configure and opens, switches or closes its
// window from it; nothing else needs to be told.
#include <cstdint>

// the general-ledger and financial-statement pages' modes live with the closed periods
#include "gui/journal_closed.hpp"

namespace kiv::gui {

namespace account_item {
enum OPERATION : std::uint32_t { CLOSED = 0, FORM = 1, FILTER = 2 };
}
namespace journal_description {
enum OPERATION : std::uint32_t { CLOSED = 0, FORM = 1, FILTER = 2 };
}
namespace journal {
enum OPERATION : std::uint32_t { CLOSED = 0, FORM = 1, FILTER = 2 };
}
namespace subjournal {
enum OPERATION : std::uint32_t { CLOSED = 0, SELECT = 1, FORM = 2, FILTER = 3 };
}

// Binds one operation value to a page's mode variable. A plain value: every copy writes the
// same variable, which must outlive all of them.
template <class E>
class Operation {
  public:
    Operation(E op, E* mode) : op(op), mode(mode) {}

    // Selects the operation; selecting the current one writes the same value again.
    void operator()() const { *mode = op; }
    bool is_current() const { return *mode == op; }

  private:
    E op;
    E* mode;
};

}  // namespace kiv::gui
