/*
 * Builds the list-picker layout for journal descriptions and hands it, with the owner's name text,
 * to the generic picker base. The layout names the store key and the year-suffixed list path, and
 * narrows the year's list through decoration_classify_fc with the year and name. Each description
 * is shown and chosen as an (id, classification) pair, and close_at_once is false, so a pick does
 * not shut the window at once.
 */
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"

#include "gui/components/organisms/journal_description/decoration_classify.hpp"

namespace {

kiv::gui::picker::ListPickerLayout<kiv::format::JournalDescription> classifications() {
    using kiv::format::JournalDescription;
    kiv::gui::picker::ListPickerLayout<JournalDescription> layout;
    layout.key = "journal_descriptions";
    layout.path_prefix = "/journal_descriptions/json?year=";
    // The year and the name arrive with each pick, and the list is moved into the classifier that
    // they configure.
    layout.pick = [](std::list<JournalDescription> descriptions, unsigned year,
                     const std::string& name) {
        return kiv::gui::journal_description::decoration_classify_fc(year,
                                                                     name)(std::move(descriptions));
    };
    // One projection serves both the button label and the value handed to the callback, so what is
    // shown and what is chosen are always the same pair.
    const auto classify = [](const JournalDescription& description) {
        return std::pair<unsigned, std::string>{description.id, description.classify};
    };
    layout.item = classify;
    layout.choice = classify;
    layout.close_at_once = false;
    layout.here =
        "src/gui/components/organisms/journal_description/"
        "journal_description_classify_picker_window_component";
    // a choice closes the window in the next configure, under that check
    layout.lines = {.built = 109, .configured = 257, .closed = 156, .opened = 237};
    layout.rebuild_log = "JournalDescriptionClassifyPickerWindowComponent::check_capture()";
    return layout;
}

}  // namespace

JournalDescriptionClassifyPickerWindowComponent::JournalDescriptionClassifyPickerWindowComponent(
    kiv::gui::MOD mod, std::string* name_text)
    : ListPickerWindowComponent(mod, classifications(), name_text) {}
