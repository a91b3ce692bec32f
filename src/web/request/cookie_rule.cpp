/*
 * Decides which set-cookie pairs are kept and writes the log line for one that is not.
 * cookie_refusal checks in a fixed order and returns the first failing reason, so the size limit
 * is reached only by a name and value whose bytes all passed.
 */
#include "web/request/cookie_rule.hpp"

#include <algorithm>

#include "config/request.hpp"
#include "web/request/http_token.hpp"

namespace kiv::web::request {

namespace {

bool is_control(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // HTAB is allowed; DEL (0x7f) counts as control.
    return (byte < 0x20 && byte != '\t') || byte == 0x7f;
}

bool holds_control(std::string_view text) {
    return std::any_of(text.begin(), text.end(), is_control);
}

constexpr std::size_t shown_name_bytes = 64;
// Keeps the literal "4096" in the refusal text in step with the limit.
static_assert(kiv::config::request::max_cookie_bytes == 4096, "the refusal below names it");

}  // namespace

const char* cookie_refusal(std::string_view name, std::string_view value) {
    if (name.empty()) return "its name is empty";
    if (holds_control(name)) return "its name holds a control byte";
    if (!is_token(name)) return "its name is not a token";
    if (holds_control(value)) return "its value holds a control byte";
    // The sum is compared: a 96-byte name with a 4000-byte value passes, one more byte is refused.
    if (name.size() + value.size() > kiv::config::request::max_cookie_bytes)
        return "its name and value exceed 4096 bytes";
    return nullptr;
}

std::string ignored_cookie_line(std::string_view name, std::string_view why) {
    constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : name.substr(0, shown_name_bytes)) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, so a literal "\x" in a name cannot pass for an escape.
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            // Byte 0xe3 gives hex[14] 'e' and hex[3] '3', shown as \xe3.
            shown += hex[byte >> 4];
            shown += hex[byte & 0xf];
        }
    }
    // The cut counts raw bytes, before escaping.
    if (name.size() > shown_name_bytes) shown += "...";
    return "[HTTP] cookie \"" + shown + "\" ignored: " + std::string(why);
}

}  // namespace kiv::web::request
