#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/UpcomingRecurringItem.h"
#include "ui/page/PageTone.h"

#include <QSet>
#include <QString>

#include <utility>
#include <vector>

// The date, subtitle and refund texts of the this-month section until the feature's shared
// cash-flow texts take their place.
namespace fenlark::insights::runway {

// ("JUN", "5") for 2025-06-05; either part empty when it does not read.
std::pair<QString, QString> badgeParts(const QString &date);
// "Jun 5" for 2025-06-05.
QString shortDate(const QString &date);
// The ids of inflow series filed under one of the expense categories (trimmed, any case).
QSet<QString> likelyRefunds(const std::vector<records::RecurringSeriesItem> &series,
                            const std::vector<QString> &expenseNames);
// An upcoming item's detail line and its tone: overdue, a likely refund, else cadence and account.
std::pair<QString, ui::PageTone> rowSubtitle(const records::UpcomingRecurringItem &item,
                                             const QSet<QString> &refunds);

} // namespace fenlark::insights::runway
