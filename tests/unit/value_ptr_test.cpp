// The deep-copying owner of child components: copies clone, assignments write through
// into the existing child so raw pointers handed out earlier stay valid.
#include "utils/value_ptr.hpp"

#include <gtest/gtest.h>

#include <string>

using kiv::make_value;
using kiv::value_ptr;

namespace {

// Counts how it was made, so a test can tell a clone from an assignment.
struct Probe {
    explicit Probe(std::string text) : text(std::move(text)) {}
    Probe(const Probe& other) : text(other.text), copies(other.copies + 1) {}
    Probe& operator=(const Probe& other) {
        text = other.text;
        ++assignments;
        return *this;
    }
    std::string text;
    int copies = 0;
    int assignments = 0;
};

}  // namespace

TEST(ValuePtr, CopyClonesThePointeeAndNullStaysNull) {
    auto original = make_value<Probe>("a");
    value_ptr<Probe> copy(original);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->text, "a");
    EXPECT_EQ(copy->copies, 1);
    copy->text = "b";
    EXPECT_EQ(original->text, "a");

    value_ptr<Probe> empty;
    value_ptr<Probe> empty_copy(empty);
    EXPECT_FALSE(empty_copy);
    EXPECT_EQ(empty_copy.get(), nullptr);
}

TEST(ValuePtr, AssignmentWritesThroughAndKeepsTheAddress) {
    auto target = make_value<Probe>("old");
    auto source = make_value<Probe>("new");
    Probe* const before = target.get();
    target = source;
    EXPECT_EQ(target.get(), before);
    EXPECT_NE(target.get(), source.get());
    EXPECT_EQ(target->text, "new");
    EXPECT_EQ(target->assignments, 1);
    EXPECT_EQ(target->copies, 0);

    // Self-assignment goes through the pointee's own assignment and changes nothing else.
    auto& alias = target;
    target = alias;
    EXPECT_EQ(target.get(), before);
    EXPECT_EQ(target->text, "new");
}

TEST(ValuePtr, AssignmentOnANullSideClonesOrEmpties) {
    value_ptr<Probe> empty;
    auto source = make_value<Probe>("x");
    empty = source;
    ASSERT_TRUE(empty);
    EXPECT_NE(empty.get(), source.get());
    EXPECT_EQ(empty->text, "x");
    EXPECT_EQ(empty->copies, 1);

    source = value_ptr<Probe>();
    EXPECT_FALSE(source);
    EXPECT_TRUE(empty);
}

TEST(ValuePtr, MoveHandsOverTheSameObject) {
    auto source = make_value<Probe>("m");
    Probe* const pointee = source.get();
    value_ptr<Probe> moved(std::move(source));
    EXPECT_EQ(moved.get(), pointee);
    EXPECT_FALSE(source);  // NOLINT(bugprone-use-after-move): a moved-from owner is empty

    value_ptr<Probe> target = make_value<Probe>("t");
    target = std::move(moved);
    EXPECT_EQ(target.get(), pointee);
    EXPECT_EQ(target->copies, 0);
}

TEST(ValuePtr, TakesOverAUniquePtrAndResets) {
    auto owned = std::make_unique<Probe>("u");
    Probe* const pointee = owned.get();
    value_ptr<Probe> held(std::move(owned));
    EXPECT_EQ(held.get(), pointee);
    EXPECT_EQ((*held).text, "u");

    held.reset(std::make_unique<Probe>("v"));
    EXPECT_EQ(held->text, "v");
    held.reset();
    EXPECT_FALSE(held);
}
