#pragma once
// After a successful delete of a row: gives the resource a fresh revision, so every list of it
// is stale and fetched again. Called on the network thread from the row request's completion.
#include <string>

#include "gui/mod.hpp"

namespace kiv::web::callback::pplx {

struct DeleteFormatCallback {
    kiv::gui::MOD mod;

    // `key` must be one of the store's resource names, or the assertion
    // "[CONTAINS] KEY NOT FOUND" fails (kiv::assert::Error).
    void operator()(std::string key) const;
};

}  // namespace kiv::web::callback::pplx
