#include "localbackend/store/DocumentQuery.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

QString textField(const QJsonObject &document, const QString &key)
{
    const QJsonValue value = document.value(key);
    return value.isString() ? value.toString() : QString();
}

// What a transaction's money is to the insights: spent, given back, earned or moved between
// the household's own accounts.
QString lineKind(const QJsonObject &document)
{
    const QString type = textField(document, u"type"_s);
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
qint64 centsOf(double amount)
{
    if (!std::isfinite(amount) || std::abs(amount) > 1e12)
        return 0;
    return qint64(std::llround(amount * 100.0));
}

} // namespace

DocumentKeys DocumentKeys::of(const QString &table, const QJsonObject &document)
{
    DocumentKeys keys;
    keys.id = textField(document, u"_id"_s);
    keys.household = textField(document, u"householdId"_s);
    keys.account = textField(document, u"accountId"_s);
    keys.category = textField(document, u"categoryId"_s);
    keys.day = textField(document, u"date"_s);
    if (keys.day.isEmpty())
        keys.day = textField(document, u"month"_s);
    keys.status = textField(document, table == u"transactions"_s ? u"reviewStatus"_s : u"status"_s);
    // Conversations are listed newest first, the archived ones apart, a page at a time; the
    // unread ones are apart too, so that counting them reads only them.
    if (table == u"intelligenceThreads"_s) {
        keys.day = timeKey(document.value(u"lastMessageAt"_s).toDouble());
        keys.status = document.value(u"archived"_s).toBool() ? u"archived"_s
                      : document.value(u"unread"_s).toBool() ? u"unread"_s
                                                              : u"open"_s;
    }
    // Users are looked up by e-mail address at sign-in, invitations by the address they went to,
    // everything else about a user by the id.
    // A bank link's sign-in session and its public token are looked up by their digest.
    keys.person = table == u"users"_s || table == u"invitations"_s                 ? textField(document, u"email"_s)
                  : table == u"plaidLinkTokens"_s || table == u"plaidPublicTokens"_s ? textField(document, u"tokenHash"_s)
                                                                                     : textField(document, u"userId"_s);
    if (table == u"transactionQuestions"_s)
        keys.parent = textField(document, u"transactionId"_s);
    else if (table == u"transactions"_s)
        keys.parent = textField(document, u"recurringSeriesId"_s);
    else if (table == u"accounts"_s)
        keys.parent = textField(document, u"externalConnectionId"_s);
    else if (table == u"plaidPendingAccounts"_s)
        keys.parent = textField(document, u"itemId"_s);
    else if (table == u"transferMatchRejections"_s)
        keys.parent = textField(document, u"outflowTxnId"_s);
    else if (table == u"importBatches"_s)
        keys.parent = textField(document, u"importId"_s);
    else if (table == u"savingsContributions"_s)
        keys.parent = textField(document, u"goalId"_s);
    else if (table == u"debtPayments"_s)
        keys.parent = textField(document, u"debtId"_s);
    else if (table == u"intelligenceMessages"_s)
        keys.parent = textField(document, u"threadId"_s);
    else if (table == u"intelligenceCards"_s)
        keys.parent = textField(document, u"messageId"_s);
    else if (table == u"securityCloses"_s || table == u"investmentHoldings"_s)
        keys.parent = textField(document, u"securityId"_s);
    // A position is dated by the day the bank reported its quantity, and a close's amount is the
    // close: the investment values follow both.
    if (table == u"investmentHoldings"_s)
        keys.day = textField(document, u"asOf"_s);
    const QJsonValue amount = document.value(table == u"investmentHoldings"_s ? u"quantity"_s
                                             : table == u"securityCloses"_s   ? u"close"_s
                                                                              : u"amount"_s);
    if (amount.isDouble())
        keys.amount = amount.toDouble();
    if (table == u"transactions"_s) {
        QStringList lines;
        for (const auto &field : {u"description"_s, u"merchantName"_s, u"displayName"_s, u"displayNameOverride"_s, u"note"_s})
            if (const QString line = textField(document, field); !line.isEmpty())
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
                const QString category = textField(line, u"categoryId"_s);
                const double amount = line.value(u"amount"_s).toDouble();
                const auto same = std::find_if(keys.lines.begin(), keys.lines.end(), [&](const Line &l) { return l.category == category; });
                if (same != keys.lines.end())
                    same->amount += amount;
                else
                    keys.lines.push_back({category, amount, {}, {}, 0});
            }
        } else {
            keys.lines.push_back({keys.category, keys.amount.value_or(0), {}, {}, 0});
        }
        const QString kind = lineKind(document);
        QString merchant = textField(document, u"merchantName"_s).trimmed();
        if (merchant.isEmpty())
            merchant = textField(document, u"description"_s).trimmed();
        for (auto &line : keys.lines) {
            line.kind = kind;
            line.merchant = merchant;
            line.cents = centsOf(line.amount);
        }
    }
    return keys;
}

QString DocumentKeys::timeKey(double msSinceEpoch)
{
    // Fifteen digits hold every time to the year 33658; a time no clock gives sorts first.
    constexpr double kLast = 999'999'999'999'999.0;
    const double ms = std::isfinite(msSinceEpoch) ? std::clamp(std::floor(msSinceEpoch), 0.0, kLast) : 0.0;
    return QString::number(qint64(ms)).rightJustified(15, u'0');
}

const QString &DocumentKeys::value(DocumentKey key) const
{
    switch (key) {
    case DocumentKey::Id: return id;
    case DocumentKey::Account: return account;
    case DocumentKey::Category: return category;
    case DocumentKey::Day: return day;
    case DocumentKey::Status: return status;
    case DocumentKey::Person: return person;
    case DocumentKey::Parent: return parent;
    }
    return id;
}

bool DocumentKeys::sameColumns(const DocumentKeys &other, KeyColumns columns) const
{
    const auto same = [&](DocumentKey key) { return !(columns & keyColumn(key)) || value(key) == other.value(key); };
    return id == other.id && household == other.household && same(DocumentKey::Account) && same(DocumentKey::Category)
        && same(DocumentKey::Day) && same(DocumentKey::Status) && same(DocumentKey::Person) && same(DocumentKey::Parent)
        && (!(columns & kAmountColumn) || amount == other.amount)
        && (!(columns & keyColumn(DocumentKey::Category)) || lines == other.lines);
}

KeyColumns changedColumns(const DocumentKeys &before, const DocumentKeys &after)
{
    KeyColumns changed = 0;
    for (const DocumentKey key : {DocumentKey::Id, DocumentKey::Account, DocumentKey::Category, DocumentKey::Day, DocumentKey::Status,
                                  DocumentKey::Person, DocumentKey::Parent})
        if (before.value(key) != after.value(key))
            changed |= keyColumn(key);
    const std::pair<bool, KeyColumns> others[] = {{before.amount != after.amount, kAmountColumn},
                                                  {before.household != after.household, kHouseholdColumn},
                                                  {before.lines != after.lines, kLinesColumn},
                                                  {before.text != after.text, kTextColumn},
                                                  {before.tags != after.tags, kTagsColumn}};
    for (const auto &[differs, column] : others)
        if (differs)
            changed |= column;
    return changed;
}

DocumentQuery DocumentQuery::from(const QString &table)
{
    DocumentQuery query;
    query.table = table;
    return query;
}

DocumentQuery &DocumentQuery::inHousehold(const QString &householdId)
{
    household = householdId;
    return *this;
}

DocumentQuery &DocumentQuery::where(DocumentKey key, const QString &value)
{
    equal.emplace_back(key, value);
    return *this;
}

DocumentQuery &DocumentQuery::having(DocumentKey key)
{
    present.push_back(key);
    return *this;
}

DocumentQuery &DocumentQuery::days(const QString &from, const QString &to)
{
    dayFrom = from.isEmpty() ? std::nullopt : std::optional(from);
    dayTo = to.isEmpty() ? std::nullopt : std::optional(to);
    return *this;
}

DocumentQuery &DocumentQuery::inMonth(const QString &month) { return days(month, month + u"-99"_s); }

DocumentQuery &DocumentQuery::orderNewestFirst()
{
    newestFirst = true;
    return *this;
}

DocumentQuery &DocumentQuery::continueAfter(const std::optional<PagePosition> &position)
{
    after = position;
    return *this;
}

DocumentQuery &DocumentQuery::take(int count)
{
    limit = count;
    return *this;
}

DocumentQuery &DocumentQuery::matching(TextMatch textMatch)
{
    match = std::move(textMatch);
    return *this;
}

DocumentQuery &DocumentQuery::outsideAccounts(std::vector<QString> accountIds)
{
    outside = std::move(accountIds);
    return *this;
}

DocumentQuery &DocumentQuery::inAccounts(std::vector<QString> accountIds)
{
    within = std::move(accountIds);
    return *this;
}

} // namespace fenlark::localbackend
