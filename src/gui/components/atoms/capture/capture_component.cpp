#include "gui/components/atoms/capture/capture_component.hpp"

#include "gui/dispatcher/functions/dispatch_fc_update_capture_props.hpp"
#include "gui/drawer/drawer.hpp"
#include "store/store.hpp"

using CaptureView = kiv::gui::Capture<std::nullptr_t>;

namespace {
// The engine owns the capture's surface and texture; the last copy of the component only
// queues its id, and the frame loop has the engine release it at the next frame. May run
// on a page-builder thread: the queue takes its own lock.
struct QueueCaptureForDestruction {
    kiv::gui::MOD mod;
    void operator()(CaptureView* view) const {
        const std::unique_ptr<CaptureView> owned(view);
        mod.store->captures_to_destroy.push(owned->capture_id);
    }
};
}  // namespace

CaptureComponent::CaptureComponent(kiv::gui::MOD mod, kiv::config::capture::MODE mode)
    : Component(mod, false),
      view(std::make_unique<CaptureView>().release(), QueueCaptureForDestruction{mod}) {
    dom->addDispatcher(
        kiv::gui::VIEW_PROPS,
        kiv::gui::makeDispatcher(view.get(), kiv::gui::DispatchFcUpdateCaptureProps{dom.get()}));
    context->addCaptureObservers(view.get());
    context->addDrawer(view.get(), this->mod.drawer->capture());
    view->capturing = mode != kiv::config::capture::OFF;
}

CaptureComponent::CaptureComponent(const CaptureComponent& other) = default;

CaptureComponent& CaptureComponent::operator=(const CaptureComponent& other) = default;

CaptureComponent::~CaptureComponent() = default;
