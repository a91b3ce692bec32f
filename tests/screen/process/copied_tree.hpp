#pragma once
// A copy of the build's runnable tree in a fresh temporary folder of its own: the client hard-
// linked into bin/ (copied where the build lies on another file system), and share/png and
// share/ttf filled as a test asks. The program finds its resources beside its own file, so the
// copy is what it runs.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "temp_folder.hpp"

namespace kiv::test {

class CopiedTree {
  public:
    CopiedTree() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "kiv-copied-tree-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "share" / "ttf");
        link(client_file(), client());
        fs::copy(staged() / "share" / "png", images(), fs::copy_options::recursive);
    }
    CopiedTree(const CopiedTree&) = delete;
    CopiedTree& operator=(const CopiedTree&) = delete;
    ~CopiedTree() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::filesystem::path client() const { return root_ / "bin" / client_file().filename(); }
    std::filesystem::path fonts() const { return root_ / "share" / "ttf"; }
    std::filesystem::path images() const { return root_ / "share" / "png"; }
    // The exports' folder (not made here).
    std::filesystem::path exports() const { return root_ / "share" / "csv"; }
    // The shipped font, as the build staged it.
    static std::filesystem::path staged_font() {
        return staged() / "share" / "ttf" / KIV_DEFAULT_FONT;
    }

    // The shipped font, whole, in the font folder.
    void add_font() const { add_font_from(staged_font()); }
    // Another font file in the font folder under the shipped font's name.
    void add_font_from(const std::filesystem::path& file) const {
        link(file, fonts() / KIV_DEFAULT_FONT);
    }
    // The first `bytes` of the shipped font in the font folder under its own name.
    void add_font_cut_to(std::uintmax_t bytes) const {
        std::string kept = kiv::test::read_file(staged_font());
        kept.resize(std::min<std::uintmax_t>(bytes, kept.size()));
        add_file(fonts() / KIV_DEFAULT_FONT, kept);
    }
    // The shipped font with its length kept but zeros from `bytes` on, under its own name.
    void add_font_zeroed_from(std::uintmax_t bytes) const {
        std::string kept = kiv::test::read_file(staged_font());
        std::fill(kept.begin() +
                      static_cast<std::ptrdiff_t>(std::min<std::uintmax_t>(bytes, kept.size())),
                  kept.end(), '\0');
        add_file(fonts() / KIV_DEFAULT_FONT, kept);
    }
    void add_file(const std::filesystem::path& path, const std::string& content) const {
        std::ofstream(path, std::ios::binary) << content;
    }

  private:
    static std::filesystem::path client_file() { return KIV_CLIENT_PATH; }
    static std::filesystem::path staged() { return client_file().parent_path().parent_path(); }
    // a link is enough where the build shares the folder's file system
    static void link(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code linked;
        std::filesystem::create_hard_link(from, to, linked);
        if (linked) std::filesystem::copy_file(from, to);
    }

    std::filesystem::path root_;
};

}  // namespace kiv::test
