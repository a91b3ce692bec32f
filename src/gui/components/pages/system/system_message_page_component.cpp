/*
 * Builds the system message page: the main header over the message list in the plain two-area
 * template, wrapped in the page atom. There is no brand strip, so the body takes the whole height
 * below the header.
 */
#include "gui/components/pages/system/system_message_page_component.hpp"

#include "gui/components/organisms/header/header_main_window_component.hpp"
#include "gui/components/organisms/system/system_message_component.hpp"
#include "gui/components/templates/gui_template_no002_component.hpp"
#include "gui/theme.hpp"

SystemMessagePageComponent::SystemMessagePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page)
    : Component(mod, false) {
    const kiv::gui::ClassicTheme theme;
    // The body fills the window below the header; with the 768-pixel main window and 50-pixel
    // header, that is 718.
    const unsigned body_height = theme.main_h - theme.header_h;
    const SystemMessageComponent message(this->mod, theme.main_w, body_height);
    // The page has no operation window to open or close.
    const auto toggle_action = [] {};
    const auto close_action = [] {};
    const HeaderMainWindowComponent header(this->mod, toggle_action, close_action);
    const GuiTemplateNo002Component gui_template(this->mod, theme.main_w, theme.header_h,
                                                 body_height, ChildGenerator(header),
                                                 ChildGenerator(message));
    // The page atom receives the page id, so this content shows only while that page is current.
    this->page = std::make_unique<PageComponent>(this->mod, ChildGenerator(gui_template), page);
}

SystemMessagePageComponent::SystemMessagePageComponent(const SystemMessagePageComponent& other) =
    default;

SystemMessagePageComponent& SystemMessagePageComponent::operator=(
    const SystemMessagePageComponent& other) = default;

SystemMessagePageComponent::~SystemMessagePageComponent() = default;
