#pragma once
// The bulk-update lock of the main header (施錠/解錠). The lock is the store's flag, set at
// start; after the question "施錠←→解錠しますか？" a confirmed click flips it. While it is set
// the new fiscal year, the deletion of invalid entries and the copy of last year's entries
// refuse to run. The icon shows the present state, the tooltip what a click will do.
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "utils/value_ptr.hpp"

class BulkUpdateHeaderActionComponent : public Component {
  public:
    BulkUpdateHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                    unsigned char g, unsigned char b, unsigned char a, unsigned w2,
                                    unsigned h2, unsigned char r2, unsigned char g2,
                                    unsigned char b2, unsigned char a2, kiv::gui::box::POS pos);
    BulkUpdateHeaderActionComponent(const BulkUpdateHeaderActionComponent& other);
    BulkUpdateHeaderActionComponent& operator=(const BulkUpdateHeaderActionComponent& other);
    ~BulkUpdateHeaderActionComponent() override;

    void configure() override;

    std::string get_dialog_id() const { return dialog->get_id(); }

  private:
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxImageComponent> lock_icon;
    kiv::value_ptr<BoxImageComponent> unlock_icon;
    kiv::value_ptr<HoverComponent> unlock_label;
    kiv::value_ptr<HoverComponent> lock_label;
};
