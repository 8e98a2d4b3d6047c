// The investment activity sheet: its date text, and counting a transaction in the budget.
#include "features/transactionforms/editor/page/InvestmentActivityModel.h"

#include "../../backend/facade/StoreHarness.h"
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>

namespace fenlark::transactionforms {
namespace {

using backend::testing::StoreHarness;

TEST(InvestmentActivity, TheDateReadsInTheLocaleOrAsWritten)
{
    // The default locale is process-wide, so pinning it to US English fixes the month names and
    // their order, whatever the machine running the test uses.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatActivityDate(QStringLiteral("2025-03-05")), QStringLiteral("Mar 5, 2025"));
    EXPECT_EQ(formatActivityDate(QStringLiteral("2025-12-31")), QStringLiteral("Dec 31, 2025"));
    // Only a plain, existing year-month-day date is reformatted. A timestamp, a slashed date and
    // 30 February, which has the right shape but names no real day, come back exactly as given.
    for (const char *unread : {"", "2025-03-05T10:00:00Z", "05/03/2025", "2025-02-30"})
        EXPECT_EQ(formatActivityDate(QString::fromLatin1(unread)), QString::fromLatin1(unread));
}

TEST(InvestmentActivity, CountingInTheBudgetHandsOnTheMovedTransactionOrSaysWhy)
{
    StoreHarness s;
    records::BudgetTransaction stored = testing::transaction("Investment", -500);
    stored.account.edit().name = "Brokerage";
    std::optional<records::BudgetTransaction> converted;
    // The callback stores the transaction it is handed, so `converted` stays empty until the model
    // reports a finished move.
    InvestmentActivityModel sheet(s.h.facade.get(), stored, [&](const records::BudgetTransaction &t) { converted = t; });
    EXPECT_EQ(sheet.subtitle(), QStringLiteral("Mar 14, 2026 · Brokerage"));

    sheet.countInBudget();
    EXPECT_EQ(sheet.buttonTitle(), QStringLiteral("Moving…"));
    sheet.countInBudget();
    EXPECT_EQ(s.h.calls("investmentActivity:countInBudget"), 1u) << "a second press does nothing";
    // The server's own text is not shown. The refusal also ends the moving state, which is what
    // lets the next press send a new call.
    s.refuse("investmentActivity:countInBudget", "ArgumentValidationError: Value does not match validator.");
    EXPECT_EQ(sheet.errorMessage(), QStringLiteral("Couldn't move it. Try again."));
    EXPECT_EQ(sheet.buttonTitle(), QStringLiteral("Count in my budget"));

    // Pressing again clears the old error at once, before the reply arrives.
    sheet.countInBudget();
    EXPECT_TRUE(sheet.errorMessage().isEmpty());
    // This null reply carries no transaction. The moved one comes from a separate
    // `transactions:getTransaction` read, answered below with the type changed to Expense, so the
    // callback must receive the reloaded record and not `stored`.
    s.reply("investmentActivity:countInBudget", "null");
    std::optional<records::BudgetTransaction> moved = stored;
    moved->type = "Expense";
    s.h.answer("transactions:getTransaction", records::recordType<std::optional<records::BudgetTransaction>>().encode(&moved).value());
    s.pump();
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->type.view(), "Expense");

    // The callback is empty because this part watches only the close signal, raised when the read
    // after the move answers null.
    InvestmentActivityModel gone(s.h.facade.get(), stored, [](const records::BudgetTransaction &) {});
    QSignalSpy closed(&gone, &InvestmentActivityModel::closeRequested);
    gone.countInBudget();
    s.reply("investmentActivity:countInBudget", "null");
    s.h.answer("transactions:getTransaction", "null");
    s.pump();
    EXPECT_EQ(closed.count(), 1) << "no transaction comes back: the panel closes";
}

} // namespace
} // namespace fenlark::transactionforms
