/*
 * Builds the header band of a closed-period operation window: a titled page icon, the "集計日"
 * button, an optional "抽出" button and a caller-supplied CSV action on the left, and the close
 * button alone on the right. Each button writes a value of `mode`, the window's mode variable,
 * which the header only points at. The parts are built as locals and wrapped by `child` into
 * generators, so each survives in its generator after the constructor returns, and the whole band
 * sits in one HeaderActionComponent that is the header's only owned part.
 */
#include "gui/components/pages/closed_period/closed_period_operation_header_component.hpp"

#include <list>

#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/molecules/header_action/header_operation_action_component.hpp"
#include "gui/components/molecules/item/hover_item_component.hpp"
#include "gui/components/molecules/system/system_close_window_component.hpp"
#include "gui/operation.hpp"
#include "gui/theme.hpp"

namespace {

// Copies the component into the lambda and calls it on each use; the lambda is mutable because the
// copy's call operator may change it.
template <class C>
ChildGenerator child(C component) {
    return [component]() mutable { return component(); };
}

}  // namespace

ClosedPeriodOperationHeaderComponent::ClosedPeriodOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode, std::string image,
    std::string title, bool with_filter, ChildGenerator csv_action)
    : Component(mod, false), mode(mode) {
    using kiv::gui::box::CENTER;
    using OPERATION = kiv::gui::journal_closed::OPERATION;
    const kiv::gui::ClassicTheme theme;
    const unsigned item = theme.operation_header_h;  // 40
    const unsigned icon = item * 3 / 4;              // 30
    const auto c = theme.operation_header_color;     // (80, 80, 80, 255)

    const BoxImageComponent page_icon(mod, item, item, c.r, c.g, c.b, c.a, CENTER, icon, icon, c.r,
                                      c.g, c.b, c.a, CENTER, std::move(image));
    // The page icon gets a hover tooltip with the title, shown below it.
    const HoverItemComponent titled(
        mod, std::move(title), theme.action_text_size, theme.action_color.r, theme.action_color.g,
        theme.action_color.b, theme.action_color.a, theme.action_text_color.r,
        theme.action_text_color.g, theme.action_text_color.b, kiv::gui::hover::BELOW,
        child(page_icon));
    // The close button writes CLOSE into `mode`.
    const SystemCloseWindowComponent close(
        mod, item, item, c.r, c.g, c.b, c.a, CENTER, icon, icon, c.r, c.g, c.b, c.a, CENTER,
        "close.png", kiv::gui::hover::BELOW,
        kiv::gui::Operation<OPERATION>(kiv::gui::journal_closed::CLOSE, mode));
    // The "集計日" button writes JOURNAL_CLOSED into `mode`.
    const HeaderOperationActionComponent select(
        mod, item, item, c.r, c.g, c.b, c.a, CENTER, icon, icon, c.r, c.g, c.b, c.a, CENTER,
        "compile.png", "集計日", kiv::gui::journal_closed::JOURNAL_CLOSED, mode);
    // Left side order: title, "集計日", then "抽出" when asked for, then the CSV action last.
    std::list<ChildGenerator> left{child(titled), child(select)};
    if (with_filter) {
        const HeaderOperationActionComponent filter(
            mod, item, item, c.r, c.g, c.b, c.a, CENTER, icon, icon, c.r, c.g, c.b, c.a, CENTER,
            "filter.png", "抽出", kiv::gui::journal_closed::FILTER, mode);
        left.push_back(child(filter));
    }
    left.push_back(std::move(csv_action));
    // The band is the operation window's width and one item high; the right group holds only the
    // close button.
    header_action = kiv::make_value<HeaderActionComponent>(
        mod, theme.operation_w, item, c.r, c.g, c.b, c.a, item, item,
        std::list<ChildGenerator>{child(close)}, std::move(left));
}

// A copy points at the same mode variable and owns its own copy of the band.
ClosedPeriodOperationHeaderComponent::ClosedPeriodOperationHeaderComponent(
    const ClosedPeriodOperationHeaderComponent& other) = default;
ClosedPeriodOperationHeaderComponent& ClosedPeriodOperationHeaderComponent::operator=(
    const ClosedPeriodOperationHeaderComponent& other) = default;
ClosedPeriodOperationHeaderComponent::~ClosedPeriodOperationHeaderComponent() = default;
