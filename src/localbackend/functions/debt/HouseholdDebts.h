#pragma once

#include "localbackend/functions/debt/PayoffEngine.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace fenlark::localbackend {

struct CallContext;

// The household's debts as every debt function reads them: each linked debt owes what its
// account owes, as the accounts page counts it, and carries that account (`linkedAccount`).
namespace debts {

QDate today(const CallContext &ctx);
// The first of the month `months` after this one, "yyyy-MM-dd".
QString monthAfter(const CallContext &ctx, int months);

// The account a debt is linked to, and what the debt owes on it today as the accounts page
// counts it (rounded to cents).
struct Linked {
    QJsonObject account;
    double owed = 0;
};
// The accounts `debts` are linked to that the caller sees, by id: one read of the accounts and
// one of their balances.
QHash<QString, Linked> linkedAccounts(const CallContext &ctx, const QList<QJsonObject> &debts);
// The same for the debts' `accountId`s ("" for none).
QHash<QString, Linked> linkedAccounts(const CallContext &ctx, const std::vector<QString> &accountIds);
// The account as a debt carries it (`linkedAccount`), its fields in key order.
std::vector<std::pair<QLatin1StringView, QJsonValue>> linkedAccountFields(const QJsonObject &account);

// The debts with their linked accounts' balances and contexts; a debt whose account the caller
// does not see is left as it is stored (the reads leave such debts out before this).
QList<QJsonObject> withAccounts(const CallContext &ctx, QList<QJsonObject> debts);
// The household's active debts the caller sees, with their accounts.
QList<QJsonObject> active(const CallContext &ctx);

bool lists(const QJsonObject &debt, const QString &list, const QString &field);

// What the payoff figures take of a debt's stored fields, read once (as QJsonValue reads them:
// a number, else 0; a text, else "").
struct Terms {
    QString type;
    double interestRate = 0, minimumPayment = 0;
    std::optional<double> promoApr; // when it is a number
    QString promoAprEndDate;        // read only with a promotional rate
    bool rateMissing = false, paymentMissing = false; // listed in its missingFields
};
Terms termsOf(const QJsonObject &debt);
double workingRate(const Terms &terms);
bool paymentIsDerived(const Terms &terms);
int promoMonths(const Terms &terms, const QDate &today);
double aprInEffect(const Terms &terms, const QDate &today);
payoff::Debt engineDebt(const Terms &terms, double balance, const QDate &today);
// The rate the engine works with: the debt's own, or an assumption when it is missing.
double workingRate(const QJsonObject &debt);
// A minimum that is missing, or not above 0, is no usable minimum.
bool paymentIsDerived(const QJsonObject &debt);
// The months from `today`'s on that a debt's promotional rate is still charged: the months before
// the one `promoAprEndDate` falls in. 0 without a promotion.
int promoMonths(const QJsonObject &debt, const QDate &today);
// The annual rate charged on `today`, the one every page shows: the promotional rate (0 to 100)
// in the months `promoMonths` counts, else the debt's own.
double aprInEffect(const QJsonObject &debt, const QDate &today);
// What the engine takes of a debt on `today`: its balance, working rate, promotional rate and
// the minimum or derived payment (on the rate charged now).
payoff::Debt engineDebt(const QJsonObject &debt, const QDate &today);
// The same owing `balance` instead of its stored balance.
payoff::Debt engineDebt(const QJsonObject &debt, double balance, const QDate &today);
std::vector<payoff::Debt> engineDebts(const QList<QJsonObject> &debts, const QDate &today);

// The saved plan's document, if any.
std::optional<QJsonObject> savedPlan(const CallContext &ctx);

} // namespace debts

} // namespace fenlark::localbackend
