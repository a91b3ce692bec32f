#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"

#include "gui/components/organisms/journal_description/decoration_classify.hpp"

namespace {

kiv::gui::picker::ListPickerSpec<kiv::format::JournalDescription> classifications() {
    using kiv::format::JournalDescription;
    kiv::gui::picker::ListPickerSpec<JournalDescription> spec;
    spec.key = "journal_descriptions";
    spec.path_prefix = "/journal_descriptions/json?year=";
    spec.pick = [](std::list<JournalDescription> descriptions, unsigned year,
                   const std::string& name) {
        return kiv::gui::journal_description::decoration_classify_fc(year,
                                                                     name)(std::move(descriptions));
    };
    const auto classify = [](const JournalDescription& description) {
        return std::pair<unsigned, std::string>{description.id, description.classify};
    };
    spec.item = classify;
    spec.choice = classify;
    spec.close_at_once = false;
    spec.here =
        "src/gui/components/organisms/journal_description/"
        "journal_description_classify_picker_window_component";
    spec.rebuild_log = "JournalDescriptionClassifyPickerWindowComponent::check_capture()";
    return spec;
}

}  // namespace

JournalDescriptionClassifyPickerWindowComponent::JournalDescriptionClassifyPickerWindowComponent(
    kiv::gui::MOD mod, std::string* name_text)
    : ListPickerWindowComponent(mod, classifications(), name_text) {}
