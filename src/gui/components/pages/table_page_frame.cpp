/*
 * Assembles a table page's frame. It builds the main header from the page's toggle and close
 * actions, puts the header and the content into the brand template, and wraps that in the page
 * atom for the given page id.
 */
#include "gui/components/pages/table_page_frame.hpp"

#include "gui/components/organisms/header/header_main_window_component.hpp"
#include "gui/components/templates/gui_template_no002_brand_component.hpp"
#include "gui/theme.hpp"

namespace kiv::gui {

PageComponent make_table_page(MOD mod, page::MAIN page, std::function<void()> toggle_action,
                              std::function<void()> close_action, ChildGenerator content) {
    const ClassicTheme theme;
    const HeaderMainWindowComponent header(mod, std::move(toggle_action), std::move(close_action));
    const GuiTemplateNo002BrandComponent gui_template(
        mod, theme.main_w, theme.header_h,
        theme.main_h - theme.header_h - GuiTemplateNo002BrandComponent::brand_height,
        ChildGenerator(header), std::move(content));
    return PageComponent(mod, ChildGenerator(gui_template), page);
}

}  // namespace kiv::gui
