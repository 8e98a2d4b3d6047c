/*
 * Pins two string mappings with tables of literal cases: from a snapshot key to its file name, and
 * from a file name back to a family and a date suffix. They meet in the .json ending, which the
 * first appends and without which the second finds no family. The tests touch no disk.
 */
#include "backend/snapshots/SnapshotFileNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fenlark::snapshots {
namespace {

TEST(SnapshotFileNamesTest, KeysBecomeFileNames)
{
    // Each replaced character gives one underscore. The explicit length 7 keeps the NUL inside the
    // key, where the literal would otherwise end. CR LF is one character and gives one underscore,
    // while LF CR is two and gives two.
    const struct
    {
        std::string key;
        std::string fileName;
    } cases[] = {
        {"backend.accounts", "backend.accounts.json"},
        {"macAnalytics.netWorth3M.2025-03-15", "macAnalytics.netWorth3M.2025-03-15.json"},
        {"MixedCase-Key.9", "MixedCase-Key.9.json"},
        {"transactions:getTransactions", "transactions_getTransactions.json"},
        {"a/b c_d", "a_b_c_d.json"},
        {"../../etc/passwd", ".._.._etc_passwd.json"},
        {std::string("a+b\tc\0d", 7), "a_b_c_d.json"},
        {"", ".json"},
        // Letters and numbers beyond ASCII stay; a cluster is judged as one character.
        {"caf\u00e9", "caf\u00e9.json"},
        {"cafe\u0301.x", "cafe\u0301.x.json"},
        {"\u0661\u0662", "\u0661\u0662.json"},
        {"a\u2215b", "a_b.json"},
        {"a\r\nb", "a_b.json"},
        {"a\n\rb", "a__b.json"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(snapshotFileName(c.key), c.fileName);
    }
}

TEST(SnapshotFileNamesTest, KeysDifferingOnlyInReplacedCharactersShareAFile)
{
    // Both give a_b.json, so the mapping cannot be reversed, and two such keys would overwrite
    // each other's file.
    EXPECT_EQ(snapshotFileName("a:b"), snapshotFileName("a/b"));
    EXPECT_NE(snapshotFileName("a.b"), snapshotFileName("a-b"));
}

TEST(SnapshotFileNamesTest, FamiliesAreTheKeysBeforeTheirDateSuffix)
{
    // The suffix takes in every trailing date part, so 2025-03.2025-03-31 stays together. A date
    // needs a dot before it, a non-empty family before that dot and a two-digit month.
    const struct
    {
        std::string fileName;
        std::optional<std::pair<std::string, std::string>> familyAndSuffix;
    } cases[] = {
        {"analytics.dashboard.2025-03.json", {{"analytics.dashboard", "2025-03"}}},
        {"macAnalytics.trends.2025-03-15.json", {{"macAnalytics.trends", "2025-03-15"}}},
        {"cashflow.month.2025-03.2025-03-31.json", {{"cashflow.month", "2025-03.2025-03-31"}}},
        {"backend.accounts.json", std::nullopt},
        {"debt.summary.json", std::nullopt},
        {"2025-03.json", std::nullopt},
        {".2025-03.json", std::nullopt},
        {"x.2025-3.json", std::nullopt},
        {"x2025-03.json", std::nullopt},
        {"x.2025-03.tmp", std::nullopt},
        {".snapshot-a1b2c3", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fileName);
        const auto name = snapshotFamilyName(c.fileName);
        // An assertion, because the lines below dereference the expected value and need both sides
        // to agree on whether there is one.
        ASSERT_EQ(name.has_value(), c.familyAndSuffix.has_value());
        if (name) {
            EXPECT_EQ(name->family, c.familyAndSuffix->first);
            EXPECT_EQ(name->suffix, c.familyAndSuffix->second);
        }
    }
}

} // namespace
} // namespace fenlark::snapshots
