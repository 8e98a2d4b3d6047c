#pragma once

#include "navigation/RailStatus.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/TransactionSummary.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The sidebar's status lines of the sections whose pages have no feature of their own, as pure
// functions of what the facade and their stores hold, and the helpers every status rule shares.
// A feature's rule lives with the feature and comes with its store's descriptor.
namespace fenlark::shell::status {

using navigation::RailStatus;

struct InvestmentsOverview
{
    double totalValue = 0;
    int accountCount = 0;
    bool hasStalePrices = false; // at the current time
};

// `sentence` ("%1 left") with the compact amount, and with its whole form as the label where
// that differs.
RailStatus amountStatus(double amount, const QString &sentence, RailStatus::Tone tone);
RailStatus plainStatus(QString text, RailStatus::Tone tone);
// "1" to "12" give the month's number; anything else none.
std::optional<int> monthNumber(QStringView text);

// "2024-02" gives "2024-02-29"; a key that does not parse gives the key followed by "-31".
QString lastDayOfMonth(const QString &monthKey);

std::optional<RailStatus> reviewStatus(const std::optional<records::ReviewCounts> &counts, int recurringSuggestions);
std::optional<RailStatus> transactionsStatus(const records::TransactionSummary &summary, const QString &currentMonth);
std::optional<RailStatus> accountsStatus(const std::vector<records::BudgetAccount> &accounts);
std::optional<RailStatus> investmentsStatus(const std::optional<InvestmentsOverview> &overview);
// `today` as "yyyy-MM-dd"; `series` none until loaded.
std::optional<RailStatus> recurringStatus(bool hasLoadError, const std::optional<std::vector<records::RecurringSeriesItem>> &series,
                                          const QString &today);

} // namespace fenlark::shell::status
