#include "utils/json.hpp"

#include <json/reader.h>

#include <memory>

#include "assert/assert.hpp"

namespace {

// The lenient reader of the service's answers: comments allowed and kept, any value as the
// root, no trailing commas, extra text after the value ignored.
struct Parsed {
    bool ok = false;
    Json::Value value;
    std::string errors;
};

Parsed read(const std::string& text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    builder["allowComments"] = true;
    builder["allowTrailingCommas"] = false;
    builder["strictRoot"] = false;
    builder["failIfExtra"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Parsed parsed;
    try {
        parsed.ok =
            reader->parse(text.data(), text.data() + text.size(), &parsed.value, &parsed.errors);
    } catch (const Json::Exception& error) {
        // The reader throws instead of failing when the nesting is deeper than its stack
        // limit (1,000): such a text is not JSON this client takes.
        parsed.ok = false;
        parsed.value = Json::Value();
        parsed.errors = error.what();
    }
    return parsed;
}

}  // namespace

namespace kiv::utils {

Json::Value parse_json(std::string text) {
    Parsed parsed = read(text);
    kiv::assert::throw_unless(parsed.ok,
                              kiv::assert::with_location("include/utils/json", __LINE__,
                                                         "[JSON] PARCE ERROR " + parsed.errors));
    return parsed.value;
}

bool is_json(std::string text) {
    return read(text).ok;
}

}  // namespace kiv::utils
