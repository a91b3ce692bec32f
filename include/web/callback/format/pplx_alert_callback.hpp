#pragma once
// Turns a refused action or a failed request into a system message: raises the store's alert
// flag, then appends the message. Built where it is used from a copy of the caller's context.
#include <drogon/HttpClient.h>
#include <drogon/HttpTypes.h>

#include <exception>
#include <string>

#include "gui/mod.hpp"

namespace kiv::web::callback::pplx {

struct AlertCallback {
    kiv::gui::MOD mod;

    // "[" tag "] " + text, or the bare text when the tag is empty
    void too_many_request(std::string tag);  // "Too Many Request"
    void io_busy(std::string tag);           // "Now IO Busy"
    void invalid_input(std::string tag);     // "Invalid Input Data Type"
    void locked(std::string tag);            // "Buld updates are locked"
    // "HTTP STATUS CODE: " and the number, untagged
    void http_status(const drogon::HttpStatusCode& status);
    // the framework's description of a failed exchange ("Network failure", ...), untagged
    void http_exception(const drogon::HttpException& exception);
    // the reader's own text ("[JSON] PARCE ERROR ...", "[JSON] BODY IS NOT AN ARRAY", ...),
    // untagged
    void unreadable_answer(const std::exception& error);

    static std::string tagged(const std::string& tag, const std::string& text);

  private:
    void raise(std::string text);
};

}  // namespace kiv::web::callback::pplx
