// The month close's rules: which state a screen shows, when a statement is asked for, how a
// typed balance reads, the cleared marks, the month keys and the texts.
#include "features/monthclose/rules/MonthCloseRules.h"
#include "features/monthclose/rules/MonthKeys.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <optional>

namespace fenlark::monthclose {
namespace {

using rules::Load;

records::AutomaticBankCheck check(const char *state)
{
    records::AutomaticBankCheck c;
    c.state = state;
    c.message = "The bank hasn't reported a balance yet.";
    return c;
}

records::ReconciliationDetail detailWith(const char *status, double difference = 0)
{
    records::ReconciliationDetail d;
    d.session.id = "s1";
    d.session.month = "2025-02";
    d.session.status = status;
    d.liveDifference = difference;
    return d;
}

TEST(MonthCloseRulesTest, TheScreenWaitsForBothLoadsAndOffersNothingAfterAFailedOne)
{
    const std::optional<records::ReconciliationDetail> none;
    const std::optional<records::AutomaticBankCheck> noCheck;
    const struct
    {
        const char *name;
        Load detailLoad;
        std::optional<records::ReconciliationDetail> detail;
        Load checkLoad;
        std::optional<records::AutomaticBankCheck> check;
        MonthCloseState state;
    } cases[] = {
        {"neither answered", Load::Waiting, none, Load::Waiting, noCheck, MonthCloseState::Loading},
        {"a detail before the check", Load::Answered, detailWith("open"), Load::Waiting, noCheck, MonthCloseState::Loading},
        {"an open month", Load::Answered, detailWith("open"), Load::Answered, check("matched"), MonthCloseState::Open},
        {"a closed month", Load::Answered, detailWith("closed"), Load::Answered, noCheck, MonthCloseState::Closed},
        {"the bank agrees", Load::Answered, none, Load::Answered, check("matched"), MonthCloseState::BankAgrees},
        {"the bank differs", Load::Answered, none, Load::Answered, check("discrepancy"), MonthCloseState::ReviewDifference},
        {"no bank check", Load::Answered, none, Load::Answered, noCheck, MonthCloseState::StatementNeeded},
        {"no verdict", Load::Answered, none, Load::Answered, check("unavailable"), MonthCloseState::StatementNeeded},
        {"the detail failed", Load::Failed, none, Load::Answered, check("discrepancy"), MonthCloseState::LoadFailed},
        {"the check failed", Load::Answered, none, Load::Failed, noCheck, MonthCloseState::LoadFailed},
        {"a failure after a detail", Load::Answered, detailWith("open"), Load::Failed, noCheck, MonthCloseState::Open},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rules::screenState(c.detailLoad, c.detail, c.checkLoad, c.check), c.state) << c.name;
}

TEST(MonthCloseRulesTest, OnlyAVerdictSparesTheStatement)
{
    EXPECT_TRUE(rules::needsStatementEntry(std::nullopt));
    EXPECT_TRUE(rules::needsStatementEntry(check("unavailable")));
    EXPECT_TRUE(rules::needsStatementEntry(check("Matched")));
    EXPECT_FALSE(rules::needsStatementEntry(check("matched")));
    EXPECT_FALSE(rules::needsStatementEntry(check("discrepancy")));
}

TEST(MonthCloseRulesTest, ATypedBalanceIsOneFiniteNumberOfTheCLocale)
{
    const struct
    {
        const char *text;
        std::optional<double> value;
    } cases[] = {
        {" 1234.56 ", 1234.56},
        {"\t1250.5\u00a0", 1250.5},
        {"-80", -80},
        {"1e3", 1000},
        {"-12.30", -12.3},
        {".5", 0.5},
        {"1000000000000", 1e12},
        {"1,234.56", std::nullopt},
        {"12,50", std::nullopt},
        {"$12", std::nullopt},
        {"12 50", std::nullopt},
        {"12.5\n", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e400", std::nullopt},
        {"1000000000000.01", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto value = rules::parseBalanceText(QString::fromUtf8(c.text));
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.text;
        }
    }
}

TEST(MonthCloseRulesTest, BalancedWithinHalfACent)
{
    for (const double d : {0.0, 0.004, -0.004})
        EXPECT_TRUE(detailWith("open", d).isBalanced()) << d;
    for (const double d : {0.005, -0.005, 0.01})
        EXPECT_FALSE(detailWith("open", d).isBalanced()) << d;
    EXPECT_EQ(rules::closeButtonTitle(true), QStringLiteral("Close month"));
    EXPECT_EQ(rules::closeButtonTitle(false), QStringLiteral("Balance to close"));
    EXPECT_EQ(rules::balanceEditText(-12.3), QStringLiteral("-12.30"));
    EXPECT_EQ(rules::balanceEditText(-0.001), QStringLiteral("0.00"));
}

TEST(MonthCloseRulesTest, ATapFlipsTheMarkButNeverAReconciledOne)
{
    records::ReconciliationTxn txn;
    const struct
    {
        std::optional<const char *> status;
        std::optional<bool> sent;
        bool lockedInOpenMonth;
    } cases[] = {
        {"cleared", false, false},
        {std::nullopt, true, false},
        {"pending", true, false},
        {"reconciled", std::nullopt, true},
    };
    for (const auto &c : cases) {
        txn.clearedStatus = c.status ? std::optional<records::Text>(*c.status) : std::nullopt;
        EXPECT_EQ(rules::clearedAfterTap(txn), c.sent) << c.status.value_or("none");
        EXPECT_EQ(rules::isRowLocked(txn, false), c.lockedInOpenMonth) << c.status.value_or("none");
        EXPECT_TRUE(rules::isRowLocked(txn, true)) << "every row of a closed month";
    }
}

TEST(MonthCloseRulesTest, RowAndCardTexts)
{
    records::ReconciliationTxn txn;
    txn.categoryName = "Groceries";
    EXPECT_EQ(rules::rowCaption(txn), QStringLiteral("Groceries"));
    txn.isPending = true;
    EXPECT_EQ(rules::rowCaption(txn), QStringLiteral("Groceries · Pending"));
    records::ReconciliationSession session;
    EXPECT_EQ(rules::balanceRowLabel(session), QStringLiteral("Statement balance"));
    session.bankReference = records::ReconciliationBankReference{"plaid"};
    EXPECT_EQ(rules::balanceRowLabel(session), QStringLiteral("Bank-derived month end"));
    EXPECT_EQ(rules::statementCardMessage(true, check("unavailable"), QStringLiteral("2025-03")),
              QStringLiteral("The bank hasn't reported a balance yet. Enter the ending balance from your March 2025 statement."));
    EXPECT_EQ(rules::statementCardMessage(true, std::nullopt, QStringLiteral("2025-13")),
              QStringLiteral("Enter the ending balance from your 2025-13 statement."));
    EXPECT_EQ(rules::sessionMonthLine(QStringLiteral("2025-02")), QStringLiteral("February 2025 reconciliation"));
}

TEST(MonthCloseRulesTest, MonthKeysAreGregorianAcrossYearEnds)
{
    using namespace monthkeys;
    EXPECT_EQ(previousMonthKey(QDate(2026, 1, 14)), QStringLiteral("2025-12"));
    EXPECT_EQ(previousMonthKey(QDate(2025, 3, 31)), QStringLiteral("2025-02"));
    const struct
    {
        const char *key;
        int by;
        const char *shifted;
    } shifts[] = {
        {"2025-12", 1, "2026-01"}, {"2025-01", -1, "2024-12"}, {"2025-06", -18, "2023-12"},
        {"2025-03", 0, "2025-03"}, {"202503", 1, "202503"},    {"2025-x", 1, "2025-x"},
    };
    for (const auto &s : shifts)
        EXPECT_EQ(shiftedMonth(QString::fromUtf8(s.key), s.by), QString::fromUtf8(s.shifted)) << s.key << " " << s.by;
    EXPECT_EQ(monthTitle(QStringLiteral("2025-03")), QStringLiteral("March 2025"));
    for (const char *unread : {"2025-13", "2025", "March", "2025-03-01"})
        EXPECT_EQ(monthTitle(QString::fromUtf8(unread)), QString::fromUtf8(unread));
    EXPECT_EQ(dayLabel(QStringLiteral("2025-03-05")), QStringLiteral("Mar 5"));
    for (const char *unread : {"2025-13-05", "2025-03", "March 5"})
        EXPECT_EQ(dayLabel(QString::fromUtf8(unread)), QString::fromUtf8(unread));
    // 23:30 five hours west of UTC is already the next day in UTC.
    const QDateTime evening(QDate(2025, 3, 5), QTime(23, 30), QTimeZone(-5 * 3600));
    EXPECT_EQ(todayKey(evening), QStringLiteral("2025-03-06"));
}

} // namespace
} // namespace fenlark::monthclose
