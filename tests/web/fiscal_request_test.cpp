// The fiscal-year requests against the stand-in: the compile request to the batch service and
// the new fiscal year's two requests to the data service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/batch_service.hpp"
#include "stderr_capture.hpp"
#include "utils/json.hpp"
#include "web/request/compile_request.hpp"
#include "web/request/renewal_request.hpp"
#include "web_environment.hpp"

namespace kiv::test {

namespace {

// Each test starts from a reset service control with renewal IDLE, and marks how many messages the
// store already holds, so its checks see only the messages the test itself caused.
class FiscalRequests : public ::testing::Test {
  protected:
    void SetUp() override {
        web().control->reset();
        first_message_ = web().store->message_count();
        web().store->renewal = Store::Renewal::IDLE;
    }
    std::vector<std::string> new_messages() const {
        std::vector<std::string> texts;
        for (const auto& m : web().store->messages_snapshot()) texts.push_back(m.text);
        // Slices off the messages before the mark; this needs the store to hold at least
        // first_message_ messages, or the begin offset would pass end.
        return {texts.begin() + static_cast<long>(first_message_), texts.end()};
    }
    // Posts like the actions do (timer suspended first) and waits for the request's end.
    static void run(std::function<void()> work, Timer& timer) {
        // An idle web layer before posting means the end waited for below is this request's end.
        ASSERT_FALSE(web().io->io_busy());
        // Suspended before the post, as the actions do; wait_for_end then watches this timer for
        // the request's end.
        timer.suspend();
        web().io->post(std::move(work));
        ASSERT_TRUE(wait_for_end(timer));
    }
    // Collects every recorded http entry whose path matches exactly, in recorded order; an empty
    // array means nothing reached that path.
    static Json::Value http_to(const std::string& path) {
        Json::Value found(Json::arrayValue);
        for (const auto& entry : entries("http"))
            if (entry["path"].asString() == path) found.append(entry);
        return found;
    }
    static Json::Value year_body() {
        Json::Value body(Json::objectValue);
        // Stored as UInt to mirror the request body; the tests also check isUInt, as the styled
        // text alone would not tell a signed year from an unsigned one.
        body["year"] = Json::UInt(static_cast<std::uint32_t>(web().store->year.load()));
        return body;
    }
    std::size_t first_message_ = 0;
};

}  // namespace

TEST_F(FiscalRequests, CompileSendsExactlyItsBodyAndNoDataServiceCookie) {
    // a cookie the data service gave: it must stay with the data service
    web().io->request->addCookie("data_session", "kept-for-5555");
    // Both values are sent, so the flag must reach the body as given.
    for (bool closed_off : {true, false}) {
        // Cleared each round so that the single compile entry found below belongs to this round.
        web().control->clear_requests();
        Timer timer;
        run(kiv::web::request::compile(web().mod, timer, closed_off), timer);
        const Json::Value sent = http_to("/batchtes/compile");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["port"].asUInt(), 5678u);
        EXPECT_EQ(sent[0]["method"].asString(), "POST");
        Json::Value expected(Json::objectValue);
        expected["user"] = "user";
        expected["year"] = Json::UInt(static_cast<std::uint32_t>(web().store->year.load()));
        expected["closed_off"] = closed_off;
        const Json::Value body = kiv::utils::parse_json(sent[0]["body"].asString());
        // Comparing the whole styled body means no key beyond user, year and closed_off may
        // appear.
        EXPECT_EQ(body.toStyledString(), expected.toStyledString());
        EXPECT_TRUE(body["year"].isUInt());
        // No cookie may go along, not even the data service's session added above.
        EXPECT_EQ(sent[0]["cookies"].size(), 0u) << sent[0]["cookies"].toStyledString();
    }
    EXPECT_TRUE(new_messages().empty());
}

TEST_F(FiscalRequests, CompileFailuresBecomeOneMessageAndALaterRunWorks) {
    Timer timer;
    Json::Value status;
    status["status"] = 500;
    // Arms an answer with status 500 for the next request to this path only.
    web().control->next("/batchtes/compile", status);
    run(kiv::web::request::compile(web().mod, timer, false), timer);
    EXPECT_EQ(new_messages(), std::vector<std::string>{"HTTP STATUS CODE: 500"});

    // the batch service goes away mid-request: the framework's failure text
    Json::Value drop;
    drop["drop"] = true;
    web().control->next("/batchtes/compile", drop);
    {
        // Keeps the dropped connection's error output out of the test log.
        StderrCapture quiet;
        run(kiv::web::request::compile(web().mod, timer, false), timer);
    }
    const auto after_drop = new_messages();
    // One message from the 500 run plus one from the drop.
    ASSERT_EQ(after_drop.size(), 2u);
    EXPECT_FALSE(after_drop[1].empty());
    EXPECT_EQ(after_drop[1].find("HTTP STATUS CODE"), std::string::npos);

    web().control->clear_requests();
    run(kiv::web::request::compile(web().mod, timer, true), timer);
    EXPECT_EQ(http_to("/batchtes/compile").size(), 1u);
    // Still two: the successful run adds no message.
    EXPECT_EQ(new_messages().size(), 2u);
}

TEST_F(FiscalRequests, RenewalSendsResetThenRenewalAndRenewsTheYearsLists) {
    const std::string closed_before = web().store->version("journal_closed");
    const std::string items_before = web().store->version("account_items");
    Timer timer;
    run(kiv::web::request::renewal(web().mod, timer), timer);
    // front() is only evaluated when the check fails, that is when a message exists.
    EXPECT_TRUE(new_messages().empty()) << new_messages().front();
    const Json::Value http = entries("http");
    // The reset must come first and the renewal second, each sent once.
    ASSERT_EQ(http.size(), 2u);
    EXPECT_EQ(http[0]["path"].asString(), "/renewal/reset/json");
    EXPECT_EQ(http[1]["path"].asString(), "/renewal/json");
    for (const auto& entry : http) {
        EXPECT_EQ(entry["method"].asString(), "POST");
        const Json::Value body = kiv::utils::parse_json(entry["body"].asString());
        EXPECT_EQ(body.toStyledString(), year_body().toStyledString());
        EXPECT_TRUE(body["year"].isUInt());
    }
    EXPECT_EQ(web().store->renewal, Store::Renewal::IDLE);
    // The account items' version must change; journal_closed's must not.
    EXPECT_NE(web().store->version("account_items"), items_before);
    EXPECT_EQ(web().store->version("journal_descriptions").size(), 36u);
    EXPECT_EQ(web().store->version("journals").size(), 36u);
    EXPECT_EQ(web().store->version("journal_closed"), closed_before);
}

TEST_F(FiscalRequests, ARefusedResetSendsNothingMoreAndHoldsTheFailure) {
    const std::string items_before = web().store->version("account_items");
    Json::Value status;
    status["status"] = 500;
    web().control->next("/renewal/reset/json", status);
    Timer timer;
    run(kiv::web::request::renewal(web().mod, timer), timer);
    EXPECT_EQ(new_messages(), std::vector<std::string>{"HTTP STATUS CODE: 500"});
    // A refused reset ends the chain before the renewal request.
    EXPECT_EQ(http_to("/renewal/json").size(), 0u);
    // FAILED stays in the store after the request's end, unlike the IDLE a success leaves.
    EXPECT_EQ(web().store->renewal, Store::Renewal::FAILED);
    EXPECT_EQ(web().store->version("account_items"), items_before);
}

TEST_F(FiscalRequests, AHeldCompileEndsAtTheTimeOutWithAMessageAndTheNextRunWorks) {
    Json::Value held;
    held["delay"] = 45;  // longer than the request time-out
    web().control->next("/batchtes/compile", held);
    Timer timer;
    // Suspended and posted by hand instead of through run, so the wait can be given 40 seconds.
    timer.suspend();
    {
        // installed before the post, which hands it to the network thread that writes to it
        StderrCapture quiet;
        web().io->post(kiv::web::request::compile(web().mod, timer, false));
        ASSERT_TRUE(wait_for_end(timer, std::chrono::seconds(40)));
    }
    // The time-out ends the request with exactly one message, Timeout.
    EXPECT_EQ(new_messages(), std::vector<std::string>{"Timeout"});

    web().control->clear_requests();
    // After the time-out the web layer takes a new compile, which reaches the service once and
    // adds no message.
    run(kiv::web::request::compile(web().mod, timer, true), timer);
    EXPECT_EQ(http_to("/batchtes/compile").size(), 1u);
    EXPECT_EQ(new_messages().size(), 1u);
}

}  // namespace kiv::test
