// A journal entry built from any JSON the service could send.
#include "check_record.hpp"
#include "format/quorvel/journal.hpp"

KIV_FUZZ_RECORD(kiv::format::Journal)
