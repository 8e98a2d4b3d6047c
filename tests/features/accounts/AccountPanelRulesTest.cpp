// The account panel's rules: the month and day grouping, the category controls and candidates,
// and the texts of the balance section.
#include "AccountsFixtures.h"

#include "features/accounts/panel/rules/AccountPanelRules.h"

#include <gtest/gtest.h>

namespace fenlark::accounts::panel {
namespace {

using testing::account;

// Only the fields set here are chosen; isTransfer, the split fields and the category keep their
// defaults, so a test sets those on the returned copy.
records::BudgetTransaction transaction(const std::string &id, const std::string &date, double amount,
                                       const std::string &type = "Expense")
{
    records::BudgetTransaction t;
    t.id = id;
    t.date = date;
    t.amount = amount;
    t.type = type;
    t.description = "Row " + id;
    return t;
}

records::BudgetCategory category(const std::string &id, const std::string &name, const std::string &type = "Expense")
{
    records::BudgetCategory c;
    c.id = id;
    c.name = name;
    c.type = type;
    return c;
}

// Keeps the order of the input, so a comparison with an expected list checks the order of the
// candidates as well as which ones are present.
std::vector<std::string> ids(const std::vector<records::BudgetCategory> &categories)
{
    std::vector<std::string> out;
    for (const auto &c : categories)
        out.push_back(c.id.str());
    return out;
}

// A fixed Tuesday stands in for the current day, so the labels Today and Yesterday do not depend
// on when the tests run.
const QDate kToday(2026, 2, 10);

TEST(AccountPanelRules, GroupsKeepFirstAppearanceAndDropUnreadableDates)
{
    using Kind = transactions::TransactionFeedItem::Kind;
    // Row e comes last but shares its date with a, so it must join a's day and not open a second
    // one. Row d has a date that is not in ISO form and must leave no item at all.
    const auto items = transactions::buildTransactionFeedItems(
        readablyDated({transaction("a", "2026-02-01", 100), transaction("b", "2026-01-31", 5), transaction("c", "2026-02-03", -40),
                       transaction("d", "02/03/2026", 9), transaction("e", "2026-02-01", 1)}),
        {}, "2026-02-10", {}, feedLayout(kToday));
    // Headers are written as id and label, rows as the id alone, so one list checks the grouping,
    // the order and the header texts together.
    std::vector<std::string> shape;
    for (const auto &item : items)
        shape.push_back(item.kind == Kind::Row ? item.id : item.id + " " + item.label.toStdString());
    // Groups stand in the order their first row arrives, not sorted by date: February 1 comes
    // before February 3 because a precedes c, and b's January follows although b was the second
    // row.
    EXPECT_EQ(shape, (std::vector<std::string>{"month-2026-02 February 2026", "day-2026-02-01 Sunday, February 1", "a", "e",
                                               "day-2026-02-03 Tuesday, February 3", "c", "month-2026-01 January 2026",
                                               "day-2026-01-31 Saturday, January 31", "b"}));
    // The first item is the February header: 100 - 40 + 1 = 61. Had the dropped row d been
    // counted, the total would be 70.
    EXPECT_DOUBLE_EQ(items[0].total, 61) << "signed amounts add up";
}

TEST(AccountPanelRules, DayLabels)
{
    // Two days back already gets the full weekday and date, and so does tomorrow, which has no
    // word of its own.
    const std::pair<QDate, const char *> cases[] = {
        {kToday, "Today"},
        {kToday.addDays(-1), "Yesterday"},
        {kToday.addDays(-2), "Sunday, February 8"},
        {kToday.addDays(1), "Wednesday, February 11"},
    };
    for (const auto &[day, label] : cases)
        EXPECT_EQ(dayLabel(day, kToday), label) << day.toString(Qt::ISODate).toStdString();
}

TEST(AccountPanelRules, CategoryControlsAndSplitPills)
{
    // The type stays Expense here, so this row shows that the transfer flag alone is enough to fix
    // the category.
    auto transfer = transaction("t", "2026-02-01", 1);
    transfer.isTransfer = true;
    // Carries both flags to show which one wins: a split that is also a transfer is still treated
    // as a split.
    auto split = transaction("s", "2026-02-01", 1);
    split.isCategorySplit = true;
    split.isTransfer = true;
    const std::pair<records::BudgetTransaction, CategoryControl> cases[] = {
        {transaction("e", "2026-02-01", 1), CategoryControl::Picker},
        {transaction("i", "2026-02-01", 1, "Refund/Return"), CategoryControl::Picker},
        {transfer, CategoryControl::Fixed},
        {transaction("x", "2026-02-01", 1, "Transfer"), CategoryControl::Fixed},
        {transaction("c", "2026-02-01", 1, "Credit Card Payment"), CategoryControl::Fixed},
        {transaction("l", "2026-02-01", 1, "Loan Payment"), CategoryControl::Fixed},
        {split, CategoryControl::Split},
    };
    for (const auto &[row, control] : cases)
        EXPECT_EQ(categoryControl(row), control) << row.id.str();

    // A split's pills name each of its categories once; without lines, its own.
    const auto pillsOf = [](const records::BudgetTransaction &row) {
        // Collects the pills of every feed item made from the one row. The index knows only rent,
        // so the name Own can come only from the row's own category.
        std::vector<std::string> out;
        for (const auto &item : transactions::buildTransactionFeedItems(
                 {row}, transactions::transactionFeedCategoryIndex({category("rent", "Rent")}), "2026-02-10", {}, feedLayout(kToday)))
            for (const auto &pill : item.pills)
                out.push_back(pill.name.toStdString());
        return out;
    };
    split.category = category("own", "Own");
    EXPECT_EQ(pillsOf(split), std::vector<std::string>{"Own"}) << "no lines: its own category";
    // The second own line adds no pill, rent is named through the index, and gone is found in
    // neither place, so it gets the fallback name. Four lines thus give three pills.
    split.categoryLines = {{"own", 1}, {"rent", 2}, {"own", 3}, {"gone", 4}};
    EXPECT_EQ(pillsOf(split), (std::vector<std::string>{"Own", "Rent", "Unknown category"}));
}

TEST(AccountPanelRules, PickerCandidatesFollowTheTypeAndTheSearch)
{
    const std::vector<records::BudgetCategory> all = {category("food", "Food"), category("pay", "Paycheck", "Income"),
                                                      category("fun", "Fun Money")};
    // A refund is offered the same categories as an expense, while an adjustment is offered both
    // kinds. The candidates keep the order of the full list.
    const std::pair<const char *, std::vector<std::string>> byType[] = {
        {"Income", {"pay"}}, {"Expense", {"food", "fun"}}, {"Refund/Return", {"food", "fun"}}, {"Adjustment", {"food", "pay", "fun"}}};
    for (const auto &[type, expected] : byType)
        EXPECT_EQ(ids(pickerCandidates(type, all)), expected) << type;

    // Blanks around the search are dropped and case is ignored, so a search of blanks alone
    // matches everything. The match may fall anywhere in the name: "o" finds Food and the Money of
    // Fun Money, but not Paycheck.
    const std::pair<const char *, std::vector<std::string>> bySearch[] = {
        {"", {"food", "pay", "fun"}}, {" \t ", {"food", "pay", "fun"}}, {" FUN\t", {"fun"}}, {"o", {"food", "fun"}}, {"zzz", {}}};
    for (const auto &[search, expected] : bySearch)
        EXPECT_EQ(ids(matchingCategories(all, QString::fromUtf8(search))), expected) << search;
}

TEST(AccountPanelRules, BalanceTexts)
{
    // The figure of a card drops the sign, so a balance of 250 and one of -250 read the same.
    auto syncedCard = account("c", "Credit Card", 250, "plaid");
    EXPECT_EQ(balanceFigure(syncedCard), "$250.00");
    syncedCard.currentBalance = -250;
    EXPECT_EQ(balanceFigure(syncedCard), "$250.00");

    struct Limit
    {
        double balance;
        std::optional<double> limit;
        const char *text;
    };
    // 75 of 1000 is 7.5%, shown with one decimal, while 125 of 1000 is 12.5% and is rounded to a
    // whole 13%. 50000 of 100 would be 50000% and is capped at 999%. A limit of zero counts as no
    // limit, which also leaves nothing to divide by zero.
    for (const Limit &c : {Limit{-75, 1000, "$1,000.00 limit · 7.5% utilized"}, Limit{-125, 1000, "$1,000.00 limit · 13% utilized"},
                           Limit{-50000, 100, "$100.00 limit · 999% utilized"}, Limit{0, 1000, "$1,000.00 limit · 0.0% utilized"},
                           Limit{-10, std::nullopt, "No limit set"}, Limit{-10, 0, "No limit set"}}) {
        auto card = account("c", "Credit Card", c.balance, "plaid");
        card.creditLimit = c.limit;
        EXPECT_EQ(limitLine(card), c.text) << c.balance;
    }

    auto vehicle = account("v", "Asset", 1);
    vehicle.subtype = records::Text("vehicle");
    EXPECT_EQ(accountSubtitle(vehicle), "Vehicle · Manual value");
    EXPECT_EQ(accountSubtitle(account("m", "Checking", 1)), "Manual account •••• 1234");
    auto bank = account("b", "Checking", 1);
    // The issuer loses its surrounding blanks. Empty last digits do not remove the dots, so the
    // expected text ends in a space.
    bank.issuer = " Chase ";
    bank.last4 = "";
    EXPECT_EQ(accountSubtitle(bank), "Chase •••• ");
}

TEST(AccountPanelRules, LoanLines)
{
    struct Case
    {
        std::optional<std::string> provider;
        std::optional<std::string> source;
        std::optional<std::string> asOf;
        const char *line;
        const char *figure;
    };
    // A known source decides the line, and only the bank source has a wording for a missing date;
    // the statement line simply ends after its separator. With a provider but no recognised
    // source, both the line and the figure wait for the lender, so the -900 is not shown.
    const Case cases[] = {
        {std::nullopt, "bank", "2025-03-01", "Lender balance · last synced 2025-03-01", "$900.00"},
        {std::nullopt, "bank", std::nullopt, "Lender balance · last synced date unavailable", "$900.00"},
        {std::nullopt, "statement", std::nullopt, "Statement balance · ", "$900.00"},
        {"plaid", std::nullopt, std::nullopt, "Waiting for your lender to report a balance", "Awaiting balance"},
        {"plaid", "other", std::nullopt, "Waiting for your lender to report a balance", "Awaiting balance"},
        {std::nullopt, std::nullopt, std::nullopt, "Confirm balance using your latest loan statement", "$900.00"},
    };
    for (const auto &c : cases) {
        auto loan = account("l", "Loan", -900, c.provider);
        // Set only when the case gives a value, so a case without one tests the account as the
        // fixture makes it.
        if (c.source)
            loan.loanBalanceSource = records::Text(*c.source);
        if (c.asOf)
            loan.loanBalanceAsOf = records::Text(*c.asOf);
        EXPECT_EQ(loanBalanceLine(loan), c.line) << c.source.value_or("none");
        EXPECT_EQ(balanceFigure(loan), c.figure) << c.source.value_or("none");
    }
}

TEST(AccountPanelRules, WalletAndAskAboutLabels)
{
    auto wallet = account("w", "Credit Card", 0, "financekit");
    EXPECT_EQ(walletLabel(wallet), "Apple Wallet");
    // The moment is built in local time and has to be formatted in local time as well, so 21:05
    // reads as 9:05 PM whatever the machine's time zone.
    wallet.providerUpdatedAt = double(QDateTime(QDate(2025, 3, 4), QTime(21, 5)).toMSecsSinceEpoch());
    EXPECT_EQ(walletLabel(wallet), "Apple Wallet · Mar 4, 9:05 PM");

    // A name made only of blanks counts as no name and gives the general wording.
    wallet.name = " \n ";
    EXPECT_EQ(askAboutLabel(wallet), "This item");
    wallet.name = " Amex\n";
    EXPECT_EQ(askAboutLabel(wallet), "Amex");
}

TEST(AccountPanelRules, TrendPointsAreOwedAmountsForDebts)
{
    records::AccountTrend trend;
    trend.points = {{"a", "Jan", -250}, {"b", "Feb", 40}, {"c", "Mar", 0}};
    // A synced card has its sign flipped, so a balance of 40 in the holder's favour becomes -40
    // owed. The manual card and the loan take the absolute value instead, giving 40, and the
    // checking account keeps its signs.
    const std::pair<records::BudgetAccount, std::vector<double>> cases[] = {
        {account("s", "Credit Card", 0, "plaid"), {250, -40, 0}},
        {account("m", "Credit Card", 0), {250, 40, 0}},
        {account("l", "Loan", 0, "plaid"), {250, 40, 0}},
        {account("k", "Checking", 0), {-250, 40, 0}},
    };
    for (const auto &[owner, expected] : cases) {
        std::vector<double> balances;
        for (const auto &p : trendPoints(owner, trend))
            balances.push_back(p.balance);
        EXPECT_EQ(balances, expected) << int(owner.type.value);
        // The comparison above cannot catch this, because -0.0 equals 0.0. The last point is the
        // zero one, and flipping its sign is what could produce a negative zero.
        EXPECT_FALSE(std::signbit(balances.back())) << "never a negative zero";
    }
    EXPECT_TRUE(trendPoints(account("k", "Checking", 0), std::nullopt).empty());
}

TEST(AccountPanelRules, ActivityByTypeAndLoad)
{
    struct Case
    {
        const char *type;
        bool has;
        bool loading;
        Activity activity;
    };
    // An asset shows its values even with rows present and a load running. For a checking account,
    // rows win over a running load, so loading shows only while there is nothing to list. An
    // investment account without rows has an empty state of its own.
    for (const Case &c : {Case{"Asset", true, true, Activity::Values}, Case{"Checking", false, true, Activity::Loading},
                          Case{"Checking", true, true, Activity::Transactions}, Case{"Investment", false, false, Activity::InvestmentEmpty},
                          Case{"Investment", true, false, Activity::Transactions}, Case{"Checking", false, false, Activity::Empty}})
        EXPECT_EQ(activityOf(records::fromSpelling<records::AccountType>(c.type), c.has, c.loading), c.activity) << c.type << c.has << c.loading;
}

} // namespace
} // namespace fenlark::accounts::panel
