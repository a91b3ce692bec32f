/*
 * Builds the main window's header bar. Every action shares one look: a header_h square in the
 * header colour with a centred icon three quarters as wide. The page actions also get
 * toggle_action and a PageCallback that runs close_action and switches the store's page. The
 * actions are copied into two ChildGenerator lists, which are handed to one HeaderActionComponent
 * spanning main_w.
 */
#include "gui/components/organisms/header/header_main_window_component.hpp"

#include <list>

#include "gui/components/molecules/compile/bulk_update_header_action_component.hpp"
#include "gui/components/molecules/compile/compile_header_action_component.hpp"
#include "gui/components/molecules/compile/renewal_header_action_component.hpp"
#include "gui/components/molecules/page_header_action/page_header_action_component.hpp"
#include "gui/components/molecules/system/system_icon_button.hpp"
#include "gui/components/molecules/system/system_message_header_action_component.hpp"
#include "gui/components/molecules/system/system_year_header_action_component.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

// The thirteen values every action of the bar is built from: its box, its icon box and
// the icon's place in the box.
struct ActionLook {
    // Colours are held as unsigned here; the bar and the shutdown button receive them through
    // low_byte.
    unsigned w, h, r, g, b, a, iw, ih, ir, ig, ib, ia;
    kiv::gui::box::POS icon_pos;
};

template <class Action, class... Tail>
Action make_action(kiv::gui::MOD mod, const ActionLook& v, Tail&&... tail) {
    // Passes the thirteen values in constructor order, then forwards any extra arguments, such as
    // a page callback and toggle_action, or the bell and alert.
    return Action(mod, v.w, v.h, v.r, v.g, v.b, v.a, v.iw, v.ih, v.ir, v.ig, v.ib, v.ia, v.icon_pos,
                  std::forward<Tail>(tail)...);
}

}  // namespace

void HeaderMainWindowComponent::PageCallback::operator()() const {
    // Runs close_action and then stores the page. Each callback carries its own copy of
    // close_action and its page.
    close_action();
    mod.store->page = page;
}

HeaderMainWindowComponent::HeaderMainWindowComponent(kiv::gui::MOD mod,
                                                     std::function<void()> toggle_action,
                                                     std::function<void()> close_action)
    : Component(mod, false) {
    using kiv::gui::low_byte;
    const kiv::gui::ClassicTheme theme;
    const unsigned size = theme.header_h;  // each action and its cell
    // Integer division: with header_h 50, 50 * 3 / 4 = 150 / 4 = 37, the fraction dropped.
    const unsigned icon = size * 3 / 4;    // 37
    const auto& c = theme.header_color;
    const auto pos = kiv::gui::box::CENTER;
    const ActionLook look{size, size, c.r, c.g, c.b, c.a, icon, icon, c.r, c.g, c.b, c.a, pos};

    const auto bulk_update_action = make_action<BulkUpdateHeaderActionComponent>(this->mod, look);
    const auto compile_action = make_action<CompileHeaderActionComponent>(this->mod, look);
    const auto year_action = make_action<SystemYearHeaderActionComponent>(this->mod, look);
    const auto renewal_action = make_action<RenewalHeaderActionComponent>(this->mod, look);
    // Alert and Bell are built once and passed to the message action as its two extra arguments.
    const SystemMessageHeaderActionComponent::Alert alert{this->mod};
    const SystemMessageHeaderActionComponent::Bell bell{this->mod};
    const auto message_action =
        make_action<SystemMessageHeaderActionComponent>(this->mod, look, bell, alert);
    // The shutdown button is built directly rather than through make_action: its box is icon-sized
    // rather than header_h, and its hover label goes below.
    const SystemShutdownComponent shutdown_action(this->mod, icon, icon, low_byte(c.r),
                                                  low_byte(c.g), low_byte(c.b), low_byte(c.a), pos,
                                                  "shutdown.png", kiv::gui::hover::BELOW);

    // Captures by reference, but is used only inside the constructor. The returned std::function
    // holds a PageCallback with copies of mod, close_action and the page.
    const auto page_callback = [&](kiv::gui::page::MAIN page) {
        return std::function<void()>(PageCallback{this->mod, close_action, page});
    };
    const auto account_item_action = make_action<AccountItemHeaderActionComponent>(
        this->mod, look, page_callback(kiv::gui::page::ACCOUNT_ITEM), toggle_action);
    const auto journal_description_action = make_action<JournalDescriptionHeaderActionComponent>(
        this->mod, look, page_callback(kiv::gui::page::JOURNAL_DESCRIPTION), toggle_action);
    const auto journal_action = make_action<JournalHeaderActionComponent>(
        this->mod, look, page_callback(kiv::gui::page::JOURNAL), toggle_action);
    const auto subjournal_action = make_action<SubjournalHeaderActionComponent>(
        this->mod, look, page_callback(kiv::gui::page::SUBJOURNAL), toggle_action);
    const auto general_ledger_action = make_action<GeneralLedgerHeaderActionComponent>(
        this->mod, look, page_callback(kiv::gui::page::GENERAL_LEDGER), toggle_action);
    const auto financial_statement_action = make_action<FinancialStatementHeaderActionComponent>(
        this->mod, look, page_callback(kiv::gui::page::FINANCIAL_STATEMENT), toggle_action);

    // Not in page order: the journal first, the account items last.
    const std::list<ChildGenerator> left{ChildGenerator(journal_action),
                                         ChildGenerator(subjournal_action),
                                         ChildGenerator(general_ledger_action),
                                         ChildGenerator(financial_statement_action),
                                         ChildGenerator(journal_description_action),
                                         ChildGenerator(account_item_action)};
    const std::list<ChildGenerator> right{
        ChildGenerator(bulk_update_action), ChildGenerator(compile_action),
        ChildGenerator(year_action),        ChildGenerator(renewal_action),
        ChildGenerator(message_action),     ChildGenerator(shutdown_action)};
    // The bar is main_w wide and header_h high, followed by header_h twice and the two lists, with
    // the right list passed before the left.
    bar = std::make_unique<HeaderActionComponent>(this->mod, theme.main_w, size, low_byte(c.r),
                                                  low_byte(c.g), low_byte(c.b), low_byte(c.a), size,
                                                  size, right, left);
}

HeaderMainWindowComponent::HeaderMainWindowComponent(const HeaderMainWindowComponent& other) =
    default;

HeaderMainWindowComponent& HeaderMainWindowComponent::operator=(
    const HeaderMainWindowComponent& other) = default;

HeaderMainWindowComponent::~HeaderMainWindowComponent() = default;
