#pragma once
// Closing the picker windows an owner keeps the ids of: a form or filter closes them while it is
// not shown, a page when its operation window is toggled or closed.
#include <list>
#include <map>
#include <source_location>
#include <string>
#include <string_view>

namespace kiv::gui::picker {

// Marks every listed window closed. Each id must be in the map: a missing one is a failed check
// reported from `file` at the caller's line.
void close_picker_windows(std::map<std::string, bool>& windows, const std::list<std::string>& ids,
                          std::string_view file,
                          std::source_location at = std::source_location::current());

// Marks the listed windows that the map holds closed; an id it does not hold is skipped, and no
// entry is made for it.
void close_known_picker_windows(std::map<std::string, bool>& windows,
                                const std::list<std::string>& ids);

}  // namespace kiv::gui::picker
