#pragma once
// The frame every table page puts its content in: the page atom around the brand template,
// with the page's own main header in the 50-pixel header area and the content in the
// 1024 x 674 area below it.
#include <functional>

#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"

namespace kiv::gui {

// Size of a table page's content area.
inline constexpr unsigned table_page_content_w = 1024;
inline constexpr unsigned table_page_content_h = 674;

PageComponent make_table_page(MOD mod, page::MAIN page, std::function<void()> toggle_action,
                              std::function<void()> close_action, ChildGenerator content);

}  // namespace kiv::gui
