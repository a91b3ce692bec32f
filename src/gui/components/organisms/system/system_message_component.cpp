#include "gui/components/organisms/system/system_message_component.hpp"

#include <algorithm>
#include <cstdint>

#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {
// Rows attached beyond the visible part on each side: more than a frame's wheel turns can
// move, so no row is missing at the edge in the frame that scrolls.
constexpr std::size_t margin_rows = 32;
}  // namespace

SystemMessageComponent::SystemMessageComponent(kiv::gui::MOD mod, unsigned width, unsigned height)
    : Component(mod, false),
      width(width),
      height(height),
      row_height(kiv::gui::ClassicTheme().font_sizes[1] + 4),
      shown(std::make_shared<Shown>()) {
    const kiv::gui::ClassicTheme theme;
    using kiv::gui::low_byte;
    scroll_box = std::make_unique<ScrollBoxComponent>(
        this->mod, width, height, kiv::gui::box::TOP_LEFT, width, 0, false, true, wheel_step, 0, 0,
        0, 0, low_byte(theme.window_color.r), low_byte(theme.window_color.g),
        low_byte(theme.window_color.b), 0);
}

SystemMessageComponent::SystemMessageComponent(const SystemMessageComponent& other) = default;

SystemMessageComponent& SystemMessageComponent::operator=(const SystemMessageComponent& other) =
    default;

SystemMessageComponent::~SystemMessageComponent() = default;

bool SystemMessageComponent::follow_store() {
    auto& rows = shown->rows;
    const Store::MessagesFrom from = mod.store->messages_from(shown->first_number + rows.size());
    // The rows of messages the store has dropped since go too; a message pushed and dropped
    // between two frames never gets one.
    const std::uint64_t kept = std::max(shown->first_number, from.oldest);
    const auto gone =
        static_cast<std::size_t>(std::min<std::uint64_t>(kept - shown->first_number, rows.size()));
    shown->first_number = kept;
    if (gone == 0 && from.messages.empty()) return false;
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(gone));
    const kiv::gui::ClassicTheme theme;
    for (const SystemMessage& msg : from.messages) {
        // placed when attached: a drop moves every row up
        Row row;
        row.cell = std::make_unique<RectComponent>(this->mod, 0, 0, width, row_height, 0, 0, 0, 0);
        row.text = std::make_unique<BoxTextComponent>(
            this->mod, width, row_height - 1, 255, 255, 255, 255, kiv::gui::box::CENTER, false,
            msg.display_text(), theme.font_sizes[1], 0, 0, 0);
        rows.push_back(std::move(row));
    }
    auto* scroll = scroll_box->get_scroll();
    const auto content = static_cast<std::uint32_t>(rows.size() * row_height);
    scroll->h = content;
    scroll->min_y = kiv::gui::scroll::scroll_minimum(height, content);
    scroll->max_y = 0;
    // The rows in view stay on their messages, as they do when rows are added below them.
    const std::int64_t offset =
        std::int64_t{scroll->offset_y} + static_cast<std::int64_t>(gone * row_height);
    scroll->offset_y =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(offset, scroll->min_y, scroll->max_y));
    return true;
}

void SystemMessageComponent::configure() {
    const bool changed = follow_store();
    append_child(scroll_box.get());
    // Only the rows around the visible part.
    const auto& rows = shown->rows;
    const auto offset = static_cast<std::size_t>(std::max(0, -scroll_box->get_scroll()->offset_y));
    const std::size_t first_visible = offset / row_height;
    const std::size_t first = first_visible > margin_rows ? first_visible - margin_rows : 0;
    const std::size_t last =
        std::min(rows.size(), first_visible + height / row_height + 1 + margin_rows);
    for (std::size_t i = first; i < last; ++i) {
        const Row& row = rows[i];
        row.cell->get_view()->rel_y = static_cast<std::int32_t>(i * row_height);
        scroll_box->append(row.cell.get());
        row.cell->append_child(row.text.get());
    }
    // The scroll box lays its content out once and keeps it: when the rows under it
    // change, it has to lay them out again.
    if (first < last && (changed || first != shown->first || last != shown->last)) {
        rows[first].cell->recapture();
    }
    shown->first = first;
    shown->last = last;
}
