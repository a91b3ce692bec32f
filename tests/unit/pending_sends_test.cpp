// A waiting request is resumed exactly once, whatever its exchange's start does, and the
// teardown finds only the waits that are still open.
#include "web/request/pending_sends.hpp"

#include <drogon/HttpResponse.h>
#include <drogon/utils/coroutine.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using kiv::web::request::Answer;
using kiv::web::request::end_pending_sends;
using kiv::web::request::SendAwaiter;

// What one waiter saw once its wait ended; in each case exactly one of the two counters is
// expected to reach one.
struct WaitSeen {
    int answers = 0;
    int errors = 0;
    std::string error;
    // the exchange, watched: whether it was still held when the waiter ran on
    std::weak_ptr<int> exchange;
    bool exchange_held_on_resume = false;
};

// Runs until the co_await suspends it; whichever way the wait ends, the outcome lands in exactly
// one of the two counters.
drogon::AsyncTask await_send(SendAwaiter awaiter, std::shared_ptr<WaitSeen> seen) {
    try {
        co_await awaiter;
        seen->exchange_held_on_resume = !seen->exchange.expired();
        ++seen->answers;
    } catch (const std::exception& error) {
        ++seen->errors;
        seen->error = error.what();
    }
}

struct StartCase {
    const char* what;
    // Given the Answer callback, it may answer, throw, or return the exchange that the wait keeps
    // while it stays open.
    std::function<std::shared_ptr<void>(Answer)> start;
    int answers;
    int errors;
    std::string error;
    // how many waits the teardown then ends
    std::size_t left_open;
};

TEST(PendingSends, AWaiterResumesOnceAndTheTeardownEndsOnlyOpenWaits) {
    const StartCase cases[] = {
        {"a start that throws",
         [](Answer) -> std::shared_ptr<void> {
             throw std::runtime_error("no connection to be had");
         },
         0, 1, "no connection to be had", 0},
        {"a start that answers and then throws",
         [](Answer answer) -> std::shared_ptr<void> {
             answer(drogon::ReqResult::Ok, {drogon::HttpResponse::newHttpResponse(), {}});
             // The answer has already resumed the waiter, so this later throw must add no error.
             throw std::runtime_error("late failure");
         },
         1, 0, "", 0},
        {"a start that answers at once",
         [](Answer answer) {
             answer(drogon::ReqResult::Ok, {drogon::HttpResponse::newHttpResponse(), {}});
             return std::make_shared<int>(0);
         },
         1, 0, "", 0},
        {"an exchange still running at teardown", [](Answer) { return std::make_shared<int>(0); },
         0, 1, "[IOLoop] request ended at shutdown", 1},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto seen = std::make_shared<WaitSeen>();
        await_send(SendAwaiter(c.start), seen);
        // The checks below read seen right after teardown, so they rely on the waiter having run
        // on within these calls.
        EXPECT_EQ(end_pending_sends(), c.left_open);
        EXPECT_EQ(end_pending_sends(), 0u) << "a wait is ended once";
        EXPECT_EQ(seen->answers, c.answers);
        EXPECT_EQ(seen->errors, c.errors);
        EXPECT_EQ(seen->error, c.error);
    }
}

// The exchange is held by its wait alone and let go before the waiter runs on.
TEST(PendingSends, TheExchangeIsLetGoBeforeTheWaiterResumes) {
    Answer answer;
    const auto seen = std::make_shared<WaitSeen>();
    await_send(SendAwaiter([&answer, seen](Answer given) {
                   answer = std::move(given);
                   // The test keeps only a weak reference to this exchange, so the open wait is
                   // its sole owner.
                   auto started = std::make_shared<int>(0);
                   seen->exchange = started;
                   return started;
               }),
               seen);
    EXPECT_FALSE(seen->exchange.expired()) << "held while the wait is open";
    // Calling the saved answer from outside resumes the waiter inside this call, since the next
    // lines read its results at once.
    answer(drogon::ReqResult::Ok, {drogon::HttpResponse::newHttpResponse(), {}});
    EXPECT_EQ(seen->answers, 1);
    EXPECT_FALSE(seen->exchange_held_on_resume);
    // Once answered, the wait is no longer open, so teardown ends nothing.
    EXPECT_EQ(end_pending_sends(), 0u);
}

}  // namespace
