#pragma once
// The entry form for a new journal description: 西暦 (the fiscal year, read-only), 順位, 名目,
// 分類 and 背景色, and a save button that asks "保存しますか？" and then sends the description.
// After a successful save the form clears name and classification and sets the colour back to
// grey; the rank stays for the next entry. A refused or failed save keeps what was typed.
#include <functional>
#include <memory>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/form/form_save.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "gui/view/text.hpp"
#include "utils/value_ptr.hpp"

class JournalDescriptionFormComponent : public Component {
  public:
    // The save action. Copies share the save state.
    class Submit {
      public:
        Submit(kiv::gui::MOD mod, kiv::gui::Text<std::nullptr_t>* year,
               kiv::gui::Text<std::nullptr_t>* rank, kiv::gui::Text<std::nullptr_t>* name,
               kiv::gui::Text<std::nullptr_t>* classify, kiv::gui::Text<std::nullptr_t>* color);

        // What the dialog runs: the save with the revisions of a successful insert renewed.
        void operator()();
        // Checks the fields and posts the insert; `done` runs on the network thread after a
        // 200 answer only.
        void operator()(std::function<void()> done);
        // GUI thread: clears the form once after each successful save; true when it did.
        bool reset();

      private:
        kiv::gui::MOD mod;
        kiv::gui::Text<std::nullptr_t>* year;
        kiv::gui::Text<std::nullptr_t>* rank;
        kiv::gui::Text<std::nullptr_t>* name;
        kiv::gui::Text<std::nullptr_t>* classify;
        kiv::gui::Text<std::nullptr_t>* color;
        kiv::gui::form::FormSave save;
    };

    explicit JournalDescriptionFormComponent(kiv::gui::MOD mod);
    JournalDescriptionFormComponent(const JournalDescriptionFormComponent& other);
    JournalDescriptionFormComponent& operator=(const JournalDescriptionFormComponent& other);
    ~JournalDescriptionFormComponent() override;

    // form -> {dialog, scroll box -> capture -> box -> list -> six rows}
    void configure() override;

  private:
    kiv::value_ptr<Submit> submit;
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<ListVerticalComponent> list;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> capture;
    unsigned width;
    unsigned height;
};
