/*
 * Runs the service executable as a child process for the life of a StandinProcess. The constructor
 * refuses ports that already answer, spawns the child, and tries TCP connects every 20 ms until
 * both 5555 and 5678 accept. It fails after 20 s, or as soon as the child ends first. The
 * destructor sends SIGTERM, checks for the exit up to 250 times at 20 ms apart, then sends SIGKILL
 * and reaps the child.
 */
#include "standin_process.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace kiv::test {

namespace {

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool exited(pid_t pid) {
    int status = 0;
    // With WNOHANG the call returns at once. It is true only once the child has ended, and it
    // reaps the child.
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

bool port_answers(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in address = loopback(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

std::uint16_t closed_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port. getsockname reads that port back, and close
    // releases it, so nothing listens on it.
    sockaddr_in address = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

StandinProcess::StandinProcess(std::string executable) {
    // Another process on either port would answer the tests in the service's place.
    if (port_answers(5555) || port_answers(5678))
        throw std::runtime_error("the stand-in ports 5555/5678 are taken by another process");
    char* argv[] = {executable.data(), nullptr};
    if (::posix_spawn(&pid_, executable.c_str(), nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + executable);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(port_answers(5555) && port_answers(5678))) {
        if (exited(pid_)) {
            // exited has already reaped the child, so the destructor must not signal that pid.
            pid_ = -1;
            throw std::runtime_error("the stand-in service ended at start");
        }
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the stand-in service does not answer");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

StandinProcess::~StandinProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 250; ++i) {
        if (exited(pid_)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

}  // namespace kiv::test
