#pragma once
// The atom of one OS window. It enters its window name, open, into the store's
// open-window map when built; every frame it copies the map's entry and the frame rate
// into its Window view, and the window drawer opens or releases the OS window to match.
// Owners attach a window background layer under it and their content under that.
#include <cstddef>
#include <memory>
#include <string>

#include "gui/components/atoms/window/window_view.hpp"
#include "gui/components/component.hpp"

class WindowComponent : public Component {
  public:
    WindowComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                    unsigned char g, unsigned char b, unsigned char a);
    WindowComponent(const WindowComponent& other);
    WindowComponent& operator=(const WindowComponent& other);
    ~WindowComponent() override;

    void configure() override;

    // The window name: key of the store's open-window map.
    std::string get_id() const;
    // Keeps the window on top: it is raised every frame from now on.
    void raise();
    kiv::gui::Window<std::nullptr_t>* get_view() const { return window.get(); }

  private:
    std::shared_ptr<kiv::gui::Window<std::nullptr_t>> window;
};
