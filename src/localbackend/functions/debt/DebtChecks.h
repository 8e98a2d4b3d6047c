#pragma once

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/debt/PayoffEngine.h"

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace fenlark::localbackend::debtchecks {

// The caps of what a debt call takes, beyond the declared argument shapes. Each refusal carries
// a code the app maps and a sentence for the person.
constexpr int kNameMost = 100;
constexpr int kNotesMost = 1'000;
constexpr double kAmountMost = 1e9;
constexpr double kExtraMost = 1e7;
constexpr int kOrderMost = 200;
constexpr int kDebtsMost = 200;

// The seven kinds a debt may be.
const QStringList &debtTypes();

FunctionFailure debtNotFound();

// "avalanche" or "snowball".
Expected<payoff::Method, FunctionFailure> method(const QJsonValue &strategy);
// An optional extra payment: 0 when absent, else finite from 0 to 10 million.
Expected<double, FunctionFailure> extra(const QJsonObject &args);
// "" (no target) or the first of a month from `today`'s to a hundred years on; the day as sent.
Expected<QString, FunctionFailure> target(const QString &text, const QDate &today);
// A real "yyyy-MM-dd" day.
std::optional<QDate> day(const QString &text);

// The fields of an added or edited debt present in `args`, checked: the name (trimmed, 1-100
// characters), the type (one of the seven), balances (0 to a billion), the rate (0-100), the due
// day (whole, 1-31), the start day and the notes (at most 1,000 characters). The fields to store.
Expected<QJsonObject, FunctionFailure> debtFields(const QJsonObject &args);

// A payment's amount (above 0) and parts (0 to a billion each, together at most the amount) and
// its day.
std::optional<FunctionFailure> payment(const QJsonObject &args);

} // namespace fenlark::localbackend::debtchecks
