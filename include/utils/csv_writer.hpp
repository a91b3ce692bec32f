#pragma once
// The one writer of the client's CSV exports (journal, general ledger, financial statements):
// UTF-8 as given (no byte-order mark), a header line, CR LF after every line on every platform,
// a field in double quotes (inner quotes doubled) only where it holds a comma, a quote, CR or LF.
//
// The lines go to a temporary file in the target's folder (created if missing); commit()
// renames it over the target, the file synced before and the folder after, so that a power cut
// leaves the old file or the new one, whole. Until then the previous file is untouched, and a
// writer that is destroyed uncommitted (a failed check, an exception) removes its temporary file.
// A temporary file is made under the folder's lock, which an export tries for a few seconds and
// then gives up (another program holds it), so that nothing waits on it for good. A temporary
// file that a process ended before (SIGTERM during an export) is removed by the next export of
// the target;
// a writer's temporary file is locked from its making until after its rename, and such a lock
// keeps it from every other export's clean-up.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>

#include "utils/file_descriptor.hpp"

namespace kiv::csv {

// `field` appended to `out` as one CSV field (quoted where needed), without a separator.
void append_field(std::string& out, std::string_view field);

class FileWriter {
  public:
    // Creates the folder and the temporary file and writes `header_line` (given as it
    // stands, commas included) and CR LF. The folder's lock (for making the file) is tried for
    // at most 5 s and no longer once `stop` is asked to stop. Throws std::runtime_error on
    // failure, its text "[CSV] cannot write " and the target's path, then the reason.
    FileWriter(std::filesystem::path target, std::string_view header_line,
               std::stop_token stop = {});
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    FileWriter& field(std::string_view text);
    FileWriter& field(std::int64_t number);
    FileWriter& flag(bool value);
    void end_line();

    // Writes out what is buffered, syncs the file, closes it and renames it over the target,
    // then syncs the folder; throws std::runtime_error on any failure (before the rename the
    // temporary file is then removed).
    void commit();

  private:
    void separate();
    void flush_buffer();
    [[noreturn]] void fail(const std::string& why);

    std::filesystem::path target_;
    std::filesystem::path folder_;  // the target's
    std::filesystem::path temporary_;
    kiv::FileDescriptor lock_;  // holds the temporary file's lock
    std::FILE* file_ = nullptr;
    std::string buffer_;
    bool line_started_ = false;
    bool committed_ = false;
};

}  // namespace kiv::csv
