/*
 * Decides how a balance-trust state is shown on a row and what a click on it asks for. The trust
 * record words the badge itself, calling back here for money and month texts, and without a text
 * there is no badge. The state's spelling then selects icon, tone and spin, and the tooltip and
 * accessible name follow from whether the badge can be clicked. The click target is worked out
 * separately from the same record.
 */
#include "features/accounts/rules/TrustBadge.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

namespace fenlark::accounts {

namespace {

std::string moneyText(double amount) { return ui::MoneyText::full(amount).toStdString(); }
std::string monthText(const std::string &monthKey) { return reconciledMonthLabel(records::qstr(monthKey)).toStdString(); }

} // namespace

// The key comes back unchanged when it does not split into two parts, when the second is no
// number, or when no month name is found for it. "2024-02" splits into "2024" and "02", which
// reads as 2.
QString reconciledMonthLabel(const QString &monthKey)
{
    // The year is not shown, so only the month number is read; "2024-2" counts as February.
    const QStringList pieces = monthKey.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return monthKey;
    bool ok = false;
    const int month = pieces[1].toInt(&ok, 10);
    const QString name = ok ? ui::DateText::shortNameOfMonth(month) : QString();
    return name.isEmpty() ? monthKey : name;
}

std::optional<TrustBadgeModel> trustBadgeModel(const records::AccountTrustState &trust, bool hasAction)
{
    const std::optional<std::string> text = trust.badgeText(&moneyText, &monthText);
    if (!text)
        return std::nullopt;
    TrustBadgeModel m;
    m.label = records::qstr(*text);
    const std::string &state = trust.state.str();
    // A state with a text but no branch here keeps the model's defaults: no icon, the neutral tone
    // and no spin.
    if (state == "reconciled") {
        m.icon = QStringLiteral("shield-check");
        m.tone = AccountTone::Positive;
    } else if (state == "bank_balance" || state == "statement_balance") {
        m.icon = QStringLiteral("landmark");
    } else if (state == "needs_confirmation") {
        m.icon = QStringLiteral("alert-triangle");
    } else if (state == "matches") {
        m.icon = QStringLiteral("check-circle-2");
        m.tone = AccountTone::Positive;
    } else if (state == "drifted") {
        m.icon = QStringLiteral("alert-triangle");
        m.tone = AccountTone::Warning;
    } else if (state == "connection_issue") {
        m.icon = QStringLiteral("refresh-cw");
        m.tone = AccountTone::Negative;
    } else if (state == "syncing") {
        m.icon = QStringLiteral("loader-2");
        m.spin = true;
    }
    // An absent flag counts as permission; only an explicit false blocks the reconnect.
    // trustAction reads it the same way.
    const bool canReconnect = trust.canReconnect.value_or(true);
    // A drifted badge ignores the reconnect flag, and without a handler on the row no state is
    // actionable.
    m.actionable = hasAction && (state == "drifted" || (state == "connection_issue" && canReconnect));
    if (m.actionable) {
        m.tooltip = state == "connection_issue" ? AccountsTr::tr("Reconnect your bank") : AccountsTr::tr("See what needs a look");
        m.accessibleName = AccountsTr::tr("%1: %2").arg(m.label, m.tooltip);
    } else {
        // This explains why the badge is not a button, so it needs the explicit false and not
        // merely a row without an action.
        if (state == "connection_issue" && !canReconnect)
            m.tooltip = AccountsTr::tr("The person who connected this bank can reconnect it.");
        m.accessibleName = m.label;
    }
    return m;
}

// The kind stays None for states that ask for nothing, and for a connection issue that lacks an
// item id or may not be reconnected by this person.
TrustAction trustAction(const records::AccountTrustState &trust)
{
    if (trust.state == "connection_issue") {
        if (!trust.connectionItemId || !trust.canReconnect.value_or(true))
            return {};
        return {TrustAction::Kind::Reconnect, records::qstr(*trust.connectionItemId)};
    }
    // Only a true automatic flag leads to the account issues; every other value opens the
    // month-end tab.
    if (trust.state == "drifted")
        return {TrustAction::Kind::OpenLink,
                trust.automatic == true ? QStringLiteral("/review?accountIssues=1") : QStringLiteral("/review?tab=monthend")};
    return {};
}

} // namespace fenlark::accounts
