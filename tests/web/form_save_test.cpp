// The entry forms' save path against the stand-in: the request hands the form's lock to its end
// steps, so a form that has seen its save go through finds the web layer free and may save again
// at once. And what the forms and the rows' updates send of a typed code, rank or date, and what
// they refuse before sending.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../unit/gui_fakes.hpp"
#include "config/request.hpp"
#include "format/quorvel/account_item.hpp"
#include "format/quorvel/journal.hpp"
#include "format/quorvel/journal_description.hpp"
#include "gui/components/organisms/account_item/account_item_form_component.hpp"
#include "gui/components/organisms/account_item/account_item_table_record_generator.hpp"
#include "gui/components/organisms/journal/journal_form_component.hpp"
#include "gui/components/organisms/journal/journal_table_record_generator.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_input_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_form_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_table_record_generator.hpp"
#include "gui/components/organisms/subjournal/subjournal_form_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_table_record_generator.hpp"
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

namespace {

using Text = kiv::gui::Text<std::nullptr_t>;

std::shared_ptr<Text> typed(std::string text) {
    auto view = std::make_shared<Text>();
    view->text = std::move(text);
    return view;
}

// The first record of the fiscal year's list of a resource, as the service serves it.
Json::Value first_served(const std::string& resource) {
    const std::string path =
        "/" + resource + "/json?year=" + std::to_string(web().store->year.load());
    const Json::Value list = web().control->send(drogon::Get, path).json;
    EXPECT_TRUE(list.isArray() && !list.empty()) << path;
    return list[0];
}

// The account-item form's fields with its save action over them.
struct TypedAccountItemForm {
    Text year, code, name, color;
    AccountItemFormComponent::Submit::Selection category{3, "資産"};
    AccountItemFormComponent::Submit submit;
    TypedAccountItemForm(kiv::gui::MOD mod, const std::string& typed_code)
        : submit(mod, &year, &code, &name, &category, &color) {
        year.text = std::to_string(mod.store->year.load());
        code.text = typed_code;
        name.text = "預託金";
        color.text = "#a0b0c0";
    }
};

struct TypedDescriptionForm {
    Text year, rank, name, classify, color;
    JournalDescriptionFormComponent::Submit submit;
    TypedDescriptionForm(kiv::gui::MOD mod, const std::string& typed_rank)
        : submit(mod, &year, &rank, &name, &classify, &color) {
        year.text = std::to_string(mod.store->year.load());
        rank.text = typed_rank;
        name.text = "雑収入";
        classify.text = "その他";
        color.text = "#a0b0c0";
    }
};

struct TypedSubjournalForm {
    Text date, debit_name, debit_code, debit_money, credit_name, credit_code, credit_money,
        classify, description;
    unsigned description_id;
    bool valid = true, always_on = false;
    SubjournalFormComponent::Submit submit;
    TypedSubjournalForm(kiv::gui::MOD mod, const std::string& typed_date, unsigned id)
        : description_id(id),
          submit(mod, &date, &debit_name, &debit_code, &debit_money, &credit_name, &credit_code,
                 &credit_money, &description_id, &classify, &description, &valid, &always_on) {
        date.text = typed_date;
        debit_code.text = "551";
        debit_money.text = "770";
        credit_code.text = "101";
        credit_money.text = "770";
        description.text = "ボールペン";
    }
};

// One way a typed value reaches the service: a form's save or a row's update, with the value
// typed into the field under test and every other field valid.
struct Sender {
    const char* name;
    const char* tag;
    const char* method;
    const char* path;
    const char* key;  // of the body, where the typed value goes
    bool date;        // sent as the date followed by " 00:00:00"
    std::function<std::function<void()>(const std::string& typed)> make;
};

}  // namespace

// One range for what is typed, and only days that exist: a code or rank is read as signed 32
// bits (a journal entry names a code by it, and a rank above it cannot be updated again), a date
// must be a day of the calendar; anything else is refused under the action's tag with nothing
// sent.
TEST_F(FormSave, TypedCodesRanksAndDatesAreSentOnlyWithinWhatCanBeStored) {
    web().control->reset();
    const kiv::gui::MOD mod = web().mod;
    const kiv::format::AccountItem item(first_served("account_items"));
    const kiv::format::JournalDescription description(first_served("journal_descriptions"));
    const kiv::format::Journal entry(first_served("journals"));
    using Classify = JournalDescriptionClassifyInputComponent;
    // the subsidiary-book row's classification cell is a component: it is built over recording
    // drawers, as no window draws it here
    Services cells;
    const kiv::gui::MOD cell_mod(&cells.handler, &cells.drawer, &cells.capturer, mod.store,
                                 mod.io_loop);
    const Classify::Picker no_picker = [](std::function<void(unsigned, std::string)>) {
        return std::function<void()>([] {});
    };

    const std::vector<Sender> senders{
        {"account-item form", "POST ACCOUNT ITEM", "POST", "/account_items/json", "code", false,
         [mod](const std::string& value) {
             auto form = std::make_shared<TypedAccountItemForm>(mod, value);
             return [form] { form->submit(); };
         }},
        {"account-item row", "UPDATE ACCOUNT ITEM", "PUT", "/account_items/json", "code", false,
         [mod, item](const std::string& value) {
             AccountItemTableRecordGenerator::Update update(
                 mod, item, typed(value), typed(std::string(item.name)),
                 std::make_shared<unsigned>(item.category), typed(std::string(item.color)));
             return [update]() mutable { update(); };
         }},
        {"description form", "POST JOURNAL DESCRIPTION", "POST", "/journal_descriptions/json",
         "rank", false,
         [mod](const std::string& value) {
             auto form = std::make_shared<TypedDescriptionForm>(mod, value);
             return [form] { form->submit(); };
         }},
        {"description row", "UPDATE JOURNAL DESCRIPTION", "PUT", "/journal_descriptions/json",
         "rank", false,
         [mod, description](const std::string& value) {
             JournalDescriptionTableRecordGenerator::Update update(
                 mod, description, typed(value), typed(std::string(description.name)),
                 typed(std::string(description.classify)), typed(std::string(description.color)));
             return [update]() mutable { update(); };
         }},
        {"journal form", "POST JOURNAL", "POST", "/journals/json", "date", true,
         [mod](const std::string& value) {
             auto form = std::make_shared<TypedJournalForm>(mod);
             form->type_purchase(mod.store->year.load());
             form->date.text = value;
             return [form] { form->submit(); };
         }},
        {"journal row", "UPDATE JOURNAL", "PUT", "/journals/json", "date", true,
         [mod, entry](const std::string& value) {
             JournalTableRecordGenerator::Update update(
                 mod, entry, typed(value), typed("551"), typed("770"), typed("101"), typed("770"),
                 typed("ボールペン"), std::make_shared<bool>(true), std::make_shared<bool>(false));
             return [update]() mutable { update(); };
         }},
        {"subsidiary-book form", "POST SUBJOURNAL", "POST", "/journals/json", "date", true,
         [mod, description](const std::string& value) {
             auto form = std::make_shared<TypedSubjournalForm>(mod, value, description.id);
             return [form] { form->submit(); };
         }},
        {"subsidiary-book row", "UPDATE SUBJOURNAL", "PUT", "/journals/json", "date", true,
         [mod, cell_mod, entry, description, no_picker](const std::string& value) {
             SubjournalTableRecordGenerator::RowInputs inputs{
                 typed(value),
                 typed("551"),
                 typed("770"),
                 typed("101"),
                 typed("770"),
                 std::make_shared<const Classify>(
                     cell_mod, 100, 23, 255, 255, 255, 255, kiv::gui::box::CENTER, description.id,
                     std::string(description.classify), 18, 0, 0, 0, no_picker),
                 typed("ボールペン"),
                 std::make_shared<bool>(true),
                 std::make_shared<bool>(false)};
             SubjournalTableRecordGenerator::Update update(mod, entry, std::move(inputs));
             return [update]() mutable { update(); };
         }},
    };
    // a sign is no digit: "-1" would otherwise be stored as 4294967295
    const std::vector<std::pair<std::string, bool>> numbers{
        {"2147483647", true}, {"2147483648", false}, {"-1", false}, {"+1", false}};
    // 29 February: every fourth year, but not in a century year unless it divides by 400
    const std::vector<std::pair<std::string, bool>> dates{
        {"2028-02-29", true},  {"2000-02-29", true},  {"2026-04-30", true},
        {"2027-02-29", false}, {"1900-02-29", false}, {"2100-02-29", false},
        {"2026-04-31", false}, {"2026-13-45", false}, {"0000-00-00", false},
    };

    // Every action is built before the one wait out of their throttles, and is used once.
    struct Case {
        const Sender* sender;
        std::string value;
        bool sent;
        std::function<void()> action;
    };
    std::vector<Case> cases;
    for (const auto& sender : senders)
        for (const auto& [value, sent] : sender.date ? dates : numbers)
            cases.push_back({&sender, value, sent, sender.make(value)});
    std::this_thread::sleep_for(std::chrono::milliseconds(520));

    const auto check = [](const Case& c) {
        web().control->clear_requests();
        const std::size_t before = web().store->message_count();
        testing::internal::CaptureStdout();  // a row's update writes its body or its checks
        c.action();
        ASSERT_TRUE(wait_until([] { return !web().io->io_busy(); }));
        testing::internal::GetCapturedStdout();
        Json::Value received(Json::arrayValue);
        for (const auto& request : entries("http"))
            if (request["path"].asString() == c.sender->path) received.append(request);
        if (!c.sent) {
            EXPECT_EQ(received.size(), 0u);
            const auto messages = web().store->messages_snapshot();
            ASSERT_EQ(messages.size(), before + 1) << "the client sent it";
            EXPECT_EQ(messages.back().text,
                      "[" + std::string(c.sender->tag) + "] Invalid Input Data Type");
            return;
        }
        // The service may answer as it likes (a date in a fiscal year without those accounts
        // is its 400); the client only must not have refused it.
        const auto messages = web().store->messages_snapshot();
        for (std::size_t i = before; i < messages.size(); ++i)
            EXPECT_EQ(messages[i].text.rfind("HTTP STATUS CODE: ", 0), 0u) << messages[i].text;
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0]["method"].asString(), c.sender->method);
        const Json::Value body = kiv::utils::parse_json(received[0]["body"].asString());
        EXPECT_EQ(body[c.sender->key].asString(), c.sender->date ? c.value + " 00:00:00" : c.value);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sender->name) + " " + c.value);
        check(c);
    }
}

}  // namespace kiv::test
