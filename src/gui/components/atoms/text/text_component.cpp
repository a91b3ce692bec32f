/*
 * Builds the text atom. The constructor registers the view's props update, drawer and capturer
 * with the component's context, and an editable text also gets dispatchers for typed input, focus
 * reset and focus set. Each frame, configure compares the shown text with the last copy and queues
 * a new capture when it changed. Copies share the view record through the shared pointer.
 */
#include "gui/components/atoms/text/text_component.hpp"

#include <functional>

#include "gui/capturer/capturer.hpp"
#include "gui/dispatcher/functions/dispatch_fc_input_event_handler.hpp"
#include "gui/dispatcher/functions/dispatch_fc_reset_text_focus.hpp"
#include "gui/dispatcher/functions/dispatch_fc_set_text_focus.hpp"
#include "gui/dispatcher/functions/dispatch_fc_update_text_props.hpp"
#include "gui/dom/node_storage.hpp"
#include "gui/drawer/drawer.hpp"

using TextView = kiv::gui::Text<std::nullptr_t>;

TextComponent::TextComponent(kiv::gui::MOD mod, bool editable, std::string text, unsigned int size,
                             unsigned char r, unsigned char g, unsigned char b)
    : Component(mod, false), view(kiv::gui::makeView<TextView>()), last_text(text) {
    context->addViewProps(view.get());
    context->addDrawer(view.get(), this->mod.drawer->text());
    // Only an editable text gets the input and focus dispatchers here; a read-only one gets none
    // of them.
    if (editable) {
        // Wrapped in a std::function so the input handler can hold and call the text-props update.
        std::function<void(TextView*)> update = kiv::gui::DispatchFcUpdateTextProps{dom.get()};
        dom->addDispatcher(
            kiv::gui::TEXT_INPUT,
            kiv::gui::makeDispatcher(view.get(), kiv::gui::DispatchFcInputEventHandler<TextView>{
                                                     dom.get(), this->mod.handler, update, view}));
        dom->addDispatcher(
            kiv::gui::RESET_TEXT_FOCUS,
            kiv::gui::makeDispatcher(view.get(), kiv::gui::DispatchFcResetTextFocus{dom.get()}));
        dom->addDispatcher(
            kiv::gui::SET_TEXT_FOCUS,
            kiv::gui::makeDispatcher(view.get(), kiv::gui::DispatchFcSetTextFocus{dom.get()}));
    }
    context->addCapturer(view.get(), this->mod.capturer->text());
    // The move comes after last_text copied the text in the initializer list, so the first
    // check_text finds both equal and queues no capture.
    view->text = std::move(text);
    view->size = size;
    view->text_r = r;
    view->text_g = g;
    view->text_b = b;
}

TextComponent::TextComponent(const TextComponent& other) = default;

TextComponent& TextComponent::operator=(const TextComponent& other) = default;

// The base is copy-assigned (other is an lvalue here), so the node is shared, while the view and
// last_text are moved and the other is left without a view.
TextComponent& TextComponent::operator=(TextComponent&& other) {
    Component::operator=(other);
    view = std::move(other.view);
    last_text = std::move(other.last_text);
    return *this;
}

TextComponent::~TextComponent() = default;

// Compares by value, so an owner's write and the user's typing both count; last_text is updated
// first so one change queues one capture.
void TextComponent::check_text() {
    if (view->text == last_text) return;
    last_text = view->text;
    recapture();
}
