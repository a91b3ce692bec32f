#pragma once
// The page template of the main window: a header area at the top, a content area below
// it and the light-grey brand strip along the window's bottom edge. The outer box and the
// strip always span the whole main window; only the two areas follow the arguments.
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/rect/rect_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class GuiTemplateNo002BrandComponent : public Component {
  public:
    // The text shown in the brand strip.
    static const std::string brand_text;
    // Height of the brand strip: twice the theme's 22-pixel text size.
    static constexpr unsigned brand_height = 44;

    GuiTemplateNo002BrandComponent(kiv::gui::MOD mod, unsigned width, unsigned header_height,
                                   unsigned content_height, ChildGenerator header,
                                   ChildGenerator content);
    GuiTemplateNo002BrandComponent(const GuiTemplateNo002BrandComponent& other);
    GuiTemplateNo002BrandComponent& operator=(const GuiTemplateNo002BrandComponent& other);
    ~GuiTemplateNo002BrandComponent() override;

    // node -> outer box -> (header area -> header, content area -> content,
    //                       brand strip -> brand text)
    void configure() override;

  private:
    ChildGenerator header;
    ChildGenerator content;
    kiv::value_ptr<BoxComponent> outer_box;
    kiv::value_ptr<RectComponent> header_area;
    kiv::value_ptr<RectComponent> content_area;
    kiv::value_ptr<BoxComponent> brand_strip;
    kiv::value_ptr<BoxTextComponent> brand;
};
