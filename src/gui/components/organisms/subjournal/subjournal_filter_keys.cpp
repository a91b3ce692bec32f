#include "gui/components/organisms/subjournal/subjournal_filter_keys.hpp"

#include "format/quorvel/journal_filter.hpp"
#include "gui/components/organisms/journal/journal_filter_inputs.hpp"
#include "utils/date_number_text.hpp"

namespace kiv::gui::subjournal {

namespace {

namespace filter = kiv::format::journal::filter;
using Named = kiv::format::subjournal::Named;
using Build = FilterKeyHandler::Build;
constexpr const char* tag = "FILTER SUBJOURNAL";

// A "YYYY-MM-DD" row.
Build date_rule(Named (*builder)(std::string)) {
    return [builder](std::string text) -> std::optional<Named> {
        if (!kiv::utils::is_ymd(text)) return std::nullopt;
        return builder(std::move(text));
    };
}
// An account-code row: digits that fit 32 bits.
Build code_rule(Named (*builder)(unsigned int)) {
    return [builder](std::string text) -> std::optional<Named> {
        const auto code = kiv::format::subjournal::read_code(text);
        if (!code) return std::nullopt;
        return builder(*code);
    };
}
// A flag row: one of the true or false words.
Build flag_rule(Named (*builder)(bool)) {
    return [builder](std::string text) -> std::optional<Named> {
        const auto flag = kiv::gui::journal::read_flag(text);
        if (!flag) return std::nullopt;
        return builder(*flag);
    };
}
// A row that takes any text, the empty one included.
Build any_text(Named (*builder)(std::string)) {
    return [builder](std::string text) -> std::optional<Named> { return builder(std::move(text)); };
}

}  // namespace

FilterKeyHandlers::FilterKeyHandlers(kiv::gui::MOD mod, FilterInsertCallback insert_fc,
                                     std::weak_ptr<std::list<std::string>> keys)
    : insert_date_from_fc(mod, tag, insert_fc, keys, date_rule(filter::date_from)),
      insert_date_to_fc(mod, tag, insert_fc, keys, date_rule(filter::date_to)),
      insert_debit_account_code_fc(mod, tag, insert_fc, keys,
                                   code_rule(filter::debit_account_code)),
      insert_credit_account_code_fc(mod, tag, insert_fc, keys,
                                    code_rule(filter::credit_account_code)),
      insert_classify_fc(mod, tag, insert_fc, keys, any_text(filter::description_classify)),
      insert_description_fc(mod, tag, insert_fc, keys, any_text(filter::description)),
      insert_valid_fc(mod, tag, insert_fc, keys, flag_rule(filter::valid)),
      insert_always_on_fc(mod, tag, insert_fc, keys, flag_rule(filter::always_on)),
      insert_updated_at_from_fc(mod, tag, insert_fc, keys, date_rule(filter::updated_at_from)),
      insert_updated_at_to_fc(mod, tag, insert_fc, keys, date_rule(filter::updated_at_to)) {}

}  // namespace kiv::gui::subjournal
