// A financial-statement line (決算書) built from any JSON the service could send.
#include "check_record.hpp"
#include "format/quorvel/financial_statement.hpp"

KIV_FUZZ_RECORD(kiv::format::FinancialStatement)
