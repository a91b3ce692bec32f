/*
 * Implements the previous-year copy action. The constructor builds a Copy and hands a separate
 * copy of it to the click, wrapped in the confirmation dialog. When confirmed, Copy checks the
 * timer and the lock, builds the request body from the store's year and the page's chosen name,
 * suspends its timer, and posts a coroutine to the IO loop. That coroutine posts the body and then
 * runs the bulk-update callback and the "journals" update. configure shows either that click area
 * or the lock badge, following the store's lock flag.
 */
#include "gui/components/organisms/subjournal/subjournal_copy_header_action_component.hpp"

#include <functional>
#include <optional>

#include "gui/theme.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/post_format.hpp"
#include "web/request/ready_to_post.hpp"
#include "web/request/request_task.hpp"

namespace {

// This is the label given to the readiness check and to the lock alert.
constexpr const char* tag = "COPY SUBJOURNAL";
constexpr const char* path = "/journals/copy/json";

// Narrows each colour channel to an unsigned char for the box constructors.
unsigned char byte(unsigned value) {
    return kiv::gui::low_byte(value);
}

}  // namespace

SubjournalCopyHeaderActionComponent::Copy::Copy(kiv::gui::MOD mod, BulkUpdateCallback* callback,
                                                std::string* description_name)
    : timer(std::make_unique<Timer>()),
      callback(callback),
      description_name(description_name),
      mod(mod) {}

// The copy gets a Timer of its own, started from the other's current state. The callback and name
// pointers are shared, not owned.
SubjournalCopyHeaderActionComponent::Copy::Copy(const Copy& other)
    : timer(std::make_unique<Timer>(*other.timer)),
      callback(other.callback),
      description_name(other.description_name),
      mod(other.mod) {}

SubjournalCopyHeaderActionComponent::Copy& SubjournalCopyHeaderActionComponent::Copy::operator=(
    const Copy& other) {
    timer = std::make_unique<Timer>(*other.timer);
    callback = other.callback;
    description_name = other.description_name;
    mod = other.mod;
    return *this;
}

// The date is the year before `year` followed by "-01-01 00:00:00". Every other field of the
// record keeps its default.
kiv::format::Journal SubjournalCopyHeaderActionComponent::Copy::request_record(std::int32_t year,
                                                                               std::string name) {
    kiv::format::Journal record;
    record.value["date"] = std::to_string(year - 1) + "-01-01 00:00:00";
    record.value["journal_description_name"] = std::move(name);
    return record;
}

void SubjournalCopyHeaderActionComponent::Copy::operator()() {
    // A refused readiness check or a set lock ends the action before the name is read or the timer
    // is suspended. The lock gets its own alert.
    if (!kiv::web::ready_to_post(mod, *timer, tag)) return;
    if (mod.store->locked.load()) return kiv::web::callback::pplx::AlertCallback{mod}.locked(tag);

    // The name and the year are taken now, on the GUI thread: the page that owns the name may
    // be gone (a new fiscal year rebuilds every page) before the request runs.
    const kiv::format::Journal record = request_record(mod.store->year.load(), *description_name);
    // The timer is suspended before it is copied into the task below, so the task receives a
    // suspended copy.
    timer->suspend();
    // The callback is captured by value, so the coroutine works on its own copy and does not read
    // through Copy's pointer when it runs.
    auto body = [mod = mod, holder = *callback, record]() -> drogon::Task<void> {
        auto bulk_update = holder;
        bulk_update.update_version();
        co_await kiv::web::request::post_format<kiv::format::Journal>(
            mod.io_loop->client, mod.io_loop->request, path, record);
        // This runs only after the post has been awaited. The "journals" update follows it.
        bulk_update({});
        kiv::web::callback::pplx::UpdateFormatCallback{mod}("journals");
    };
    // The task receives its own optional copy of the timer, and the IO loop runs it.
    mod.io_loop->post(kiv::web::request_task(mod, std::optional<Timer>(*timer), std::move(body)));
}

SubjournalCopyHeaderActionComponent::SubjournalCopyHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned r, unsigned g, unsigned b, unsigned a,
    kiv::gui::box::POS pos, unsigned iw, unsigned ih, unsigned ir, unsigned ig, unsigned ib,
    unsigned ia, kiv::gui::box::POS ipos, std::string* description_name)
    : Component(mod, false),
      bulk_update_callback(std::make_shared<BulkUpdateCallback>(mod, "bulk_update")) {
    const kiv::gui::ClassicTheme theme;
    (*bulk_update_callback)({});
    copy = kiv::make_value<Copy>(mod, bulk_update_callback.get(), description_name);

    // The year in the question is fixed when the component is built, as the store's year minus
    // one.
    const std::string question =
        std::to_string(mod.store->year.load() - 1) + "年度の仕訳を複写しますか？";
    dialog = kiv::make_value<DialogConfirmWindowComponent>(mod);
    // The click holds its own Copy, made from `copy` and wrapped by the dialog's confirm together
    // with the question. The action therefore runs only after confirmation.
    click = kiv::make_value<ClickComponent>(
        mod, dialog->confirm()(std::function<void()>(Copy(*copy)), question));
    box = kiv::make_value<BoxComponent>(mod, w, h, byte(r), byte(g), byte(b), byte(a), pos);
    image = kiv::make_value<BoxImageComponent>(mod, w, h, byte(r), byte(g), byte(b), byte(a),
                                               kiv::gui::box::CENTER, iw, ih, byte(ir), byte(ig),
                                               byte(ib), byte(ia), ipos, "copy.png");
    // The lock badge is the box at half alpha, with an icon half the copy icon's size and an icon
    // alpha of 0.
    locked_image = kiv::make_value<BoxImageComponent>(
        mod, w, h, byte(r), byte(g), byte(b), byte(a / 2), kiv::gui::box::CENTER, iw / 2, ih / 2,
        byte(ir), byte(ig), byte(ib), 0, kiv::gui::box::CENTER, "locked.png");
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    const unsigned size = theme.font_sizes[1];
    hover = kiv::make_value<HoverComponent>(
        mod, "前年複写", size, byte(tip.r), byte(tip.g), byte(tip.b), byte(tip.a), byte(tip_text.r),
        byte(tip_text.g), byte(tip_text.b), kiv::gui::hover::BELOW);
    locked_hover = kiv::make_value<HoverComponent>(
        mod, "施錠中", size, byte(tip.r), byte(tip.g), byte(tip.b), byte(tip.a), byte(tip_text.r),
        byte(tip_text.g), byte(tip_text.b), kiv::gui::hover::BELOW);
}

SubjournalCopyHeaderActionComponent::SubjournalCopyHeaderActionComponent(
    const SubjournalCopyHeaderActionComponent& other) = default;

SubjournalCopyHeaderActionComponent& SubjournalCopyHeaderActionComponent::operator=(
    const SubjournalCopyHeaderActionComponent& other) = default;

SubjournalCopyHeaderActionComponent::~SubjournalCopyHeaderActionComponent() = default;

// The dialog is attached on every pass, so an open confirmation stays attached whatever the lock.
// The lock flag chooses between the badge with "施錠中" and the click with "前年複写", so no click
// reaches Copy while locked.
void SubjournalCopyHeaderActionComponent::configure() {
    append_child(dialog.get());
    append_child(box.get());
    box->append_child(image.get());
    if (mod.store->locked.load()) {
        box->append_child(locked_image.get());
        box->append_child(locked_hover.get());
    } else {
        box->append_child(click.get());
        box->append_child(hover.get());
    }
}
