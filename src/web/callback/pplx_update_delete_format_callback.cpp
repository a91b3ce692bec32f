/*
 * Two callbacks, one run for a format's update and one for its delete, take the same steps: each
 * requires the store to hold a version for the key, reports a missing key through the assertion
 * failure, and stores a newly made Uuid as the key's version.
 */
#include "assert/assert.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"
#include "web/callback/format/pplx_delete_format_callback.hpp"
#include "web/callback/format/pplx_update_format_callback.hpp"

namespace kiv::web::callback::pplx {

void UpdateFormatCallback::operator()(std::string key) const {
    if (!mod.store->has_version(key))
        kiv::assert::fail(
            kiv::assert::with_location("include/web/callback/format/pplx_update_format_callback",
                                       __LINE__, "[CONTAINS] KEY NOT FOUND "));
    mod.store->set_version(key, kiv::Uuid());
}

void DeleteFormatCallback::operator()(std::string key) const {
    if (!mod.store->has_version(key))
        kiv::assert::fail(
            kiv::assert::with_location("include/web/callback/format/pplx_delete_format_callback",
                                       __LINE__, "[CONTAINS] KEY NOT FOUND"));
    // Same steps as the update callback; only the location text handed to the assertion differs.
    mod.store->set_version(key, kiv::Uuid());
}

}  // namespace kiv::web::callback::pplx
