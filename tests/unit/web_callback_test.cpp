/*
 * Tests the pplx alert and insert-format callbacks, each built on a MOD whose only non-null
 * argument is a Store, by reading the store back afterwards. Each alert method appends one message
 * of level 5 and raises store.alert. The message text puts the request label in brackets before a
 * fixed phrase and leaves the brackets out when the label is empty. The insert callback writes a
 * new 36-character lower-case UUID as the version of one named resource. An unknown name throws
 * kiv::assert::Error without creating a version.
 */
#include <gtest/gtest.h>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_insert_format_callback.hpp"

namespace {

using kiv::test::CoutCapture;

// The snapshot's texts are kept in order, so one comparison checks both the count and the order of
// messages.
std::vector<std::string> texts(const Store& store) {
    std::vector<std::string> out;
    for (const auto& message : store.messages_snapshot()) out.push_back(message.text);
    return out;
}

}  // namespace

TEST(AlertCallback, EveryMessageTextRaisesTheAlertFlag) {
    using kiv::web::callback::pplx::AlertCallback;
    struct Case {
        std::function<void(AlertCallback&)> raise;
        std::string text;
    };
    const std::vector<Case> cases = {
        {[](AlertCallback& a) { a.too_many_request("POST ACCOUNT ITEM"); },
         "[POST ACCOUNT ITEM] Too Many Request"},
        {[](AlertCallback& a) { a.io_busy(""); }, "Now IO Busy"},
        {[](AlertCallback& a) { a.io_busy("PUT JOURNAL"); }, "[PUT JOURNAL] Now IO Busy"},
        {[](AlertCallback& a) { a.invalid_input("POST JOURNAL"); },
         "[POST JOURNAL] Invalid Input Data Type"},
        {[](AlertCallback& a) { a.invalid_input(""); }, "Invalid Input Data Type"},
        {[](AlertCallback& a) { a.locked("DELETE INVALID JOURNAL"); },
         "[DELETE INVALID JOURNAL] Buld updates are locked"},
        {[](AlertCallback& a) { a.http_status(drogon::k404NotFound); }, "HTTP STATUS CODE: 404"},
        {[](AlertCallback& a) { a.http_status(drogon::k500InternalServerError); },
         "HTTP STATUS CODE: 500"},
        {[](AlertCallback& a) {
             a.http_exception(drogon::HttpException(drogon::ReqResult::NetworkFailure));
         },
         "Network failure"},
    };
    // Each case gets a fresh store, so exactly one message and the alert flag can be checked
    // against a starting state with no alert.
    for (const auto& c : cases) {
        Store store;
        // Only the fourth argument is set, so the calls tested here reach the store and nothing
        // else through the MOD.
        kiv::gui::MOD mod(nullptr, nullptr, nullptr, &store, nullptr);
        AlertCallback alert{mod};
        ASSERT_FALSE(store.alert);
        c.raise(alert);
        EXPECT_TRUE(store.alert) << c.text;
        EXPECT_EQ(texts(store), std::vector<std::string>{c.text});
        EXPECT_EQ(store.messages_snapshot().front().level, 5);
    }
}

// Two separate callback objects on one MOD append to the same store, in call order.
TEST(AlertCallback, MessagesAreAppendedInOrder) {
    Store store;
    kiv::gui::MOD mod(nullptr, nullptr, nullptr, &store, nullptr);
    kiv::web::callback::pplx::AlertCallback{mod}.too_many_request("A");
    kiv::web::callback::pplx::AlertCallback{mod}.io_busy("B");
    EXPECT_EQ(texts(store), (std::vector<std::string>{"[A] Too Many Request", "[B] Now IO Busy"}));
}

TEST(InsertFormatCallback, RenewsOnlyItsResourceWithAFreshUuid) {
    Store store;
    kiv::gui::MOD mod(nullptr, nullptr, nullptr, &store, nullptr);
    kiv::web::callback::pplx::InsertFormatCallback insert{mod};
    insert("account_items");
    const std::string first = store.version("account_items");
    insert("account_items");
    const std::string second = store.version("account_items");
    // A 36-character version fits 32 hex digits and 4 hyphens. Each call makes a new one, and
    // every other resource keeps its empty version.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(second.size(), 36u);
    EXPECT_NE(first, second);
    for (char c : second) EXPECT_TRUE(c == '-' || std::isdigit(c) || (c >= 'a' && c <= 'f'));
    for (const char* other : Store::resource_names) {
        if (std::string(other) != "account_items") {
            EXPECT_EQ(store.version(other), "") << other;
        }
    }
}

TEST(InsertFormatCallback, AnUnknownResourceFailsItsAssertion) {
    Store store;
    kiv::gui::MOD mod(nullptr, nullptr, nullptr, &store, nullptr);
    // The capture keeps the assertion's printed line out of the test output. The thrown text
    // itself starts with the header path, followed by a line number.
    CoutCapture capture;
    try {
        kiv::web::callback::pplx::InsertFormatCallback{mod}("no_such_resource");
        FAIL() << "no throw";
    } catch (const kiv::assert::Error& error) {
        const std::string line = error.what();
        EXPECT_EQ(line.rfind("(include/web/callback/format/pplx_insert_format_callback,", 0), 0u);
        EXPECT_NE(line.find("):[CONTAINS] KEY NOT FOUND "), std::string::npos);
    }
    EXPECT_FALSE(store.has_version("no_such_resource"));
}
