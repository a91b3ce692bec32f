// The header generator's construction checks (no component is built by them).
#include "gui/components/molecules/table/table_header_generator.hpp"

#include <gtest/gtest.h>

#include "assert/assert.hpp"

namespace {
// None of the services is needed, since only the constructor's checks run.
kiv::gui::MOD no_services() {
    return kiv::gui::MOD(nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Only the row height, the column widths, the size compared against the row height and the titles
// vary; the other arguments are fixed.
TableHeaderGenerator make(unsigned tr_height, std::vector<unsigned> widths, unsigned size,
                          std::list<std::string> titles) {
    return TableHeaderGenerator(no_services(), tr_height, std::move(widths), 40, 40, 40, 255, size,
                                255, 255, 255, std::move(titles));
}

// Returns the assertion's message, or empty text when the build passes.
std::string failure_of(const std::function<void()>& build) {
    try {
        build();
    } catch (const kiv::assert::Error& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(TableHeaderGenerator, ChecksRowHeightThenColumnCount) {
    // A row exactly as high as the size passes.
    EXPECT_EQ(failure_of([] { make(22, {100, 100}, 22, {"a", "b"}); }), "");
    // More widths than titles pass; only fewer fail.
    EXPECT_EQ(failure_of([] { make(30, {100, 100, 100, 100, 100}, 22, {"a", "b", "c"}); }), "");
    EXPECT_EQ(failure_of([] { make(30, {}, 22, {}); }), "");
    EXPECT_NE(failure_of([] {
                  // One below the size fails the first check.
                  make(21, {100, 100}, 22, {"a"});
              }).find("[TABLE GENERATOR] tr_height < table_text_c_size"),
              std::string::npos);
    EXPECT_NE(failure_of([] {
                  make(30, {100, 100, 100}, 22, {"a", "b", "c", "d"});
              }).find("[TABLE HEADER GENERATOR] td_width_vec.size() < headers.size()"),
              std::string::npos);
    // Both wrong: the row height is reported, the second check is not reached.
    const auto both = failure_of([] { make(10, {100}, 22, {"a", "b"}); });
    // The first check's tag is reported, and the second check is never reached.
    EXPECT_NE(both.find("[TABLE GENERATOR]"), std::string::npos);
    EXPECT_EQ(both.find("[TABLE HEADER GENERATOR]"), std::string::npos);
}

TEST(TableHeaderGenerator, NoTitlesGiveNoCells) {
    // Calling the generator builds one cell per title, so no titles give no cells.
    EXPECT_TRUE(make(30, {100}, 22, {})().empty());
}
