#include "gui/components/organisms/subjournal/subjournal_operation_header_component.hpp"

#include <functional>
#include <list>

#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/molecules/header_action/header_operation_action_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "gui/components/molecules/system/system_close_window_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_copy_header_action_component.hpp"
#include "gui/theme.hpp"

SubjournalOperationHeaderComponent::SubjournalOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode, std::string* description_name)
    : Component(mod, false), mode(mode), description_name(description_name) {
    namespace sj = kiv::gui::subjournal;
    const kiv::gui::ClassicTheme theme;
    const unsigned item = theme.operation_header_h;  // 40
    const unsigned icon = item * 3 / 4;              // 30
    const auto& bar = theme.operation_header_color;
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    const auto center = kiv::gui::box::CENTER;

    BoxImageComponent subjournal_image_component(mod, item, item, bar.r, bar.g, bar.b, bar.a,
                                                 center, icon, icon, bar.r, bar.g, bar.b, bar.a,
                                                 center, "subjournal.png");
    HoverItemComponent subjournal_hover_component(
        mod, "補助簿", theme.action_text_size, tip.r, tip.g, tip.b, tip.a, tip_text.r, tip_text.g,
        tip_text.b, kiv::gui::hover::BELOW, ChildGenerator(subjournal_image_component));
    std::function<void()> close = kiv::gui::Operation<sj::OPERATION>(sj::CLOSED, mode);
    SystemCloseWindowComponent system_close_window_component(
        mod, item, item, bar.r, bar.g, bar.b, bar.a, center, icon, icon, bar.r, bar.g, bar.b, bar.a,
        center, "close.png", kiv::gui::hover::BELOW, close);
    const auto operation_button = [&](const char* image, const char* tooltip, sj::OPERATION op) {
        return HeaderOperationActionComponent(mod, item, item, bar.r, bar.g, bar.b, bar.a, center,
                                              icon, icon, bar.r, bar.g, bar.b, bar.a, center, image,
                                              tooltip, op, mode);
    };
    HeaderOperationActionComponent select_operation_component =
        operation_button("journal_description.png", "選択", sj::SELECT);
    HeaderOperationActionComponent form_operation_component =
        operation_button("form.png", "新規", sj::FORM);
    HeaderOperationActionComponent filter_operation_component =
        operation_button("filter.png", "抽出", sj::FILTER);
    // the copy icon fills its 40 x 40 box, unlike the 30 x 30 icons beside it
    SubjournalCopyHeaderActionComponent copy_action_component(
        mod, item, item, bar.r, bar.g, bar.b, bar.a, center, item, item, bar.r, bar.g, bar.b, bar.a,
        center, description_name);

    std::list<ChildGenerator> left{
        ChildGenerator(subjournal_hover_component), ChildGenerator(select_operation_component),
        ChildGenerator(form_operation_component), ChildGenerator(filter_operation_component),
        ChildGenerator(copy_action_component)};
    std::list<ChildGenerator> right{ChildGenerator(system_close_window_component)};
    header_action = kiv::make_value<HeaderActionComponent>(mod, theme.operation_w, item, bar.r,
                                                           bar.g, bar.b, bar.a, item, item,
                                                           std::move(right), std::move(left));
}

SubjournalOperationHeaderComponent::SubjournalOperationHeaderComponent(
    const SubjournalOperationHeaderComponent& other) = default;

SubjournalOperationHeaderComponent& SubjournalOperationHeaderComponent::operator=(
    const SubjournalOperationHeaderComponent& other) = default;

SubjournalOperationHeaderComponent::~SubjournalOperationHeaderComponent() = default;
