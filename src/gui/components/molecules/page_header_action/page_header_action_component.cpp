/*
 * Builds a header navigation button whose content depends on the store's current page. The
 * constructor prepares the parts for both states. configure compares mod.store->page with this
 * button's page. It then attaches either the page click and label tooltip, or the operation mark,
 * operation click and "操作" tooltip, next to the icon inside the action box.
 */
#include "gui/components/molecules/page_header_action/page_header_action_component.hpp"

#include "gui/components/molecules/system/system_tooltip.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

PageHeaderActionComponent::PageHeaderActionComponent(kiv::gui::MOD mod, Page page, unsigned w,
                                                     unsigned h, unsigned r, unsigned g, unsigned b,
                                                     unsigned a, unsigned iw, unsigned ih,
                                                     unsigned ir, unsigned ig, unsigned ib,
                                                     unsigned ia, kiv::gui::box::POS icon_pos,
                                                     std::function<void()> page_callback,
                                                     std::function<void()> toggle_action)
    : Component(mod, false), page(page.id) {
    using kiv::gui::low_byte;
    // In the body `page` names the parameter, not the member, so page.icon and page.label below
    // read the Page argument.
    page_click = std::make_unique<ClickComponent>(this->mod, std::move(page_callback));
    operation_click = std::make_unique<ClickComponent>(this->mod, std::move(toggle_action));
    // Every colour argument is narrowed with low_byte before it reaches the boxes.
    action_box = std::make_unique<BoxComponent>(this->mod, w, h, low_byte(r), low_byte(g),
                                                low_byte(b), low_byte(a), kiv::gui::box::CENTER);
    page_icon = std::make_unique<BoxImageComponent>(
        this->mod, w, h, low_byte(r), low_byte(g), low_byte(b), low_byte(a), kiv::gui::box::CENTER,
        iw, ih, low_byte(ir), low_byte(ig), low_byte(ib), low_byte(ia), icon_pos, page.icon);
    // A half-transparent layer over the icon, with the operation icon at its right edge.
    operation_mark = std::make_unique<BoxImageComponent>(
        this->mod, w, h, low_byte(r), low_byte(g), low_byte(b), low_byte(a / 2),
        kiv::gui::box::CENTER, iw * 2 / 3, ih * 2 / 3, low_byte(ir), low_byte(ig), low_byte(ib), 0,
        kiv::gui::box::MIDDLE_RIGHT, "operation.png");
    // Both tooltips are built here even though configure attaches only one of them, and the same
    // holds for the two clicks.
    page_tooltip = kiv::gui::system_tooltip(this->mod, page.label, kiv::gui::hover::BELOW);
    operation_tooltip = kiv::gui::system_tooltip(this->mod, "操作", kiv::gui::hover::BELOW);
}

PageHeaderActionComponent::PageHeaderActionComponent(const PageHeaderActionComponent& other) =
    default;

PageHeaderActionComponent& PageHeaderActionComponent::operator=(
    const PageHeaderActionComponent& other) = default;

// Releases the parts in the reverse of their declaration order, as implicit destruction would, but
// before the Component base destructor runs.
PageHeaderActionComponent::~PageHeaderActionComponent() {
    operation_tooltip.reset();
    page_tooltip.reset();
    operation_mark.reset();
    page_icon.reset();
    action_box.reset();
    operation_click.reset();
    page_click.reset();
}

void PageHeaderActionComponent::configure() {
    // Compared when configure runs, so the chosen state reflects the store at that moment.
    const bool shown = mod.store->page == page;
    append_child(action_box.get());
    action_box->append_child(page_icon.get());
    if (shown) {
        action_box->append_child(operation_mark.get());
        action_box->append_child(operation_click.get());
        action_box->append_child(operation_tooltip.get());
    } else {
        action_box->append_child(page_click.get());
        action_box->append_child(page_tooltip.get());
    }
}
