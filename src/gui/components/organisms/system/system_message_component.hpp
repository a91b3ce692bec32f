#pragma once
// The list of system messages the store keeps, oldest first, one white row per message, in
// a box that scrolls vertically with the wheel. A row is built once, when its message first
// shows up, and dropped with its message when the store drops it; only the rows near the
// visible part are attached in a frame, so a long run with many messages costs no more per
// frame than a short one.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "utils/value_ptr.hpp"

class SystemMessageComponent : public Component {
  public:
    // width x height: the visible area (the page's body).
    SystemMessageComponent(kiv::gui::MOD mod, unsigned width, unsigned height);
    SystemMessageComponent(const SystemMessageComponent& other);
    SystemMessageComponent& operator=(const SystemMessageComponent& other);
    ~SystemMessageComponent() override;

    // node -> scroll box -> (row cell -> row text) for the rows near the visible part
    void configure() override;

    std::size_t row_count() const { return shown->rows.size(); }
    // Pixels per wheel notch.
    static constexpr int wheel_step = 66;

  private:
    struct Row {
        kiv::value_ptr<RectComponent> cell;
        kiv::value_ptr<BoxTextComponent> text;
    };
    // Rows built so far, the store's number of the message of the first, and the range of
    // them attached in the last frame, shared by the copies: a copy shows the same rows.
    struct Shown {
        std::deque<Row> rows;
        std::uint64_t first_number = 0;
        std::size_t first = 0;
        std::size_t last = 0;
    };
    // True when rows were added or dropped.
    bool follow_store();

    unsigned width;
    unsigned height;
    unsigned row_height;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    std::shared_ptr<Shown> shown;
};
