/*
 * Holds the progress of a wallet import and announces it through one shared signal, changed().
 * Listeners read whatever they need again, since the signal doesn't say which value moved.
 */
#include "features/bankconnections/store/AppleWalletImportTracker.h"

#include <numeric>

namespace fenlark::bankconnections {

AppleWalletImportTracker::AppleWalletImportTracker(QObject *parent)
    : QObject(parent)
{
}

void AppleWalletImportTracker::setPresented(bool presented)
{
    if (presented == m_presented)
        return;
    m_presented = presented;
    Q_EMIT changed();
}

int AppleWalletImportTracker::totalTransactionCount() const
{
    // Adds up the rows: counts of 120 and 30 give 150, and no rows give 0.
    return std::accumulate(m_accounts.begin(), m_accounts.end(), 0,
                           [](int sum, const AccountRow &row) { return sum + row.transactionCount; });
}

void AppleWalletImportTracker::setStage(Stage stage, QString failureText)
{
    m_stage = stage;
    // A text passed with another stage is dropped, so leaving Failed also clears the old failure.
    m_failure = stage == Stage::Failed ? std::move(failureText) : QString();
    Q_EMIT changed();
}

void AppleWalletImportTracker::setAccounts(std::vector<AccountRow> accounts)
{
    m_accounts = std::move(accounts);
    Q_EMIT changed();
}

void AppleWalletImportTracker::setEarliestDate(std::optional<QString> earliestDate)
{
    m_earliestDate = std::move(earliestDate);
    Q_EMIT changed();
}

void AppleWalletImportTracker::reset()
{
    // Everything is put back before the single signal, so a listener never sees a half-reset
    // import.
    m_presented = false;
    m_stage = Stage::History;
    m_failure.clear();
    m_accounts.clear();
    m_earliestDate.reset();
    Q_EMIT changed();
}

} // namespace fenlark::bankconnections
