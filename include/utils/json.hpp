#pragma once
// Parsing of JSON texts, shared by the request coroutines and the batch arguments.
#include <json/value.h>

#include <string>

namespace kiv::utils {

// The parsed value; a text that is not JSON fails the assertion "[JSON] PARCE ERROR " followed
// by the reader's messages (printed on standard output, thrown as kiv::assert::Error).
Json::Value parse_json(std::string text);

// Whether parse_json would accept the text; prints nothing.
bool is_json(std::string text);

}  // namespace kiv::utils
