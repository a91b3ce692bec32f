#include "gui/components/organisms/system/system_message_component.hpp"

#include <algorithm>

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

bool SystemMessageComponent::add_new_rows() {
    // The store's list only grows: what lies beyond the rows built so far is new.
    auto& rows = shown->rows;
    const std::vector<SystemMessage> fresh = mod.store->messages_from(rows.size());
    if (fresh.empty()) return false;
    const kiv::gui::ClassicTheme theme;
    for (const SystemMessage& msg : fresh) {
        const auto y = static_cast<std::int32_t>(rows.size() * row_height);
        Row row;
        row.cell = std::make_unique<RectComponent>(this->mod, 0, y, width, row_height, 0, 0, 0, 0);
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
    return true;
}

void SystemMessageComponent::configure() {
    const bool added = add_new_rows();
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
        scroll_box->append(row.cell.get());
        row.cell->append_child(row.text.get());
    }
    // The scroll box lays its content out once and keeps it: when the rows under it
    // change, it has to lay them out again.
    if (first < last && (added || first != shown->first || last != shown->last)) {
        rows[first].cell->recapture();
    }
    shown->first = first;
    shown->last = last;
}
