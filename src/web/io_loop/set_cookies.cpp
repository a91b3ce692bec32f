#include "web/io_loop/set_cookies.hpp"

namespace kiv::web {

void set_cookies(std::shared_ptr<drogon::HttpRequest> request,
                 std::shared_ptr<drogon::HttpResponse> response) {
    for (const auto& [name, cookie] : response->getCookies())
        request->addCookie(name, cookie.value());
}

}  // namespace kiv::web
