// A start that cannot draw ends with exit code 1 and says why: the font that texts take by
// default is not there, or the main window's renderer cannot be made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "client_process.hpp"

using kiv::test::ClientProcess;

namespace {

namespace fs = std::filesystem;

// A copy of the build's runnable tree in a fresh temporary folder, with its font folder empty.
// The program finds its resources beside its own file, so the copy is what it runs.
class TreeWithoutFont {
  public:
    TreeWithoutFont()
        : root_(fs::temp_directory_path() / ("kiv-no-font-" + std::to_string(getpid()))) {
        const fs::path client = KIV_CLIENT_PATH;
        const fs::path staged = client.parent_path().parent_path();
        fs::remove_all(root_);
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "share" / "ttf");
        fs::copy(staged / "share" / "png", root_ / "share" / "png", fs::copy_options::recursive);
        // a link is enough where the build shares the folder's file system
        std::error_code linked;
        fs::create_hard_link(client, this->client(), linked);
        if (linked) fs::copy_file(client, this->client());
    }
    TreeWithoutFont(const TreeWithoutFont&) = delete;
    TreeWithoutFont& operator=(const TreeWithoutFont&) = delete;
    ~TreeWithoutFont() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    std::string client() const {
        return (root_ / "bin" / fs::path(KIV_CLIENT_PATH).filename()).string();
    }
    std::string fonts() const { return fs::canonical(root_ / "share" / "ttf").string(); }

  private:
    fs::path root_;
};

// The line of `text` that holds `part`; empty when none does.
std::string line_with(const std::string& text, const std::string& part) {
    const auto at = text.find(part);
    if (at == std::string::npos) return "";
    const auto begin = text.rfind('\n', at);
    const auto start = begin == std::string::npos ? 0 : begin + 1;
    return text.substr(start, text.find('\n', at) - start);
}

}  // namespace

TEST(ClientProcess, AStartThatCannotDrawEndsWithOneAndSaysWhy) {
    const TreeWithoutFont tree;
    struct Case {
        const char* what;
        std::string executable;
        ClientProcess::Environment environment;
        // the start of the line on standard error, and what else it must hold
        std::string said;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"no font",
         tree.client(),
         {{"SDL_VIDEO_DRIVER", "offscreen"}, {"SDL_RENDER_DRIVER", "software"}},
         std::string("[SQL_Engine] font not loaded: ") + KIV_DEFAULT_FONT + " in " + tree.fonts(),
         ""},
        // SDL's own reason names the driver it does not have
        {"no renderer",
         KIV_CLIENT_PATH,
         {{"SDL_VIDEO_DRIVER", "offscreen"}, {"SDL_RENDER_DRIVER", "bogus"}},
         "[Program] main window not made: ",
         "bogus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientProcess client(c.environment, c.executable);
        const std::optional<int> code = client.wait_exit(std::chrono::seconds(30));
        if (!code.has_value()) {
            ADD_FAILURE() << "still running\n" << client.out() << client.err();
            continue;
        }
        EXPECT_EQ(*code, 1) << client.err();
        const std::string line = line_with(client.err(), c.said);
        EXPECT_FALSE(line.empty()) << client.out() << client.err();
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
}
