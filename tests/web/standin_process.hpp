#pragma once
// Starts the stand-in data service as a child process and stops it again.
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace kiv::test {

// Whether something accepts connections on 127.0.0.1:port.
bool port_answers(std::uint16_t port);
// A loopback port on which nothing listens (bound, then released).
std::uint16_t closed_port();

class StandinProcess {
  public:
    // Spawns the executable and waits until both service ports answer; throws when it cannot.
    explicit StandinProcess(std::string executable);
    ~StandinProcess();
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

  private:
    pid_t pid_ = -1;
};

}  // namespace kiv::test
