#pragma once
// The Page view: a plain view that remembers which main page it stands for.
#include "gui/page.hpp"
#include "gui/view/view.hpp"

namespace kiv::gui {

template <class T>
struct Page : View<T> {
    kiv::gui::page::MAIN page = static_cast<kiv::gui::page::MAIN>(0);
};

}  // namespace kiv::gui
