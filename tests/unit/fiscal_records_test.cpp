// The records of the fiscal-year operations: batch-log messages and closed periods.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <functional>
#include <sstream>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "format/batch/batchlog.hpp"
#include "format/quorvel/journal_closed.hpp"

namespace {

using kiv::test::CoutCapture;

// Reads JSON through jsoncpp's stream operator; every text given here is well formed.
Json::Value parse(const std::string& text) {
    Json::Value value;
    std::istringstream in(text);
    in >> value;
    return value;
}

// A record that passes: status 7 is the top of the accepted range, and empty texts and a zero port
// are allowed.
Json::Value batch_log() {
    return parse(
        R"({"track_id": 1, "created_at": "", "path": "", "port": 0, "status": 7, "message": ""})");
}

Json::Value closed_period() {
    return parse(
        R"({"id": 7, "year": 2024, "closed_off": true, "created_at": "2025-03-31 18:00:05"})");
}

// Each case applies one change to a fresh valid object, so a refusal is owed to that change alone.
struct Case {
    const char* name;
    std::function<void(Json::Value&)> change;
};

}  // namespace

TEST(BatchLogRecord, ReadsAValidObjectAndCutsPortAndStatusTo16Bits) {
    const kiv::format::BatchLog plain(batch_log());
    EXPECT_EQ(plain.track_id, 1u);
    EXPECT_EQ(plain.status, 7);
    EXPECT_EQ(plain.port, 0);
    EXPECT_EQ(plain.message, "");

    Json::Value wide = batch_log();
    wide["status"] = 65539;
    wide["port"] = 70000;
    wide["message"] = "集計中";
    wide["extra"] = "ignored";
    const kiv::format::BatchLog cut(wide);
    // Port and status keep their low 16 bits: 65539 is 65536 + 3 and gives 3, and 70000 - 65536
    // gives 4464; the extra member is ignored.
    EXPECT_EQ(cut.status, 3);
    EXPECT_EQ(cut.port, 4464);
    EXPECT_EQ(cut.message, "集計中");
}

TEST(BatchLogRecord, AcceptsExactlyTheStatusesOneToSeven) {
    // Only 1 to 7 pass; 0, 8 and 65536 are refused.
    for (unsigned status : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 65536u}) {
        Json::Value json = batch_log();
        json["status"] = status;
        const bool valid = status >= 1 && status <= 7;
        EXPECT_EQ(kiv::format::BatchLog::is_valid(json), valid) << status;
    }
}

TEST(BatchLogRecord, RefusesMissingKeysWrongTypesAndNonObjects) {
    // Each change removes a key, gives a key the wrong type, pushes track_id past 32 bits, or
    // replaces the whole value with a non-object.
    const Case cases[] = {
        {"no message", [](Json::Value& j) { j.removeMember("message"); }},
        {"negative status", [](Json::Value& j) { j["status"] = -3; }},
        {"fractional status", [](Json::Value& j) { j["status"] = 3.5; }},
        {"status as text", [](Json::Value& j) { j["status"] = "7"; }},
        {"boolean port", [](Json::Value& j) { j["port"] = true; }},
        {"numeric path", [](Json::Value& j) { j["path"] = 1; }},
        {"track id above 32 bits", [](Json::Value& j) { j["track_id"] = Json::UInt64(1) << 32; }},
        {"null", [](Json::Value& j) { j = Json::Value(); }},
        {"array", [](Json::Value& j) { j = parse("[1, 2]"); }},
        {"string", [](Json::Value& j) { j = "7"; }},
    };
    // CoutCapture collects the check reports printed to cout; the last check requires that a
    // failed boolean check is among them.
    CoutCapture quiet;
    for (const auto& c : cases) {
        Json::Value json = batch_log();
        c.change(json);
        EXPECT_FALSE(kiv::format::BatchLog::is_valid(json)) << c.name;
        // A refused object must both fail is_valid and make the constructor throw
        // kiv::assert::Error.
        EXPECT_THROW(kiv::format::BatchLog{json}, kiv::assert::Error) << c.name;
    }
    EXPECT_NE(quiet.out.str().find("[CHECK BOOLEAN] FALSE"), std::string::npos);
}

TEST(JournalClosedRecord, ReadsAValidObjectIgnoringExtraMembers) {
    Json::Value json = closed_period();
    json["note"] = "extra";
    const kiv::format::JournalClosed period(json);
    EXPECT_EQ(period.id, 7u);
    EXPECT_EQ(period.year, 2024u);
    EXPECT_TRUE(period.closed_off);
    EXPECT_EQ(period.created_at, "2025-03-31 18:00:05");

    Json::Value edge = closed_period();
    // Id 0 and year 1000 are accepted; with 999 and 10000 refused below, the year must lie in 1000
    // to 9999.
    edge["id"] = 0;
    edge["year"] = 1000;
    EXPECT_EQ(kiv::format::JournalClosed(edge).year, 1000u);
}

TEST(JournalClosedRecord, RefusesBadYearsTypesAndTimes) {
    // created_at must be present as a full date and time, with a space between them and a
    // two-digit month; closed_off must be a boolean, not 1.
    const Case cases[] = {
        {"year 999", [](Json::Value& j) { j["year"] = 999; }},
        {"year 10000", [](Json::Value& j) { j["year"] = 10000; }},
        {"year as text", [](Json::Value& j) { j["year"] = "2024"; }},
        {"id -1", [](Json::Value& j) { j["id"] = -1; }},
        {"closed_off 1", [](Json::Value& j) { j["closed_off"] = 1; }},
        {"date only", [](Json::Value& j) { j["created_at"] = "2025-03-31"; }},
        {"letter T", [](Json::Value& j) { j["created_at"] = "2025-03-31T18:00:05"; }},
        {"one-digit month", [](Json::Value& j) { j["created_at"] = "2025-3-31 18:00:05"; }},
        {"no created_at", [](Json::Value& j) { j.removeMember("created_at"); }},
        {"not an object", [](Json::Value& j) { j = parse("[]"); }},
    };
    CoutCapture quiet;
    for (const auto& c : cases) {
        Json::Value json = closed_period();
        c.change(json);
        EXPECT_THROW(kiv::format::JournalClosed{json}, kiv::assert::Error) << c.name;
    }
}
