#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::recurring {

namespace recurringtint {
Q_NAMESPACE
QML_NAMED_ELEMENT(RecurringTint)

// The colour of a recurring series' kind, for its dots, bar segments, tiles and icons; the values
// are in the recurring palette. QML passes it as an int.
enum class RecurringTint { Paycheck, Subscription, Bill, Transfer, Other };
Q_ENUM_NS(RecurringTint)
} // namespace recurringtint

using recurringtint::RecurringTint;

} // namespace fenlark::recurring
