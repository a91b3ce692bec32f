/*
 * Tests the JournalDescription record and its named filters. The checking constructor reads a JSON
 * object, and accepted() reports whether it threw the record's own assertion. element() is the
 * valid base, and each refusal case changes one member of it. json_of turns a record back into
 * JSON: a record that was read comes back unchanged, and a record built from fields carries seven
 * keys that are never checked. The filter tests run each named filter over sample() and compare
 * the key text and the ids kept, in order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "format/quorvel/journal_description.hpp"
#include "format/quorvel/journal_description_filter.hpp"

namespace {

using kiv::format::JournalDescription;
namespace filter = kiv::format::journal_description::filter;

using kiv::test::CoutCapture;

// Every key the record needs, each with a valid value, so a refused case fails only because of its
// own change.
Json::Value element() {
    Json::Value v(Json::objectValue);
    v["id"] = 7;
    v["prev_id"] = 3;
    v["year"] = 2025;
    v["rank"] = 12;
    v["name"] = "旅費交通費";
    v["classify"] = "交通";
    v["color"] = "#a0b0c0";
    return v;
}

// Whether the checking constructor accepts the value; a refusal must be the record's own
// assertion (never the JSON library's error) and print the located line.
bool accepted(const Json::Value& value) {
    // Holds what the check prints, read back through capture.out, until the function returns.
    CoutCapture capture;
    try {
        JournalDescription record(value);
        return true;
    } catch (const kiv::assert::Error&) {
        // Any other exception, such as a JSON library type error, is not caught here and fails the
        // test. The printed line must also name the record's header.
        EXPECT_NE(capture.out.str().find("[CHECK BOOLEAN] FALSE"), std::string::npos);
        EXPECT_NE(capture.out.str().find("include/format/quorvel/journal_description"),
                  std::string::npos);
        return false;
    }
}

TEST(JournalDescriptionRecord, ReadsEveryFieldAndKeepsUnknownMembers) {
    Json::Value value = element();
    value["note"] = "kept";
    JournalDescription record(value);
    EXPECT_EQ(record.id, 7u);
    EXPECT_EQ(record.prev_id, 3u);
    EXPECT_EQ(record.year, 2025u);
    EXPECT_EQ(record.rank, 12u);
    EXPECT_EQ(record.name, "旅費交通費");
    EXPECT_EQ(record.classify, "交通");
    EXPECT_EQ(record.color, "#a0b0c0");
    // The extra note member is kept through the read, so the whole value comes back equal.
    EXPECT_EQ(json_of(record), value);  // sent back exactly as received
}

TEST(JournalDescriptionRecord, RefusesBadKeysTypesAndColours) {
    struct Case {
        const char* what;
        std::function<void(Json::Value&)> change;
        bool ok;
    };
    // The refused cases show that a colour must be a hash followed by six lower-case hex digits
    // with nothing after them. The accepted cases show that empty texts pass and that a double
    // with no fraction counts as a whole id.
    const Case cases[] = {
        {"upper-case colour", [](Json::Value& v) { v["color"] = "#A0B0C0"; }, false},
        {"five digits", [](Json::Value& v) { v["color"] = "#a0b0c"; }, false},
        {"no hash", [](Json::Value& v) { v["color"] = "a0b0c0"; }, false},
        {"trailing blank", [](Json::Value& v) { v["color"] = "#a0b0c0 "; }, false},
        {"negative rank", [](Json::Value& v) { v["rank"] = -1; }, false},
        {"fractional id", [](Json::Value& v) { v["id"] = 1.5; }, false},
        {"rank beyond 32 bits", [](Json::Value& v) { v["rank"] = Json::UInt64(4294967296ULL); },
         false},
        {"year as text", [](Json::Value& v) { v["year"] = "2025"; }, false},
        {"name as number", [](Json::Value& v) { v["name"] = 1; }, false},
        {"missing prev_id", [](Json::Value& v) { v.removeMember("prev_id"); }, false},
        {"missing color", [](Json::Value& v) { v.removeMember("color"); }, false},
        {"empty name and classification",
         [](Json::Value& v) {
             v["name"] = "";
             v["classify"] = "";
         },
         true},
        {"rank 0 and a whole double id",
         [](Json::Value& v) {
             v["rank"] = 0;
             v["id"] = 3.0;
         },
         true},
    };
    // Each case starts from a fresh element, so one change never carries into the next case.
    for (const Case& c : cases) {
        Json::Value value = element();
        c.change(value);
        EXPECT_EQ(accepted(value), c.ok) << c.what;
    }
}

// A null, a number, a string, an array or a boolean must each fail the record's own check, not a
// JSON type error that accepted() would let escape.
TEST(JournalDescriptionRecord, ElementsThatAreNoObjectFailTheRecordCheck) {
    const Json::Value elements[] = {Json::Value(), Json::Value(5), Json::Value("text"),
                                    Json::Value(Json::arrayValue), Json::Value(true)};
    for (const Json::Value& value : elements)
        EXPECT_FALSE(accepted(value)) << value.toStyledString();
}

TEST(JournalDescriptionRecord, BuiltRecordsCarryTheSevenKeysUnchecked) {
    // A default record still writes all seven keys, listed by name order, with rank as unsigned 0
    // and name empty.
    JournalDescription blank;
    EXPECT_EQ(
        json_of(blank).getMemberNames(),
        (std::vector<std::string>{"classify", "color", "id", "name", "prev_id", "rank", "year"}));
    EXPECT_EQ(json_of(blank)["rank"], Json::Value(0u));
    EXPECT_EQ(json_of(blank)["name"], Json::Value(""));

    JournalDescription built({1, 0, 2025, 4, "売上", "収入", "#ABCDEF"});
    EXPECT_EQ(json_of(built)["color"].asString(), "#ABCDEF");
    EXPECT_TRUE(json_of(built)["year"].isUInt());
    // The upper-case colour is written out as given, but the reading constructor refuses it, as in
    // the first refusal case.
    EXPECT_FALSE(accepted(json_of(built)));  // only reading it back refuses the colour
}

// Ids 1 and 3 share a colour, ids 1 and 2 share a year and a classification, and id 4 has the
// two-digit year 24.
std::list<JournalDescription> sample() {
    return {JournalDescription({1, 0, 2025, 1, "売上", "収入", "#505050"}),
            JournalDescription({2, 0, 2025, 2, "売上値引", "収入控除", "#112233"}),
            JournalDescription({3, 0, 2024, 3, "旅費交通費", "交通", "#505050"}),
            JournalDescription({4, 0, 24, 4, "電気代", "光熱費", "#abcdef"})};
}

// Keeps list order, so every comparison also checks that a filter keeps the records in their
// order.
std::vector<unsigned> ids(const std::list<JournalDescription>& records) {
    std::vector<unsigned> out;
    for (const auto& r : records) out.push_back(r.id);
    return out;
}

TEST(JournalDescriptionFilter, KeysAndTransformsKeepTheOrder) {
    struct Case {
        filter::Named named;
        std::string key;
        std::vector<unsigned> kept;
    };
    // Name matching finds the text anywhere in the name: "交通" keeps id 3, whose name only contains
    // it, and an empty name keeps all four. Colour must match in full: "#50505" is a prefix of id
    // 1's colour but keeps nothing. Year 24 keeps only id 4, not the 2024 record.
    const Case cases[] = {
        {filter::year(2025), "year:2025", {1, 2}},
        {filter::year(24), "year:24", {4}},
        {filter::name("売上"), "name:売上", {1, 2}},
        {filter::name("交通"), "name:交通", {3}},
        {filter::name(""), "name:", {1, 2, 3, 4}},
        {filter::classify("収入"), "classify:収入", {1, 2}},
        {filter::color("#505050"), "color:#505050", {1, 3}},
        {filter::color("#50505"), "color:#50505", {}},
    };
    for (const Case& c : cases) {
        // The key is the filter's name, a colon, and the argument as given; an empty argument
        // leaves nothing after the colon.
        EXPECT_EQ(c.named.first, c.key);
        EXPECT_EQ(ids(c.named.second(sample())), c.kept) << c.key;
    }
}

}  // namespace
