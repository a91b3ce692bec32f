/*
 * Builds located reports such as "(a.cpp,12):bad" and throws them as Error. fail() also prints the
 * report to standard output unless a QuietReports object is alive on the same thread, because each
 * such object raises a thread-local depth for as long as it exists.
 */
#include "assert/assert.hpp"

#include <iostream>

namespace kiv::assert {

std::string with_location(std::string_view file, long line, std::string_view text) {
    std::string report;
    report.reserve(file.size() + text.size() + 24);
    report.append("(")
        .append(file)
        .append(",")
        .append(std::to_string(line))
        .append("):")
        .append(text);
    return report;
}

namespace {
thread_local int quiet_depth = 0;
}  // namespace

QuietReports::QuietReports() {
    ++quiet_depth;
}

QuietReports::~QuietReports() {
    --quiet_depth;
}

void fail(const std::string& report) {
    if (quiet_depth == 0) std::cout << report << std::endl;
    throw Error(report);
}

bool throw_unless(bool condition, const std::string& report) {
    if (!condition) fail(report);
    return condition;
}

}  // namespace kiv::assert
