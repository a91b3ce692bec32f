#include "utils/uuid.hpp"

#include <botan/system_rng.h>
#include <botan/uuid.h>

#include <algorithm>
#include <cctype>

namespace kiv {

Uuid::Uuid() {
    // One generator per thread: the system generator needs no seeding of its own, so a
    // UUID costs one small read instead of a reseed, and threads never share state.
    thread_local Botan::System_RNG rng;
    Botan::UUID uuid(rng);
    text_ = uuid.to_string();
    std::transform(text_.begin(), text_.end(), text_.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

}  // namespace kiv
