/*
 * Holds a JSON object both as text and as a parsed Json::Value. The text constructor checks that
 * the text is JSON and then parses it. The value constructor requires an object with a string
 * "user" and renders the styled text from it.
 */
#include "format/batch/batchargs.hpp"

#include "assert/assert.hpp"
#include "utils/json.hpp"

namespace kiv::format {

// Only the Json::Value constructor demands "user", so this default "{}" passes the text path's
// check.
BatchArgs::BatchArgs() : BatchArgs(std::string("{}")) {}

BatchArgs::BatchArgs(std::string source) : fields(source), text(std::move(source)) {
    kiv::assert::check_boolean(kiv::utils::is_json(text), "include/format/batch/batchargs", 27);
    value = kiv::utils::parse_json(text);
}

BatchArgs::BatchArgs(Json::Value source) : value(std::move(source)) {
    kiv::assert::check_boolean(
        value.isObject() && value.isMember("user") && value["user"].isString(),
        "include/format/batch/batchargs", 34);
    text = value.toStyledString();
    fields = std::tuple<std::string>(text);
}

}  // namespace kiv::format
