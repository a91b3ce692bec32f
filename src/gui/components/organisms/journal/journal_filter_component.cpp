#include "gui/components/organisms/journal/journal_filter_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/molecules/filter/filter_rows.hpp"
#include "gui/components/organisms/journal/journal_filter_inputs.hpp"
#include "store/store.hpp"

JournalFilterComponent::JournalFilterComponent(kiv::gui::MOD mod,
                                               kiv::gui::journal::OPERATION* mode,
                                               InsertCallback insert_fc, DeleteCallback delete_fc)
    : Component(mod, false),
      pickers(this->mod),
      window_ids(pickers.window_ids()),
      mode(mode),
      panel(make_panel(std::move(insert_fc), std::move(delete_fc))) {}

JournalFilterComponent::JournalFilterComponent(const JournalFilterComponent& other) = default;

JournalFilterComponent& JournalFilterComponent::operator=(const JournalFilterComponent& other) =
    default;

JournalFilterComponent::~JournalFilterComponent() = default;

FilterPanel JournalFilterComponent::make_panel(InsertCallback insert_fc,
                                               DeleteCallback delete_fc) const {
    namespace row = kiv::gui::filter_row;
    auto keys = FilterPanel::new_keys();
    const kiv::gui::journal::FilterInputs inputs(mod, std::move(insert_fc), keys);
    std::list<ChildGenerator> rows{
        pickers.date_row("仕訳開始日", inputs.insert_date_from_fc),
        pickers.date_row("仕訳終了日", inputs.insert_date_to_fc),
        pickers.code_row("借方勘定科目番号", inputs.insert_debit_account_code_fc),
        pickers.code_row("貸方勘定科目番号", inputs.insert_credit_account_code_fc),
        row::text(mod, "摘要", inputs.insert_description_fc),
        row::text(mod, "有効", inputs.insert_valid_fc, "真偽"),
        row::text(mod, "常時取得", inputs.insert_always_on_fc, "真偽"),
        pickers.date_row("更新開始日", inputs.insert_updated_at_from_fc),
        pickers.date_row("更新終了日", inputs.insert_updated_at_to_fc)};
    return FilterPanel(mod, keys, std::move(rows), std::move(delete_fc));
}

void JournalFilterComponent::configure() {
    pickers.attach(*this);
    if (*mode != kiv::gui::journal::FILTER) {
        for (const auto& id : window_ids) {
            kiv::assert::check_contains(mod.store->windows, id, "");
            mod.store->windows.at(id) = false;
        }
        return;
    }
    panel.attach(*this);
}
