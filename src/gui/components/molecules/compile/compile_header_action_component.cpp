/*
 * Shows the batch service's state in the header and installs one websocket message handler that
 * feeds status records into the store. The handler parses text messages as BatchLog. A single
 * record sets the store's batch status and message, and a waiting status later followed by ready
 * triggers the "journal_closed" update. configure reads the store's status on each call,
 * recaptures the box when that status changed, and attaches icon parts by status. Only the ready
 * status adds the click that opens the compile dialog.
 */
#include "gui/components/molecules/compile/compile_header_action_component.hpp"

#include <iostream>

#include "format/batch/batchlog.hpp"
#include "gui/components/molecules/system/system_tooltip.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {

using kiv::gui::box::CENTER;
using kiv::gui::box::MIDDLE_RIGHT;

// The status values this component reacts to; any other value falls to the switch's default.
constexpr std::int32_t not_connected = 1;
constexpr std::int32_t waiting = 3;
constexpr std::int32_t ready = 7;

}  // namespace

CompileHeaderActionComponent::MessageHandler::MessageHandler(kiv::gui::MOD mod)
    : mod(mod), waiting_seen(std::make_shared<bool>(false)) {}

void CompileHeaderActionComponent::MessageHandler::operator()(
    std::string&& message, const drogon::WebSocketClientPtr&,
    const drogon::WebSocketMessageType& type) {
    // Frames that are not text are ignored without an alert.
    if (type != drogon::WebSocketMessageType::Text) return;
    std::cout << message << std::endl;
    kiv::web::callback::pplx::AlertCallback alert{mod};
    // Text that is not JSON is reported through the alert as status 204.
    if (!kiv::utils::is_json(message)) {
        alert.http_status(drogon::k204NoContent);
        return;
    }
    try {
        const Json::Value value = kiv::utils::parse_json(message);
        if (value.isArray()) {
            // checked, never stored: only a single record tells the state
            for (const auto& element : value) kiv::format::BatchLog{element};
            return;
        }
        const kiv::format::BatchLog log(value);
        mod.store->set_batch(log.status, log.message);
        // A sequence 3, 7 runs the "journal_closed" update once. A 7 with no earlier 3 does
        // nothing. 3, 5, 7 still runs it, because the flag is cleared only at ready.
        if (log.status == waiting) *waiting_seen = true;
        if (log.status == ready && *waiting_seen) {
            *waiting_seen = false;
            kiv::web::callback::pplx::UpdateFormatCallback{mod}("journal_closed");
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        alert.http_status(drogon::k204NoContent);
    }
}

CompileHeaderActionComponent::CompileHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned w2, unsigned h2, unsigned char r2, unsigned char g2, unsigned char b2,
    unsigned char a2, kiv::gui::box::POS pos)
    : Component(mod, false) {
    const kiv::gui::ClassicTheme theme;
    const unsigned T = theme.font_sizes[1];

    dialog = std::make_unique<CompileDialogWindowComponent>(mod);
    box = std::make_unique<BoxComponent>(mod, w, h, r, g, b, a, CENTER);
    compile_icon = std::make_unique<BoxImageComponent>(mod, w, h, r, g, b, a, CENTER, w2, h2, r2,
                                                       g2, b2, a2, pos, "compile.png");
    waiting_label = std::make_unique<BoxTextComponent>(mod, w, T, r, g, b, 0, CENTER, false, "待機",
                                                       T, 255, 255, 255);
    // Integer halving: a = 255 gives 127 for the connection icons' background.
    const unsigned char half = static_cast<unsigned char>(a / 2);
    // The connection icons are two thirds of the inner size, at the middle right, with an inner
    // alpha of 0; for example, w2 = 30 gives 20.
    disconnected_icon = std::make_unique<BoxImageComponent>(mod, w, h, r, g, b, half, CENTER,
                                                            w2 * 2 / 3, h2 * 2 / 3, r2, g2, b2, 0,
                                                            MIDDLE_RIGHT, "disconnected.png");
    connected_icon = std::make_unique<BoxImageComponent>(mod, w, h, r, g, b, half, CENTER,
                                                         w2 * 2 / 3, h2 * 2 / 3, r2, g2, b2, 0,
                                                         MIDDLE_RIGHT, "connected.png");
    click = std::make_unique<ClickComponent>(mod, dialog->on_click());
    ready_tooltip = kiv::gui::system_tooltip(mod, "集計", kiv::gui::hover::BELOW);
    disconnected_tooltip = kiv::gui::system_tooltip(mod, "未接続", kiv::gui::hover::BELOW);

    // Starts at the current status, so the first configure does not recapture.
    shown_status = mod.store->get_batch_status();
    // One handler for the program's life: later actions (one per page header, and again after
    // every change of fiscal year) find it installed and leave it.
    if (!mod.io_loop->has_message_handler()) mod.io_loop->set_message_handler(MessageHandler(mod));
}

CompileHeaderActionComponent::CompileHeaderActionComponent(
    const CompileHeaderActionComponent& other) = default;

CompileHeaderActionComponent& CompileHeaderActionComponent::operator=(
    const CompileHeaderActionComponent& other) = default;

CompileHeaderActionComponent::~CompileHeaderActionComponent() = default;

void CompileHeaderActionComponent::configure() {
    const std::int32_t status = mod.store->get_batch_status();
    // The box is recaptured only when the status differs from the one last shown.
    if (status != shown_status) {
        box->recapture();
        shown_status = status;
    }
    append_child(dialog.get());
    append_child(box.get());
    box->append_child(compile_icon.get());
    switch (status) {
        case not_connected:
            box->append_child(disconnected_icon.get());
            box->append_child(disconnected_tooltip.get());
            // The tint set here stays on the icon, so a status that falls to default keeps the
            // last one.
            compile_icon->set_color(255, 255, 255);
            break;
        case waiting:
            box->append_child(waiting_label.get());
            compile_icon->set_color(255, 80, 80);
            break;
        case ready:
            box->append_child(connected_icon.get());
            box->append_child(click.get());
            box->append_child(ready_tooltip.get());
            compile_icon->set_color(128, 255, 128);
            break;
        default:
            // 2, 4, 5, 6: the bare icon, with the tint it had
            break;
    }
}
