#pragma once

#include "backend/records/BudgetAccount.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// An account's type as views see it: the record's AccountType under a name QML knows.
namespace AccountKind {
Q_NAMESPACE
QML_ELEMENT

enum Value {
    Checking = int(records::AccountType::Checking),
    Savings = int(records::AccountType::Savings),
    CreditCard = int(records::AccountType::CreditCard),
    Investment = int(records::AccountType::Investment),
    Loan = int(records::AccountType::Loan),
    Asset = int(records::AccountType::Asset),
    Other = int(records::AccountType::Other),
};
Q_ENUM_NS(Value)

constexpr Value of(records::AccountType type) { return Value(int(type)); }
constexpr records::AccountType typeOf(Value kind) { return records::AccountType(int(kind)); }

} // namespace AccountKind

} // namespace fenlark::shell
