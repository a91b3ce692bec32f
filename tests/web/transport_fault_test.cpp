// Whatever a service sends, the web layer survives it: an answer beyond the limits, broken
// framing, a dropped connection or a body that cannot be read ends its request with a message,
// keeps the list fetched before and what the user typed, and the next request is answered. A
// write is judged by the head of its answer alone: a 200 followed by any body is a success, and
// an interim answer before it is passed over. A cookie that could not be sent back is ignored,
// so the good answer that carried it cannot shut the client out of every later request. An
// exchange that ended is gone at once, whatever ended it, not when its time-out would have come.
//
// The web layer's answer limits are made small here, so that an answer beyond them is sent
// quickly whatever the machine's load; the service's answers beyond them follow.
#include <drogon/HttpAppFramework.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <future>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/request.hpp"
#include "format/quorvel/account_item.hpp"
#include "gui/components/organisms/journal/journal_form_component.hpp"
#include "typed_journal_form.hpp"
#include "web/callback/format/pplx_alert_callback.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"
#include "web/request/exchange.hpp"
#include "web/request/request_task.hpp"
#include "web_environment.hpp"

namespace kiv::test {

namespace {

using kiv::format::AccountItem;
using Holder = kiv::web::callback::pplx::GetFormatCallback<AccountItem>;

const std::string list_path = "/account_items/json";
const std::string save_path = "/journals/json";

std::string list_query() {
    return list_path + "?year=" + std::to_string(web().store->year.load());
}

// An answer written past the framework (see the stand-in's RawAnswer).
Json::Value raw(const std::string& framing, std::uint64_t bytes = 0,
                const std::string& length = "") {
    Json::Value next;
    next["raw"]["framing"] = framing;
    next["raw"]["bytes"] = Json::UInt64(bytes);
    next["raw"]["length"] = length;
    return next;
}

Json::Value plain(const std::string& key, const Json::Value& value) {
    Json::Value next;
    next[key] = value;
    return next;
}

// The list's own answer, setting one cookie.
Json::Value setting(const std::string& name, const std::string& value) {
    Json::Value next;
    next["cookies"][name] = value;
    return next;
}

// The list's own answer, with a set-cookie field for each of `cookies` in their order.
Json::Value setting_in_order(const std::vector<std::pair<std::string, std::string>>& cookies) {
    Json::Value next = raw("cookies");
    for (const auto& [name, value] : cookies) {
        Json::Value pair(Json::arrayValue);
        pair.append(name);
        pair.append(value);
        next["cookies"].append(pair);
    }
    return next;
}

// Five cookies that each keep the rule (3,995 bytes of name and value) and, kept together, would
// make a cookie line that a strict service refuses.
std::vector<std::pair<std::string, std::string>> five_wide_cookies() {
    std::vector<std::pair<std::string, std::string>> cookies;
    for (char n = '1'; n <= '5'; ++n)
        cookies.emplace_back(std::string("w") + n, std::string(3993, n));
    return cookies;
}

// The cookies the last list request carried, as the service read them.
Json::Value list_cookies() {
    const Json::Value log = entries("http");
    for (Json::ArrayIndex i = log.size(); i-- > 0;)
        if (log[i]["path"].asString() == list_path) return log[i]["cookies"];
    return Json::Value();
}

// Small enough to be sent in a moment, large enough for every list of the demo data.
constexpr std::size_t small_body_limit = std::size_t{1} << 20;

std::uint64_t just_over_the_limit() {
    return web().io->answer_limits.body + 1;
}

// How many exchanges are still alive once the network loop has finished what it was doing: the
// callback an exchange ended in has returned by the time a functor queued after it runs.
std::size_t exchanges_left() {
    std::promise<std::size_t> counted;
    drogon::app().getLoop()->queueInLoop(
        [&counted] { counted.set_value(kiv::web::request::live_exchanges()); });
    return counted.get_future().get();
}

// The entries the service holds of the year that the typed purchase made.
std::size_t purchases_stored() {
    const Reply list = web().control->send(
        drogon::Get, save_path + "?year=" + std::to_string(web().store->year.load()));
    std::size_t count = 0;
    for (const Json::Value& entry : list.json)
        count += entry["journal_description"].asString() == "ボールペン" &&
                 entry["debit_money"].asInt() == 770;
    return count;
}

enum class Request { LIST, SAVE };

struct Case {
    const char* what;
    Request request;
    Json::Value fault;
    // a part of the message the user sees; empty: the request succeeds, with no message
    std::string message;
    // how many entries a save adds on the service: a raw answer is written in place of the
    // service's own, which would have stored the entry
    std::size_t stored = 0;
    // the cookies that every later request carries from this answer on
    std::vector<std::pair<std::string, std::string>> kept = {};
};

std::vector<Case> cases() {
    const std::string bad = "Bad response from server";
    const std::uint64_t over_the_limit = just_over_the_limit();
    // The stand-in parses heads strictly: a cookie it was given back with a control byte, or
    // one of 20 KB, would have every later request refused.
    // Of the five wide cookies only the first fits beside the session's in one cookie line; the
    // save after them is accepted.
    return {
        {"a list answer that sets the session cookie",
         Request::LIST,
         setting("session", "s1"),
         "",
         0,
         {{"session", "s1"}}},
        {"a cookie with control bytes", Request::LIST, setting("probe", "a\x01z\x7fq"), ""},
        {"control bytes under the session's name", Request::LIST, setting("session", "x\x01y"), ""},
        {"a control byte in a cookie's name", Request::LIST, setting("sess\x01ion", "s2"), ""},
        {"a cookie of 20 KB", Request::LIST, setting("big", std::string(20000, 'b')), ""},
        {"a length beyond memory", Request::LIST, raw("length", 0, "1000000000000"), bad},
        {"a length of 2^63", Request::LIST, raw("length", 0, "9223372036854775808"), bad},
        {"a length of 2^64-1", Request::LIST, raw("length", 0, "18446744073709551615"), bad},
        {"a sized body beyond the limit", Request::LIST, raw("sized", over_the_limit), bad},
        {"a chunked body beyond the limit", Request::LIST, raw("chunked", over_the_limit), bad},
        {"a body to the close beyond the limit", Request::LIST, raw("close", over_the_limit), bad},
        {"a header block without end", Request::LIST, raw("head", 8u << 20), bad},
        {"broken framing", Request::LIST, raw("garbled"), bad},
        {"a dropped connection", Request::LIST, plain("drop", true), "Network failure"},
        {"a body that is not JSON", Request::LIST, plain("body", "[{\"code\": 1"),
         "[JSON] PARCE ERROR"},
        {"a body that is not an array", Request::LIST, plain("body", "{}"), "[JSON]"},
        {"a save's 200 with a sized body beyond the limit", Request::SAVE,
         raw("sized", over_the_limit), ""},
        {"a save's 200 with a chunked body beyond the limit", Request::SAVE,
         raw("chunked", over_the_limit), ""},
        {"a save's 200 with a body to the close beyond the limit", Request::SAVE,
         raw("close", over_the_limit), ""},
        {"a save's 200 with a length of 2^64-1", Request::SAVE,
         raw("length", 0, "18446744073709551615"), ""},
        {"a save's 200 with broken framing after its head", Request::SAVE, raw("garbled"), ""},
        {"a save answered with a header block without end", Request::SAVE, raw("head", 8u << 20),
         bad},
        {"a save without an answer", Request::SAVE, plain("drop", true), "Network failure"},
        {"five cookies of 3,995 bytes",
         Request::LIST,
         setting_in_order(five_wide_cookies()),
         "",
         0,
         {five_wide_cookies().front()}},
        {"a save answered 103 and then 200", Request::SAVE, raw("interim"), "", 1},
    };
}

class TransportFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        web().control->reset();
        web().io->answer_limits.body = small_body_limit;
    }
    void TearDown() override { web().io->answer_limits = {}; }

    // Fetches the account items into `holder`; true when the request ended in time.
    bool fetch(const Holder& holder) {
        Timer timer;
        timer.suspend();
        web().io->post(
            kiv::web::fetch_format_task<AccountItem>(web().mod, timer, holder, list_query()));
        return wait_until([] { return !web().io->io_busy(); }, std::chrono::seconds(40));
    }
};

}  // namespace

TEST_F(TransportFaults, EachEndsWithAMessageAndTheNextRequestIsAnswered) {
    Holder holder(web().mod, "account_items");
    ASSERT_TRUE(fetch(holder));
    ASSERT_FALSE(holder.get_rows()->empty());

    TypedJournalForm form(web().mod);
    Json::Value carried(Json::objectValue);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const bool succeeds = c.message.empty();
        const std::size_t before = web().store->message_count();
        const std::size_t after = succeeds ? before : before + 1;
        const auto kept = holder.get_rows();
        if (c.request == Request::LIST) {
            web().control->next(list_path, c.fault, "GET");
            holder.update_version();
            ASSERT_TRUE(fetch(holder));
            if (succeeds) {
                EXPECT_TRUE(holder.is_current());
            } else {
                EXPECT_TRUE(holder.get_rows() == kept) << "the list fetched before is kept";
                EXPECT_FALSE(holder.is_current());
            }
        } else {
            form.type_purchase(web().store->year.load());
            const std::size_t stored = purchases_stored();
            web().control->next(save_path, c.fault, "POST");
            const std::string journals = web().store->version("journals");
            // the form's own throttle
            std::this_thread::sleep_for(std::chrono::milliseconds(520));
            form.submit();
            ASSERT_TRUE(wait_until([] { return !web().io->io_busy(); }, std::chrono::seconds(40)));
            if (succeeds) {
                EXPECT_TRUE(form.submit.reset());
                EXPECT_TRUE(form.debit_money.text.empty()) << "the saved entry is cleared";
                EXPECT_NE(web().store->version("journals"), journals) << "the list is renewed";
                EXPECT_EQ(purchases_stored(), stored + c.stored) << "stored once or not at all";
            } else {
                EXPECT_FALSE(form.submit.reset());
                EXPECT_EQ(form.debit_money.text, "770") << "what was typed is kept";
                EXPECT_EQ(form.description.text, "ボールペン");
                EXPECT_EQ(web().store->version("journals"), journals);
                EXPECT_EQ(purchases_stored(), stored);
            }
        }
        EXPECT_EQ(exchanges_left(), 0u) << "the ended exchange is gone";
        ASSERT_EQ(web().store->message_count(), after);
        if (!succeeds) {
            EXPECT_NE(web().store->messages_snapshot().back().text.find(c.message),
                      std::string::npos)
                << web().store->messages_snapshot().back().text;
        }

        // the network runs on: the next request goes out and is answered, with the cookies as
        // the service set them and none it could not take back
        for (const auto& [name, value] : c.kept) carried[name] = value;
        ASSERT_TRUE(fetch(holder));
        EXPECT_TRUE(holder.is_current());
        EXPECT_EQ(web().store->message_count(), after);
        EXPECT_EQ(list_cookies(), carried) << list_cookies().toStyledString();
    }
}

// A callback of the network loop that throws (here the reading of an answer whose announced
// length is let through and cannot be reserved) ends its own request only.
TEST_F(TransportFaults, AReadingThatThrowsEndsItsRequestAndTheLoopRunsOn) {
    web().control->next(list_path, raw("length", 0, "9223372036854775808"), "GET");
    const std::size_t before = web().store->message_count();
    const kiv::gui::MOD mod = web().mod;
    const std::string path = list_query();
    web().io->post(kiv::web::request_task(mod, std::nullopt, [mod, path]() -> drogon::Task<void> {
        kiv::web::request::AnswerReader::Limits unbounded;
        unbounded.body = std::numeric_limits<std::size_t>::max();
        auto exchange = kiv::web::request::exchange(
            drogon::app().getLoop(), "127.0.0.1", 5555, mod.io_loop->request, drogon::Get, path, {},
            kiv::web::request::AnswerReader::Reading::WHOLE, kiv::config::request::timeout_seconds,
            unbounded);
        co_await exchange;
    }));
    ASSERT_TRUE(wait_until([] { return !web().io->io_busy(); }));
    ASSERT_EQ(web().store->message_count(), before + 1);
    EXPECT_EQ(web().store->messages_snapshot().back().text, "Bad response from server");

    Holder holder(web().mod, "account_items");
    ASSERT_TRUE(fetch(holder));
    EXPECT_TRUE(holder.is_current());
    EXPECT_EQ(web().store->message_count(), before + 1);
}

}  // namespace kiv::test
