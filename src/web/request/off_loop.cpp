#include "web/request/off_loop.hpp"

#include "utils/never_destroyed.hpp"

namespace kiv::web {

kiv::WorkGate& off_loop_readers() {
    // a reader may start after the program's exit hook was registered (never_destroyed.hpp)
    static kiv::NeverDestroyed<kiv::WorkGate> gate;
    return gate.get();
}

}  // namespace kiv::web
