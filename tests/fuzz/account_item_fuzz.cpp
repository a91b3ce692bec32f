// An account item (勘定科目) built from any JSON the service could send.
#include "check_record.hpp"
#include "format/quorvel/account_item.hpp"

KIV_FUZZ_RECORD(kiv::format::AccountItem)
