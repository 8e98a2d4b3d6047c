/*
 * Turns an account and its recorded values into the texts, tones and button states of three views:
 * the panel section, the history card and the form for recording a value. The functions keep no
 * state and do no sorting. They read the list as newest first, so index 0 is the current value and
 * index + 1 the one recorded before it, and callers must pass it in that order. Most choices rest
 * on whether isManuallyValued() holds, because a source that is normal for a hand-kept account is
 * the exception in a bank-reported one.
 */
#include "features/accounts/values/rules/AccountValueRules.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace fenlark::accounts {

using records::AccountValueEntry;
using records::BudgetAccount;

namespace {

bool isAsset(const BudgetAccount &account)
{
    return account.type == records::AccountType::Asset;
}

QString money(double amount)
{
    return ui::MoneyText::full(amount);
}

QString sectionDate(const AccountValueEntry &entry)
{
    return accountsDateLabel(records::qstr(entry.date), true);
}

double toCents(double amount)
{
    // Subtracting doubles leaves noise: 10.10 - 10.00 comes out slightly under 0.10, times 100
    // rounds to 10, and dividing gives 0.10 again.
    return std::round(amount * 100) / 100;
}

} // namespace

bool isManuallyValued(const BudgetAccount &account)
{
    // Being synced by a provider overrides the type, so a synced investment or asset counts as
    // bank-reported.
    return (account.type == records::AccountType::Investment || isAsset(account)) && !account.isProviderSynced();
}

std::size_t visibleValueCount(std::size_t total, bool showsAll, std::size_t limit)
{
    // With 9 values and a limit of 5 this gives 5; with 3 values it gives 3, so the result never
    // exceeds the list.
    return showsAll ? total : std::min(total, limit);
}

QString showAllValuesTitle(bool showsAll, std::size_t total)
{
    return showsAll ? AccountsTr::tr("Show fewer") : AccountsTr::tr("Show all %n values", nullptr, int(total));
}

ValueSectionState valueSectionState(const BudgetAccount &account, bool hasLoaded, bool hasValues)
{
    // Loading is tested first because an empty list means nothing until it has loaded; otherwise a
    // bank-reported account could be hidden too early.
    if (!hasLoaded)
        return ValueSectionState::Loading;
    // A hand-kept account shows its section even when empty.
    return isManuallyValued(account) || hasValues ? ValueSectionState::Shown : ValueSectionState::Hidden;
}

QString valueSectionNote(const BudgetAccount &account, const ValueList &values)
{
    if (isManuallyValued(account))
        return {};
    // In a bank-reported account a "manual" value can only be an imported one, and a single such
    // value changes the note.
    const bool imported = std::any_of(values.begin(), values.end(), [](const auto &v) { return v.source == "manual"; });
    return imported ? AccountsTr::tr("Reported by your bank, with older values you imported") : AccountsTr::tr("Reported by your bank");
}

ValueChangeLine sectionChangeLine(const ValueList &values, std::size_t index)
{
    // Covers the oldest row and any index past the end. Adding to the index, not subtracting from
    // size(), matters for an empty list, where size() - 1 would wrap to a huge number.
    if (index + 1 >= values.size())
        return {AccountsTr::tr("First recorded value"), AccountTone::Secondary};
    const double change = values[index].value - values[index + 1].value;
    if (change == 0)
        return {AccountsTr::tr("No change"), AccountTone::Secondary};
    // The sign is written by the texts below, so the amount is formatted without one: 95 after 100
    // gives a magnitude of 5 behind the minus sign.
    const QString magnitude = money(std::abs(change));
    if (change > 0)
        return {AccountsTr::tr("+%1 since previous").arg(magnitude), AccountTone::Positive};
    return {AccountsTr::tr("\u2212%1 since previous").arg(magnitude), AccountTone::Negative};
}

std::vector<ValueTag> sectionTags(const BudgetAccount &account, const ValueList &values, std::size_t index)
{
    std::vector<ValueTag> tags;
    if (index >= values.size())
        return tags;
    if (index == 0)
        tags.push_back({AccountsTr::tr("Current"), {}, true});
    const bool manual = isManuallyValued(account);
    // Only a source that differs from the account's usual one is tagged. The two conditions need
    // opposite values of `manual`, so a row gets at most one source tag, after "Current" if it is
    // the first.
    if (values[index].source == "bank" && manual)
        tags.push_back({AccountsTr::tr("Bank"), QStringLiteral("landmark"), false});
    if (values[index].source == "manual" && !manual)
        tags.push_back({AccountsTr::tr("Imported"), {}, false});
    return tags;
}

ValueDeleteButton sectionDeleteButton(const BudgetAccount &account, const ValueList &values, std::size_t index,
                                      bool deletionRunning, bool canEdit)
{
    ValueDeleteButton button;
    if (!canEdit || index >= values.size())
        return button;
    if (isManuallyValued(account)) {
        button.shown = true;
        // An asset must keep one value: with two values either can go, with one the button shows
        // but is disabled. For an investment the index check above has already ruled out an empty
        // list.
        button.enabled = isAsset(account) ? values.size() > 1 : !values.empty();
    } else {
        // Values the bank reported can't be deleted here, only imported ones.
        button.shown = values[index].source == "manual";
        button.enabled = button.shown;
    }
    if (!button.shown)
        return button;
    // The asset rule says why first; a running deletion only asks to wait.
    if (!button.enabled)
        button.tooltip = AccountsTr::tr("An asset needs at least one value");
    else if (deletionRunning)
        button.tooltip = AccountsTr::tr("Another value is still being deleted");
    else
        button.tooltip = AccountsTr::tr("Delete this value");
    // The running deletion is applied only after the tooltip is chosen. Done earlier, it would
    // make a deletable value claim that an asset needs at least one value.
    button.enabled = button.enabled && !deletionRunning;
    button.label = AccountsTr::tr("Delete value for %1").arg(sectionDate(values[index]));
    return button;
}

QString sectionDeleteMessage(const BudgetAccount &account, const AccountValueEntry &entry)
{
    return AccountsTr::tr("This removes the %1 value from %2 for %3. If it's the newest value, the balance goes back to "
                        "the one before it.")
        .arg(money(entry.value), sectionDate(entry), records::qstr(account.name));
}

QString sectionDeletedDescription(const BudgetAccount &account, const AccountValueEntry &entry)
{
    return AccountsTr::tr("Removed the %1 value from %2.").arg(sectionDate(entry), records::qstr(account.name));
}

QString cardDateText(const QString &date)
{
    // Only the first ten characters are read, so "2025-03-05T08:00:00" is shown as 5 March 2025.
    const QDate day = ui::DateText::dayOfKey(QStringView(date).left(10));
    return day.isValid() ? ui::DateText::dayWithYear(day) : date;
}

QString cardSourceLabel(const BudgetAccount &account, const AccountValueEntry &entry)
{
    if (entry.source == "bank")
        return AccountsTr::tr("From your bank");
    return isManuallyValued(account) ? QString() : AccountsTr::tr("Imported");
}

ValueChangeLine cardChangeLine(const ValueList &values, std::size_t index)
{
    if (index + 1 >= values.size())
        return {AccountsTr::tr("First value"), AccountTone::Secondary};
    // Rounding comes before the comparison, so 10.004 against 10.00 reads "No change".
    // sectionChangeLine() compares the raw difference instead.
    const double change = toCents(values[index].value - values[index + 1].value);
    if (change == 0)
        return {AccountsTr::tr("No change"), AccountTone::Secondary};
    if (change > 0)
        return {AccountsTr::tr("+%1").arg(money(change)), AccountTone::Positive};
    // The negative amount goes to the formatter with its sign, so no minus is added here. The tone
    // stays Secondary, while the section uses Negative for a drop.
    return {money(change), AccountTone::Secondary};
}

bool cardCanDelete(const BudgetAccount &account, const ValueList &values, std::size_t index, bool deletionRunning,
                   bool canEdit)
{
    if (!canEdit || deletionRunning || index >= values.size())
        return false;
    if (!isManuallyValued(account))
        return values[index].source == "manual";
    // The same last-value rule as in sectionDeleteButton(): an asset with one value refuses, an
    // investment may lose its last one.
    return !isAsset(account) || values.size() > 1;
}

QString cardEmptyText(const BudgetAccount &account)
{
    if (isAsset(account))
        return AccountsTr::tr("No values yet. Update the value to record what this is worth.");
    return AccountsTr::tr("Record what this investment is worth to track its value. Once you record a value, the latest "
                        "value becomes this account's balance from then on, and transactions no longer change it.");
}

QString cardDeleteMessage(const BudgetAccount &account, const ValueList &values, const AccountValueEntry &entry)
{
    const QString base = AccountsTr::tr("Removes the %1 value from %2.").arg(money(entry.value), cardDateText(records::qstr(entry.date)));
    // The entry is recognised as the latest by its id at the front of the list, which again relies
    // on newest-first order.
    const bool latest = !values.empty() && values.front().id == entry.id;
    if (!latest || !isManuallyValued(account))
        return base;
    // The list still holds the entry to be deleted, so two values here mean one remains to become
    // the balance.
    if (values.size() >= 2)
        return AccountsTr::tr("%1 The next most recent value becomes the balance.").arg(base);
    // An asset's only value gets the plain message, since the sentence about transactions below is
    // meant for investments.
    if (isAsset(account))
        return base;
    return AccountsTr::tr("%1 With no values left, the balance goes back to what your transactions add up to.").arg(base);
}

QString initialAmountText(const BudgetAccount &account, const std::optional<AccountValueEntry> &latest, const QLocale &locale)
{
    double amount = 0;
    if (latest)
        amount = latest->value;
    else if (isAsset(account))
        amount = account.currentBalance;
    else
        return {};
    if (!(amount >= 0)) // below zero, or not a number
        amount = 0;
    return ui::formatAmountInput(amount, locale);
}

QString amountSectionLabel(const BudgetAccount &account)
{
    return isAsset(account) ? AccountsTr::tr("Current value") : AccountsTr::tr("Account value");
}

QString balanceExplanation(const BudgetAccount &account, bool hasValues)
{
    if (isAsset(account) || hasValues)
        return AccountsTr::tr("The most recent value is the balance. An earlier date adds history without changing today's balance.");
    return AccountsTr::tr("Once you record a value, the latest value becomes this account's balance from then on, and "
                        "transactions no longer change it.");
}

std::optional<AccountValueEntry> entryForDay(const ValueList &values, const QString &day)
{
    // The comparison is on exact text, so `day` must be written just as the entries' dates are.
    // The match is returned as a copy and stays valid if the list changes.
    const std::string key = day.toStdString();
    for (const AccountValueEntry &entry : values) {
        if (entry.date == key)
            return entry;
    }
    return std::nullopt;
}

QString replacesNotice(const AccountValueEntry &entry)
{
    return AccountsTr::tr("Replaces the %1 value already recorded for this date.").arg(money(entry.value));
}

} // namespace fenlark::accounts
