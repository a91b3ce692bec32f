#pragma once
// Names for long generated lists: all of them multi-byte (kanji and kana, as a bookkeeper's
// names are), `length` characters each, told apart by the index in five full-width digits at
// their end.
#include <string>

namespace kiv::screen {

inline std::string numbered_name(unsigned index, unsigned length) {
    static const char* const digits[] = {"０", "１", "２", "３", "４",
                                         "５", "６", "７", "８", "９"};
    std::string tail;
    for (unsigned rest = index, n = 0; n < 5; ++n, rest /= 10) tail = digits[rest % 10] + tail;
    std::string name = "科目";
    for (unsigned n = 2 + 5; n < length; ++n) name += "あ";
    return name + tail;
}

}  // namespace kiv::screen
