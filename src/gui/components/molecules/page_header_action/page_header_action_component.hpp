#pragma once
// A page-navigation button of the main header: the page's icon in a square button with a
// tooltip. While its page is shown it is dimmed, carries the operation mark, reads "操作"
// and a click runs the page's toggle action; otherwise a click runs the page callback.
// The six navigation classes differ only in their page, icon and label.
#include <functional>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box/box_pos.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class PageHeaderActionComponent : public Component {
  public:
    // What tells one navigation button from another.
    struct Page {
        kiv::gui::page::MAIN id;
        const char* icon;
        const char* label;
    };

    PageHeaderActionComponent(kiv::gui::MOD mod, Page page, unsigned w, unsigned h, unsigned r,
                              unsigned g, unsigned b, unsigned a, unsigned iw, unsigned ih,
                              unsigned ir, unsigned ig, unsigned ib, unsigned ia,
                              kiv::gui::box::POS icon_pos, std::function<void()> page_callback,
                              std::function<void()> toggle_action);
    PageHeaderActionComponent(const PageHeaderActionComponent& other);
    PageHeaderActionComponent& operator=(const PageHeaderActionComponent& other);
    ~PageHeaderActionComponent() override;

    // node -> action box -> (icon, click, tooltip) or (icon, mark, click, "操作")
    void configure() override;

    kiv::gui::page::MAIN get_page() const { return page; }

  private:
    kiv::gui::page::MAIN page;
    kiv::value_ptr<ClickComponent> page_click;
    kiv::value_ptr<ClickComponent> operation_click;
    kiv::value_ptr<BoxComponent> action_box;
    kiv::value_ptr<BoxImageComponent> page_icon;
    kiv::value_ptr<BoxImageComponent> operation_mark;
    kiv::value_ptr<HoverComponent> page_tooltip;
    kiv::value_ptr<HoverComponent> operation_tooltip;
};

// One navigation class per page, as the header names them.
template <const PageHeaderActionComponent::Page& P>
class PageHeaderAction : public PageHeaderActionComponent {
  public:
    PageHeaderAction(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned r, unsigned g, unsigned b,
                     unsigned a, unsigned iw, unsigned ih, unsigned ir, unsigned ig, unsigned ib,
                     unsigned ia, kiv::gui::box::POS icon_pos, std::function<void()> page_callback,
                     std::function<void()> toggle_action)
        : PageHeaderActionComponent(mod, P, w, h, r, g, b, a, iw, ih, ir, ig, ib, ia, icon_pos,
                                    std::move(page_callback), std::move(toggle_action)) {}
};

namespace kiv::gui::page_action {
using Page = PageHeaderActionComponent::Page;
inline constexpr Page account_item{page::ACCOUNT_ITEM, "account_item.png", "勘定科目"};
inline constexpr Page journal_description{page::JOURNAL_DESCRIPTION, "journal_description.png",
                                          "摘要"};
inline constexpr Page journal{page::JOURNAL, "journal.png", "仕訳帳"};
inline constexpr Page subjournal{page::SUBJOURNAL, "subjournal.png", "補助簿"};
inline constexpr Page general_ledger{page::GENERAL_LEDGER, "general_ledger.png", "総勘定元帳"};
inline constexpr Page financial_statement{page::FINANCIAL_STATEMENT, "financial_statement.png",
                                          "決算書"};
}  // namespace kiv::gui::page_action

using AccountItemHeaderActionComponent = PageHeaderAction<kiv::gui::page_action::account_item>;
using JournalDescriptionHeaderActionComponent =
    PageHeaderAction<kiv::gui::page_action::journal_description>;
using JournalHeaderActionComponent = PageHeaderAction<kiv::gui::page_action::journal>;
using SubjournalHeaderActionComponent = PageHeaderAction<kiv::gui::page_action::subjournal>;
using GeneralLedgerHeaderActionComponent = PageHeaderAction<kiv::gui::page_action::general_ledger>;
using FinancialStatementHeaderActionComponent =
    PageHeaderAction<kiv::gui::page_action::financial_statement>;
