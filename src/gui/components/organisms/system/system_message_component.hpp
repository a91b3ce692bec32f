#pragma once
// The list of system messages the store keeps, oldest first, one white row per message, in a
// box that scrolls vertically with the wheel. It keeps the messages' texts; a row is built only
// while it is in view and dropped, with its texture, when it leaves (WindowedScrollBoxComponent),
// so a run with many messages costs the rows in view however long the list. When the store drops
// its oldest messages the rows in view stay on theirs.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "gui/components/component.hpp"
#include "gui/components/molecules/scroll_box/windowed_scroll_box_component.hpp"
#include "utils/value_ptr.hpp"

class SystemMessageComponent : public Component {
  public:
    // width x height: the visible area (the page's body).
    SystemMessageComponent(kiv::gui::MOD mod, unsigned width, unsigned height);
    SystemMessageComponent(const SystemMessageComponent& other);
    SystemMessageComponent& operator=(const SystemMessageComponent& other);
    ~SystemMessageComponent() override;

    // Takes up the store's new and dropped messages, then the rows in view.
    void configure() override;

    // Messages listed, and rows built now (those in view).
    std::size_t row_count() const { return rows->item_count(); }
    std::size_t built_count() const { return rows->built_count(); }
    kiv::gui::Scroll<std::nullptr_t>* get_scroll() const { return rows->get_scroll(); }
    // Pixels per wheel notch.
    static constexpr int wheel_step = 66;

  private:
    // The texts of the messages listed and the store's number of the first, shared by the copies
    // (a copy lists the same) and by the builder of the rows in view.
    struct Listed {
        std::deque<std::string> texts;
        std::uint64_t first_number = 0;
    };
    void follow_store();

    unsigned width;
    unsigned row_height;
    kiv::value_ptr<WindowedScrollBoxComponent> rows;
    std::shared_ptr<Listed> listed;
};
