#pragma once
// The subsidiary book's operation window: a window of its own that shows, by the page's
// operation mode, the description picker (1), the entry form (2) or the filter (3) under the
// operation header, or is closed (0). The three panels lie on top of one another and each shows
// itself at its own mode only; leaving page 4 closes the window.
#include <functional>
#include <string>

#include "format/quorvel/subjournal_filter.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/templates/gui_template_no002_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"

class SubjournalOperationPageComponent : public Component {
  public:
    using InsertFc = std::function<void(kiv::format::subjournal::Named)>;
    using DeleteFc = std::function<void(std::string)>;

    // `mode` and `description_name` are the page's (not owned); the two functions are the
    // table's named-filter insertion and removal, handed on to the filter.
    SubjournalOperationPageComponent(kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode,
                                     std::string* description_name, InsertFc insert_fc,
                                     DeleteFc delete_fc);
    SubjournalOperationPageComponent(const SubjournalOperationPageComponent& other);
    SubjournalOperationPageComponent& operator=(const SubjournalOperationPageComponent& other);
    ~SubjournalOperationPageComponent() override;

    void configure() override;

    // The key of the window's open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }

  private:
    void set_open(bool open);

    kiv::gui::subjournal::OPERATION* mode;
    std::string* description_name;
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> window_bg_layer;
    kiv::value_ptr<GuiTemplateNo002Component> picker_template;
    kiv::value_ptr<GuiTemplateNo002Component> form_template;
    kiv::value_ptr<GuiTemplateNo002Component> filter_template;
};
