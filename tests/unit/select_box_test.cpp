// The select box's open-list rule and choice, without a screen: the store's open_selects
// entry of its group says which list is open.
#include <gtest/gtest.h>

#include <vector>

#include "cout_capture.hpp"
#include "gui/components/molecules/select/select_box_component.hpp"
#include "gui/components/molecules/select/select_drop_down.hpp"
#include "gui/components/molecules/select/select_icon_component.hpp"
#include "gui_fakes.hpp"

namespace {

namespace box = kiv::gui::box;
using Selection = std::pair<unsigned, std::string>;

const std::map<unsigned, std::string> options{{2, "B"}, {1, "A"}, {3, "C"}};

SelectBoxComponent select_box(kiv::gui::MOD mod, std::string key, Selection initial,
                              std::vector<unsigned>* picked = nullptr) {
    return SelectBoxComponent(mod, 200, 30, 255, 255, 255, 255, box::TOP_LEFT, 18, 0, 0, 0, 0, 200,
                              0, 255, std::move(key), options, std::move(initial),
                              [picked](unsigned key) {
                                  if (picked) picked->push_back(key);
                              });
}

// The report of a failed check, "" when none failed.
template <class F>
std::string failure(F&& run) {
    return kiv::test::run_check(std::forward<F>(run)).report;
}

}  // namespace

TEST(SelectBox, InitialSelectionTakesTheOptionsOwnLabel) {
    kiv::test::Services services;
    EXPECT_EQ(*select_box(services.mod, "share", {2, ""}).get_state(), (Selection{2, "B"}));
    // A key that is not among the options is no error: the given pair stays.
    EXPECT_EQ(*select_box(services.mod, "share", {9, "Z"}).get_state(), (Selection{9, "Z"}));
}

TEST(SelectBox, BoxClicksToggleAndSwitchTheOpenListOfTheGroup) {
    kiv::test::Services services;
    auto p = select_box(services.mod, "share", {1, ""});
    auto q = select_box(services.mod, "share", {1, ""});
    auto copy = p;
    EXPECT_NE(p.get_id(), q.get_id());
    EXPECT_EQ(copy.get_id(), p.get_id());
    std::string& open = services.store.open_selects.at("share");
    const auto click = [&](const SelectBoxComponent& s) {
        SelectBoxComponent::BoxClickEvent{&services.store, "share", s.get_id()}();
    };
    click(p);
    EXPECT_EQ(open, p.get_id());
    click(q);  // opening Q closes P
    EXPECT_EQ(open, q.get_id());
    click(q);  // a second click closes Q
    EXPECT_EQ(open, "");
    click(copy);  // a copy opens the same list
    EXPECT_EQ(open, p.get_id());
}

TEST(SelectBox, AnOptionClickClosesChoosesShowsAndCallsBackOnce) {
    kiv::test::Services services;
    std::vector<unsigned> picked;
    auto s = select_box(services.mod, "share", {1, ""}, &picked);
    auto copy = s;
    services.store.open_selects["share"] = s.get_id();
    kiv::gui::Text<std::nullptr_t> label;
    SelectBoxComponent::ItemClickEvent{
        &services.store, "share", {3, "C"},
        s.get_state(),   &label,  [&](unsigned key) { picked.push_back(key); }}();
    EXPECT_EQ(services.store.open_selects.at("share"), "");
    EXPECT_EQ(label.text, "C");
    EXPECT_EQ(picked, std::vector<unsigned>{3});
    // Every copy shares the choice.
    EXPECT_EQ(*copy.get_state(), (Selection{3, "C"}));
}

TEST(SelectBox, AGroupKeyTheStoreDoesNotHoldFailsEveryStep) {
    kiv::test::Services services;
    auto s = select_box(services.mod, "other", {1, ""});
    kiv::gui::Text<std::nullptr_t> label;
    const std::string missing = "[CONTAINS] KEY NOT FOUND ";
    const auto ends_with_missing = [&](const std::string& report) {
        return report.size() >= missing.size() &&
               report.compare(report.size() - missing.size(), missing.size(), missing) == 0;
    };
    EXPECT_TRUE(ends_with_missing(failure([&] { s(); })));
    EXPECT_TRUE(ends_with_missing(failure([&] {
        SelectBoxComponent::BoxClickEvent{&services.store, "other", s.get_id()}();
    })));
    EXPECT_TRUE(ends_with_missing(failure([&] {
        SelectBoxComponent::ItemClickEvent{&services.store, "other", {1, "A"},
                                           s.get_state(),   &label,  [](unsigned) {}}();
    })));
    auto icon =
        SelectIconComponent(services.mod, 32, 32, 0, 0, 0, 0, box::TOP_LEFT, "year.png", 18, 0, 0,
                            0, 120, 0, 0, 0, 255, "other", options, {0, ""}, [](unsigned) {});
    EXPECT_TRUE(ends_with_missing(failure([&] { icon(); })));
    // Nothing was opened or chosen on the way.
    EXPECT_FALSE(services.store.open_selects.contains("other"));
    EXPECT_EQ(*s.get_state(), (Selection{1, "A"}));
}

TEST(SelectDropDown, EveryCopyShowsEachChangeOfTheSharedSelectionOnce) {
    kiv::test::Services services;
    const SelectDropDown::ListLook look{18, 200, 18, box::TOP_LEFT, 18, 0, 0, 0, 0, 200, 0, 255};
    SelectDropDown first(
        services.mod, "share", options, {2, ""}, [](unsigned) {}, look, nullptr);
    EXPECT_TRUE(first.take_change());
    EXPECT_FALSE(first.take_change());
    // A new copy has shown nothing yet, whatever the original has.
    SelectDropDown copy = first;
    EXPECT_TRUE(copy.take_change());
    EXPECT_FALSE(copy.take_change());
    *first.get_state() = {3, "C"};
    EXPECT_TRUE(first.take_change());
    EXPECT_TRUE(copy.take_change());
    // Assigned another list, a copy still tells that its shown label is out of date.
    SelectDropDown other(
        services.mod, "share", options, {1, ""}, [](unsigned) {}, look, nullptr);
    EXPECT_TRUE(other.take_change());
    other = first;
    EXPECT_EQ(other.get_id(), first.get_id());
    EXPECT_TRUE(other.take_change());
    EXPECT_FALSE(other.take_change());
}
