#pragma once
// The arguments of a batch call: a JSON object and its text.
#include <json/value.h>

#include <string>
#include <tuple>

namespace kiv::format {

struct BatchArgs {
    // "{}": an empty object, with no "user" check.
    BatchArgs();
    // A text that is not JSON fails the assertion "[CHECK BOOLEAN] FALSE".
    explicit BatchArgs(std::string text);
    // An object without a string member "user" fails the assertion; the text is the styled
    // form of the value.
    explicit BatchArgs(Json::Value value);

    BatchArgs(const BatchArgs&) = default;
    BatchArgs(BatchArgs&&) = default;
    BatchArgs& operator=(const BatchArgs&) = default;
    BatchArgs& operator=(BatchArgs&&) = default;

    std::tuple<std::string> fields;
    std::string text;
    Json::Value value;
};

}  // namespace kiv::format
