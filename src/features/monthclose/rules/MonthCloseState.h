#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::monthclose {

namespace monthclosestate {
Q_NAMESPACE
QML_NAMED_ELEMENT(MonthCloseState)

// What the month close shows: the placeholder until both loads answered, the reconciliation
// once there is one (open or closed), else what the bank check allows; `LoadFailed` when the
// month could not be read, so nothing is offered that may already exist.
enum class MonthCloseState { Loading, LoadFailed, Closed, Open, BankAgrees, ReviewDifference, StatementNeeded };
Q_ENUM_NS(MonthCloseState)
} // namespace monthclosestate

using monthclosestate::MonthCloseState;

} // namespace fenlark::monthclose
