/*
 * Fills the key values of a JSON document that it is selected and summed by, compares two such
 * sets of values, and builds the queries that select by them. Which field feeds which key comes
 * from the table's declaration in the registry, or from a default one when the table has none. The
 * query methods run nothing: each stores its argument in the query and returns the same object, so
 * calls chain.
 */
#include "localbackend/store/DocumentQuery.h"

#include "localbackend/store/TableKeys.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// A missing field and one that is not text both come out empty, so a key never holds a number
// turned into text.
QString textField(const QJsonObject &document, const QString &key)
{
    const QJsonValue value = document.value(key);
    return value.isString() ? value.toString() : QString();
}

} // namespace

// The first declaration of a table stays; a second one changes nothing and returns false.
bool TableKeyRegistry::declare(TableKeys keys)
{
    if (m_tables.contains(keys.table))
        return false;
    // Copied out first, because the next line moves `keys`, and its name with it, into the map.
    const QString table = keys.table;
    m_tables.insert(table, std::move(keys));
    return true;
}

// The pointer leads into the registry's own entry, so it must not outlive that entry.
const TableKeys *TableKeyRegistry::find(const QString &table) const
{
    const auto it = m_tables.constFind(table);
    return it == m_tables.cend() ? nullptr : &*it;
}

std::vector<QString> TableKeyRegistry::tables() const
{
    // Sorted, so the result does not depend on the order in which the map holds its keys.
    std::vector<QString> out(m_tables.keyBegin(), m_tables.keyEnd());
    std::sort(out.begin(), out.end());
    return out;
}

DocumentKeys DocumentKeys::of(const QString &table, const QJsonObject &document)
{
    static const TableKeys common;
    const TableKeys *declared = declaredTableKeys().find(table);
    return of(declared ? *declared : common, document);
}

DocumentKeys DocumentKeys::of(const TableKeys &declared, const QJsonObject &document)
{
    DocumentKeys keys;
    keys.id = textField(document, u"_id"_s);
    keys.household = textField(document, u"householdId"_s);
    keys.account = textField(document, u"accountId"_s);
    keys.category = textField(document, u"categoryId"_s);
    // With no day field declared, a row dated "2025-03-04" gets that day and one with only a month
    // gets "2025-03". A declared field has no such fallback.
    if (declared.day.isEmpty()) {
        keys.day = textField(document, u"date"_s);
        if (keys.day.isEmpty())
            keys.day = textField(document, u"month"_s);
    } else {
        keys.day = textField(document, declared.day);
    }
    keys.status = textField(document, declared.status);
    keys.person = textField(document, declared.person);
    if (!declared.parent.isEmpty())
        keys.parent = textField(document, declared.parent);
    // The amount stays unset when the field is absent or not a number, which the comparisons below
    // tell apart from zero.
    if (const QJsonValue amount = document.value(declared.amount); amount.isDouble())
        keys.amount = amount.toDouble();
    // Runs last, so it can build on the keys read above. Nothing earlier here fills the text, the
    // tags or the category lines.
    if (declared.derive)
        declared.derive(document, keys);
    return keys;
}

QString DocumentKeys::timeKey(double msSinceEpoch)
{
    // Fifteen digits hold every time to the year 33658; a time no clock gives sorts first.
    constexpr double kLast = 999'999'999'999'999.0;
    // The finite check comes first because clamping lets NaN through, and converting that to an
    // integer is undefined. 1234.9 becomes "000000000001234"; negative times and infinities become
    // fifteen zeros.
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

// Asked for account and amount alone, this ignores a changed day or category. The lines are
// compared under the category's bit, so `kLinesColumn` by itself does not bring them in.
bool DocumentKeys::sameColumns(const DocumentKeys &other, KeyColumns columns) const
{
    const auto same = [&](DocumentKey key) { return !(columns & keyColumn(key)) || value(key) == other.value(key); };
    return id == other.id && household == other.household && same(DocumentKey::Account) && same(DocumentKey::Category)
        && same(DocumentKey::Day) && same(DocumentKey::Status) && same(DocumentKey::Person) && same(DocumentKey::Parent)
        && (!(columns & kAmountColumn) || amount == other.amount)
        && (!(columns & keyColumn(DocumentKey::Category)) || lines == other.lines);
}

// Zero means nothing differs. Unlike `sameColumns`, this also reports text and tags, and gives the
// lines their own bit. A new day and amount give 8 | 128 = 136.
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

// Sets both bounds each time, so a later call, `inMonth` included, replaces the whole range, and
// an empty argument clears its side.
DocumentQuery &DocumentQuery::days(const QString &from, const QString &to)
{
    dayFrom = from.isEmpty() ? std::nullopt : std::optional(from);
    dayTo = to.isEmpty() ? std::nullopt : std::optional(to);
    return *this;
}

// Keys compare as text: "2025-03" and "2025-03-31" lie within "2025-03" to "2025-03-99", while
// "2025-04" sorts after it. The month must not be empty, or the lower side is open.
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

DocumentQuery &DocumentQuery::holding(const QString &text)
{
    holds = text;
    return *this;
}

// An empty list lifts the limit, so a caller whose list comes out empty gets documents of any
// account, not none.
DocumentQuery &DocumentQuery::inAccounts(std::vector<QString> accountIds)
{
    within = std::move(accountIds);
    return *this;
}

} // namespace fenlark::localbackend
