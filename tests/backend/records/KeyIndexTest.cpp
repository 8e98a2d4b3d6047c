#include "backend/records/KeyIndex.h"

#include <gtest/gtest.h>

#include <string>

using fenlark::records::detail::KeyIndex;

namespace {

// "abcde" and "axcye" agree in length, first, middle and last byte, so the index has to
// fall back to hashing every byte.
constexpr std::array<std::string_view, 5> collidingKeys{"abcde", "axcye", "", "_id", "providerLiabilitiesSyncedAt"};
constexpr KeyIndex<5> collidingIndex{collidingKeys};

TEST(KeyIndexTest, FindsEveryKeyAndNothingElse)
{
    for (std::size_t i = 0; i < collidingKeys.size(); ++i) {
        // A copy, so the comparison reads the text and not the literal's address.
        const std::string key(collidingKeys[i]);
        EXPECT_EQ(collidingIndex.find(key), i) << key;
    }
    for (const char *other : {"abcdf", "abcd", "id", "_ID", "providerLiabilitiesSyncedAT", "providerLiabilitiesSyncedAt ", "a"}) {
        EXPECT_EQ(collidingIndex.find(std::string(other)), collidingIndex.notFound) << other;
    }
}

TEST(KeyIndexTest, KeysWithEmbeddedBytesCompareInFull)
{
    constexpr std::array<std::string_view, 2> keys{"amountInCents", "amount"};
    constexpr KeyIndex<2> index{keys};
    EXPECT_EQ(index.find(std::string("amountInCents")), 0u);
    EXPECT_EQ(index.find(std::string("amountInCentz")), index.notFound);
    EXPECT_EQ(index.find(std::string("amountXnCents")), index.notFound);
    EXPECT_EQ(index.find(std::string("amount\0nCents", 13)), index.notFound);
}

} // namespace
