#pragma once
// Resource folders, relative to the executable's folder (start-up makes it the working directory).
namespace kiv::config::gui {
inline constexpr const char* image_folder = "../share/png";
inline constexpr const char* font_folder = "../share/ttf";
inline constexpr const char* csv_folder = "../share/csv";
}  // namespace kiv::config::gui
