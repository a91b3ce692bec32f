/*
 * Two ways to close picker windows by id in a flag map. The strict one checks that each id exists
 * and reports the caller's file and line before clearing the flag; the lenient one skips unknown
 * ids.
 */
#include "gui/components/organisms/picker/close_picker_windows.hpp"

#include "assert/assert.hpp"

namespace kiv::gui::picker {

void close_picker_windows(std::map<std::string, bool>& windows, const std::list<std::string>& ids,
                          std::string_view file, std::source_location at) {
    for (const std::string& id : ids) {
        kiv::assert::check_contains(windows, id, file, at.line(), "");
        // at() rather than [], so a missing id can never add a new flag.
        windows.at(id) = false;
    }
}

void close_known_picker_windows(std::map<std::string, bool>& windows,
                                const std::list<std::string>& ids) {
    // find() instead of [] keeps unknown ids out of the map.
    for (const std::string& id : ids)
        if (auto found = windows.find(id); found != windows.end()) found->second = false;
}

}  // namespace kiv::gui::picker
