#pragma once
// The generic view-props update (VIEW_PROPS). The node's inherited props hold the
// parent's values when it runs; the view takes the fields its flags ask for, computes its
// absolute position, and writes its own values back for its children.
#include "gui/dom/dom.hpp"

namespace kiv::gui {

struct DispatchFcUpdateViewProps {
    DOM* dom;  // the atom's node, not owned

    template <class T>
    void operator()(T* view) const {
        InheritedProps& p = dom->getInheritedProps();
        if (view->inherit_window) view->window = p.window;
        if (view->inherit_layer) view->layer = p.layer;
        if (view->inherit_w) view->w = p.w;
        if (view->inherit_h) view->h = p.h;
        if (view->inherit_scale) view->scale = p.scale;
        // 32-bit wrap-around arithmetic, done unsigned so that it is defined.
        view->x = wrapped(view->rel_x, view->scale, view->offset_x, view->inherit_x ? p.x : 0);
        view->y = wrapped(view->rel_y, view->scale, view->offset_y, view->inherit_y ? p.y : 0);
        if (view->inherit_clip_x_min) view->clip_x_min = p.clip_x_min;
        if (view->inherit_clip_x_max) view->clip_x_max = p.clip_x_max;
        if (view->inherit_clip_y_min) view->clip_y_min = p.clip_y_min;
        if (view->inherit_clip_y_max) view->clip_y_max = p.clip_y_max;
        if (view->inherit_r) view->r = static_cast<std::uint8_t>(p.r);
        if (view->inherit_g) view->g = static_cast<std::uint8_t>(p.g);
        if (view->inherit_b) view->b = static_cast<std::uint8_t>(p.b);
        if (view->inherit_a) view->a = static_cast<std::uint8_t>(p.a);
        view->drop_down = p.drop_down;
        if (view->inherit_capture) {
            view->capture = p.capture;
            view->captured = p.captured && dom->captured();
            view->capture_id = p.capture_id;
        }

        p.window = view->window;
        p.layer = view->layer;
        p.w = view->w;
        p.h = view->h;
        p.x = view->x;
        p.y = view->y;
        p.scale = view->scale;
        p.clip_x_min = view->clip_x_min;
        p.clip_x_max = view->clip_x_max;
        p.clip_y_min = view->clip_y_min;
        p.clip_y_max = view->clip_y_max;
        p.r = view->r;
        p.g = view->g;
        p.b = view->b;
        p.a = view->a;
        if (p.capture && view->inherit_capture) p.captured = view->captured;
    }

  private:
    static std::int32_t wrapped(std::int32_t relative, std::int32_t scale, std::int32_t offset,
                                std::int32_t parent) {
        const auto sum = static_cast<std::uint32_t>(relative) * static_cast<std::uint32_t>(scale) +
                         static_cast<std::uint32_t>(offset) + static_cast<std::uint32_t>(parent);
        return static_cast<std::int32_t>(sum);
    }
};

}  // namespace kiv::gui
