/*
 * Computes the two shown-part numbers that view_shows combines: each overload folds its fields, in
 * a fixed order, into a running hash seeded with 17.
 */
#include <functional>
#include <string>

#include "gui/view/text.hpp"
#include "gui/view/view.hpp"

namespace kiv::gui {

namespace {
// Folds the fields into one number, in order.
struct Fold {
    std::size_t value = 17;
    template <class Field>
    Fold& operator<<(const Field& field) {
        // Unsigned arithmetic wraps on overflow; a first field hashing to 5 gives 17 * 31 + 5 =
        // 532.
        value = value * 31 + std::hash<Field>{}(field);
        return *this;
    }
};
}  // namespace

std::size_t shown_part(const ViewIdentity& view) {
    Fold fold;
    // Position, offsets and clip bounds are left out, so scrolling alone leaves the number
    // unchanged.
    fold << view.window << view.capture << view.capture_id << view.layer << view.w << view.h
         << view.scale << view.r << view.g << view.b << view.a;
    return fold.value;
}

std::size_t shown_part(const TextFields& text) {
    Fold fold;
    fold << text.text << text.composition << text.composition_start << text.composition_length
         << text.caret << text.text_r << text.text_g << text.text_b << text.size << text.font
         << text.masked;
    return fold.value;
}

}  // namespace kiv::gui
