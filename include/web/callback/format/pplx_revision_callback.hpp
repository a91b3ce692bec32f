#pragma once
// What a write leaves behind once the service has answered 200: the resource it wrote gets a
// fresh revision, so every list of it is stale and fetched again. The insert, update and
// delete callbacks are this one callable under their own names; each names where its
// assertion reports a key that is not a resource.
#include <string>
#include <string_view>

#include "gui/mod.hpp"

namespace kiv::web::callback::pplx {

// Gives the resource `key` a fresh revision. A key that is not one of the store's resource
// names fails the assertion `missing` located at `file` and `line` (kiv::assert::Error).
void renew_revision(const kiv::gui::MOD& mod, const std::string& key, std::string_view file,
                    long line, std::string_view missing);

// `Write` names the callback's assertion: static members `file`, `line` and `missing`.
template <class Write>
struct RevisionCallback {
    kiv::gui::MOD mod;

    void operator()(std::string key) const {
        renew_revision(mod, key, Write::file, Write::line, Write::missing);
    }
};

}  // namespace kiv::web::callback::pplx
