#pragma once
// The first part of every view record: the nodes to tell about the view's capture, and
// the view's own id, under which those nodes registered their observers.
#include <cstdint>
#include <set>
#include <string>

#include "assert/assert.hpp"
#include "gui/dom/dom.hpp"
#include "utils/uuid.hpp"

namespace kiv::gui {

template <class T>
struct Subject {
    Subject() : id(kiv::Uuid().str()) {}

    // Runs, on every observing node, a clone of the observer that the node registered
    // under `observer` for this view. The capture drawer and capturers call it.
    void notify(std::uint32_t observer) {
        kiv::assert::check_boolean(!observers.empty(), "include/gui/object/subject/subject", 50,
                                   "HOOK NOTIFY ERROR: NO OBSERVERS");
        for (DOM* node : observers) node->getObserver(observer, id)->notify();
    }

    std::set<DOM*> observers;  // not owned
    std::string id;
};

}  // namespace kiv::gui
