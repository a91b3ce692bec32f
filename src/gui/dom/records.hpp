#pragma once
// The small records every view-tree node owns, filled by the frame passes and the input
// collector.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kiv::gui {

inline constexpr std::int32_t CLIP_MIN = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t CLIP_MAX = std::numeric_limits<std::int32_t>::max();

// What a node passes down to its children in the view-props pass.
struct InheritedProps {
    std::string window;
    bool capture = false;
    bool captured = true;
    // The node belongs to an open drop-down list: drawn after the tooltips (operation.hpp). Beside
    // the other flags, where there was padding, so no node grows for it.
    bool drop_down = false;
    std::string capture_id;
    std::uint32_t layer = 0;
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t scale = 1;
    std::int32_t clip_x_min = CLIP_MIN;
    std::int32_t clip_x_max = CLIP_MAX;
    std::int32_t clip_y_min = CLIP_MIN;
    std::int32_t clip_y_max = CLIP_MAX;
    std::uint32_t r = 0;
    std::uint32_t g = 0;
    std::uint32_t b = 0;
    std::uint32_t a = 0;
};

// What a table passes to its rows and a row to its cells in the table-props pass.
struct InheritedTableProps {
    std::uint32_t tr_height = 0;
    std::vector<std::uint32_t> td_width_vec;
};

// Text-entry input for the node that has the keyboard focus. Only the input collector
// writes it; the text atom reads and consumes it.
struct TextInputState {
    // the last typed text, or "BACKSPACE", "LEFT", "RIGHT" or "MODE"
    std::string input;
    // the input method's composition text
    std::string editing;
    std::int32_t start = 0;
    std::int32_t length = 0;
    // the typed texts and keys that came before `input` since the text last took its input,
    // oldest first: fast typing brings several within one frame, and every one counts
    std::vector<std::string> earlier;
};

struct PassFlags {
    bool captured = false;
    // The subtree below is numbered and laid out once, then skipped until re-queued.
    bool memoised = false;
    bool view_props_done = false;
    bool table_props_done = false;
    bool numbering_done = false;
    // The live dispatchers below a settled memoised node are listed; cleared with the done
    // flags, since only layout changes which of them are live.
    bool live_capture_known = false;
    bool live_draw_known = false;
    // The view's drawing or capture failed in its last run and was told.
    bool draw_failing = false;
    bool capture_failing = false;
    // A tooltip: drawn above the rest of its window (operation.hpp), not in turn with its layer.
    bool on_top = false;
};

struct ScrollOffset {
    bool container = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

}  // namespace kiv::gui
