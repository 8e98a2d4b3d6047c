// A position's detail from a security or a holding: which holdings belong to it, the accounts
// holding it and how they are named.
#include "features/investments/rules/InvestmentPositionDetail.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

// Each holding gets the class "Funds", which matches no known asset class; the test that opens a
// detail from a holding relies on that to see the fallback to Other. The tests group these
// holdings into accounts, build a detail or its placements, and check which accounts appear, in
// which order and with what sums.
InvestmentHolding holding(const char *id, std::optional<const char *> ticker, std::optional<const char *> name, double quantity,
                          double value)
{
    InvestmentHolding h;
    h.id = id;
    if (ticker)
        h.tickerSymbol = records::SharedText(*ticker);
    if (name)
        h.securityName = records::SharedText(*name);
    h.assetClass = "Funds";
    h.quantity = quantity;
    h.value = value;
    return h;
}

InvestmentAccountSummary account(const char *id, std::vector<InvestmentHolding> holdings,
                                 std::optional<const char *> institution = std::nullopt,
                                 std::optional<const char *> last4 = std::nullopt)
{
    InvestmentAccountSummary a;
    a.accountId = id;
    a.name = std::string("Account ") + id;
    a.holdings = std::move(holdings);
    if (institution)
        a.institution = records::SharedText(*institution);
    if (last4)
        a.last4 = records::Text(*last4);
    return a;
}

// Keeps the account id and value in the order given, so one comparison checks the matching, the
// sums and the sorting. Quantities and the current mark need checks of their own.
std::vector<std::pair<QString, double>> placed(const std::vector<InvestmentPlacement> &placements)
{
    std::vector<std::pair<QString, double>> out;
    for (const auto &p : placements)
        out.emplace_back(p.id, p.value);
    return out;
}

using Placed = std::vector<std::pair<QString, double>>;

TEST(InvestmentPositionDetail, PlacementsSumMatchingHoldingsPerAccount)
{
    // Tickers match by exact case, so "vti" with 900 adds nothing to account a. In account b the
    // names differ or are missing, yet both holdings count because the ticker decides: 200 and 300
    // make 500, and the quantities 2 and 3 make 5.
    const std::vector<InvestmentAccountSummary> accounts{
        account("a", {holding("h1", "VTI", "Total", 1, 100), holding("h2", "vti", "Total", 9, 900)}),
        account("b", {holding("h3", "VTI", "Other name", 2, 200), holding("h4", "VTI", {}, 3, 300)}),
        account("c", {holding("h5", "VTI", "Total", 1, 100)}),
        account("d", {holding("h6", {}, "Total", 5, 5000), holding("h7", {}, {}, 1, 7)}),
    };
    InvestmentSecurity vti;
    vti.key = "VTI";
    vti.tickerSymbol = records::SharedText("VTI");
    vti.assetClass = "bonds";
    // Deliberately unlike the sum of the matching holdings, which is 1 + 5 + 1 = 7, so the check
    // below can tell which one the detail uses.
    vti.quantity = 42;
    const auto detail = InvestmentPositionDetail::fromSecurity(vti, accounts);
    EXPECT_EQ(placed(detail.placements), (Placed{{"b", 500}, {"a", 100}, {"c", 100}})) << "ties keep the account order";
    EXPECT_EQ(detail.placements[0].quantity, 5);
    EXPECT_EQ(detail.quantity, 42) << "the security's own, not the placements' sum";
    EXPECT_TRUE(detail.isCombined);
    EXPECT_EQ(detail.weightCaption, "of your holdings");
    EXPECT_EQ(detail.assetClass, records::InvestmentAssetClass::Bonds);
    EXPECT_FALSE(std::any_of(detail.placements.begin(), detail.placements.end(), [](auto &p) { return p.isCurrent; }));

    EXPECT_EQ(placed(InvestmentPositionDetail::buildPlacements({}, records::SharedText("Total"), accounts, std::nullopt)),
              (Placed{{"d", 5000}}))
        << "without a ticker, only holdings without one and of that name";
    // With neither ticker nor name, only a holding that lacks both matches. The one named "Total"
    // in the same account is left out, so the result is 7 and not 5007.
    EXPECT_EQ(placed(InvestmentPositionDetail::buildPlacements({}, {}, accounts, std::nullopt)), (Placed{{"d", 7}}));
    // An account without a match gets no placement, not one with a value of zero.
    EXPECT_TRUE(InvestmentPositionDetail::buildPlacements(records::SharedText("BND"), {}, accounts, std::nullopt).empty());
}

TEST(InvestmentPositionDetail, FromAHoldingTheOpeningAccountIsCurrentAndAlwaysThere)
{
    const auto own = account("own", {holding("h1", "VTI", {}, 1, 150)});
    const std::vector<InvestmentAccountSummary> others{account("x", {holding("h2", "VTI", {}, 1, 200)}),
                                                       account("y", {holding("h3", "VTI", {}, 1, 100)})};
    // The opening account isn't in the list passed here. It is added all the same and sorted by
    // value, so its 150 lands between 200 and 100.
    auto detail = InvestmentPositionDetail::fromHolding(own.holdings[0], own, others);
    EXPECT_EQ(placed(detail.placements), (Placed{{"x", 200}, {"own", 150}, {"y", 100}}));
    EXPECT_TRUE(detail.placements[1].isCurrent);
    EXPECT_FALSE(detail.isCombined);
    EXPECT_EQ(detail.weightCaption, "of this account");
    EXPECT_EQ(detail.assetClass, records::InvestmentAssetClass::Other) << "\"Funds\" names no class";

    auto listed = others;
    // Now the list holds the same account with a newer 450. That copy replaces the opening one:
    // adding both would give 600, and keeping the first would give 150.
    listed.push_back(account("own", {holding("h1", "VTI", {}, 3, 450)}));
    detail = InvestmentPositionDetail::fromHolding(own.holdings[0], own, listed);
    EXPECT_EQ(placed(detail.placements).front(), (std::pair<QString, double>{"own", 450})) << "the list's copy counts";
}

TEST(InvestmentPositionDetail, AccountDetailJoinsInstitutionAndLastFour)
{
    const struct
    {
        std::optional<const char *> institution;
        std::optional<const char *> last4;
        std::optional<QString> detail;
    } cases[] = {
        {"Harbor Bank", "4821", QString::fromUtf8("Harbor Bank · ••4821")},
        {{}, "4821", QString::fromUtf8("••4821")},
        {"Harbor Bank", {}, QString("Harbor Bank")},
        {{}, {}, std::nullopt},
        {"", {}, std::nullopt},
        {"", "4821", QString::fromUtf8(" · ••4821")},
    };
    for (const auto &c : cases) {
        const auto placements = InvestmentPositionDetail::buildPlacements(
            records::SharedText("VTI"), {}, {account("a", {holding("h", "VTI", {}, 1, 1)}, c.institution, c.last4)}, std::nullopt);
        // Stops the test here when the count is wrong, because the next line reads the first
        // element.
        ASSERT_EQ(placements.size(), 1u);
        EXPECT_EQ(placements[0].accountDetail, c.detail) << c.institution.value_or("-") << " " << c.last4.value_or("-");
    }
}

} // namespace
} // namespace fenlark::investments
