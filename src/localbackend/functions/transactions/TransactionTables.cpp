#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

QString transactionText(const QJsonObject &document, const QString &key)
{
    const QJsonValue value = document.value(key);
    return value.isString() ? value.toString() : QString();
}

// What a transaction's money is to the insights: spent, given back, earned or moved between
// the household's own accounts.
QString lineKind(const QJsonObject &document)
{
    const QString type = transactionText(document, u"type"_s);
    if (document.value(u"isTransfer"_s).toBool())
        return u"transfer"_s;
    if (type == u"Expense"_s)
        return u"expense"_s;
    if (type == u"Refund/Return"_s)
        return u"refund"_s;
    if (type == u"Income"_s)
        return u"income"_s;
    // Investment activity stays inside the investments, unless the household counts its money
    // in as income: the row is marked when it is written and when the household's choice changes.
    if (type == u"Investment"_s && document.value(u"countsAsIncome"_s).toBool() && document.value(u"amount"_s).toDouble() > 0)
        return u"income"_s;
    return u"transfer"_s;
}

// Whole cents; an amount no ledger holds (not finite, beyond a trillion) counts as none.
qint64 lineCents(double amount)
{
    if (!std::isfinite(amount) || std::abs(amount) > 1e12)
        return 0;
    return centsOf(amount);
}

// A text search finds a transaction by its description, merchant, display names and note; a
// tag by its id. Its category lines are its split lines (one entry per category), else its
// category and its whole amount; a transaction without a category has one line under "", and
// the split lines that name none share one there.
void transactionKeys(const QJsonObject &document, DocumentKeys &keys)
{
    QStringList lines;
    for (const auto &field : {u"description"_s, u"merchantName"_s, u"displayName"_s, u"displayNameOverride"_s, u"note"_s})
        if (const QString line = transactionText(document, field); !line.isEmpty())
            lines.append(line);
    keys.text = lines.join(u'\n');
    QStringList tags;
    for (const auto &tag : document.value(u"tagIds"_s).toArray())
        if (tag.isString() && !tag.toString().isEmpty())
            tags.append(tag.toString());
    if (!tags.isEmpty())
        keys.tags = u' ' + tags.join(u' ') + u' ';
    const QJsonArray split = document.value(u"categoryLines"_s).toArray();
    if (document.value(u"isCategorySplit"_s).toBool() && !split.isEmpty()) {
        for (const auto &value : split) {
            const QJsonObject line = value.toObject();
            // A line that names no category is uncategorized money, as a row without one is.
            const QString category = transactionText(line, u"categoryId"_s);
            const double amount = line.value(u"amount"_s).toDouble();
            const auto same = std::find_if(keys.lines.begin(), keys.lines.end(),
                                           [&](const DocumentKeys::Line &l) { return l.category == category; });
            if (same != keys.lines.end())
                same->amount += amount;
            else
                keys.lines.push_back({category, amount, {}, {}, 0});
        }
    } else {
        keys.lines.push_back({keys.category, keys.amount.value_or(0), {}, {}, 0});
    }
    const QString kind = lineKind(document);
    QString merchant = transactionText(document, u"merchantName"_s).trimmed();
    if (merchant.isEmpty())
        merchant = transactionText(document, u"description"_s).trimmed();
    for (auto &line : keys.lines) {
        line.kind = kind;
        line.merchant = merchant;
        line.cents = lineCents(line.amount);
    }
}

} // namespace

void declareTransactionTables(TableKeyRegistry &registry)
{
    // A transaction's status is its review; its parent the recurring series it belongs to.
    registry.declare({.table = kTransactions,
                      .status = u"reviewStatus"_s,
                      .parent = u"recurringSeriesId"_s,
                      .derive = transactionKeys});
}

} // namespace fenlark::localbackend
