#pragma once
// The window template: a header box stacked above a body box inside one surrounding box,
// all three transparent, so the header and body children show on whatever lies beneath.
// The operation windows and the system message page are framed by it.
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class GuiTemplateNo002Component : public Component {
  public:
    GuiTemplateNo002Component(kiv::gui::MOD mod, unsigned width, unsigned header_height,
                              unsigned body_height, ChildGenerator header, ChildGenerator body);
    GuiTemplateNo002Component(const GuiTemplateNo002Component& other);
    GuiTemplateNo002Component& operator=(const GuiTemplateNo002Component& other);
    ~GuiTemplateNo002Component() override;

    // node -> outer box -> (header box -> header, body box -> body)
    void configure() override;

  private:
    ChildGenerator header;
    ChildGenerator body;
    kiv::value_ptr<BoxComponent> outer_box;
    kiv::value_ptr<BoxComponent> header_box;
    kiv::value_ptr<BoxComponent> body_box;
};
