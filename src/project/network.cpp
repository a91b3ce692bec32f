#include "project/network.hpp"

namespace kiv {

// The web layer is not linked in yet: the program runs without a data service.
void IOLoopRelease::operator()(kiv::web::IOLoop* /*loop*/) const {}

IOLoopHandle start_network(bool /*connect*/) {
    return IOLoopHandle(nullptr);
}

}  // namespace kiv
