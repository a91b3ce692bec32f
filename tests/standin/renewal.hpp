#pragma once
// The new fiscal year: the reset and the renewal that carries the year before's account items and
// journal descriptions over.
#include <json/value.h>

#include "records.hpp"

namespace standin {

// Both take {"year": Y} with Y unsigned.
Answer reset_renewal(Records& records, const Json::Value& body);
// Creates year Y's account items (by code) and journal descriptions (by prev_id) from Y-1's where
// they are missing, so it can be repeated without making duplicates.
Answer renew(Records& records, const Json::Value& body);

}  // namespace standin
