// A batch-log frame built from any JSON the service could send.
#include "check_record.hpp"
#include "format/batch/batchlog.hpp"

KIV_FUZZ_RECORD(kiv::format::BatchLog)
