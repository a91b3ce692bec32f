/*
 * Replaces the store's version of a key with a newly made Uuid, checking first that the store
 * holds a version for it; a missing key goes to the assertion failure with the caller's location.
 */
#include "web/callback/format/pplx_revision_callback.hpp"

#include "assert/assert.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"

namespace kiv::web::callback::pplx {

void renew_revision(const kiv::gui::MOD& mod, const std::string& key, std::string_view file,
                    long line, std::string_view missing) {
    if (!mod.store->has_version(key))
        kiv::assert::fail(kiv::assert::with_location(file, line, missing));
    mod.store->set_version(key, kiv::Uuid());
}

}  // namespace kiv::web::callback::pplx
