// The forms' inline choosers: what a search keeps, the transfer card leaving out the other side,
// the row subtitles and the list heights.
#include "features/transactionforms/shared/rules/ChooserRules.h"

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

namespace fenlark::transactionforms::choosers {
namespace {

// Takes accounts and categories alike, and reduces a result to ids so that one comparison checks
// both its content and its order.
std::vector<std::string> ids(const auto &items)
{
    std::vector<std::string> out;
    for (const auto &item : items)
        out.push_back(item.id.str());
    return out;
}

TEST(Choosers, SearchesKeepTheGivenOrder)
{
    records::BudgetAccount card = testing::account("card", "Travel Card", "Credit Card");
    // The blanks and capitals differ from the search text below: "  ACME " still finds " Acme Bank
    // ", so both sides are trimmed and compared without regard to case.
    card.externalInstitutionName = " Acme Bank ";
    card.last4 = "1234";
    const std::vector<records::BudgetAccount> accounts{testing::account("a", "Checking"), card,
                                                       testing::account("b", "Savings")};
    EXPECT_EQ(ids(filterAccounts(accounts, QString())), (std::vector<std::string>{"a", "card", "b"}));
    EXPECT_EQ(ids(filterAccounts(accounts, QStringLiteral("  ACME "))), std::vector<std::string>{"card"});
    // Two digits are enough to match the card through its last four, 1234; neither its name nor
    // its institution contains them.
    EXPECT_EQ(ids(filterAccounts(accounts, QStringLiteral("12"))), std::vector<std::string>{"card"});
    EXPECT_EQ(ids(filterAccounts(accounts, QStringLiteral("savings"), "b")), std::vector<std::string>{})
        << "only the other side's account matches";
    // The excluded id is left out even with an empty search, and the others keep their order.
    EXPECT_EQ(ids(filterAccounts(accounts, QString(), "a")), (std::vector<std::string>{"card", "b"}));

    EXPECT_EQ(accountChoiceSubtitle(card), QStringLiteral("Credit Card · Acme Bank #1234"));
    // An account without an institution or digits keeps the separator after its type, trailing
    // blank included.
    EXPECT_EQ(accountChoiceSubtitle(accounts[0]), QStringLiteral("Checking · "));

    const std::vector<records::BudgetCategory> categories{testing::category("g", "Expense"), testing::category("f", "Expense")};
    EXPECT_EQ(ids(filterCategories(categories, QStringLiteral(" G "))), std::vector<std::string>{"g"});
    EXPECT_EQ(ids(filterCategories(categories, QString())).size(), 2u);
}

TEST(Choosers, ListsAreOneRowHighAtLeastAndCapped)
{
    EXPECT_EQ(transferChooserHeight(0), 124);
    EXPECT_EQ(transferChooserHeight(1), 124);
    // Five rows run into the cap. The growth stops there, while zero rows get the same 124 as one,
    // so an empty result has space for its text.
    EXPECT_EQ(transferChooserHeight(5), 286);
    EXPECT_EQ(listHeight(5, kAccountRowHeight, 232), 232);
    EXPECT_EQ(listHeight(9, kCategoryRowHeight, 264), 264);
    // No rows still give the height of one, 50, not zero.
    EXPECT_EQ(listHeight(0, kCategoryRowHeight, 264), 50);
}

} // namespace
} // namespace fenlark::transactionforms::choosers
