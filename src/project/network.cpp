/*
 * Always creates the web loop; only when connecting does it start the thread and begin connecting.
 */
#include "project/network.hpp"

#include "web/io_loop/io_loop.hpp"

namespace kiv {

std::unique_ptr<kiv::web::IOLoop> start_network(bool connect, Store* store) {
    auto loop = std::make_unique<kiv::web::IOLoop>();
    if (connect) {
        loop->start();
        loop->b_connect(store);
    }
    return loop;
}

}  // namespace kiv
