// A journal description (摘要) built from any JSON the service could send.
#include "check_record.hpp"
#include "format/quorvel/journal_description.hpp"

KIV_FUZZ_RECORD(kiv::format::JournalDescription)
