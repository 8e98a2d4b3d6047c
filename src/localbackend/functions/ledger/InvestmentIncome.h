#pragma once

#include <QJsonObject>
#include <QString>

namespace fenlark::localbackend {

class LocalDocumentStore;
struct CallContext;

// Whether money that investments bring in (dividends, interest, sales) counts as the household's
// income. A household setting; while it is on, each positive investment row carries
// "countsAsIncome", which its category lines read (DocumentKeys), so every sum of income follows
// the row as it was written.
namespace investmentIncome {

bool isCounted(const LocalDocumentStore &db, const QString &household);
// Whether the choice applies to the row: investment activity that brings money in.
bool applies(const QJsonObject &row);
// The row as it is written while the household counts (or does not count) such money.
void mark(QJsonObject &row, bool counted);
// Keeps the caller's household's choice and re-derives the rows of its investment accounts in
// the same write; rows of closed months keep what they were closed with. How many rows changed.
qint64 setCounted(CallContext &ctx, bool counted);

} // namespace investmentIncome

} // namespace fenlark::localbackend
