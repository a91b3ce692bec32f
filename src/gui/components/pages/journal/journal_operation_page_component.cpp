#include "gui/components/pages/journal/journal_operation_page_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/organisms/journal/journal_filter_component.hpp"
#include "gui/components/organisms/journal/journal_form_component.hpp"
#include "gui/components/pages/journal/journal_operation_header_component.hpp"
#include "gui/page.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

JournalOperationPageComponent::JournalOperationPageComponent(kiv::gui::MOD mod,
                                                             kiv::gui::journal::OPERATION* mode,
                                                             InsertCallback insert_fc,
                                                             DeleteCallback delete_fc)
    : Component(mod, false), mode(mode) {
    const kiv::gui::ClassicTheme theme;
    const auto& bg = theme.window_color;
    window = std::make_unique<WindowComponent>(this->mod, theme.operation_w, theme.operation_h,
                                               bg.r, bg.g, bg.b, bg.a);
    close_window();
    bg_layer = std::make_unique<WindowBgLayerComponent>(this->mod);
    const unsigned header_height = theme.operation_header_h;
    const unsigned body_height = theme.operation_h - header_height;
    const JournalOperationHeaderComponent form_header(this->mod, mode);
    const JournalFormComponent form(this->mod, mode);
    form_window = std::make_unique<GuiTemplateNo002Component>(
        this->mod, theme.operation_w, header_height, body_height, ChildGenerator(form_header),
        ChildGenerator(form));
    const JournalOperationHeaderComponent filter_header(this->mod, mode);
    const JournalFilterComponent filter(this->mod, mode, std::move(insert_fc),
                                        std::move(delete_fc));
    filter_window = std::make_unique<GuiTemplateNo002Component>(
        this->mod, theme.operation_w, header_height, body_height, ChildGenerator(filter_header),
        ChildGenerator(filter));
}

JournalOperationPageComponent::JournalOperationPageComponent(
    const JournalOperationPageComponent& other) = default;

JournalOperationPageComponent& JournalOperationPageComponent::operator=(
    const JournalOperationPageComponent& other) = default;

JournalOperationPageComponent::~JournalOperationPageComponent() = default;

void JournalOperationPageComponent::set_open(bool open) {
    const std::string id = window->get_id();
    kiv::assert::check_contains(mod.store->windows, id, "");
    mod.store->windows.at(id) = open;
}

void JournalOperationPageComponent::configure() {
    namespace op = kiv::gui::journal;
    append_child(window.get());
    window->append_child(bg_layer.get());
    bg_layer->append_child(form_window.get());
    bg_layer->append_child(filter_window.get());
    if (mod.store->page != kiv::gui::page::JOURNAL) *mode = op::CLOSED;
    switch (*mode) {
        case op::CLOSED:
            close_window();
            break;
        case op::FORM:
        case op::FILTER:
            open_window();
            break;
    }
}
