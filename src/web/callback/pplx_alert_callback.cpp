/*
 * Turns each failure that a request reports into a SystemMessage pushed to the store through
 * raise(). tagged() puts the tag in brackets before the text, so the tag sync gives "[sync] Now IO
 * Busy", while an empty tag leaves the text bare.
 */
#include "web/callback/format/pplx_alert_callback.hpp"

#include "store/store.hpp"

namespace kiv::web::callback::pplx {

std::string AlertCallback::tagged(const std::string& tag, const std::string& text) {
    return tag.empty() ? text : "[" + tag + "] " + text;
}

void AlertCallback::raise(std::string text) {
    // push_message raises the alert flag before the message is appended
    mod.store->push_message(SystemMessage(std::move(text)));
}

void AlertCallback::too_many_request(std::string tag) {
    raise(tagged(tag, "Too Many Request"));
}

void AlertCallback::io_busy(std::string tag) {
    raise(tagged(tag, "Now IO Busy"));
}

void AlertCallback::invalid_input(std::string tag) {
    raise(tagged(tag, "Invalid Input Data Type"));
}

void AlertCallback::locked(std::string tag) {
    raise(tagged(tag, "Buld updates are locked"));
}

void AlertCallback::http_status(const drogon::HttpStatusCode& status) {
    // Shows the status as its number, such as "HTTP STATUS CODE: 429", with no tag.
    raise("HTTP STATUS CODE: " + std::to_string(static_cast<int>(status)));
}

void AlertCallback::http_exception(const drogon::HttpException& exception) {
    // The exception's own what() text goes out unchanged and without a tag.
    raise(exception.what());
}

void AlertCallback::unreadable_answer(const std::exception& error) {
    raise(error.what());
}

}  // namespace kiv::web::callback::pplx
