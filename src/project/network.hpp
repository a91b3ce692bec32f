#pragma once
// Start-up step six: the web layer and its network thread.
#include <memory>

namespace kiv::web {
class IOLoop;
}

namespace kiv {

struct IOLoopRelease {
    void operator()(kiv::web::IOLoop* loop) const;
};
using IOLoopHandle = std::unique_ptr<kiv::web::IOLoop, IOLoopRelease>;

// Builds the web layer. When `connect` is set it also starts the network thread and
// opens the WebSocket to the data service without waiting for it; a failed connection
// is logged by the web layer and the program runs on.
IOLoopHandle start_network(bool connect);

}  // namespace kiv
