#pragma once
// The journal export: the service's answer for a fiscal year written as journal.csv.
#include <filesystem>
#include <stop_token>
#include <string_view>

namespace kiv::web::csv_export {

inline constexpr std::string_view journal_header = "仕訳日,借方,,貸方,,摘要欄,,,有効,全年度表示";

// One line per entry of the answer, in its order: date (YYYY-MM-DD), debit name, debit amount,
// credit name, credit amount, description name, classification, description, valid, always on.
// Every entry is checked before the file replaces `target`; a failed check or write throws and
// leaves `target` as it was, and so does a `stop` asked for while the folder's lock is awaited.
void write_journal_csv(std::string_view body, const std::filesystem::path& target,
                       std::stop_token stop = {});

}  // namespace kiv::web::csv_export
