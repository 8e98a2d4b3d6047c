#pragma once

#include "backend/records/AccountValueEntry.h"
#include "backend/records/BudgetAccount.h"
#include "features/accounts/rules/AccountTone.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace fenlark::accounts {

using ValueList = std::vector<records::AccountValueEntry>;

// An "Investment" or "Asset" account kept by hand: its values are the user's own. Every other
// account given to the value views has its values reported by the bank.
bool isManuallyValued(const records::BudgetAccount &account);

// How many rows a list shows: all while expanded or when they fit, else the first `limit`.
std::size_t visibleValueCount(std::size_t total, bool showsAll, std::size_t limit);
// "Show all 9 values" or "Show fewer".
QString showAllValuesTitle(bool showsAll, std::size_t total);

// One line under a value: how it moved from the value recorded before it.
struct ValueChangeLine
{
    QString text;
    AccountTone::Value tone = AccountTone::Secondary;
    bool operator==(const ValueChangeLine &) const = default;
};

// --- The values section of the account panel ---

// While the list has not loaded: a placeholder. A bank-reported account with no values shows
// nothing at all.
enum class ValueSectionState { Loading, Hidden, Shown };
ValueSectionState valueSectionState(const records::BudgetAccount &account, bool hasLoaded, bool hasValues);
// The note under the title of a bank-reported account; empty for one valued by hand.
QString valueSectionNote(const records::BudgetAccount &account, const ValueList &values);
// The change of row `index` against the next (older) one, unrounded: "+$5.00 since previous".
ValueChangeLine sectionChangeLine(const ValueList &values, std::size_t index);

// A small label beside a row's date.
struct ValueTag
{
    QString text;
    QString icon; // Lucide name, or empty
    bool isCurrent = false;
    bool operator==(const ValueTag &) const = default;
};
std::vector<ValueTag> sectionTags(const records::BudgetAccount &account, const ValueList &values, std::size_t index);

// A row's delete button in the section.
struct ValueDeleteButton
{
    bool shown = false;
    bool enabled = false;
    QString tooltip;
    QString label; // accessibility
    bool operator==(const ValueDeleteButton &) const = default;
};
// `deletionRunning`: the store sends one deletion at a time; `canEdit`: a viewer gets none.
ValueDeleteButton sectionDeleteButton(const records::BudgetAccount &account, const ValueList &values, std::size_t index,
                                      bool deletionRunning, bool canEdit);
QString sectionDeleteMessage(const records::BudgetAccount &account, const records::AccountValueEntry &entry);
QString sectionDeletedDescription(const records::BudgetAccount &account, const records::AccountValueEntry &entry);

// --- The value history card of the account detail screen ---

// "Mar 5, 2025" in the user's locale for a "yyyy-MM-dd" text; any other text unchanged.
QString cardDateText(const QString &date);
// "From your bank", "Imported" or nothing.
QString cardSourceLabel(const records::BudgetAccount &account, const records::AccountValueEntry &entry);
// The change to the cent against the value that follows by id in the full list: "+$10.00",
// "($10.00)", "No change" or "First value".
ValueChangeLine cardChangeLine(const ValueList &values, std::size_t index);
bool cardCanDelete(const records::BudgetAccount &account, const ValueList &values, std::size_t index, bool deletionRunning,
                   bool canEdit);
QString cardEmptyText(const records::BudgetAccount &account);
QString cardDeleteMessage(const records::BudgetAccount &account, const ValueList &values,
                          const records::AccountValueEntry &entry);

// --- The record-a-value form ---

// The field's first text: the latest value, else an asset's balance, else empty; never below 0.
QString initialAmountText(const records::BudgetAccount &account, const std::optional<records::AccountValueEntry> &latest,
                          const QLocale &locale);
QString amountSectionLabel(const records::BudgetAccount &account);
QString balanceExplanation(const records::BudgetAccount &account, bool hasValues);
// The first value recorded for the day "yyyy-MM-dd", in the list's order.
std::optional<records::AccountValueEntry> entryForDay(const ValueList &values, const QString &day);
QString replacesNotice(const records::AccountValueEntry &entry);

} // namespace fenlark::accounts
