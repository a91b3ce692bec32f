#pragma once
// The socket an HTTP client of the framework is connected on, so that its connection can be
// closed from outside the client. The framework keeps an exchange that timed out on its
// connection, and the client's own answer callback, queued there, holds the client: as long as
// the service holds the request, the client, its connection and everything the callback
// captured stay. Closing the socket ends that exchange, and the client goes with its last
// owner.
#include <drogon/HttpClient.h>
#include <sys/types.h>

#include <memory>
#include <mutex>

namespace kiv::web::request {

class ClientSocket {
  public:
    // The socket of `client` from its next connection on; one per client, however often asked.
    // Call it before the client first connects (any thread).
    static std::shared_ptr<ClientSocket> of(const std::shared_ptr<drogon::HttpClient>& client);

    // A new socket of the client, before it connects.
    void opened(int fd);
    // Shuts the last socket down when it is still open as the one the client made: the
    // service sees the connection closed, and the client's loop ends the exchanges on it.
    // Returns whether it did.
    bool close();

  private:
    std::mutex mutex_;
    int fd_ = -1;
    // A descriptor number is reused once the socket is gone; the inode tells the socket apart.
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace kiv::web::request
