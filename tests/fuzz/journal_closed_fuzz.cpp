// A closed period built from any JSON the service could send.
#include "check_record.hpp"
#include "format/quorvel/journal_closed.hpp"

KIV_FUZZ_RECORD(kiv::format::JournalClosed)
