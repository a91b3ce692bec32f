#pragma once
// The operation window of the journal page: a 512 x 384 OS window that is open exactly while
// the page's mode is 1 or 2. It lays two window templates over each other, the operation
// header above the entry form and the operation header above the filter; the form shows its
// rows only in mode 1 and the filter only in mode 2, and each keeps its own picker windows
// closed in the other modes. The form and the filter are built once with the page and keep
// their state across switches and closings. Leaving the page closes the window.
#include <functional>
#include <memory>
#include <string>

#include "format/quorvel/journal_filter.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/templates/gui_template_no002_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"

class JournalOperationPageComponent : public Component {
  public:
    using InsertCallback = std::function<void(kiv::format::journal::NamedFilter)>;
    using DeleteCallback = std::function<void(std::string)>;

    // `mode`: the page's mode variable (not owned); the callbacks go on to the filter.
    JournalOperationPageComponent(kiv::gui::MOD mod, kiv::gui::journal::OPERATION* mode,
                                  InsertCallback insert_fc, DeleteCallback delete_fc);
    JournalOperationPageComponent(const JournalOperationPageComponent& other);
    JournalOperationPageComponent& operator=(const JournalOperationPageComponent& other);
    ~JournalOperationPageComponent() override;

    void configure() override;

    void close_window() { set_open(false); }
    void open_window() { set_open(true); }
    // The key of the window's open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }

  private:
    void set_open(bool open);

    kiv::gui::journal::OPERATION* mode;
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> bg_layer;
    kiv::value_ptr<GuiTemplateNo002Component> form_window;
    kiv::value_ptr<GuiTemplateNo002Component> filter_window;
};
