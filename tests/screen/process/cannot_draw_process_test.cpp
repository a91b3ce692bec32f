// A start that cannot draw ends with exit code 1 and says why: the font that texts take by
// default is not there, lacks a kind of character the pages show or draws nothing of one, a file
// of the font or image folder cannot be loaded, or the main window's renderer cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "client_process.hpp"
#include "copied_tree.hpp"

using kiv::test::ClientProcess;
using kiv::test::CopiedTree;

namespace {

namespace fs = std::filesystem;

// The line of `text` that holds `part`; empty when none does.
std::string line_with(const std::string& text, const std::string& part) {
    const auto at = text.find(part);
    if (at == std::string::npos) return "";
    const auto begin = text.rfind('\n', at);
    const auto start = begin == std::string::npos ? 0 : begin + 1;
    return text.substr(start, text.find('\n', at) - start);
}

// The path as the program names it: from the folder it runs in, links resolved.
std::string named(const fs::path& folder, const std::string& file) {
    return (fs::canonical(folder) / file).string();
}

}  // namespace

TEST(ClientProcess, AStartThatCannotDrawEndsWithOneAndSaysWhy) {
    const ClientProcess::Environment headless{{"SDL_VIDEO_DRIVER", "offscreen"},
                                              {"SDL_RENDER_DRIVER", "software"}};
    const CopiedTree no_font;

    const CopiedTree cut_font;
    cut_font.add_font_cut_to(fs::file_size(CopiedTree::staged_font()) / 2);

    // The digits lie first in the file: they still draw, no kana or kanji does.
    const CopiedTree zeroed_font;
    zeroed_font.add_font_zeroed_from(fs::file_size(CopiedTree::staged_font()) / 10);

    // Its digits draw, its kana and kanji would be empty boxes.
    const CopiedTree latin_font;
    latin_font.add_font_from(KIV_LATIN_FONT_FILE);

    // Names that hold "ttf" or "png" are loaded as fonts or images, whatever they are.
    const CopiedTree stray_font_file;
    stray_font_file.add_font();
    stray_font_file.add_file(stray_font_file.fonts() / "LICENSE_ttf.txt", "licence text\n");

    const CopiedTree stray_image_file;
    stray_image_file.add_font();
    stray_image_file.add_file(stray_image_file.images() / "README.png.txt", "notes\n");

    struct Case {
        const char* what;
        std::string executable;
        ClientProcess::Environment environment;
        // what the line on standard error holds, whether a reason must follow it, and what
        // that reason holds
        std::string said;
        bool reason_follows;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"no font", no_font.client(), headless,
         std::string("[SQL_Engine] font not loaded: ") + KIV_DEFAULT_FONT + " in " +
             fs::canonical(no_font.fonts()).string(),
         false, ""},
        {"the font cut to half its size", cut_font.client(), headless,
         "[SQL_Engine] font cannot draw: " + named(cut_font.fonts(), KIV_DEFAULT_FONT) + " at ",
         true, ""},
        {"the font with zeros from 10 % of its file on", zeroed_font.client(), headless,
         "[SQL_Engine] font cannot draw: " + named(zeroed_font.fonts(), KIV_DEFAULT_FONT) +
             " at 16: ",
         true, "draws nothing of kana: "},
        {"a font without Japanese under the shipped font's name", latin_font.client(), headless,
         "[SQL_Engine] font cannot draw: " + named(latin_font.fonts(), KIV_DEFAULT_FONT) +
             " at 16: ",
         true, "lacks kana: か U+304B"},
        {"a stray file in the font folder", stray_font_file.client(), headless,
         named(stray_font_file.fonts(), "LICENSE_ttf.txt") + ": ", true, ""},
        {"a stray file in the image folder", stray_image_file.client(), headless,
         named(stray_image_file.images(), "README.png.txt") + ": ", true, ""},
        // SDL's own reason names the driver it does not have
        {"no renderer",
         KIV_CLIENT_PATH,
         {{"SDL_VIDEO_DRIVER", "offscreen"}, {"SDL_RENDER_DRIVER", "bogus"}},
         "[Program] main window not made: ",
         true,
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
        const std::string after =
            line.substr(std::min(line.size(), line.find(c.said) + c.said.size()));
        EXPECT_EQ(!after.empty(), c.reason_follows) << line;
        EXPECT_NE(after.find(c.reason), std::string::npos) << line;
    }
}
