#pragma once

#include "backend/records/AccountTrustState.h"
#include "backend/records/AccountValueEntry.h"
#include "backend/records/BudgetAccount.h"
#include "features/accounts/detail/rules/AccountStatusCard.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::accounts::detail {

// What the detail screen makes of an account's type.
enum class DetailKind { Credit, Savings, Loan, Other };
DetailKind detailKindOf(records::AccountType type);
inline bool isDebtKind(DetailKind kind) { return kind == DetailKind::Credit || kind == DetailKind::Loan; }

// An asset or investment whose value the user records by hand.
bool isManualValueAccount(const records::BudgetAccount &account);
bool isSyncedInvestment(const records::BudgetAccount &account);
// Whether the screen keeps the account's recorded values live.
bool bindsRecordedValues(const records::BudgetAccount &account);

// The one figure of the header: a card's credit, else the balance of a savings or other account
// as stored, else the amount owed (positive). Never -0.
double displayedBalance(const records::BudgetAccount &account);

// The header card's texts.
struct HeaderTexts
{
    QString title;
    QString subtitle;
    QString askFocusLabel; // the trimmed name, or "This item"
    bool isPrivate = false;
    QString balanceLabel;
    QString figure;
    bool figureIsCredit = false; // drawn in the positive colour
    QString loanSourceLine;      // empty: none
    QString valueDateLine;
    QString trailingLine;
    bool operator==(const HeaderTexts &) const = default;
};
HeaderTexts headerTexts(const records::BudgetAccount &account, const std::optional<records::AccountValueEntry> &latestValue);
QString accountSubtitle(const records::BudgetAccount &account);
// "$2,000.00 limit · 25% utilized", or "No limit set".
QString utilizationLine(const records::BudgetAccount &account);

StatusCard closeStatus(const std::optional<records::AccountTrustState> &trust);
StatusCard reconnectCard(const records::BudgetAccount &account);
StatusCard bankLinkNotice();

// What stands in the bank-link section: nothing, the clickable reconnect card, or the notice.
enum class BankLink { None, Reconnect, Notice };
BankLink bankLinkOf(const std::optional<records::AccountTrustState> &trust);

// Which sections the screen shows, top to bottom; the header and the trend always show.
struct DetailSections
{
    bool bankLink = false;
    bool holdings = false;
    bool statement = false;
    bool values = false;      // the manual-value card with its update button
    bool monthClose = false;  // before the household's check mode decides
    bool syncedValues = false; // a synced investment's recorded values, once there are some
    bool transactions = false;
    bool operator==(const DetailSections &) const = default;
};
DetailSections sectionsOf(const records::BudgetAccount &account, const std::optional<records::AccountTrustState> &trust,
                          bool hasRecordedValues);

// The delete confirmation: its message and its actions in order.
struct DeleteChoice
{
    enum class Action { StopSyncing, Delete };
    QString title;
    Action action = Action::Delete;
    bool destructive = true;
    bool operator==(const DeleteChoice &) const = default;
};
QString deleteMessage(const records::BudgetAccount &account);
std::vector<DeleteChoice> deleteChoices(const records::BudgetAccount &account);

} // namespace fenlark::accounts::detail
