#pragma once
// After a successful insert: gives the resource a fresh revision, so every list of it is stale
// and fetched again.
#include <string_view>

#include "web/callback/format/pplx_revision_callback.hpp"

namespace kiv::web::callback::pplx {

struct InsertWrite {
    static constexpr std::string_view file =
        "include/web/callback/format/pplx_insert_format_callback";
    static constexpr long line = __LINE__;
    static constexpr std::string_view missing = "[CONTAINS] KEY NOT FOUND ";
};

// Called with one of the store's resource names, or the assertion
// "[CONTAINS] KEY NOT FOUND " fails (kiv::assert::Error).
using InsertFormatCallback = RevisionCallback<InsertWrite>;

}  // namespace kiv::web::callback::pplx
