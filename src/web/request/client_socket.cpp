#include "web/request/client_socket.hpp"

#include <sys/socket.h>
#include <sys/stat.h>

#include <map>

namespace kiv::web::request {

namespace {

// The sockets of the clients that exist. The client holds its socket record (in the callback
// it calls for each new socket); this list only finds it again.
struct ClientSockets {
    std::mutex mutex;
    std::map<std::weak_ptr<drogon::HttpClient>, std::weak_ptr<ClientSocket>, std::owner_less<>>
        known;
};
ClientSockets& client_sockets() {
    static ClientSockets instance;
    return instance;
}

}  // namespace

std::shared_ptr<ClientSocket> ClientSocket::of(const std::shared_ptr<drogon::HttpClient>& client) {
    ClientSockets& sockets = client_sockets();
    std::lock_guard lock(sockets.mutex);
    std::erase_if(sockets.known, [](const auto& entry) { return entry.first.expired(); });
    if (auto known = sockets.known[client].lock()) return known;
    auto socket = std::make_shared<ClientSocket>();
    client->setSockOptCallback([socket](int fd) { socket->opened(fd); });
    sockets.known[client] = socket;
    return socket;
}

void ClientSocket::opened(int fd) {
    struct stat status {};
    std::lock_guard lock(mutex_);
    fd_ = -1;
    if (::fstat(fd, &status) != 0) return;
    fd_ = fd;
    device_ = status.st_dev;
    inode_ = status.st_ino;
}

bool ClientSocket::close() {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return false;
    struct stat status {};
    const bool same = ::fstat(fd_, &status) == 0 && S_ISSOCK(status.st_mode) &&
                      status.st_dev == device_ && status.st_ino == inode_;
    const int fd = fd_;
    fd_ = -1;
    return same && ::shutdown(fd, SHUT_RDWR) == 0;
}

}  // namespace kiv::web::request
