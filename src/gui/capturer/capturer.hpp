#pragma once
// Factory of capture functions: how each capturable view kind is painted into the
// off-screen capture it lies in. Atoms register the function behind a capture gate under
// CAPTURE.
#include <cstddef>
#include <functional>

#include "gui/view/kinds.hpp"

namespace kiv::gui {

class Capturer {
  public:
    virtual std::function<void(View<std::nullptr_t>*)> box() = 0;
    virtual std::function<void(View<std::nullptr_t>*)> rect() = 0;
    virtual std::function<void(Image<std::nullptr_t>*)> image() = 0;
    virtual std::function<void(Text<std::nullptr_t>*)> text() = 0;
    virtual std::function<void(View<std::nullptr_t>*)> click() = 0;
    virtual ~Capturer() = default;
};

}  // namespace kiv::gui
