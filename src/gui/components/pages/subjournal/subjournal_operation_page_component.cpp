#include "gui/components/pages/subjournal/subjournal_operation_page_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_filter_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_form_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_operation_header_component.hpp"
#include "gui/page.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

constexpr const char* here =
    "src/gui/components/pages/subjournal/subjournal_operation_page_component";

}  // namespace

SubjournalOperationPageComponent::SubjournalOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode, std::string* description_name,
    InsertFc insert_fc, DeleteFc delete_fc)
    : Component(mod, false), mode(mode), description_name(description_name) {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.window_color;
    window = kiv::make_value<WindowComponent>(mod, theme.operation_w, theme.operation_h, colour.r,
                                              colour.g, colour.b, colour.a);
    set_open(false);
    window_bg_layer = kiv::make_value<WindowBgLayerComponent>(mod);

    const unsigned header_height = theme.operation_header_h;         // 40
    const unsigned body_height = theme.operation_h - header_height;  // 344
    const auto in_template = [&](const SubjournalOperationHeaderComponent& header, auto panel) {
        return kiv::make_value<GuiTemplateNo002Component>(mod, theme.operation_w, header_height,
                                                          body_height, ChildGenerator(header),
                                                          ChildGenerator(panel));
    };
    SubjournalDescriptionPickerComponent picker(mod, mode, description_name);
    SubjournalOperationHeaderComponent header(mod, mode, description_name);
    picker_template = in_template(header, picker);
    SubjournalFormComponent form(mod, mode, description_name);
    form_template = in_template(header, form);
    SubjournalFilterComponent filter(mod, mode, std::move(insert_fc), std::move(delete_fc),
                                     description_name);
    filter_template = in_template(header, filter);
}

SubjournalOperationPageComponent::SubjournalOperationPageComponent(
    const SubjournalOperationPageComponent& other) = default;

SubjournalOperationPageComponent& SubjournalOperationPageComponent::operator=(
    const SubjournalOperationPageComponent& other) = default;

SubjournalOperationPageComponent::~SubjournalOperationPageComponent() = default;

void SubjournalOperationPageComponent::set_open(bool open) {
    const std::string windowID = window->get_id();
    kiv::assert::check_contains(mod.store->windows, windowID, here, __LINE__, "");
    mod.store->windows.at(windowID) = open;
}

void SubjournalOperationPageComponent::configure() {
    append_child(window.get());
    window->append_child(window_bg_layer.get());
    if (mod.store->page != kiv::gui::page::SUBJOURNAL) *mode = kiv::gui::subjournal::CLOSED;
    window_bg_layer->append_child(picker_template.get());
    window_bg_layer->append_child(form_template.get());
    window_bg_layer->append_child(filter_template.get());
    set_open(*mode != kiv::gui::subjournal::CLOSED);
}
