#include "web/io_loop/set_cookies.hpp"

#include <iostream>

#include "config/request.hpp"
#include "web/request/cookie_rule.hpp"

namespace kiv::web {

static_assert(kiv::config::request::max_kept_cookies == 50, "the refusal below names it");

void set_cookies(std::shared_ptr<drogon::HttpRequest> request,
                 std::shared_ptr<drogon::HttpResponse> response) {
    using kiv::web::request::ignored_cookie_line;
    for (const auto& [name, cookie] : response->getCookies()) {
        const std::string& value = cookie.value();
        if (const char* why = kiv::web::request::cookie_refusal(name, value)) {
            std::cerr << ignored_cookie_line(name, why) << std::endl;
            continue;
        }
        const auto& kept = request->cookies();
        if (kept.find(name) == kept.end() &&
            kept.size() >= kiv::config::request::max_kept_cookies) {
            std::cerr << ignored_cookie_line(name, "50 cookies are kept already") << std::endl;
            continue;
        }
        request->addCookie(name, value);
    }
}

}  // namespace kiv::web
