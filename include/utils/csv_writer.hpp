#pragma once
// The one writer of the client's CSV exports (journal, general ledger, financial statements):
// UTF-8 as given (no byte-order mark), a header line, CR LF after every line on every platform,
// a field in double quotes (inner quotes doubled) only where it holds a comma, a quote, CR or LF.
//
// The lines go to a temporary file in the target's folder (created if missing); commit()
// renames it over the target. Until then the previous file is untouched, and a writer that is
// destroyed uncommitted (a failed check, an exception) removes its temporary file. One that a
// process ended before (SIGTERM during an export) is removed by the next export of the target;
// a writer's temporary file is locked from its making until after its rename, and such a lock
// keeps it from every other export's clean-up.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "utils/file_descriptor.hpp"

namespace kiv::csv {

// `field` appended to `out` as one CSV field (quoted where needed), without a separator.
void append_field(std::string& out, std::string_view field);

class FileWriter {
  public:
    // Creates the folder and the temporary file and writes `header_line` (given as it
    // stands, commas included) and CR LF. Throws std::runtime_error naming the path on failure.
    FileWriter(std::filesystem::path target, std::string_view header_line);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    FileWriter& field(std::string_view text);
    FileWriter& field(std::int64_t number);
    FileWriter& flag(bool value);
    void end_line();

    // Writes out what is buffered, closes and renames over the target; throws
    // std::runtime_error on any failure (the temporary file is then removed).
    void commit();

  private:
    void separate();
    void flush_buffer();
    [[noreturn]] void fail(const std::string& what);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    kiv::FileDescriptor lock_;  // holds the temporary file's lock
    std::FILE* file_ = nullptr;
    std::string buffer_;
    bool line_started_ = false;
    bool committed_ = false;
};

}  // namespace kiv::csv
