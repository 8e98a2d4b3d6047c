#pragma once

#include "platform/core/Expected.h"

#include <QDate>
#include <QString>

#include <vector>

namespace fenlark::localbackend {

// One pasted line of an account's older balances or values.
struct BalanceHistoryRow {
    int line = 0; // 1-based, as the person sees the paste
    QDate date;
    double amount = 0;
};

// Reads a pasted history: one date and amount a line, the date first ("2026-01-31",
// "01/31/2026" or "Jan 31, 2026"), then a comma, a semicolon or a tab, then the amount
// ("52000.00", "$52,000.00", "-12.5"). Blank lines and a "date,value" heading are skipped. At
// most 120 lines and 16 KB; every amount finite and at most a trillion either way; each date
// once. All rows, or the sentence that names the first line at fault.
Expected<std::vector<BalanceHistoryRow>, QString> parseBalanceHistory(const QString &text);

} // namespace fenlark::localbackend
