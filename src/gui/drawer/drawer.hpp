#pragma once
// Factory of draw functions, one per view kind. Atoms ask it once, in their constructor,
// and register the function behind a draw gate under DRAW. The SDL drawer is the
// program's implementation; tests use recording fakes.
#include <cstddef>
#include <functional>

#include "gui/view/kinds.hpp"

namespace kiv::gui {

class Drawer {
  public:
    virtual std::function<void(Window<std::nullptr_t>*)> window() = 0;
    virtual std::function<void(View<std::nullptr_t>*)> box() = 0;
    virtual std::function<void(View<std::nullptr_t>*)> rect() = 0;
    virtual std::function<void(Scalable<std::nullptr_t>*)> scalable() = 0;
    virtual std::function<void(Text<std::nullptr_t>*)> text() = 0;
    virtual std::function<void(Image<std::nullptr_t>*)> image() = 0;
    virtual std::function<void(Slider<std::nullptr_t>*)> slider() = 0;
    virtual std::function<void(ScrollBgLayer<std::nullptr_t>*)> scrollBgLayer() = 0;
    virtual std::function<void(ScaleCtl<std::nullptr_t>*)> scaleCtl() = 0;
    virtual std::function<void(ScaleBgLayer<std::nullptr_t>*)> scaleBgLayer() = 0;
    virtual std::function<void(Capture<std::nullptr_t>*)> capture() = 0;
    virtual std::function<void(Hover<std::nullptr_t>*)> hover() = 0;
    virtual std::function<void(Highlight<std::nullptr_t>*)> highlight() = 0;
    virtual ~Drawer() = default;
};

}  // namespace kiv::gui
