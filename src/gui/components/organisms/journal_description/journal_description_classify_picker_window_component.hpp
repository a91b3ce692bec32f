#pragma once
// A small window of its own that lists this fiscal year's journal descriptions whose name
// contains the owner's name text, one coloured button per description bearing its
// classification. Its owner (a subsidiary-book form, filter or table) keeps the name text
// alive, attaches the picker every frame and hands the opener factory to its classification
// inputs. An opener toggles the window and, when it opens it, installs its input's callback;
// a click on a button hands (id, classification) to that callback, and the next frame closes
// the window. The list is fetched only while the window is open, at most once a second.
#include <functional>
#include <memory>
#include <string>

#include "chrono/timer.hpp"
#include "format/quorvel/journal_description.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_btn_list_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"

class JournalDescriptionClassifyPickerWindowComponent : public Component {
  public:
    using SelectCallback = std::function<void(unsigned, std::string)>;
    using Opener = std::function<void()>;
    using Factory = std::function<Opener(SelectCallback)>;

    // `name_text` is the owner's; it must outlive the picker and every copy of it.
    JournalDescriptionClassifyPickerWindowComponent(kiv::gui::MOD mod, std::string* name_text);
    // A copy is a second handle on the same picker: same window, list, callback, name text.
    JournalDescriptionClassifyPickerWindowComponent(
        const JournalDescriptionClassifyPickerWindowComponent& other);
    // Keeps this picker's own name text.
    JournalDescriptionClassifyPickerWindowComponent& operator=(
        const JournalDescriptionClassifyPickerWindowComponent& other);
    ~JournalDescriptionClassifyPickerWindowComponent() override;

    void configure() override;

    Factory classify_picker() const;
    // The key of the picker's open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }

  private:
    void create_breadcrumbs();
    void check_capture();

    kiv::value_ptr<BoxComponent> header_box;
    kiv::value_ptr<BoxComponent> list_box;
    kiv::value_ptr<BoxImageComponent> close_button;
    kiv::value_ptr<ClickComponent> close_click;
    kiv::value_ptr<HoverComponent> close_hover;
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> window_bg_layer;
    kiv::value_ptr<BreadcrumbsBtnListComponent> breadcrumbs;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> header_capture;
    kiv::value_ptr<CaptureComponent> list_capture;
    kiv::web::callback::pplx::GetFormatCallback<kiv::format::JournalDescription> holder;
    std::shared_ptr<SelectCallback> on_select;
    Timer timer;
    std::shared_ptr<std::string> seen_version;
    std::shared_ptr<bool> selected;
    std::string* name_text;
    std::string seen_name;
};
