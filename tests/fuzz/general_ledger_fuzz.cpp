// A general-ledger line (総勘定元帳) built from any JSON the service could send.
#include "check_record.hpp"
#include "format/quorvel/general_ledger.hpp"

KIV_FUZZ_RECORD(kiv::format::GeneralLedger)
