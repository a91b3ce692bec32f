#include "gui/components/pages/account_item/account_item_operation_page_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/organisms/account_item/account_item_filter_component.hpp"
#include "gui/components/organisms/account_item/account_item_form_component.hpp"
#include "gui/components/pages/account_item/account_item_operation_header_component.hpp"
#include "gui/page.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

AccountItemOperationPageComponent::AccountItemOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::account_item::OPERATION* mode, InsertCallback insert_fc,
    DeleteCallback delete_fc)
    : Component(mod, false), mode(mode) {
    const kiv::gui::ClassicTheme theme;
    const auto& bg = theme.window_color;
    window = std::make_unique<WindowComponent>(this->mod, theme.operation_w, theme.operation_h,
                                               bg.r, bg.g, bg.b, bg.a);
    set_open(false);
    bg_layer = std::make_unique<WindowBgLayerComponent>(this->mod);
    AccountItemOperationHeaderComponent header(this->mod, mode);
    AccountItemFormComponent form(this->mod);
    const unsigned header_height = theme.operation_header_h;
    const unsigned body_height = theme.operation_h - header_height;
    form_template = std::make_unique<GuiTemplateNo002Component>(
        this->mod, theme.operation_w, header_height, body_height, ChildGenerator(header),
        ChildGenerator(form));
    AccountItemFilterComponent filter(this->mod, std::move(insert_fc), std::move(delete_fc));
    filter_template = std::make_unique<GuiTemplateNo002Component>(
        this->mod, theme.operation_w, header_height, body_height, ChildGenerator(header),
        ChildGenerator(filter));
}

AccountItemOperationPageComponent::AccountItemOperationPageComponent(
    const AccountItemOperationPageComponent& other) = default;

AccountItemOperationPageComponent& AccountItemOperationPageComponent::operator=(
    const AccountItemOperationPageComponent& other) = default;

AccountItemOperationPageComponent::~AccountItemOperationPageComponent() = default;

void AccountItemOperationPageComponent::set_open(bool open) {
    const std::string id = window->get_id();
    kiv::assert::check_contains(mod.store->windows, id, "");
    mod.store->windows.at(id) = open;
}

void AccountItemOperationPageComponent::configure() {
    namespace op = kiv::gui::account_item;
    append_child(window.get());
    window->append_child(bg_layer.get());
    if (mod.store->page != kiv::gui::page::ACCOUNT_ITEM) *mode = op::CLOSED;
    switch (*mode) {
        case op::CLOSED:
            set_open(false);
            break;
        case op::FORM:
            bg_layer->append_child(form_template.get());
            set_open(true);
            break;
        case op::FILTER:
            bg_layer->append_child(filter_template.get());
            set_open(true);
            break;
    }
}
