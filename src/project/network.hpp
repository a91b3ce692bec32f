#pragma once
// Start-up step six: the web layer and its network thread.
#include <memory>

struct Store;

namespace kiv::web {
class IOLoop;
}

namespace kiv {

// Builds the web layer. When `connect` is set it also starts the network thread and
// opens the WebSocket to the data service without waiting for it; while it is down the
// store's batch status is "not connected" and the web layer keeps reconnecting. The web layer ends
// the network thread it started before it is gone, so no request coroutine or WebSocket callback
// outlives the objects it reaches.
std::unique_ptr<kiv::web::IOLoop> start_network(bool connect, Store* store);

}  // namespace kiv
