#pragma once

#include "backend/records/RecurringHistoryItem.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// What the page's edit panel shows for a series beside the choices both editors share
// (SeriesChoices): the lifecycle buttons, the inline editors' texts and the history rows. Pure,
// so each is tested by a table.
namespace fenlark::recurring {

// A lifecycle button: its title and the lifecycle it sends.
struct RecurringLifecycleButton
{
    QString title;
    QString lifecycle;

    bool operator==(const RecurringLifecycleButton &) const = default;
};

// The buttons of a series' lifecycle as it opened: "Pause tracking" and "Archive" while it runs,
// "Resume tracking" alone once archived, "Resume tracking" and "Archive" for any other value.
std::vector<RecurringLifecycleButton> lifecycleButtons(const std::optional<std::string> &lifecycle);
// The toast after a lifecycle change went through.
QString lifecycleToastTitle(const QString &lifecycle);

// The amount editor's text while not editing: the money text of what the save would read, or
// of zero when it reads as nothing.
QString amountDisplayText(const QString &amountText);
// The amount as committed: two decimals and no grouping when it reads, else as typed.
QString normalizedAmountText(const QString &amountText);
// The day editor's text while not editing: the day as typed, or "Choose day".
QString dayDisplayText(const QString &dayText);

// "3 linked": the loaded rows in plain digits.
QString historyCountText(int count);

// One linked transaction as its row shows it.
struct RecurringHistoryRowLook
{
    QString title;    // the merchant name where the row has one (even an empty one), else the description
    QString subtitle; // "Mar 5, 2025 · Checking"
    QString amountText;
    bool isPositive = false; // at least half a cent coming in
    QString icon;            // the category's emoji; empty: a dot
    std::optional<QColor> dotColor; // the category's colour; none: the neutral grey

    bool operator==(const RecurringHistoryRowLook &) const = default;
};

RecurringHistoryRowLook historyRowLook(const records::RecurringHistoryItem &item);

} // namespace fenlark::recurring
