#pragma once
// The batch-status action of the main header. It shows the batch service's state as the batch
// log reports it: 1 not connected ("未接続"), 3 waiting ("待機", red tint), 7 ready ("集計",
// green tint; a click opens the compile dialog); 2, 4, 5 and 6 show the bare icon.
//
// The batch log itself is read by MessageHandler, installed on the web layer once for the
// program's life (through the web layer's guarded setter) by the first action built. It writes
// the status and message of each batch-log object into the store, and it is where the first 7
// after a 3 renews "journal_closed": every frame arrives there, while only the shown page's
// header is configured, so a page change between the 3 and the 7 (or both in one frame) still
// has the closed periods fetched again.
#include <drogon/WebSocketClient.h>

#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/compile/compile_dialog_window_component.hpp"
#include "utils/value_ptr.hpp"

class CompileHeaderActionComponent : public Component {
  public:
    // Runs on the network thread for every frame of the batch channel.
    class MessageHandler {
      public:
        explicit MessageHandler(kiv::gui::MOD mod);
        // Text frames only: each is printed on standard output as one line. An object that is
        // a batch-log record sets the store's batch status and message (one locked section);
        // an array is checked element by element and changes nothing; text that is not JSON
        // or an invalid record or element gives "HTTP STATUS CODE: 204" and changes nothing.
        void operator()(std::string&& message, const drogon::WebSocketClientPtr& client,
                        const drogon::WebSocketMessageType& type);

      private:
        kiv::gui::MOD mod;
        // A 3 was received and no 7 since; shared by the copies the web layer makes.
        std::shared_ptr<bool> waiting_seen;
    };

    CompileHeaderActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                 unsigned char g, unsigned char b, unsigned char a, unsigned w2,
                                 unsigned h2, unsigned char r2, unsigned char g2, unsigned char b2,
                                 unsigned char a2, kiv::gui::box::POS pos);
    CompileHeaderActionComponent(const CompileHeaderActionComponent& other);
    CompileHeaderActionComponent& operator=(const CompileHeaderActionComponent& other);
    ~CompileHeaderActionComponent() override;

    void configure() override;

    const CompileDialogWindowComponent& get_dialog() const { return *dialog; }

  private:
    kiv::value_ptr<CompileDialogWindowComponent> dialog;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxImageComponent> compile_icon;
    kiv::value_ptr<BoxTextComponent> waiting_label;
    kiv::value_ptr<BoxImageComponent> disconnected_icon;
    kiv::value_ptr<BoxImageComponent> connected_icon;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<HoverComponent> ready_tooltip;
    kiv::value_ptr<HoverComponent> disconnected_tooltip;
    std::int32_t shown_status;
};
