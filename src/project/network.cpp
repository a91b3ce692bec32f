#include "project/network.hpp"

#include "web/io_loop/io_loop.hpp"

namespace kiv {

std::unique_ptr<kiv::web::IOLoop> start_network(bool connect) {
    auto loop = std::make_unique<kiv::web::IOLoop>();
    if (connect) {
        loop->start();
        loop->b_connect();
    }
    return loop;
}

}  // namespace kiv
