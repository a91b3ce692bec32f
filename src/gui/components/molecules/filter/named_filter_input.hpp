#pragma once
// What a filter row does with its text: it turns the text into a named filter, or refuses it
// with "[tag] Invalid Input Data Type"; an accepted filter's key goes to the filter panel's key
// list (the breadcrumbs show it) and the filter itself to the table. The breadcrumbs' removal
// takes the key out of the list again and the table's filters of that key with it.
#include <concepts>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "gui/mod.hpp"
#include "utils/number.hpp"

namespace kiv::gui {

// "[tag] Invalid Input Data Type" as a system message.
void refuse_filter_text(const MOD& mod, const std::string& tag);

// One row's input operation over the table's named filters `Named` (a key and its filter).
// Copies share the key list; once the panel that owns it is gone, keys are no longer kept.
template <class Named>
class NamedFilterInput {
  public:
    // Turns an accepted text into its named filter; an empty answer refuses the text.
    using Build = std::function<std::optional<Named>(std::string)>;
    using Insert = std::function<void(Named)>;

    NamedFilterInput(MOD mod, std::string tag, Insert insert,
                     std::weak_ptr<std::list<std::string>> keys, Build build)
        : mod(mod),
          tag(std::move(tag)),
          insert(std::move(insert)),
          keys(std::move(keys)),
          build(std::move(build)) {}

    void operator()(std::string text) const {
        std::optional<Named> named = build(std::move(text));
        if (!named) return refuse_filter_text(mod, tag);
        hand_on(std::move(*named));
    }
    // Records the key, then hands the filter to the table.
    void hand_on(Named named) const {
        if (auto list = keys.lock()) list->push_back(named.first);
        insert(std::move(named));
    }

  private:
    MOD mod;
    std::string tag;
    Insert insert;
    std::weak_ptr<std::list<std::string>> keys;
    Build build;
};

// How a row reads its text, for NamedFilterInput's Build: `make` is one of the table's filter
// builders.

// Any text, the empty one included.
template <class Named>
std::function<std::optional<Named>(std::string)> any_text(Named (*make)(std::string)) {
    return [make](std::string text) -> std::optional<Named> { return make(std::move(text)); };
}

// A text of the row's shape (`shape(text)` holds), handed on as typed.
template <class Named, class Shape>
std::function<std::optional<Named>(std::string)> shaped(Shape shape, Named (*make)(std::string)) {
    return [shape, make](std::string text) -> std::optional<Named> {
        if (!shape(text)) return std::nullopt;
        return make(std::move(text));
    };
}

// A value read from the text (a number, a flag): `read(text)` gives none for a text it refuses.
template <class Read, class Named, class Arg>
std::function<std::optional<Named>(std::string)> read_as(Read read, Named (*make)(Arg)) {
    return [read, make](std::string text) -> std::optional<Named> {
        const auto value = read(text);
        if (!value) return std::nullopt;
        return make(static_cast<Arg>(*value));
    };
}

// Reads a text of the row's shape as a number of the given width; nothing when the shape is
// wrong or the value does not fit.
template <std::integral Integer, class Shape>
auto shaped_number(Shape shape) {
    return [shape](const std::string& text) -> std::optional<Integer> {
        if (!shape(text)) return std::nullopt;
        return kiv::utils::to_number<Integer>(text);
    };
}

// The breadcrumbs' removal: every equal key from the list, then the table's filters of the key.
inline std::function<void(std::string)> named_filter_removal(
    std::weak_ptr<std::list<std::string>> keys, std::function<void(std::string)> remove) {
    return [keys = std::move(keys), remove = std::move(remove)](std::string key) {
        if (auto list = keys.lock()) list->remove(key);
        remove(key);
    };
}

}  // namespace kiv::gui
