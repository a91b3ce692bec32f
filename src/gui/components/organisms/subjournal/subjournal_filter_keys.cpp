/*
 * Builds the subsidiary book's ten filter-row handlers, all reporting under the "FILTER
 * SUBJOURNAL" tag.
 */
#include "gui/components/organisms/subjournal/subjournal_filter_keys.hpp"

namespace kiv::gui::subjournal {

namespace {
constexpr const char* subjournal_filter_tag = "FILTER SUBJOURNAL";
}

// The inherited nine inputs and the classification handler get the same key list and insert
// callback.
FilterKeyHandlers::FilterKeyHandlers(kiv::gui::MOD mod, FilterInsertCallback insert_fc,
                                     std::weak_ptr<std::list<std::string>> keys)
    : FilterInputs(mod, insert_fc, keys, subjournal_filter_tag),
      insert_classify_fc(mod, subjournal_filter_tag, insert_fc, keys,
                         kiv::gui::any_text(kiv::format::journal::filter::description_classify)) {}

}  // namespace kiv::gui::subjournal
