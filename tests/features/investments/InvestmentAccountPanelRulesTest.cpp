// What the page's account panel says: subtitle, value source, price dates, the note of a status
// without positions with its action, the allocation bar's segments and the cut list's note.
#include "features/investments/rules/InvestmentAccountPanelRules.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

// Builds a summary by decoding JSON rather than filling fields, so the rules under test receive
// what the record codec produces. The tests below pass such summaries to the panel rules and
// compare the returned text, note or action. The extra text is spliced in after the last member,
// so it must start with a comma. A decoding failure is reported with the JSON, and an empty
// summary is returned so that the test can go on.
InvestmentAccountSummary account(const std::string &status, const std::string &extra, bool synced = true)
{
    const std::string json = R"({"accountId":"a1","name":"Brokerage","synced":)" + std::string(synced ? "true" : "false") +
                             R"(,"visibility":"shared","value":1000,"status":")" + status +
                             R"(","holdingsStale":false,"holdingsValue":1000,"unpricedValue":0,"holdings":[],"allocation":[])" + extra + "}";
    auto decoded = records::decode<InvestmentAccountSummary>(json);
    EXPECT_TRUE(decoded.has_value()) << json;
    return decoded.has_value() ? decoded.value() : InvestmentAccountSummary{};
}

TEST(InvestmentAccountPanelRules, SubtitleAndValueSource)
{
    EXPECT_EQ(accountPanelSubtitle(account("ready", R"(,"institution":"Evergreen","last4":"1234")")), QString::fromUtf8("Evergreen ··1234"));
    EXPECT_EQ(accountPanelSubtitle(account("manual", "", false)), "Manual account");
    EXPECT_EQ(accountPanelSubtitle(account("ready", "")), "Investment account");
    EXPECT_EQ(accountValueSource(account("ready", "")), "Reported by your bank");
    EXPECT_EQ(accountValueSource(account("manual", "", false)), "Manual value");
    // 1741780800000 ms is noon UTC on 12 March 2025, which keeps the local date the same in nearly
    // every time zone. Only the start of the text is compared, so what follows the date is left
    // unchecked.
    EXPECT_TRUE(accountValueSource(account("ready", R"(,"valueAsOf":1741780800000)")).startsWith("As of Mar 12, 2025"));
    EXPECT_EQ(accountPriceDatesLine(account("ready", R"(,"holdingsUpdatedAt":1741780800000)")),
              QString::fromUtf8("No price dates reported · Holdings received Mar 12, 2025"));
    EXPECT_EQ(accountEstimateLine(account("ready", R"(,"estimate":{"value":990,"asOf":"2025-03-12"})")),
              "Estimated $990.00 at the Mar 12, 2025 market close");
}

TEST(InvestmentAccountPanelRules, TheNoteOfEachStatusAndWhatFixesIt)
{
    struct Case
    {
        const char *status;
        const char *extra;
        bool canManage;
        const char *icon;
        AccountNoteAction action;
    };
    // Showing holdings needs both rights: needs_consent turns into the owner's hint when the
    // account says canShowHoldings is false or when the viewer can't manage it.
    const Case cases[] = {
        {"empty", "", true, "inbox", AccountNoteAction::Nothing},
        {"pending", "", true, "clock", AccountNoteAction::Nothing},
        {"unavailable", "", true, "ban", AccountNoteAction::Nothing},
        {"needs_consent", "", true, "eye", AccountNoteAction::ShowHoldings},
        {"needs_consent", R"(,"canShowHoldings":false)", true, "eye", AccountNoteAction::OwnerHint},
        {"needs_consent", "", false, "eye", AccountNoteAction::OwnerHint},
        {"manual", "", true, "info", AccountNoteAction::UpdateValue},
        {"paused", "", true, "info", AccountNoteAction::UpdateValue},
    };
    for (const Case &c : cases) {
        const AccountStateNote note = accountStateNote(account(c.status, c.extra), c.canManage);
        EXPECT_EQ(note.note.icon, c.icon) << c.status << c.extra;
        EXPECT_EQ(note.action, c.action) << c.status << c.extra;
        EXPECT_FALSE(note.note.text.isEmpty()) << c.status;
    }
}

TEST(InvestmentAccountPanelRules, SegmentWidths)
{
    // Two gaps of 2 leave 296 of the 300. The zero weight still gets 1.48, which is 0.5% of 296,
    // and the two halves share the remaining 294.52, so the bar's total width is kept.
    const auto half = allocationSegmentWidths({0.5, 0.5, 0}, 300, 2);
    ASSERT_EQ(half.size(), 3u);
    EXPECT_NEAR(half[0], 147.26, 1e-9);
    EXPECT_NEAR(half[1], 147.26, 1e-9);
    EXPECT_NEAR(half[2], 1.48, 1e-9);
    // Zero, NaN and negative weights all count as no weight. Here 302 less two gaps leaves 298 for
    // three equal parts.
    const auto none = allocationSegmentWidths({0, std::nan(""), -1}, 302, 2);
    EXPECT_NEAR(none[0], 298.0 / 3, 1e-9) << "no weight: equal shares";
    EXPECT_NEAR(none[2], 298.0 / 3, 1e-9);
    EXPECT_TRUE(allocationSegmentWidths({}, 300, 2).empty());
    EXPECT_NEAR(allocationSegmentWidths({1}, 0, 2)[0], 0, 1e-9);
}

TEST(InvestmentAccountPanelRules, TheCutListsNote)
{
    EXPECT_EQ(holdingsCutNote(10, 14), "Showing the 10 largest of 14 holdings. Sort to see them all.");
    // With 14 of 14 shown nothing is cut, so there is no note at all rather than an empty one.
    EXPECT_FALSE(holdingsCutNote(14, 14));
}

} // namespace
} // namespace fenlark::investments
