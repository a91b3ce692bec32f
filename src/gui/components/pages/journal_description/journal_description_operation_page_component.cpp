#include "gui/components/pages/journal_description/journal_description_operation_page_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/organisms/journal_description/journal_description_filter_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_form_component.hpp"
#include "gui/components/pages/journal_description/journal_description_operation_header_component.hpp"
#include "gui/page.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

constexpr const char* here =
    "src/gui/components/pages/journal_description/journal_description_operation_page_component";

}  // namespace

JournalDescriptionOperationPageComponent::JournalDescriptionOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::journal_description::OPERATION* mode, InsertFc insert_specific_fc,
    DeleteFc delete_specific_fc)
    : Component(mod, false), mode(mode) {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.window_color;
    window = kiv::make_value<WindowComponent>(mod, theme.operation_w, theme.operation_h, colour.r,
                                              colour.g, colour.b, colour.a);
    const std::string windowID = window->get_id();
    kiv::assert::check_contains(mod.store->windows, windowID, here, 22, "");
    mod.store->windows.at(windowID) = false;
    window_bg_layer = kiv::make_value<WindowBgLayerComponent>(mod);

    const unsigned header_height = theme.operation_header_h;
    const unsigned content_height = theme.operation_h - header_height;
    JournalDescriptionOperationHeaderComponent journal_description_operation_header(mod, mode);
    JournalDescriptionFormComponent journal_description_form(mod);
    form_window = kiv::make_value<GuiTemplateNo002Component>(
        mod, theme.operation_w, header_height, content_height,
        ChildGenerator(journal_description_operation_header),
        ChildGenerator(journal_description_form));
    JournalDescriptionFilterComponent journal_description_filter(mod, std::move(insert_specific_fc),
                                                                 std::move(delete_specific_fc));
    filter_window = kiv::make_value<GuiTemplateNo002Component>(
        mod, theme.operation_w, header_height, content_height,
        ChildGenerator(journal_description_operation_header),
        ChildGenerator(journal_description_filter));
}

JournalDescriptionOperationPageComponent::JournalDescriptionOperationPageComponent(
    const JournalDescriptionOperationPageComponent& other) = default;

JournalDescriptionOperationPageComponent& JournalDescriptionOperationPageComponent::operator=(
    const JournalDescriptionOperationPageComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    window = other.window;
    window_bg_layer = other.window_bg_layer;
    form_window = other.form_window;
    filter_window = other.filter_window;
    mode = other.mode;
    return *this;
}

JournalDescriptionOperationPageComponent::~JournalDescriptionOperationPageComponent() = default;

void JournalDescriptionOperationPageComponent::open_window() {
    const std::string windowID = window->get_id();
    kiv::assert::check_contains(mod.store->windows, windowID, here, 74, "");
    mod.store->windows.at(windowID) = true;
}

void JournalDescriptionOperationPageComponent::close_window() {
    const std::string windowID = window->get_id();
    kiv::assert::check_contains(mod.store->windows, windowID, here, 81, "");
    mod.store->windows.at(windowID) = false;
}

void JournalDescriptionOperationPageComponent::configure() {
    namespace jd = kiv::gui::journal_description;
    append_child(window.get());
    window->append_child(window_bg_layer.get());
    if (mod.store->page != kiv::gui::page::JOURNAL_DESCRIPTION) *mode = jd::CLOSED;
    switch (*mode) {
        case jd::CLOSED:
            close_window();
            break;
        case jd::FORM:
            window_bg_layer->append_child(form_window.get());
            open_window();
            break;
        case jd::FILTER:
            window_bg_layer->append_child(filter_window.get());
            open_window();
            break;
    }
}
