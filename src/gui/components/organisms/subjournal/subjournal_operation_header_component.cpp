/*
 * Builds the subsidiary book's header: the base header bar with three mode buttons that write
 * SELECT, FORM or FILTER into `mode`, plus one extra action, the previous-year copy component.
 */
#include "gui/components/organisms/subjournal/subjournal_operation_header_component.hpp"

#include "gui/components/organisms/subjournal/subjournal_copy_header_action_component.hpp"
#include "gui/theme.hpp"

namespace {

// the copy icon fills its 40 x 40 box, unlike the 30 x 30 icons beside it
ChildGenerator copy_action(kiv::gui::MOD mod, std::string* description_name) {
    // The outer box and the icon both take the full item size in each dimension, both in the bar
    // colour and centred.
    const unsigned item = OperationHeaderComponent::item_size();
    const auto bar = kiv::gui::ClassicTheme().operation_header_color;
    const auto centre = kiv::gui::box::CENTER;
    return SubjournalCopyHeaderActionComponent(mod, item, item, bar.r, bar.g, bar.b, bar.a, centre,
                                               item, item, bar.r, bar.g, bar.b, bar.a, centre,
                                               description_name);
}

}  // namespace

// Each entry pairs an icon file, a label and the mode value its button writes.
SubjournalOperationHeaderComponent::SubjournalOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode, std::string* description_name)
    : OperationHeaderComponent(mod, mode, "subjournal.png", "補助簿",
                               {{"journal_description.png", "選択", kiv::gui::subjournal::SELECT},
                                {"form.png", "新規", kiv::gui::subjournal::FORM},
                                {"filter.png", "抽出", kiv::gui::subjournal::FILTER}},
                               {copy_action(mod, description_name)}) {}
