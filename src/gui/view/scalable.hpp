#pragma once
// A view whose drawer fills its rectangle like a box; no atom builds one yet.
#include "gui/view/view.hpp"

namespace kiv::gui {

template <class T>
struct Scalable : View<T> {};

}  // namespace kiv::gui
