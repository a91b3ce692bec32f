/*
 * Builds the shell's icon buttons: a base that owns a click area, a two-box image icon and a
 * tooltip, and two subclasses that only fix the tooltip text and the click action. The constructor
 * makes all three parts, configure hangs the click and tooltip inside the icon, and the destructor
 * drops them. The shutdown action writes only the store's running flag. The close action is
 * whatever callback the owner passes in.
 */
#include "gui/components/molecules/system/system_icon_button.hpp"

#include "gui/components/molecules/system/system_tooltip.hpp"
#include "store/store.hpp"

// Each part is built with this->mod, the value the base constructor has just been given, not the
// parameter. The initialiser order matches the header's member order (click, icon, tooltip), so
// the parts are made in that order.
SystemIconButtonComponent::SystemIconButtonComponent(
    kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r, unsigned char g,
    unsigned char b, unsigned char a, kiv::gui::box::POS pos, unsigned int w2, unsigned int h2,
    unsigned char r2, unsigned char g2, unsigned char b2, unsigned char a2, kiv::gui::box::POS pos2,
    std::string image, std::string tooltip, kiv::gui::hover::POS hover_pos,
    std::function<void()> on_click)
    : Component(mod, false),
      click(std::make_unique<ClickComponent>(this->mod, std::move(on_click))),
      icon(std::make_unique<BoxImageComponent>(this->mod, w, h, r, g, b, a, pos, w2, h2, r2, g2, b2,
                                               a2, pos2, std::move(image))),
      tooltip(kiv::gui::system_tooltip(this->mod, std::move(tooltip), hover_pos)) {}

// Copying is memberwise over the three parts.
SystemIconButtonComponent::SystemIconButtonComponent(const SystemIconButtonComponent& other) =
    default;

SystemIconButtonComponent& SystemIconButtonComponent::operator=(
    const SystemIconButtonComponent& other) = default;

// Releases the parts in the reverse of their construction order: tooltip, icon, then click.
SystemIconButtonComponent::~SystemIconButtonComponent() {
    tooltip.reset();
    icon.reset();
    click.reset();
}

// The icon is the node's only child. The click and the tooltip are attached inside it, so both act
// over the icon's box rather than beside it.
void SystemIconButtonComponent::configure() {
    append_child(icon.get());
    icon->append(click.get());
    icon->append(tooltip.get());
}

// Only clears the flag and returns; nothing is torn down here.
void SystemShutdownComponent::Shutdown::operator()() const {
    mod.store->running = false;
}

// Fixes the tooltip to "終了" and the click to a Shutdown holding this mod; the caller passes no
// callback.
SystemShutdownComponent::SystemShutdownComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h,
                                                 unsigned char r, unsigned char g, unsigned char b,
                                                 unsigned char a, kiv::gui::box::POS pos,
                                                 unsigned int w2, unsigned int h2, unsigned char r2,
                                                 unsigned char g2, unsigned char b2,
                                                 unsigned char a2, kiv::gui::box::POS pos2,
                                                 std::string image, kiv::gui::hover::POS hover_pos)
    : SystemIconButtonComponent(mod, w, h, r, g, b, a, pos, w2, h2, r2, g2, b2, a2, pos2,
                                std::move(image), "終了", hover_pos, Shutdown{mod}) {}

// Passes the outer size, colour and position a second time as the icon's. For example, w=32 and
// h=32 give an icon box of 32 x 32 at the same position as the outer box.
SystemShutdownComponent::SystemShutdownComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h,
                                                 unsigned char r, unsigned char g, unsigned char b,
                                                 unsigned char a, kiv::gui::box::POS pos,
                                                 std::string image, kiv::gui::hover::POS hover_pos)
    : SystemShutdownComponent(mod, w, h, r, g, b, a, pos, w, h, r, g, b, a, pos, std::move(image),
                              hover_pos) {}

// Same shape as the shutdown button, but with the "閉じる" tooltip and the owner's on_close forwarded
// as the click.
SystemCloseWindowComponent::SystemCloseWindowComponent(
    kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r, unsigned char g,
    unsigned char b, unsigned char a, kiv::gui::box::POS pos, unsigned int w2, unsigned int h2,
    unsigned char r2, unsigned char g2, unsigned char b2, unsigned char a2, kiv::gui::box::POS pos2,
    std::string image, kiv::gui::hover::POS hover_pos, std::function<void()> on_close)
    : SystemIconButtonComponent(mod, w, h, r, g, b, a, pos, w2, h2, r2, g2, b2, a2, pos2,
                                std::move(image), "閉じる", hover_pos, std::move(on_close)) {}

// Delegates with the outer box repeated as the icon box and moves on_close through unchanged.
SystemCloseWindowComponent::SystemCloseWindowComponent(
    kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r, unsigned char g,
    unsigned char b, unsigned char a, kiv::gui::box::POS pos, std::string image,
    kiv::gui::hover::POS hover_pos, std::function<void()> on_close)
    : SystemCloseWindowComponent(mod, w, h, r, g, b, a, pos, w, h, r, g, b, a, pos,
                                 std::move(image), hover_pos, std::move(on_close)) {}
