#include "gui/components/molecules/header_action/header_operation_action_component.hpp"

HeaderOperationActionComponent::HeaderOperationActionComponent(
    const HeaderOperationActionComponent& other) = default;

HeaderOperationActionComponent::~HeaderOperationActionComponent() = default;

void HeaderOperationActionComponent::configure() {
    append_child(box.get());
    box->append_child(icon.get());
    // The children go into the icon component itself, after its boxes and picture, so they
    // cover the whole button and the overlay lies over the picture.
    if (is_current()) {
        icon->append_child(highlight.get());
        return;
    }
    icon->append_child(click.get());
    icon->append_child(hover.get());
}
