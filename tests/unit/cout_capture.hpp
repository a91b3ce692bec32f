#pragma once
// What the code under test writes to std::cout while a capture lives. A failed check prints its
// located report there before it throws: the capture keeps the test log readable and lets a test
// read the line.
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "assert/assert.hpp"

namespace kiv::test {

struct CoutCapture {
    std::ostringstream out;
    std::streambuf* old = std::cout.rdbuf(out.rdbuf());

    CoutCapture() = default;
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    ~CoutCapture() { std::cout.rdbuf(old); }
};

// What one run printed, and the report of the failed check it threw ("" when none failed).
struct CheckRun {
    std::string report;
    std::string printed;
};

template <class Run>
CheckRun run_check(Run&& run) {
    CheckRun result;
    {
        CoutCapture capture;
        try {
            std::forward<Run>(run)();
        } catch (const kiv::assert::Error& error) {
            result.report = error.what();
        }
        result.printed = capture.out.str();
    }
    return result;
}

}  // namespace kiv::test
