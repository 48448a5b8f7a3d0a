/*
 * Tests fw::Array. Ubound is the last valid index, with -1 meaning empty, so CreateArray(n) gives
 * n+1 empty entries. Insert accepts positions 0 through Ubound+1, while Store and element access
 * accept only 0 through Ubound, and ResizeTo cuts or pads at the end. Entries keep their place
 * while the array grows. Variant holds text and is empty by default.
 */
#include "framework/core/Array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Variant.h"

namespace {

using fw::Array;
using fw::String;

std::vector<std::string> Entries(const Array<String>& array) {
    std::vector<std::string> entries;
    // The bound is inclusive, hence <=.
    for (int i = 0; i <= array.Ubound(); ++i) entries.push_back(array(i).Bytes());
    return entries;
}

TEST(ArrayTest, TheUpperBoundTellsTheSize) {
    // -1 makes an empty array; 7 makes eight entries, each an empty string.
    EXPECT_EQ(fw::CreateArray<String>(-1)->Ubound(), -1);
    const auto array = fw::CreateArray<String>(7);
    EXPECT_EQ(array->Ubound(), 7);
    EXPECT_EQ(Entries(*array), std::vector<std::string>(8, ""));
}

TEST(ArrayTest, StoresAndInserts) {
    auto array = fw::CreateArray<String>(-1);
    array->Insert(0, "b");                   // into an empty array
    array->Insert(array->Ubound() + 1, "d");  // appends
    array->Insert(0, "a");
    array->Insert(2, "c");
    EXPECT_EQ(Entries(*array), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Store replaces in place without shifting; "ü" must come back with the same bytes.
    array->Store(3, "ü");
    array->Store(0, "");
    EXPECT_EQ(Entries(*array), (std::vector<std::string>{"", "b", "c", "ü"}));
    EXPECT_EQ(array->Ubound(), 3);
}

TEST(ArrayTest, EntriesStayWhereTheyAreWhileTheArrayGrows) {
    auto array = fw::CreateArray<String>(-1);
    array->Insert(0, "erste");
    // The reference is taken before 100000 appends; the test requires the entry's storage not to
    // move as the array grows.
    const String& first = (*array)(0);
    for (int i = 0; i < 100'000; ++i) array->Insert(array->Ubound() + 1, "weitere");
    EXPECT_EQ(first.Bytes(), "erste");
}

TEST(ArrayTest, ResizeToDropsOrAddsEntriesAtTheEnd) {
    auto array = fw::CreateArray<String>(-1);
    for (const char* entry : {"a", "b", "c"}) array->Insert(array->Ubound() + 1, entry);
    array->ResizeTo(0);
    EXPECT_EQ(Entries(*array), (std::vector<std::string>{"a"}));
    array->ResizeTo(2);
    EXPECT_EQ(Entries(*array), (std::vector<std::string>{"a", "", ""}));
    array->ResizeTo(-1);
    EXPECT_EQ(array->Ubound(), -1);
    // The failed resize must leave the array as it was, still empty.
    EXPECT_THROW(array->ResizeTo(-2), fw::OutOfBoundsException);
    EXPECT_EQ(array->Ubound(), -1);
}

TEST(ArrayTest, AnIndexOutsideRaisesOutOfBounds) {
    struct Case {
        int upperBound, index;
        bool insertable;
    };
    // Ubound+1 is the only insertable index outside the array; negative indexes and the INT32_MIN
    // and INT32_MAX extremes must be rejected as well.
    const std::vector<Case> cases = {
        {-1, -1, false}, {-1, 0, true},  {-1, 1, false}, {2, -1, false},
        {2, 3, true},    {2, 4, false},  {2, INT32_MIN, false}, {2, INT32_MAX, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.upperBound) + " / " + std::to_string(c.index));
        auto array = fw::CreateArray<String>(c.upperBound);
        // Element access and Store reject every case in the table, including Ubound+1, where
        // Insert succeeds.
        EXPECT_THROW((*array)(c.index), fw::OutOfBoundsException);
        EXPECT_THROW(array->Store(c.index, "x"), fw::OutOfBoundsException);
        if (c.insertable) {
            EXPECT_NO_THROW(array->Insert(c.index, "x"));
        } else {
            EXPECT_THROW(array->Insert(c.index, "x"), fw::OutOfBoundsException);
        }
    }
}

TEST(VariantTest, HoldsAText) {
    EXPECT_TRUE(fw::Variant().StringValue().IsEmpty());
    EXPECT_EQ(fw::StringToVariant("Grüße €").StringValue().Bytes(), "Grüße €");

    // Upper bound 1 gives two Variants; index 0 keeps the default value, whose text is empty.
    auto values = fw::CreateArray<fw::Variant>(1);
    values->Store(1, fw::StringToVariant("zweiter"));
    EXPECT_TRUE((*values)(0).StringValue().IsEmpty());
    EXPECT_EQ((*values)(1).StringValue().Bytes(), "zweiter");
}

}  // namespace
