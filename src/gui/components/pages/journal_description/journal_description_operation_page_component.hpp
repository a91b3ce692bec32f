#pragma once
// The journal-description page's operation window: a window of its own that shows, by the
// page's operation mode, the entry form (1) or the filter (2) under the operation header, or
// is closed (0). The mode is read afresh in every frame; leaving page 2 closes the window.
// What is typed into the form and the filter survives closing and switching.
#include <functional>
#include <string>

#include "format/quorvel/journal_description_filter.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/templates/gui_template_no002_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"

class JournalDescriptionOperationPageComponent : public Component {
  public:
    using InsertFc = std::function<void(kiv::format::journal_description::filter::Named)>;
    using DeleteFc = std::function<void(std::string)>;

    // `mode` is the table page's (not owned); the two functions are the table's named-filter
    // insertion and removal, handed on to the filter.
    JournalDescriptionOperationPageComponent(kiv::gui::MOD mod,
                                             kiv::gui::journal_description::OPERATION* mode,
                                             InsertFc insert_specific_fc,
                                             DeleteFc delete_specific_fc);
    JournalDescriptionOperationPageComponent(const JournalDescriptionOperationPageComponent& other);
    JournalDescriptionOperationPageComponent& operator=(
        const JournalDescriptionOperationPageComponent& other);
    ~JournalDescriptionOperationPageComponent() override;

    void configure() override;

    // The key of the window's open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }

  private:
    void open_window();
    void close_window();

    kiv::gui::journal_description::OPERATION* mode;
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> window_bg_layer;
    kiv::value_ptr<GuiTemplateNo002Component> form_window;
    kiv::value_ptr<GuiTemplateNo002Component> filter_window;
};
