#pragma once
// A compile run of the batch service: a closed period of one fiscal year with its general-ledger
// lines and financial-statement lines, computed from that year's valid journal entries.
#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>

#include "records.hpp"

namespace standin {

struct CompileArgs {
    unsigned year;
    bool closed_off;
};

// The batch service's body is exactly {"user": s, "year": u, "closed_off": b}; else why not.
std::optional<CompileArgs> compile_args(const Json::Value& body, std::string& problem);

// Creates the closed period and its lines; returns the period's id.
std::uint32_t compile(Records& records, const CompileArgs& args, const std::string& now);

}  // namespace standin
