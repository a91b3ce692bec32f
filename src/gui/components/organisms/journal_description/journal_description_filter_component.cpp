/*
 * Builds the journal-description filter panel and holds it as the component's only member. Each of
 * the four text rows parses its input into a named filter that insert_fc activates. All rows share
 * one key set, which the panel's breadcrumbs read and delete_fc clears by key. configure attaches
 * the panel again on every call.
 */
#include "gui/components/organisms/journal_description/journal_description_filter_component.hpp"

#include "gui/components/molecules/filter/filter_rows.hpp"
#include "gui/components/molecules/filter/named_filter_input.hpp"
#include "utils/color.hpp"
#include "utils/pattern.hpp"

namespace {

namespace describe = kiv::format::journal_description::filter;
using DescriptionInput = kiv::gui::NamedFilterInput<describe::Named>;

FilterPanel journal_description_panel(kiv::gui::MOD mod, const DescriptionInput::Insert& insert,
                                      JournalDescriptionFilterComponent::DeleteFc remove) {
    using namespace kiv::gui;
    // A fresh key set for each component built here; copies made later share it instead of making
    // their own.
    auto keys = FilterPanel::new_keys();
    // Every input gets the same tag, insert callback and key set, and differs only in how its text
    // is turned into a filter.
    const auto input = [&](DescriptionInput::Build build) {
        return DescriptionInput(mod, "FILTER JOURNAL DESCRIPTION", insert, keys, std::move(build));
    };
    // four digits always fit: 0024 is the year 24
    const auto year =
        input(read_as(shaped_number<std::uint32_t>(kiv::utils::is_year), describe::year));
    std::list<ChildGenerator> rows{
        filter_row::text(mod, "西暦", year),
        filter_row::text(mod, "名目", input(any_text(describe::name))),
        filter_row::text(mod, "分類", input(any_text(describe::classify))),
        filter_row::text(mod, "背景色", input(shaped(kiv::utils::is_color, describe::color)),
                         kiv::utils::to_hex(80, 80, 80))};
    return FilterPanel(mod, keys, std::move(rows), std::move(remove));
}

}  // namespace

JournalDescriptionFilterComponent::JournalDescriptionFilterComponent(kiv::gui::MOD mod,
                                                                     InsertFc insert_fc,
                                                                     DeleteFc delete_fc)
    : Component(mod, false),
      panel(journal_description_panel(this->mod, insert_fc, std::move(delete_fc))) {}

JournalDescriptionFilterComponent::JournalDescriptionFilterComponent(
    const JournalDescriptionFilterComponent& other) = default;

JournalDescriptionFilterComponent& JournalDescriptionFilterComponent::operator=(
    const JournalDescriptionFilterComponent& other) = default;

JournalDescriptionFilterComponent::~JournalDescriptionFilterComponent() = default;
