// The month close's rules: which state a screen shows, when a statement is asked for, how a
// typed balance reads, the cleared marks, the month keys and the texts.
#include "features/monthclose/rules/MonthCloseRules.h"

#include "backend/records/RecordCodec.h"
#include "features/monthclose/rules/MonthKeys.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <optional>

namespace fenlark::monthclose {
namespace {

using rules::Load;

// The message stays the same for each state, since the statement card quotes it in front of its
// own sentence.
records::AutomaticBankCheck check(const char *state)
{
    records::AutomaticBankCheck c;
    c.state = state;
    c.message = "The bank hasn't reported a balance yet.";
    return c;
}

// The difference set here is the live one, which isBalanced() goes by; the session's own
// difference is left at its default.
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
    // A failed load with no detail gives LoadFailed even when the bank check has a verdict,
    // because a failed detail does not say whether the month was already started. A detail that
    // has come outlasts a failed check, as in the last row, but not one still waiting, as in the
    // second.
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
    // The states are compared exactly. "Matched" with a capital is not a known verdict, so the
    // statement is asked for as if the bank had said nothing.
    EXPECT_TRUE(rules::needsStatementEntry(check("Matched")));
    EXPECT_FALSE(rules::needsStatementEntry(check("matched")));
    EXPECT_FALSE(rules::needsStatementEntry(check("discrepancy")));
}

TEST(MonthCloseRulesTest, ATypedBalanceIsOneFiniteNumberOfTheCLocale)
{
    // Blanks, tabs and no-break spaces around the number are dropped, but a trailing line break
    // makes the text invalid. The largest balance taken is 1e12 itself: one cent more is refused,
    // and 1e400 does not fit a double at all.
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
        // Has to be an assertion that ends the test, since the value is dereferenced next and both
        // sides must agree on whether there is one.
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.text;
        }
    }
}

TEST(MonthCloseRulesTest, BalancedWithinHalfACent)
{
    // The limit is exclusive: a difference of 0.004 either way counts as balanced, while 0.005
    // does not.
    for (const double d : {0.0, 0.004, -0.004})
        EXPECT_TRUE(detailWith("open", d).isBalanced()) << d;
    for (const double d : {0.005, -0.005, 0.01})
        EXPECT_FALSE(detailWith("open", d).isBalanced()) << d;
    EXPECT_EQ(rules::closeButtonTitle(true), QStringLiteral("Close month"));
    EXPECT_EQ(rules::closeButtonTitle(false), QStringLiteral("Balance to close"));
    EXPECT_EQ(rules::balanceEditText(-12.3), QStringLiteral("-12.30"));
    // Rounding -0.001 to two decimals would leave "-0.00", so the sign is dropped when nothing
    // else remains.
    EXPECT_EQ(rules::balanceEditText(-0.001), QStringLiteral("0.00"));
}

TEST(MonthCloseRulesTest, ATapFlipsTheMarkButNeverAReconciledOne)
{
    // One transaction serves all the cases, so its mark is set anew in each, back to none where
    // the case has no status.
    records::ReconciliationTxn txn;
    // `sent` is the value a tap sends, and no value means that the tap sends nothing. A status
    // other than "cleared" or "reconciled", such as "pending", counts as unmarked, so a tap clears
    // it.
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
    // A session with a bank reference has its month-end figure from the bank and not from a typed
    // statement, and the label says so.
    session.bankReference = records::ReconciliationBankReference{"plaid"};
    EXPECT_EQ(rules::balanceRowLabel(session), QStringLiteral("Bank-derived month end"));
    EXPECT_EQ(rules::statementCardMessage(true, check("unavailable"), QStringLiteral("2025-03")),
              QStringLiteral("The bank hasn't reported a balance yet. Enter the ending balance from your March 2025 statement."));
    // There is no month 13, so the key stands in the sentence unchanged instead of a wrong month
    // name. Without a bank check there is no message to put in front.
    EXPECT_EQ(rules::statementCardMessage(true, std::nullopt, QStringLiteral("2025-13")),
              QStringLiteral("Enter the ending balance from your 2025-13 statement."));
    EXPECT_EQ(rules::sessionMonthLine(QStringLiteral("2025-02")), QStringLiteral("February 2025 reconciliation"));
}

TEST(MonthCloseRulesTest, MonthKeysAreGregorianAcrossYearEnds)
{
    using namespace monthkeys;
    EXPECT_EQ(previousMonthKey(QDate(2026, 1, 14)), QStringLiteral("2025-12"));
    // Taken from the last day of March, since February has no 31st and a step back by whole months
    // must still land in it.
    EXPECT_EQ(previousMonthKey(QDate(2025, 3, 31)), QStringLiteral("2025-02"));
    // A shift may cross more than one year end: 18 months back from 2025-06 is six to 2024-12 and
    // twelve more to 2023-12. A key that cannot be read comes back unchanged rather than as some
    // other month.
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
    // A month key is a year and a month and nothing more, so even the valid date "2025-03-01" is
    // handed back as it came.
    for (const char *unread : {"2025-13", "2025", "March", "2025-03-01"})
        EXPECT_EQ(monthTitle(QString::fromUtf8(unread)), QString::fromUtf8(unread));
    EXPECT_EQ(dayLabel(QStringLiteral("2025-03-05")), QStringLiteral("Mar 5"));
    for (const char *unread : {"2025-13-05", "2025-03", "March 5"})
        EXPECT_EQ(dayLabel(QString::fromUtf8(unread)), QString::fromUtf8(unread));
    // 23:30 five hours west of UTC is already the next day in UTC.
    const QDateTime evening(QDate(2025, 3, 5), QTime(23, 30), QTimeZone(-5 * 3600));
    // The key is the day in UTC: 23:30 plus five hours is 04:30 on the 6th, though the local date
    // is still the 5th.
    EXPECT_EQ(todayKey(evening), QStringLiteral("2025-03-06"));
}

// Why a sealed month drifted is worded from its fields, the month named in the user's locale, in
// the backend's own English; a drift with a field the app does not know reads the backend's words.
TEST(MonthCloseRulesTest, ADriftIsWordedFromItsFields)
{
    // A drift as the backend sends it, its changes given as JSON.
    const auto drift = [](const char *changes) {
        // The fallback text is the same in all the drifts, so a row that expects it shows that the
        // wording from the fields was given up.
        const auto d = records::decode<records::CloseDriftedMonth>(
            std::string(R"({"month":"2025-03","monthLabel":"March 2025","driftedAt":1,"driftReason":"as the backend said","changes":)") +
            changes + "}");
        EXPECT_TRUE(d) << changes;
        // A drift that does not decode is reported and replaced by an empty one, so the rest of
        // the table can still be built and compared.
        return d ? *d : records::CloseDriftedMonth{};
    };
    // Each change gives one sentence, joined by a space. The number of rows decides between "1
    // transaction" and "3 transactions", and a negative amount stands in parentheses. One unknown
    // kind or missing figure gives up the whole text: the known "deleted" in front of "renamed" is
    // dropped too, as half a reason would mislead.
    const struct
    {
        const char *row;
        records::CloseDriftedMonth drift;
        const char *english;
    } rows[] = {
        {"deleted", drift(R"([{"kind":"deleted","name":"Home"}])"), "Home was deleted after March 2025 was closed."},
        {"its rows and its end",
         drift(R"([{"kind":"rows","name":"Everyday Checking","wasRows":1,"isRows":3,"was":-12.5,"is":-40},)"
               R"({"kind":"end","name":"Everyday Checking","was":1000,"is":972.5}])"),
         "Everyday Checking had 1 transaction in March 2025 coming to ($12.50) when it was closed; it has 3 transactions coming to "
         "($40.00) now. Everyday Checking ended March 2025 at $1,000.00 when it was closed; it ends it at $972.50 now."},
        {"arrived with rows", drift(R"([{"kind":"arrived","name":"Coin Jar","rows":2,"is":20,"end":520}])"),
         "Coin Jar came after March 2025 was closed: 2 transactions in the month come to $20.00, and it ends the month at $520.00."},
        {"arrived", drift(R"([{"kind":"arrived","name":"Coin Jar","end":500}])"),
         "Coin Jar came after March 2025 was closed and ends the month at $500.00."},
        {"a goal", drift(R"([{"kind":"goal","name":"Summer trip","was":200,"is":0}])"),
         "Contributions to Summer trip in March 2025 came to $200.00 when it was closed; they come to $0.00 now."},
        {"a debt", drift(R"([{"kind":"debt","name":"Car Loan","was":412,"is":512}])"),
         "Payments on Car Loan in March 2025 came to $412.00 when it was closed; they come to $512.00 now."},
        {"a budget", drift(R"([{"kind":"budget","name":"Dining","was":300,"is":350}])"),
         "The Dining budget of March 2025 was $300.00 when it was closed; it is $350.00 now."},
        {"a kind it does not know", drift(R"([{"kind":"deleted","name":"Home"},{"kind":"renamed","name":"Home"}])"),
         "as the backend said"},
        {"a figure missing", drift(R"([{"kind":"end","name":"Home","was":1}])"), "as the backend said"},
        {"an older reply", drift("[]"), "as the backend said"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(rules::driftReasonText(r.drift), QString::fromUtf8(r.english)) << r.row;
    // Set after the loop, whose texts expect the English month name, and in force until the end of
    // the test.
    const fenlark::testing::GermanLocale german;
    // The drift was decoded before the locale changed, so the month is named when the text is
    // made. The sentence around it stays English.
    EXPECT_EQ(rules::driftReasonText(rows[0].drift), QString::fromUtf8("Home was deleted after März 2025 was closed."));
}

} // namespace
} // namespace fenlark::monthclose
