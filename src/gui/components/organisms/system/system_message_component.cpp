/*
 * Keeps the message list in step with the store on each configure: it asks the store for the
 * messages numbered after the last one listed, drops from the front the texts the store no longer
 * keeps, appends the new ones and hands the scroll box one place per text with a builder for the
 * rows in view. The builder captures the shared Listed rather than this component, so a row built
 * later reads the current texts, from any copy. Places stack at index times row height, so a row's
 * place follows from its index alone.
 */
#include "gui/components/organisms/system/system_message_component.hpp"

#include <algorithm>
#include <vector>

#include "gui/components/organisms/system/system_message_row_component.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

SystemMessageComponent::SystemMessageComponent(kiv::gui::MOD mod, unsigned width, unsigned height)
    : Component(mod, false),
      width(width),
      row_height(kiv::gui::ClassicTheme().font_sizes[1] + 4),
      listed(std::make_shared<Listed>()) {
    const kiv::gui::ClassicTheme theme;
    using kiv::gui::low_byte;
    rows = kiv::make_value<WindowedScrollBoxComponent>(
        this->mod, width, height, kiv::gui::box::TOP_LEFT, wheel_step,
        low_byte(theme.window_color.r), low_byte(theme.window_color.g),
        low_byte(theme.window_color.b), 0);
}

SystemMessageComponent::SystemMessageComponent(const SystemMessageComponent& other) = default;

SystemMessageComponent& SystemMessageComponent::operator=(const SystemMessageComponent& other) =
    default;

SystemMessageComponent::~SystemMessageComponent() = default;

void SystemMessageComponent::follow_store() {
    auto& texts = listed->texts;
    // Asks from the number just past the last listed text: first_number 10 with 3 texts asks from
    // 13.
    const Store::MessagesFrom from = mod.store->messages_from(listed->first_number + texts.size());
    // The messages the store has dropped since go too; a message pushed and dropped between two
    // frames is never listed.
    const std::uint64_t kept = std::max(listed->first_number, from.oldest);
    // Texts older than the store's oldest go, capped at the count listed: first 10, 3 texts,
    // oldest 12 gives kept 12 and gone 2; oldest 20 gives gone 3; oldest 8 gives kept 10 and gone
    // 0.
    const auto gone = static_cast<std::size_t>(
        std::min<std::uint64_t>(kept - listed->first_number, texts.size()));
    listed->first_number = kept;
    // With nothing dropped and nothing new, the box keeps its items and built rows as they are.
    if (gone == 0 && from.messages.empty()) return;
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(gone));
    for (const SystemMessage& message : from.messages) texts.push_back(message.display_text());

    std::vector<kiv::gui::scroll::Place> places;
    places.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        places.push_back({0, static_cast<std::int32_t>(i * row_height), width, row_height});
    auto build = [mod = mod, listed = listed, text_size = kiv::gui::ClassicTheme().font_sizes[1]](
                     std::size_t index,
                     const kiv::gui::scroll::Place& place) -> std::unique_ptr<Component> {
        return std::make_unique<SystemMessageRowComponent>(mod, place.x, place.y, place.w, place.h,
                                                           listed->texts.at(index), text_size);
    };
    const auto content = static_cast<std::uint32_t>(texts.size() * row_height);
    rows->set_items(width, content, std::move(places), std::move(build),
                    WindowedScrollBoxComponent::Continuity::same_less_front(gone));
}

void SystemMessageComponent::configure() {
    // Following the store first means the box attached in this frame already holds this frame's
    // items.
    follow_store();
    append_child(rows.get());
}
