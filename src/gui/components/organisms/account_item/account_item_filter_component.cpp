/*
 * Builds the filter panel of the account-item window. A helper makes one shared key list and a
 * small factory that ties each input to the tag, the insert callback and those keys. It then
 * creates five rows (year, code, name, a category select and colour) and hands the rows, keys and
 * remove callback to a FilterPanel. The component keeps that panel and attaches it when
 * configured.
 */
#include "gui/components/organisms/account_item/account_item_filter_component.hpp"

#include "gui/components/molecules/filter/filter_rows.hpp"
#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "gui/theme.hpp"
#include "utils/color.hpp"
#include "utils/pattern.hpp"

namespace {

namespace item_filter = kiv::format::account_item::filter;
using ItemNamed = kiv::format::account_item::NamedFilter;
using ItemInput = kiv::gui::NamedFilterInput<ItemNamed>;

const std::string account_item_filter_tag = "FILTER ACCOUNT ITEM";

FilterPanel account_item_panel(kiv::gui::MOD mod, const ItemInput::Insert& insert,
                               AccountItemFilterComponent::DeleteCallback remove) {
    using namespace kiv::gui;
    // The same keys go to every input and to the panel, so all rows record into one list of active
    // keys.
    auto keys = FilterPanel::new_keys();
    const auto input = [&](ItemInput::Build build) {
        return ItemInput(mod, account_item_filter_tag, insert, keys, std::move(build));
    };
    // a year or code of digits read into 32 bits: refused when too large
    const auto year =
        input(read_as(shaped_number<std::uint32_t>(kiv::utils::is_year), item_filter::year));
    const auto code =
        input(read_as(shaped_number<std::uint32_t>(kiv::utils::is_number), item_filter::code));
    // The category input gets no text reader (nullptr); the select's callback instead casts the
    // chosen key to a FinancialCategory and hands that filter on directly.
    const auto pick_category = [category = input(nullptr)](unsigned key) {
        category.hand_on(item_filter::category(static_cast<kiv::format::FinancialCategory>(key)));
    };
    const ClassicTheme theme;
    const auto& grey = theme.operation_header_color;
    // The colour row starts with the hex of the theme's operation-header colour, the same default
    // the entry form uses.
    std::list<ChildGenerator> rows{
        filter_row::text(mod, "西暦", year), filter_row::text(mod, "番号", code),
        filter_row::text(mod, "科目名", input(any_text(item_filter::name))),
        filter_row::select(mod, "財務名", "share", kiv::format::financial_category_names(),
                           {0, "未選択"}, pick_category),
        filter_row::text(mod, "背景色", input(shaped(kiv::utils::is_color, item_filter::color)),
                         kiv::utils::to_hex(grey.r, grey.g, grey.b))};
    return FilterPanel(mod, keys, std::move(rows), std::move(remove));
}

}  // namespace

AccountItemFilterComponent::AccountItemFilterComponent(kiv::gui::MOD mod, InsertCallback insert_fc,
                                                       DeleteCallback delete_fc)
    : Component(mod, false),
      panel(account_item_panel(this->mod, insert_fc, std::move(delete_fc))) {}

AccountItemFilterComponent::AccountItemFilterComponent(const AccountItemFilterComponent& other) =
    default;

AccountItemFilterComponent::~AccountItemFilterComponent() = default;
