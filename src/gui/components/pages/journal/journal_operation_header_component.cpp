#include "gui/components/pages/journal/journal_operation_header_component.hpp"

#include <functional>
#include <list>

#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/molecules/header_action/header_operation_action_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "gui/components/molecules/system/system_close_window_component.hpp"
#include "gui/components/organisms/journal/journal_csv_header_action_component.hpp"
#include "gui/components/organisms/journal/journal_delete_header_action_component.hpp"
#include "gui/theme.hpp"

JournalOperationHeaderComponent::JournalOperationHeaderComponent(kiv::gui::MOD mod,
                                                                 kiv::gui::journal::OPERATION* mode)
    : Component(mod, false) {
    namespace op = kiv::gui::journal;
    const kiv::gui::ClassicTheme theme;
    const unsigned item = theme.operation_header_h;
    const unsigned icon = theme.operation_header_h * 3 / 4;
    const auto& c = theme.operation_header_color;
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    const auto centre = kiv::gui::box::CENTER;

    BoxImageComponent journal_image_component(this->mod, item, item, c.r, c.g, c.b, c.a, centre,
                                              icon, icon, c.r, c.g, c.b, c.a, centre,
                                              "journal.png");
    HoverItemComponent journal_hover_component(
        this->mod, "仕訳", theme.action_text_size, tip.r, tip.g, tip.b, tip.a, tip_text.r,
        tip_text.g, tip_text.b, kiv::gui::hover::BELOW, ChildGenerator(journal_image_component));
    std::function<void()> close = kiv::gui::Operation(op::CLOSED, mode);
    SystemCloseWindowComponent system_close_window_component(
        this->mod, item, item, c.r, c.g, c.b, c.a, centre, icon, icon, c.r, c.g, c.b, c.a, centre,
        "close.png", kiv::gui::hover::BELOW, close);
    HeaderOperationActionComponent form_operation_component(
        this->mod, item, item, c.r, c.g, c.b, c.a, centre, icon, icon, c.r, c.g, c.b, c.a, centre,
        "form.png", "新規", op::FORM, mode);
    HeaderOperationActionComponent filter_operation_component(
        this->mod, item, item, c.r, c.g, c.b, c.a, centre, icon, icon, c.r, c.g, c.b, c.a, centre,
        "filter.png", "抽出", op::FILTER, mode);
    JournalCsvHeaderActionComponent csv_action_component(this->mod, item, item, c.r, c.g, c.b, c.a,
                                                         icon, icon, c.r, c.g, c.b, c.a, centre);
    JournalDeleteHeaderActionComponent bulk_delete_action_component(
        this->mod, item, item, c.r, c.g, c.b, c.a, centre, icon, icon, c.r, c.g, c.b, c.a, centre);

    std::list<ChildGenerator> left{
        ChildGenerator(journal_hover_component), ChildGenerator(form_operation_component),
        ChildGenerator(filter_operation_component), ChildGenerator(csv_action_component),
        ChildGenerator(bulk_delete_action_component)};
    std::list<ChildGenerator> right{ChildGenerator(system_close_window_component)};
    header = std::make_unique<HeaderActionComponent>(this->mod, theme.operation_w, item, c.r, c.g,
                                                     c.b, c.a, item, item, right, left);
}

JournalOperationHeaderComponent::JournalOperationHeaderComponent(
    const JournalOperationHeaderComponent& other) = default;

JournalOperationHeaderComponent& JournalOperationHeaderComponent::operator=(
    const JournalOperationHeaderComponent& other) = default;

JournalOperationHeaderComponent::~JournalOperationHeaderComponent() = default;
