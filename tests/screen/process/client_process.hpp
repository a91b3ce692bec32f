#pragma once
// The real executable, started as a child process from another folder with its output
// collected. Headless by default (SDL's offscreen driver); a test may name other
// environment variables, such as an X display to drive it on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kiv::test {

// The client, started in /tmp with the offscreen video driver; its output is collected.
class ClientProcess {
  public:
    using Environment = std::map<std::string, std::string>;

    // `executable`: the build's own unless a test runs a copy staged elsewhere.
    explicit ClientProcess(Environment environment = {{"SDL_VIDEO_DRIVER", "offscreen"},
                                                      {"SDL_RENDER_DRIVER", "software"}},
                           std::string executable = KIV_CLIENT_PATH) {
        int out[2];
        int err[2];
        EXPECT_EQ(pipe(out), 0);
        EXPECT_EQ(pipe(err), 0);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            close(out[0]);
            close(err[0]);
            if (chdir(std::filesystem::temp_directory_path().c_str()) != 0) _exit(126);
            for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
            execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
        fcntl(err_, F_SETFL, O_NONBLOCK);
    }
    ~ClientProcess() {
        stop();
        close(out_);
        close(err_);
    }

    // Collects output for a while; returns early once `until` is in standard output.
    void read_for(std::chrono::milliseconds time, const std::string& until = "") {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
            poll(fds, 2, 50);
            drain(out_, stdout_);
            drain(err_, stderr_);
            if (!until.empty() && stdout_.find(until) != std::string::npos) return;
        }
    }
    bool alive() { return pid_ > 0 && !exited_ && !reap(WNOHANG); }
    // Collects output until `condition` holds; false when the process ended first or the limit,
    // a safety net for a machine many times slower than ours, passed.
    bool read_until(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (!alive() || std::chrono::steady_clock::now() > end) return false;
            read_for(std::chrono::milliseconds(100));
        }
        return true;
    }
    // The exit code once the process has ended by itself within the time; empty otherwise.
    std::optional<int> wait_exit(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (alive() && std::chrono::steady_clock::now() < end) {
            read_for(std::chrono::milliseconds(50));
        }
        drain(out_, stdout_);
        drain(err_, stderr_);
        if (!exited_ || !WIFEXITED(status_)) return std::nullopt;
        return WEXITSTATUS(status_);
    }
    void stop() {
        if (pid_ <= 0) return;
        if (alive()) {
            kill(pid_, SIGTERM);
            reap(0);
        }
        pid_ = -1;
    }
    pid_t pid() const { return pid_; }
    const std::string& out() const { return stdout_; }
    const std::string& err() const { return stderr_; }

  private:
    bool reap(int options) {
        if (waitpid(pid_, &status_, options) == pid_) exited_ = true;
        return exited_;
    }
    static void drain(int fd, std::string& into) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0) into.append(buffer, n);
    }

    pid_t pid_ = -1;
    int status_ = 0;
    bool exited_ = false;
    int out_ = -1;
    int err_ = -1;
    std::string stdout_;
    std::string stderr_;
};

}  // namespace kiv::test
