// The real executable, started as a process from another folder, headless.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// The client, started in /tmp with the offscreen video driver; its output is collected.
class ClientProcess {
  public:
    ClientProcess() {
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
            setenv("SDL_VIDEO_DRIVER", "offscreen", 1);
            setenv("SDL_RENDER_DRIVER", "software", 1);
            execl(KIV_CLIENT_PATH, KIV_CLIENT_PATH, static_cast<char*>(nullptr));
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
    bool alive() { return pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == 0; }
    void stop() {
        if (pid_ <= 0) return;
        if (alive()) {
            kill(pid_, SIGTERM);
            waitpid(pid_, &status_, 0);
        }
        pid_ = -1;
    }
    const std::string& out() const { return stdout_; }
    const std::string& err() const { return stderr_; }

  private:
    static void drain(int fd, std::string& into) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0) into.append(buffer, n);
    }

    pid_t pid_ = -1;
    int status_ = 0;
    int out_ = -1;
    int err_ = -1;
    std::string stdout_;
    std::string stderr_;
};

}  // namespace

TEST(ClientProcess, StartsInItsOwnFolderLoadsItsResourcesAndKeepsRunning) {
    ClientProcess client;
    client.read_for(std::chrono::seconds(20), "ttf_path");
    // no data service listens: the WebSocket failure is logged and the program runs on
    for (int i = 0;
         i < 100 && client.err().find("WebSocket connection failed") == std::string::npos; ++i) {
        client.read_for(std::chrono::milliseconds(100));
    }
    client.read_for(std::chrono::seconds(1));
    EXPECT_TRUE(client.alive()) << client.out() << client.err();
    EXPECT_NE(client.err().find("WebSocket connection failed"), std::string::npos) << client.err();

    const auto folder = std::filesystem::path(KIV_CLIENT_PATH).parent_path();
    EXPECT_EQ(client.out().rfind(
                  "カレントディレクトリを以下に変更しました: \"" + folder.string() + "\"\n", 0),
              0U)
        << client.out();
    EXPECT_NE(client.out().find("[SQL_Engine] png_path => ../share/png\n"), std::string::npos);
    EXPECT_NE(client.out().find("[SQL_Engine] ttf_path => ../share/ttf\n"), std::string::npos);
    EXPECT_NE(client.err().find("Available renderer drivers:"), std::string::npos) << client.err();
}
