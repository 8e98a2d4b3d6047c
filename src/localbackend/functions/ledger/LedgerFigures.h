#pragma once

#include "localbackend/store/Money.h"

#include <QString>

#include <map>
#include <vector>

namespace fenlark::localbackend {

struct CallContext;
struct DocumentQuery;
class LocalDocumentStore;

// The figures several pages show, each defined once here and read by every function that shows
// it, so that the pages tell one story about the same rows.
namespace figures {

// How a line's kind of money (DocumentKeys::Line::kind) counts. Spending is money out on
// expenses, positive, less what refunds gave back; income is money in on income. A transfer
// between the household's own accounts, a card or loan payment and an investment's activity
// are neither.
qint64 spentCents(QStringView kind, qint64 cents);
qint64 incomeCents(QStringView kind, qint64 cents);
bool isSpending(QStringView kind);

// One month's money, in cents, by the transactions' category lines: a split counts per line, under
// the category it names (CategoryFold says where that counts).
struct MonthFigures {
    qint64 spent = 0;
    qint64 income = 0;
    qint64 count = 0; // transactions of every kind
    std::map<QString, qint64> spentBy, receivedBy; // by category id ("" for none)
    qint64 net() const { return income - spent; }
    qint64 spentIn(const QString &category) const;
    qint64 receivedIn(const QString &category) const;
};

// The month ("yyyy-MM") as `query` sees it: it names the household and the accounts left out.
MonthFigures monthFigures(const LocalDocumentStore &db, DocumentQuery query, const QString &month);
// The month on every account the caller sees.
MonthFigures monthFigures(const CallContext &ctx, const QString &month);
// The months from `first` to `last` ("yyyy-MM") together, on every account the caller sees.
MonthFigures monthsFigures(const CallContext &ctx, const QString &first, const QString &last);
// The month on the caller's own private accounts alone (what a personal budget counts).
MonthFigures ownPrivateFigures(const CallContext &ctx, const QString &month);

} // namespace figures

} // namespace fenlark::localbackend
