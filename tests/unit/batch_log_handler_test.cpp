// The batch-log handler of the header's batch-status action, fed frames directly (no network):
// what it stores, when it renews "journal_closed", and what it reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cout_capture.hpp"
#include "gui/components/molecules/compile/compile_header_action_component.hpp"
#include "store/store.hpp"

namespace {

using kiv::test::CoutCapture;

// Builds one frame as JSON text with a fixed track, time, path and port. The status goes in as a
// bare number and the message is put between quotes without escaping, so callers pass plain words
// only. For example, frame(7, "ready") ends with "status": 7, "message": "ready"}.
std::string frame(int status, const std::string& message = "") {
    return R"({"track_id": 1, "created_at": "2025-04-01 10:00:00", "path": "/batchtes/compile", )"
           R"("port": 5678, "status": )" +
           std::to_string(status) + R"(, "message": ")" + message + R"("})";
}

// Each test gets a fresh Store, a MOD whose only non-null argument is that store, and a handler
// built over the MOD, so everything the handler does is read back from the store and from stdout.
class BatchLogHandler : public ::testing::Test {
  protected:
    Store store;
    kiv::gui::MOD mod{nullptr, nullptr, nullptr, &store, nullptr};
    CompileHeaderActionComponent::MessageHandler handler{mod};

    void receive(std::string text,
                 drogon::WebSocketMessageType type = drogon::WebSocketMessageType::Text) {
        handler(std::move(text), nullptr, type);
    }
    // Gathers the texts of the store's message snapshot, which is where the handler's reports such
    // as "HTTP STATUS CODE: 204" show up; an empty result means nothing was reported.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : store.messages_snapshot()) texts.push_back(m.text);
        return texts;
    }
};

}  // namespace

TEST_F(BatchLogHandler, AnObjectSetsStatusAndMessageAndEchoesTheFrame) {
    CoutCapture out;
    receive(frame(7, "ready"));
    EXPECT_EQ(store.get_batch_status(), 7);
    EXPECT_EQ(store.get_batch_message(), "ready");
    // A valid frame is echoed to stdout byte for byte with one newline added.
    EXPECT_EQ(out.out.str(), frame(7, "ready") + "\n");
    EXPECT_TRUE(messages().empty());
    // a 7 with no 3 before it renews nothing
    EXPECT_EQ(store.version("journal_closed"), "");
}

// Trace: a 3 leaves the version empty, and the next 7 sets it to a 36-character value. A second 7
// without a new 3 leaves that value as it is.
TEST_F(BatchLogHandler, TheFirstSevenAfterAThreeRenewsClosedPeriodsOnce) {
    CoutCapture quiet;
    receive(frame(3));
    EXPECT_EQ(store.get_batch_status(), 3);
    EXPECT_EQ(store.version("journal_closed"), "");
    receive(frame(7));
    const std::string renewed = store.version("journal_closed");
    EXPECT_EQ(renewed.size(), 36u);
    receive(frame(7));
    EXPECT_EQ(store.version("journal_closed"), renewed);

    // a channel outage between the two (status 1) does not lose the run's end
    receive(frame(3));
    receive(frame(1));
    receive(frame(2));
    receive(frame(7));
    // The new 3 re-arms the renewal, and the 1 and 2 after it do not disarm it, so this 7 yields a
    // value different from the first renewal.
    EXPECT_NE(store.version("journal_closed"), renewed);
    EXPECT_TRUE(messages().empty());
}

// An array of frames is validated as a whole, but no element's status or message is stored, even
// when every element is valid.
TEST_F(BatchLogHandler, ArraysAreCheckedButChangeNothing) {
    CoutCapture quiet;
    store.set_batch(7, "before");
    receive("[" + frame(3) + "," + frame(1) + "]");
    EXPECT_EQ(store.get_batch_status(), 7);
    EXPECT_EQ(store.get_batch_message(), "before");
    EXPECT_TRUE(messages().empty());

    receive("[" + frame(3) + "," + frame(9) + "," + frame(8) + "]");
    // The array holds an 8, which the next test shows is refused on its own. The whole array gives
    // a single 204 report, not one per bad element, and it renews nothing.
    EXPECT_EQ(messages(), std::vector<std::string>{"HTTP STATUS CODE: 204"});
    EXPECT_EQ(store.get_batch_status(), 7);
    EXPECT_EQ(store.version("journal_closed"), "");
}

// Refused input: text that is not JSON, a status of 8, an object with only a status, a bare number
// and a bare string. Each one adds one 204 report and raises store.alert, but none of them changes
// the stored status or message.
TEST_F(BatchLogHandler, BadFramesReport204AndKeepTheState) {
    CoutCapture out;
    store.set_batch(7, "kept");
    const std::string bad[] = {"plain words", frame(8), R"({"status": 3})", "42", "\"text\""};
    for (const auto& text : bad) receive(text);
    EXPECT_EQ(messages(), std::vector<std::string>(std::size(bad), "HTTP STATUS CODE: 204"));
    EXPECT_TRUE(store.alert);
    EXPECT_EQ(store.get_batch_status(), 7);
    EXPECT_EQ(store.get_batch_message(), "kept");
    // Refused text is still echoed to stdout.
    EXPECT_NE(out.out.str().find("plain words\n"), std::string::npos);
}

// Frames whose type is not Text are neither printed nor read, so the status stays at 1, which is
// the value a fresh Store holds.
TEST_F(BatchLogHandler, NonTextFramesAreIgnoredSilently) {
    CoutCapture out;
    receive(frame(3), drogon::WebSocketMessageType::Binary);
    receive(frame(3), drogon::WebSocketMessageType::Pong);
    EXPECT_EQ(out.out.str(), "");
    EXPECT_EQ(store.get_batch_status(), 1);
}

// reset() returns a FAILED renewal to IDLE but leaves an UNDER_WAY renewal running.
TEST(RenewalState, AFailedRenewalClearsAtAChangeOfFiscalYearARunningOneDoesNot) {
    Store store;
    store.renewal = Store::Renewal::FAILED;
    store.reset();
    EXPECT_EQ(store.renewal, Store::Renewal::IDLE);
    store.renewal = Store::Renewal::UNDER_WAY;
    store.reset();
    EXPECT_EQ(store.renewal, Store::Renewal::UNDER_WAY);
}
