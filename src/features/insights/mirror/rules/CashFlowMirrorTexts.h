#pragma once

#include <QString>
#include <QStringView>

// The money and month texts the mirror chart and its sections show, over the insights pages'
// shared text functions.
namespace fenlark::insights::mirror {

// An axis tick: "$0" within half a cent of zero, else the compact axis amount.
QString axisTickText(double tick);
// A headline net: "+$250.00", "−$50.00", the plain zero within half a cent.
QString netMoneyText(double amount);
// "June 2025" for a month date ("2025-06-01"); its first seven characters when they hold no
// month.
QString monthLongText(QStringView monthDate);
// "Jun" in `currentYear`, "Dec ’24" in another year; the date unchanged when it holds no month.
QString monthTickText(QStringView monthDate, int currentYear);

} // namespace fenlark::insights::mirror
