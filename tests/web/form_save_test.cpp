// The entry forms' save path against the stand-in: the request hands the form's lock to its end
// steps, so a form that has seen its save go through finds the web layer free and may save again
// at once.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "config/request.hpp"
#include "gui/components/organisms/journal/journal_form_component.hpp"
#include "typed_journal_form.hpp"
#include "utils/json.hpp"
#include "web_environment.hpp"

namespace kiv::test {

namespace {

std::size_t journal_posts() {
    std::size_t count = 0;
    for (const auto& entry : entries("http"))
        if (entry["method"].asString() == "POST" && entry["path"].asString() == "/journals/json")
            ++count;
    return count;
}

class FormSave : public ::testing::Test {
  protected:
    void TearDown() override { release_held(); }
};

}  // namespace

TEST_F(FormSave, TheFormClearsOnlyWithTheWebLayerFreeAndSavesAgainAtOnce) {
    web().control->reset();
    const std::size_t first_message = web().store->message_count();
    TypedJournalForm form(web().mod);
    std::this_thread::sleep_for(std::chrono::milliseconds(520));

    for (int round = 0; round < 3; ++round) {
        form.type_purchase(web().store->year.load());
        Json::Value held;
        held["delay"] = true;
        web().control->next("/journals/json", held, "POST");
        form.submit();
        ASSERT_TRUE(web().io->io_busy()) << round;
        ASSERT_TRUE(wait_until([] { return web().control->held().open == 1; })) << round;
        // answered after the throttle's 500 ms: only the request's end holds the next save back
        std::this_thread::sleep_for(std::chrono::milliseconds(520));
        ASSERT_EQ(web().control->release(), 1u) << round;
        ASSERT_TRUE(wait_until([&] {
            if (!form.submit.reset()) return false;
            // seen under the form's lock: the request's other end steps are done too
            EXPECT_FALSE(web().io->io_busy()) << round;
            return true;
        }));
        EXPECT_TRUE(form.debit_code.text.empty());
    }
    form.type_purchase(web().store->year.load());
    // held until it has been looked at
    Json::Value held;
    held["delay"] = true;
    web().control->next("/journals/json", held, "POST");
    form.submit();
    EXPECT_TRUE(web().io->io_busy());
    ASSERT_TRUE(wait_until([] { return web().control->held().open == 1; }));
    EXPECT_EQ(web().control->release(), 1u);
    ASSERT_TRUE(wait_until([] { return !web().io->io_busy(); }));
    EXPECT_EQ(web().store->message_count(), first_message);
    EXPECT_EQ(journal_posts(), 4u);
}

// A save the service holds for good ends at the time-out with its message and the form as it
// was; its connection is closed then, so the service holds nothing of ours any more (and the
// client, its connection and the request's frame are freed), and the next save goes through
// on a new connection.
TEST_F(FormSave, ASaveHeldPastTheTimeOutClosesItsConnectionKeepsTheInputAndTheNextGoesThrough) {
    web().control->reset();
    const std::size_t first_message = web().store->message_count();
    TypedJournalForm form(web().mod);
    form.type_purchase(web().store->year.load());
    std::this_thread::sleep_for(std::chrono::milliseconds(520));

    Json::Value held;
    held["hold"] = true;
    web().control->next("/journals/json", held, "POST");
    form.submit();
    ASSERT_TRUE(wait_until([] { return web().control->held().open == 1; }));
    ASSERT_TRUE(wait_until([] { return !web().io->io_busy(); },
                           std::chrono::seconds(int(kiv::config::request::timeout_seconds) + 30)));
    ASSERT_EQ(web().store->message_count(), first_message + 1);
    EXPECT_EQ(web().store->messages_snapshot().back().text, "Timeout");
    EXPECT_FALSE(form.submit.reset());
    EXPECT_EQ(form.debit_code.text, "551");
    EXPECT_EQ(form.description.text, "ボールペン");
    EXPECT_TRUE(wait_until([] { return web().control->held().open == 0; }))
        << "the service still holds the timed-out save's connection";

    form.submit();
    ASSERT_TRUE(wait_until([&] { return form.submit.reset(); }));
    EXPECT_TRUE(form.debit_code.text.empty());
    EXPECT_EQ(web().store->message_count(), first_message + 1);
    EXPECT_EQ(journal_posts(), 2u);
    EXPECT_EQ(web().control->held().held, 1u);
}

}  // namespace kiv::test

namespace kiv::test {

// What the form refuses before anything is sent: numbers that match their pattern but do not
// fit the record's 32 bits, however long, and shapes the pattern refuses.
TEST_F(FormSave, NumbersThatDoNotFitAreRefusedUnderTheFormsTagAndKeepWhatWasTyped) {
    web().control->reset();
    const std::string year = std::to_string(web().store->year.load());
    TypedJournalForm form(web().mod);
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    const std::string pasted(40000, '9');
    struct Case {
        std::string code, money;
    };
    const std::vector<Case> refused{
        {"551", pasted},        {"551", "-" + pasted}, {pasted, "770"}, {"551", "2147483648"},
        {"551", "-2147483649"}, {"2147483648", "770"}, {"551", "+-1"},  {"551", "1,000"},
    };
    for (const auto& c : refused) {
        form.date.text = year + "-05-10";
        form.debit_code.text = c.code;
        form.debit_money.text = c.money;
        form.credit_code.text = "101";
        form.credit_money.text = "770";
        const std::size_t before = web().store->message_count();
        form.submit();
        ASSERT_EQ(web().store->message_count(), before + 1)
            << c.code.size() << " " << c.money.size();
        EXPECT_EQ(web().store->messages_snapshot().back().text,
                  "[POST JOURNAL] Invalid Input Data Type");
        EXPECT_EQ(form.debit_money.text, c.money);
        EXPECT_FALSE(web().io->io_busy());
    }
    EXPECT_EQ(journal_posts(), 0u);
}

}  // namespace kiv::test
