#include "gui/components/organisms/journal/journal_filter_inputs.hpp"

#include <array>

#include "utils/date_number_text.hpp"
#include "utils/pattern.hpp"

namespace kiv::gui::journal {

namespace {

namespace filter = kiv::format::journal::filter;
using kiv::format::journal::NamedFilter;
using Built = std::optional<NamedFilter>;

const std::string TAG = "FILTER JOURNAL";

FilterInput::Build by_date(NamedFilter (*builder)(std::string)) {
    return [builder](std::string text) -> Built {
        if (!kiv::utils::is_ymd(text)) return std::nullopt;
        return builder(std::move(text));
    };
}

// The code is read as a signed 32-bit number; digits beyond its range are refused like any
// other text that is not a code.
FilterInput::Build by_code(NamedFilter (*builder)(unsigned int)) {
    return [builder](std::string text) -> Built {
        if (!kiv::utils::is_number(text)) return std::nullopt;
        const auto value = kiv::utils::to_int32(text);
        if (!value) return std::nullopt;
        return builder(static_cast<unsigned int>(*value));
    };
}

FilterInput::Build by_flag(NamedFilter (*builder)(bool)) {
    return [builder](std::string text) -> Built {
        const auto flag = read_flag(text);
        if (!flag) return std::nullopt;
        return builder(*flag);
    };
}

}  // namespace

std::optional<bool> read_flag(const std::string& text) {
    static const std::array<const char*, 4> true_words{"true", "TRUE", "1", "真"};
    static const std::array<const char*, 4> false_words{"false", "FALSE", "0", "偽"};
    for (const char* word : true_words)
        if (text == word) return true;
    for (const char* word : false_words)
        if (text == word) return false;
    return std::nullopt;
}

FilterInputs::FilterInputs(kiv::gui::MOD mod, FilterInsertCallback insert_fc,
                           std::weak_ptr<std::list<std::string>> keys)
    : insert_date_from_fc(mod, TAG, insert_fc, keys, by_date(filter::date_from)),
      insert_date_to_fc(mod, TAG, insert_fc, keys, by_date(filter::date_to)),
      insert_debit_account_code_fc(mod, TAG, insert_fc, keys, by_code(filter::debit_account_code)),
      insert_credit_account_code_fc(mod, TAG, insert_fc, keys,
                                    by_code(filter::credit_account_code)),
      insert_description_fc(
          mod, TAG, insert_fc, keys,
          [](std::string text) -> Built { return filter::description(std::move(text)); }),
      insert_valid_fc(mod, TAG, insert_fc, keys, by_flag(filter::valid)),
      insert_always_on_fc(mod, TAG, insert_fc, keys, by_flag(filter::always_on)),
      insert_updated_at_from_fc(mod, TAG, insert_fc, keys, by_date(filter::updated_at_from)),
      insert_updated_at_to_fc(mod, TAG, insert_fc, keys, by_date(filter::updated_at_to)) {}

}  // namespace kiv::gui::journal
