#include "gui/components/pages/journal_description/journal_description_operation_header_component.hpp"

#include <functional>
#include <list>

#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/molecules/header_action/header_operation_action_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "gui/components/molecules/system/system_close_window_component.hpp"
#include "gui/theme.hpp"

JournalDescriptionOperationHeaderComponent::JournalDescriptionOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::journal_description::OPERATION* mode)
    : Component(mod, false) {
    namespace jd = kiv::gui::journal_description;
    const kiv::gui::ClassicTheme theme;
    const unsigned item = theme.operation_header_h;
    const unsigned icon = item * 3 / 4;
    const auto& bar = theme.operation_header_color;
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;

    BoxImageComponent journal_description_image_component(
        mod, item, item, bar.r, bar.g, bar.b, bar.a, kiv::gui::box::CENTER, icon, icon, bar.r,
        bar.g, bar.b, bar.a, kiv::gui::box::CENTER, "journal_description.png");
    HoverItemComponent journal_description_hover_component(
        mod, "摘要", theme.action_text_size, tip.r, tip.g, tip.b, tip.a, tip_text.r, tip_text.g,
        tip_text.b, kiv::gui::hover::BELOW, ChildGenerator(journal_description_image_component));
    std::function<void()> close = kiv::gui::Operation<jd::OPERATION>(jd::CLOSED, mode);
    SystemCloseWindowComponent system_close_window_component(
        mod, item, item, bar.r, bar.g, bar.b, bar.a, kiv::gui::box::CENTER, icon, icon, bar.r,
        bar.g, bar.b, bar.a, kiv::gui::box::CENTER, "close.png", kiv::gui::hover::BELOW, close);
    HeaderOperationActionComponent form_operation_component(
        mod, item, item, bar.r, bar.g, bar.b, bar.a, kiv::gui::box::CENTER, icon, icon, bar.r,
        bar.g, bar.b, bar.a, kiv::gui::box::CENTER, "form.png", "新規", jd::FORM, mode);
    HeaderOperationActionComponent filter_operation_component(
        mod, item, item, bar.r, bar.g, bar.b, bar.a, kiv::gui::box::CENTER, icon, icon, bar.r,
        bar.g, bar.b, bar.a, kiv::gui::box::CENTER, "filter.png", "抽出", jd::FILTER, mode);

    std::list<ChildGenerator> left{ChildGenerator(journal_description_hover_component),
                                   ChildGenerator(form_operation_component),
                                   ChildGenerator(filter_operation_component)};
    std::list<ChildGenerator> right{ChildGenerator(system_close_window_component)};
    header_action = kiv::make_value<HeaderActionComponent>(mod, theme.operation_w, item, bar.r,
                                                           bar.g, bar.b, bar.a, item, item,
                                                           std::move(right), std::move(left));
}

JournalDescriptionOperationHeaderComponent::JournalDescriptionOperationHeaderComponent(
    const JournalDescriptionOperationHeaderComponent& other) = default;

JournalDescriptionOperationHeaderComponent& JournalDescriptionOperationHeaderComponent::operator=(
    const JournalDescriptionOperationHeaderComponent& other) = default;

JournalDescriptionOperationHeaderComponent::~JournalDescriptionOperationHeaderComponent() = default;
