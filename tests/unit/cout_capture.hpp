#pragma once
// What the code under test writes to std::cout (or another stream) while a capture lives. A failed
// check prints its located report there before it throws: the capture keeps the test log readable
// and lets a test read the line.
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "assert/assert.hpp"

namespace kiv::test {

// What this thread writes to `stream` while the capture lives.
struct StreamCapture {
    std::ostream& stream;
    std::ostringstream out;
    std::streambuf* old;

    explicit StreamCapture(std::ostream& captured)
        : stream(captured), old(captured.rdbuf(out.rdbuf())) {}
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;
    ~StreamCapture() { stream.rdbuf(old); }
};

struct CoutCapture : StreamCapture {
    CoutCapture() : StreamCapture(std::cout) {}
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
