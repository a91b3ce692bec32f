#pragma once
// Puts a subtree under one off-screen capture. In mode ON the capturable views below are
// painted once into a texture that is drawn in their place every frame, and painted again
// only when asked to; in mode OFF the subtree is drawn live, even inside another capture.
// Either way the layout passes skip the subtree until something below is requeued.
#include <cstddef>
#include <memory>

#include "config/capture.hpp"
#include "gui/components/atoms/capture/capture_view.hpp"
#include "gui/components/component.hpp"

class CaptureComponent : public Component {
  public:
    CaptureComponent(kiv::gui::MOD mod, kiv::config::capture::MODE mode = kiv::config::capture::ON);
    CaptureComponent(const CaptureComponent& other);
    CaptureComponent& operator=(const CaptureComponent& other);
    ~CaptureComponent() override;

    // The owner attaches the content under the capture after attaching the capture.
    void configure() override {}

    // Lays the subtree out again and paints what asked to be painted.
    void recapture() { Component::recapture(); }
    kiv::gui::Capture<std::nullptr_t>* get_view() const { return view.get(); }

  private:
    // Released by a deleter that queues the engine's capture for destruction.
    std::shared_ptr<kiv::gui::Capture<std::nullptr_t>> view;
};
