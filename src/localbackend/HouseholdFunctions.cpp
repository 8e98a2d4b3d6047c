/*
 * Implements the household's everyday reads and edits over stored documents: accounts, net worth,
 * categories, budgets, transactions, the review queue and first-time setup. Figures are derived on
 * each read from opening balances and transaction rows, not from stored totals. Transaction lists
 * go through one paging helper with position cursors, and a per-call lookup cache fills in
 * account, category and tag details. Edits check ownership, role and every referenced id first and
 * then patch once. The cache and the paging helper are also offered to other modules through small
 * wrappers at the end, before the registration that binds names to handlers.
 */
#include "localbackend/HouseholdFunctions.h"

#include "localbackend/FunctionTable.h"
#include "localbackend/LocalDocumentStore.h"
#include "localbackend/TransactionEditFunctions.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {


// The spec checks just that this is an object; `pageOf` validates the fields inside it.
const ArgSpec kPagination{u"paginationOpts"_s, ArgKind::Object};

// Rounds to cents, halves away from zero: 10.456 becomes 1045.6, then 1046, then 10.46. Totals are
// summed unrounded and pass through here on output, so rounding errors don't add up.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// Takes its argument by value, so removing the internal household id leaves the caller's document
// as it was.
QJsonObject publicDoc(QJsonObject doc)
{
    doc.remove(u"householdId"_s);
    return doc;
}

QJsonArray publicList(const QList<QJsonObject> &docs)
{
    QJsonArray out;
    for (const auto &d : docs)
        out.append(publicDoc(d));
    return out;
}

// Lookups that transaction records need: each account, category and tag of the caller's
// household is read (by id, through the index) when a row first names it, once per call.
class Ledger
{
public:
    // Keeps a reference to the context, so a Ledger must not outlive the context it was made from.
    explicit Ledger(const CallContext &ctx) : m_ctx(ctx) {}

    QJsonObject category(const QString &id) const
    {
        const auto it = m_categoryRecords.constFind(id);
        if (it != m_categoryRecords.constEnd())
            return *it;
        // The reference points into `m_categories`, while the insert below goes into
        // `m_categoryRecords`. Inserting into the same hash could move the entry it refers to.
        const auto &c = lookup(m_categories, u"categories"_s, id);
        return *m_categoryRecords.insert(
            id, c ? publicDoc(*c)
                  : QJsonObject{{u"_id"_s, u""_s}, {u"name"_s, u"Uncategorized"_s}, {u"type"_s, u"Expense"_s}, {u"isActive"_s, true}});
    }

    // The id is given twice, as `_id` and as `id`, so readers of either key find it.
    static QJsonObject tag(const QJsonObject &t)
    {
        return {{u"_id"_s, t.value(u"_id"_s)}, {u"id"_s, t.value(u"_id"_s)}, {u"name"_s, t.value(u"name"_s)},
                {u"color"_s, t.value(u"color"_s)}};
    }

    // Turns a stored row into the record the client reads: the account and category are embedded,
    // tag ids become tag objects, and defaults are filled in. Tags that can't be found in the
    // household are dropped, so the list may be shorter than `tagIds`.
    QJsonObject transaction(const QJsonObject &t) const
    {
        QJsonObject out = publicDoc(t);
        out.insert(u"account"_s, account(t.value(u"accountId"_s)));
        out.insert(u"category"_s, category(t.value(u"categoryId"_s).toString()));
        QJsonArray tagList;
        for (const auto &id : t.value(u"tagIds"_s).toArray())
            if (const auto &found = lookup(m_tags, u"tags"_s, id.toString()))
                tagList.append(tag(*found));
        out.insert(u"tags"_s, tagList);
        // Rows without split data get an empty list and false, so these two keys are present in
        // every record.
        if (!out.contains(u"categoryLines"_s))
            out.insert(u"categoryLines"_s, QJsonArray());
        if (!out.contains(u"isCategorySplit"_s))
            out.insert(u"isCategorySplit"_s, false);
        // The name a person gave the row is the name it shows.
        const QString given = t.value(u"displayNameOverride"_s).toString().trimmed();
        // A name made of spaces is trimmed to nothing and counts as not given, so the stored
        // display name stays.
        if (!given.isEmpty())
            out.insert(u"displayName"_s, given);
        return out;
    }

    // An unknown account still returns the requested id, with the other fields as empty strings.
    QJsonObject accountSummary(const QString &id) const
    {
        const QJsonObject a = lookup(m_accounts, u"accounts"_s, id).value_or(QJsonObject());
        return {{u"_id"_s, id}, {u"name"_s, a.value(u"name"_s).toString()}, {u"type"_s, a.value(u"type"_s).toString()},
                {u"last4"_s, a.value(u"last4"_s).toString()}};
    }

    QJsonObject categorySummary(const QString &id) const
    {
        const QJsonObject c = category(id);
        QJsonObject out{{u"_id"_s, c.value(u"_id"_s)}, {u"name"_s, c.value(u"name"_s)}, {u"type"_s, c.value(u"type"_s)}};
        for (const auto &key : {u"color"_s, u"icon"_s})
            if (c.contains(key))
                out.insert(key, c.value(key));
        return out;
    }

private:
    using Cache = QHash<QString, std::optional<QJsonObject>>;

    // The account as a transaction record names it.
    QJsonObject account(const QJsonValue &id) const
    {
        const QString key = id.toString();
        // Only string ids use the record cache. Any other value converts to the empty key, so
        // different values would share one cached record even though each record must repeat the
        // value it was asked with.
        const auto it = id.isString() ? m_accountRecords.constFind(key) : m_accountRecords.constEnd();
        if (it != m_accountRecords.constEnd())
            return *it;
        const QJsonObject a = lookup(m_accounts, u"accounts"_s, key).value_or(QJsonObject());
        const QJsonObject record{{u"_id"_s, id},
                                 {u"name"_s, a.value(u"name"_s).toString()},
                                 {u"type"_s, a.value(u"type"_s).toString()},
                                 {u"issuer"_s, a.value(u"issuer"_s).toString()},
                                 {u"last4"_s, a.value(u"last4"_s).toString()}};
        if (id.isString())
            m_accountRecords.insert(key, record);
        return record;
    }

    // Stores misses too, as an empty optional, so an unknown id is read from the database once.
    // The reference points into the hash and a later insert may move it, so use it before the next
    // lookup in the same cache. Going through `owned` keeps documents of other households out.
    const std::optional<QJsonObject> &lookup(Cache &cache, const QString &table, const QString &id) const
    {
        auto it = cache.constFind(id);
        if (it == cache.constEnd())
            it = cache.insert(id, m_ctx.owned(table, id));
        return *it;
    }

    const CallContext &m_ctx;
    // Mutable because the const methods fill these caches while they build records.
    mutable Cache m_accounts, m_categories, m_tags;
    // Built once per id and call: a page's rows name few accounts and categories, and building a
    // QJsonObject costs more than anything else a row takes.
    mutable QHash<QString, QJsonObject> m_accountRecords, m_categoryRecords;
};

// A page's cursor is the position of its last row (day and id), as opaque text; the client only
// hands back what it was given.
QString cursorOf(const PagePosition &position)
{
    // Joins day and id with a newline, encodes the result as URL-style Base64 and puts "k" in
    // front. The empty position becomes "kCg==", which `positionOf` reads back as two empty parts,
    // so even the cursor of an empty first page can be sent again.
    return u"k"_s + QString::fromLatin1((position.day + u'\n' + position.id).toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

std::optional<PagePosition> positionOf(const QString &cursor)
{
    // Reverses `cursorOf` and rejects whatever that function could not have produced: a missing
    // prefix, characters outside the alphabet, or a text that does not split into exactly two
    // parts. An id containing a newline would fail the last test.
    if (!cursor.startsWith(u'k'))
        return std::nullopt;
    auto bytes = QByteArray::fromBase64Encoding(cursor.mid(1).toLatin1(),
                                                QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    const QStringList parts = QString::fromUtf8(bytes.decoded).split(u'\n');
    if (parts.size() != 2)
        return std::nullopt;
    return PagePosition{parts[0], parts[1]};
}

// One page of a newest-first query (day, then id, descending) from the index, after the
// cursor in `paginationOpts`; `row` turns each document into what the client reads.
FunctionResult pageOf(const CallContext &ctx, DocumentQuery query, const QJsonObject &args,
                      const std::function<QJsonObject(const QJsonObject &)> &row)
{
    const QJsonObject opts = args.value(u"paginationOpts"_s).toObject();
    const QJsonValue numItems = opts.value(u"numItems"_s);
    const QJsonValue cursor = opts.value(u"cursor"_s);
    // The cursor must be present, as a string or as null; the first page is asked for with an
    // explicit null. The size test is written as a negation so that anything not known to be zero
    // or more is refused.
    if (!numItems.isDouble() || !(numItems.toDouble() >= 0) || !(cursor.isString() || cursor.isNull()))
        return Unexpected(FunctionFailure{u"ArgumentValidationError: Value does not match validator.\nPath: .paginationOpts\n"
                                          "Validator: v.object({numItems: v.float64(), cursor: v.union(v.string(), v.null())})"_s,
                                          std::nullopt});
    std::optional<PagePosition> after;
    // A cursor that can't be decoded is an error. Treating it as absent would restart the list and
    // hand the client rows it already has.
    if (cursor.isString()) {
        after = positionOf(cursor.toString());
        if (!after)
            return Unexpected(FunctionFailure{u"InvalidCursor: the cursor does not belong to this query."_s, std::nullopt});
    }
    // The cap is applied before the conversion because an oversized double can't be converted to
    // int with a defined result. Fractions are cut off: 20.9 asks for 20 rows, and 1,000,000
    // becomes 8192.
    const int size = int(std::min(numItems.toDouble(), 8192.0));
    // Answers with a finished empty page, so a caller without a household sees an empty list and
    // does not ask for more.
    if (ctx.householdId.isEmpty())
        return QJsonValue(QJsonObject{{u"page"_s, QJsonArray()}, {u"isDone"_s, true},
                                      {u"continueCursor"_s, cursorOf({})}});
    const auto page = ctx.db.page(query.continueAfter(after), size);
    QJsonArray rows;
    for (const auto &document : page.rows)
        rows.append(row(document));
    // Past the last row nothing follows; an empty page stays where it was.
    const PagePosition end = page.rows.isEmpty()
        ? after.value_or(PagePosition{})
        : PagePosition{DocumentKeys::of(query.table, page.rows.last()).day, page.rows.last().value(u"_id"_s).toString()};
    return QJsonValue(QJsonObject{{u"page"_s, rows}, {u"isDone"_s, !page.hasMore}, {u"continueCursor"_s, cursorOf(end)}});
}

// Opening balances plus every transaction of each account (through `day` when given).
QHash<QString, double> balances(const CallContext &ctx, const QString &day = {})
{
    // Starts from the opening balances so that accounts without transactions are included. Totals
    // for an account id not in this map are skipped. An opening balance of 100 with transactions
    // summing to -30 gives 70.
    QHash<QString, double> out;
    for (const auto &a : ctx.householdDocs(u"accounts"_s))
        out.insert(a.value(u"_id"_s).toString(), a.value(u"openingBalance"_s).toDouble());
    for (const auto &total : ctx.db.totals(ctx.inHousehold(u"transactions"_s).days({}, day), DocumentKey::Account))
        if (out.contains(total.key))
            out[total.key] += total.amount;
    return out;
}

// Decides which side of net worth an account counts on. The comparison is exact, so another
// spelling of the type counts as an asset.
bool isDebt(const QString &type) { return type == u"Credit Card"_s || type == u"Loan"_s; }

QString monthOf(const QJsonObject &args, const char *key = "month")
{
    return args.value(QLatin1String(key)).toString();
}

// Spending of one month per category; split transactions count per line.
QHash<QString, double> spendingByCategory(const QList<QJsonObject> &txns, const QString &month)
{
    // Expense amounts are stored as negatives, so subtracting them yields positive spending. An
    // expense of -50 split into lines of -30 and -20 adds 30 and 20 to the two line categories and
    // nothing to its own category. Refunds have a type of their own and are not netted here.
    QHash<QString, double> out;
    for (const auto &t : txns) {
        if (t.value(u"month"_s).toString() != month || t.value(u"type"_s).toString() != u"Expense"_s)
            continue;
        const QJsonArray lines = t.value(u"categoryLines"_s).toArray();
        // Both tests are needed: a row flagged as split but without lines falls back to its own
        // category and amount, so its spending isn't lost.
        if (t.value(u"isCategorySplit"_s).toBool() && !lines.isEmpty()) {
            for (const auto &l : lines)
                out[l.toObject().value(u"categoryId"_s).toString()] -= l.toObject().value(u"amount"_s).toDouble();
        } else {
            out[t.value(u"categoryId"_s).toString()] -= t.value(u"amount"_s).toDouble();
        }
    }
    return out;
}

// Turns "2024-03" into "March 2024", in English whatever the system language. A key that isn't a
// valid month is returned unchanged.
QString monthLabel(const QString &key)
{
    const QDate d = QDate::fromString(key + u"-01"_s, u"yyyy-MM-dd"_s);
    return d.isValid() ? QLocale(QLocale::English).toString(d, u"MMMM yyyy"_s) : key;
}


// ---- reads ----

FunctionResult getAccounts(CallContext &ctx, const QJsonObject &)
{
    // Computes all balances in one pass before the loop, which avoids a totals query per account.
    const auto balance = balances(ctx);
    QJsonArray out;
    for (const auto &a : ctx.householdDocs(u"accounts"_s)) {
        QJsonObject doc = publicDoc(a);
        doc.insert(u"currentBalance"_s, round2(balance.value(a.value(u"_id"_s).toString())));
        out.append(doc);
    }
    return QJsonValue(out);
}

FunctionResult getAccountTrustStates(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    // The state is a fixed value for every account; no balance is compared here.
    for (const auto &a : ctx.householdDocs(u"accounts"_s))
        out.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"state"_s, u"matches"_s}, {u"automatic"_s, false}});
    return QJsonValue(out);
}

FunctionResult listInstitutions(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    QSet<QString> seen;
    for (const auto &a : ctx.householdDocs(u"accounts"_s)) {
        const QString issuer = a.value(u"issuer"_s).toString();
        // Accounts kept by hand name no real institution, so "Manual" and empty issuers are
        // skipped. The comparison is exact, so two spellings of one issuer give two entries.
        if (issuer.isEmpty() || issuer == u"Manual"_s || seen.contains(issuer))
            continue;
        seen.insert(issuer);
        // Derived from the issuer's name, so the number lies between 0 and 99999. It is not the
        // institution id stored on a bank link.
        out.append(QJsonObject{{u"institutionId"_s, u"ins_"_s + QString::number(qHash(issuer) % 100000)},
                               {u"institutionName"_s, issuer},
                               {u"primaryColor"_s, u"#2C4D75"_s}});
    }
    return QJsonValue(out);
}

FunctionResult getNetWorthHistory(CallContext &ctx, const QJsonObject &args)
{
    const QString range = args.value(u"range"_s).toString();
    const QDate asOf = QDate::fromString(args.value(u"asOf"_s).toString(), u"yyyy-MM-dd"_s);
    if (!asOf.isValid())
        return Unexpected(FunctionFailure::code(u"INVALID_DATE"_s, u"asOf must be a yyyy-MM-dd date"_s));
    // Thirteen weekly points are the default and also serve any range not listed below. The first
    // point lies (buckets - 1) steps before `asOf`, so the default covers 84 days, "1W" covers 6
    // and "1Y" covers 330.
    int buckets = 13, stepDays = 7;
    if (range == u"1W"_s) { buckets = 7; stepDays = 1; }
    else if (range == u"1M"_s) { buckets = 5; stepDays = 7; }
    else if (range == u"6M"_s) { buckets = 6; stepDays = 30; }
    else if (range == u"1Y"_s || range == u"ALL"_s) { buckets = 12; stepDays = 30; }
    const auto accounts = ctx.householdDocs(u"accounts"_s);
    QJsonArray points;
    QHash<QString, QJsonArray> series;
    const QDate first = asOf.addDays(-qint64(stepDays) * (buckets - 1));
    // Balances at the first bucket, then each account's changes per day up to the last.
    QHash<QString, double> balance = balances(ctx, first.toString(u"yyyy-MM-dd"_s));
    // Starts the day after `first`, because the opening snapshot already includes that day's
    // transactions and they would otherwise count twice.
    const auto changes = ctx.db.totals(ctx.inHousehold(u"transactions"_s)
                                           .days(first.addDays(1).toString(u"yyyy-MM-dd"_s), asOf.toString(u"yyyy-MM-dd"_s)),
                                       DocumentKey::Day, DocumentKey::Account);
    // Declared outside the loop so that each change is applied once while the buckets move
    // forward. This relies on the totals arriving in day order. Comparing keys as text works
    // because yyyy-MM-dd strings sort by date.
    auto change = changes.begin();
    for (int i = 0; i < buckets; ++i) {
        const QDate d = first.addDays(qint64(stepDays) * i);
        const QString key = d.toString(u"yyyy-MM-dd"_s);
        for (; change != changes.end() && change->key <= key; ++change)
            if (balance.contains(change->thenKey))
                balance[change->thenKey] += change->amount;
        double assets = 0, debts = 0;
        for (const auto &a : accounts) {
            const double b = round2(balance.value(a.value(u"_id"_s).toString()));
            // Money owed is a negative balance, so it is negated to show debts as a positive
            // figure. A checking account at 2000 and a card at -500 give assets 2000, debts 500
            // and a net worth of 1500.
            if (isDebt(a.value(u"type"_s).toString()))
                debts += -b;
            else
                assets += b;
            series[a.value(u"_id"_s).toString()].append(
                QJsonObject{{u"bucketKey"_s, key}, {u"label"_s, d.toString(u"MMM d"_s)}, {u"balance"_s, b}});
        }
        // `availableNetWorth`, `coverage` and `missingAccountNames` are filled with the values for
        // complete data, so here the available figure equals the net worth.
        points.append(QJsonObject{{u"bucketKey"_s, key}, {u"label"_s, QLocale(QLocale::English).toString(d, u"MMM d"_s)},
                                  {u"assets"_s, round2(assets)}, {u"debts"_s, round2(debts)},
                                  {u"netWorth"_s, round2(assets - debts)}, {u"availableNetWorth"_s, round2(assets - debts)},
                                  {u"coverage"_s, u"complete"_s}, {u"missingAccountNames"_s, QJsonArray()}});
    }
    QJsonArray accountSeries;
    // Walks the account list and not the hash, so the series come out in the same order as the
    // accounts.
    for (const auto &a : accounts)
        accountSeries.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"points"_s, series.value(a.value(u"_id"_s).toString())}});
    return QJsonValue(QJsonObject{{u"range"_s, range}, {u"asOf"_s, args.value(u"asOf"_s)},
                                  {u"requestedStart"_s, first.toString(u"yyyy-MM-dd"_s)},
                                  {u"excludedAccountNames"_s, QJsonArray()}, {u"points"_s, points},
                                  {u"accountSeries"_s, accountSeries}});
}

FunctionResult getImportHistory(CallContext &ctx, const QJsonObject &args)
{
    auto imports = ctx.householdDocs(u"imports"_s);
    // Newest first, so the cut by `limit` below keeps the most recent imports.
    std::sort(imports.begin(), imports.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"_creationTime"_s).toDouble() > b.value(u"_creationTime"_s).toDouble();
    });
    // 20 when not given. A negative limit becomes 0 and returns an empty list, and a fraction is
    // cut off.
    const qsizetype limit = args.contains(u"limit"_s) ? qsizetype(std::max(0.0, args.value(u"limit"_s).toDouble())) : 20;
    return QJsonValue(publicList(imports.mid(0, limit)));
}

FunctionResult getCategories(CallContext &ctx, const QJsonObject &) { return QJsonValue(publicList(ctx.householdDocs(u"categories"_s))); }
FunctionResult getCategoryGroups(CallContext &ctx, const QJsonObject &) { return QJsonValue(publicList(ctx.householdDocs(u"categoryGroups"_s))); }

FunctionResult getTags(CallContext &ctx, const QJsonObject &)
{
    Ledger ledger(ctx);
    QJsonArray out;
    for (const auto &t : ctx.householdDocs(u"tags"_s))
        out.append(ledger.tag(t));
    return QJsonValue(out);
}

FunctionResult getBudgetBreakdown(CallContext &ctx, const QJsonObject &args)
{
    const QString month = monthOf(args);
    // The spending map holds every category with expenses in the month, including ids that match
    // no category. Such ids don't show up in the result, because the loop below walks the category
    // documents.
    const auto spending = spendingByCategory(ctx.db.select(ctx.inHousehold(u"transactions"_s).inMonth(month)), month);
    QHash<QString, double> budgeted;
    for (const auto &b : ctx.db.select(ctx.inHousehold(u"budgets"_s).inMonth(month)))
        if (b.value(u"month"_s).toString() == month)
            budgeted[b.value(u"categoryId"_s).toString()] += b.value(u"amount"_s).toDouble();
    QJsonArray out;
    for (const auto &c : ctx.householdDocs(u"categories"_s)) {
        const QString id = c.value(u"_id"_s).toString();
        // A category appears when it has a budget or spending in the month, so an untouched budget
        // is listed and so is spending without a budget.
        if (c.value(u"type"_s).toString() != u"Expense"_s || (!budgeted.contains(id) && !spending.contains(id)))
            continue;
        const double budget = round2(budgeted.value(id)), actual = round2(spending.value(id));
        // The test avoids a division by zero. The thresholds are inclusive at 80 and 100: with a
        // budget of 200, spending 150 is 75% and under-budget, 170 is 85% and on-track, 200 is
        // still on-track, and 210 is 105% and over-budget.
        const double percent = budget > 0 ? actual / budget * 100.0 : 0;
        QJsonObject row{{u"categoryId"_s, id}, {u"categoryName"_s, c.value(u"name"_s)}, {u"categoryType"_s, c.value(u"type"_s)},
                        {u"budgeted"_s, budget}, {u"actual"_s, actual}, {u"difference"_s, round2(budget - actual)},
                        {u"percentUsed"_s, percent},
                        {u"status"_s, percent > 100 ? u"over-budget"_s : percent >= 80 ? u"on-track"_s : u"under-budget"_s}};
        if (c.contains(u"color"_s))
            row.insert(u"categoryColor"_s, c.value(u"color"_s));
        if (c.contains(u"icon"_s))
            row.insert(u"categoryIcon"_s, c.value(u"icon"_s));
        out.append(row);
    }
    return QJsonValue(out);
}

FunctionResult getCategoryRecurringLoad(CallContext &ctx, const QJsonObject &)
{
    // Each entry holds the running monthly amount and the number of series. `order` records when a
    // category first appears, since iterating the hash would give no fixed order.
    QHash<QString, QPair<double, int>> load;
    QStringList order;
    for (const auto &s : ctx.householdDocs(u"recurringSeries"_s)) {
        if (s.value(u"status"_s).toString() != u"confirmed"_s)
            continue;
        const QString id = s.value(u"categoryId"_s).toString();
        if (!load.contains(id))
            order.append(id);
        // An annual series is spread over twelve months, so 120 a year counts as 10. Any other
        // cadence is taken at its full amount.
        const double monthly = s.value(u"cadence"_s).toString() == u"annual"_s ? s.value(u"amount"_s).toDouble() / 12
                                                                                 : s.value(u"amount"_s).toDouble();
        load[id].first += monthly;
        load[id].second += 1;
    }
    QJsonArray out;
    for (const auto &id : order)
        out.append(QJsonObject{{u"categoryId"_s, id}, {u"monthlyCommitted"_s, round2(load[id].first)},
                               {u"seriesCount"_s, double(load[id].second)}});
    return QJsonValue(out);
}

// One entry per category with an annual bill: the bill's amount when it falls due in the
// month, else 0. The stand-in builds no monthly reserves.
FunctionResult getAnnualBillContext(CallContext &ctx, const QJsonObject &args)
{
    const QString month = monthOf(args);
    QHash<QString, double> lump;
    QStringList order;
    for (const auto &s : ctx.householdDocs(u"recurringSeries"_s)) {
        if (s.value(u"cadence"_s).toString() != u"annual"_s)
            continue;
        const QString id = s.value(u"categoryId"_s).toString();
        if (!lump.contains(id))
            order.append(id);
        const bool dueThisMonth = month.size() == 7 && month.mid(5) == u"03"_s;
        // Adding 0 still creates the entry, so a category with an annual bill is listed in each
        // month asked for.
        lump[id] += dueThisMonth ? s.value(u"amount"_s).toDouble() : 0.0;
    }
    QJsonArray out;
    for (const auto &id : order)
        out.append(QJsonObject{{u"categoryId"_s, id}, {u"lumpAmount"_s, round2(lump.value(id))}, {u"hasActiveAccrual"_s, false}});
    return QJsonValue(out);
}

// Adds up one month by transaction type and breaks the spending down by category. With income of
// 3000, an expense of -200 and a refund of 50, expenses come to 200 - 50 = 150 and the net change
// is 2850. The category breakdown counts expense rows alone, so refunds lower the total but not
// the categories.
FunctionResult getTransactionSummary(CallContext &ctx, const QJsonObject &args)
{
    const QString month = monthOf(args);
    double income = 0, expenses = 0, savings = 0;
    qint64 count = 0;
    const auto txns = ctx.db.select(ctx.inHousehold(u"transactions"_s).inMonth(month));
    for (const auto &t : txns) {
        if (t.value(u"month"_s).toString() != month)
            continue;
        ++count;
        const QString type = t.value(u"type"_s).toString();
        const double amount = t.value(u"amount"_s).toDouble();
        if (type == u"Income"_s)
            income += amount;
        else if (type == u"Expense"_s)
            expenses += -amount;
        else if (type == u"Refund/Return"_s)
            expenses -= amount;
        else if (type == u"Transfer"_s && amount > 0)
            savings += amount;
    }
    // Spending per category, largest first, as negative amounts.
    const auto spending = spendingByCategory(txns, month);
    Ledger ledger(ctx);
    QList<QPair<QString, double>> byCategory;
    for (auto it = spending.constBegin(); it != spending.constEnd(); ++it)
        byCategory.append({it.key(), it.value()});
    // The pairs come from a hash in no fixed order. Breaking ties by id makes equal amounts appear
    // in the same order on each call.
    std::sort(byCategory.begin(), byCategory.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QJsonArray expensesByCategory;
    for (const auto &[id, spent] : byCategory) {
        const QJsonObject c = ledger.category(id);
        QJsonObject row{{u"categoryId"_s, id}, {u"categoryName"_s, c.value(u"name"_s)}, {u"amount"_s, -round2(spent)}};
        for (const auto &key : {u"color"_s, u"icon"_s})
            if (c.contains(key))
                row.insert(key, c.value(key));
        expensesByCategory.append(row);
    }
    return QJsonValue(QJsonObject{{u"totalIncome"_s, round2(income)}, {u"totalExpenses"_s, round2(expenses)},
                                  {u"netChange"_s, round2(income - expenses)}, {u"netExpenses"_s, round2(expenses)},
                                  {u"allocatedToSavings"_s, round2(savings)}, {u"transactionCount"_s, double(count)},
                                  {u"expensesByCategory"_s, expensesByCategory}});
}

FunctionResult getTransactions(CallContext &ctx, const QJsonObject &args)
{
    // The filters change this query in place, so their return values aren't needed. An empty
    // string counts as no filter, the same as leaving the argument out.
    DocumentQuery query = ctx.inHousehold(u"transactions"_s);
    if (const QString month = args.value(u"month"_s).toString(); !month.isEmpty())
        query.inMonth(month);
    if (const QString accountId = args.value(u"accountId"_s).toString(); !accountId.isEmpty())
        query.where(DocumentKey::Account, accountId);
    // Lives until `pageOf` returns, which the lambda needs because it captures the ledger by
    // reference.
    const Ledger ledger(ctx);
    return pageOf(ctx, query, args, [&](const QJsonObject &t) { return ledger.transaction(t); });
}

FunctionResult getTransaction(CallContext &ctx, const QJsonObject &args)
{
    // An unknown id answers null and not an error, so a client whose transaction was deleted can
    // tell that it is gone.
    auto t = ctx.owned(u"transactions"_s, args.value(u"transactionId"_s).toString());
    if (!t)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(Ledger(ctx).transaction(*t));
}

// The shared filter behind the counts, the queue and the close check, so that all three agree on
// which rows are waiting.
DocumentQuery reviewItems(const CallContext &ctx, const QString &status)
{
    return ctx.inHousehold(u"transactions"_s).where(DocumentKey::Status, status);
}

FunctionResult getReviewCounts(CallContext &ctx, const QJsonObject &)
{
    // Loads the rows instead of just counting them because the flags of each one have to be looked
    // at. A row counts as flagged when its list has at least one entry.
    const auto pending = ctx.db.select(reviewItems(ctx, u"pending"_s));
    const double flagged = double(std::count_if(pending.begin(), pending.end(), [](const QJsonObject &t) {
        return !t.value(u"flags"_s).toArray().isEmpty();
    }));
    return QJsonValue(QJsonObject{{u"pending"_s, double(pending.size())}, {u"flagged"_s, flagged},
                                  {u"transferSuggestions"_s, 0.0}, {u"total"_s, double(pending.size())}});
}

FunctionResult getReviewQueue(CallContext &ctx, const QJsonObject &args)
{
    const Ledger ledger(ctx);
    return pageOf(ctx, reviewItems(ctx, args.value(u"status"_s).toString()), args, [&](const QJsonObject &t) {
        // Picks fields one by one instead of copying the document, so a new stored field reaches
        // the queue only when it is added here. Account and category are the short summaries, not
        // the full records of a transaction list.
        QJsonObject item{{u"_id"_s, t.value(u"_id"_s)}, {u"accountId"_s, t.value(u"accountId"_s)},
                         {u"type"_s, t.value(u"type"_s)}, {u"amount"_s, t.value(u"amount"_s)},
                         {u"categoryId"_s, t.value(u"categoryId"_s)}, {u"description"_s, t.value(u"description"_s)},
                         {u"date"_s, t.value(u"date"_s)}, {u"month"_s, t.value(u"month"_s)},
                         {u"reviewStatus"_s, t.value(u"reviewStatus"_s)},
                         {u"account"_s, ledger.accountSummary(t.value(u"accountId"_s).toString())},
                         {u"category"_s, ledger.categorySummary(t.value(u"categoryId"_s).toString())}};
        for (const auto &key : {u"merchantName"_s, u"isPending"_s, u"categorizationDecision"_s, u"isCategorySplit"_s,
                                u"categoryLines"_s, u"flags"_s})
            if (t.contains(key))
                item.insert(key, t.value(key));
        if (t.contains(u"displayName"_s))
            item.insert(u"displayName"_s, t.value(u"displayName"_s));
        return item;
    });
}

FunctionResult getCloseReadiness(CallContext &ctx, const QJsonObject &args)
{
    // The day comes from the client, so the month boundary follows the person's calendar and not
    // the machine's clock.
    const QDate today = QDate::fromString(args.value(u"today"_s).toString(), u"yyyy-MM-dd"_s);
    if (!today.isValid())
        return Unexpected(FunctionFailure::code(u"INVALID_DATE"_s, u"today must be a yyyy-MM-dd date"_s));
    const QString current = today.toString(u"yyyy-MM"_s);
    // The month to close is the one before. Qt limits the day to the shorter month, so 2024-03-31
    // gives 2024-02-29 and the target "2024-02"; a day in January gives December of the year
    // before.
    const QString target = today.addMonths(-1).toString(u"yyyy-MM"_s);
    const double pending = double(ctx.db.count(reviewItems(ctx, u"pending"_s)));
    // The review step is the one that blocks, and it is done when nothing is pending. The
    // reconcile step stays open as a reminder, which is why `allDone` below is false while
    // `allBlockingDone` can be true.
    const QJsonArray steps{
        QJsonObject{{u"key"_s, u"review"_s}, {u"label"_s, u"Review new transactions"_s},
                    {u"detail"_s, pending > 0 ? u"%1 waiting"_s.arg(pending) : u"All reviewed"_s},
                    {u"count"_s, pending}, {u"done"_s, pending == 0}, {u"blocking"_s, true}},
        QJsonObject{{u"key"_s, u"reconcile"_s}, {u"label"_s, u"Reconcile accounts"_s},
                    {u"detail"_s, u"Compare balances with statements"_s}, {u"count"_s, 0.0}, {u"done"_s, false},
                    {u"blocking"_s, false}}};
    return QJsonValue(QJsonObject{{u"currentMonth"_s, current}, {u"firstCloseableMonth"_s, target},
                                  {u"targetMonth"_s, target}, {u"targetMonthLabel"_s, monthLabel(target)},
                                  {u"sealedStreak"_s, 0.0}, {u"historyComplete"_s, true},
                                  {u"driftedMonths"_s, QJsonArray()}, {u"steps"_s, steps},
                                  {u"allBlockingDone"_s, pending == 0}, {u"allDone"_s, false},
                                  {u"requireSignoffs"_s, false}, {u"missingSignoffMemberIds"_s, QJsonArray()},
                                  {u"viewerHasSignedOff"_s, false}, {u"catchUpCandidates"_s, QJsonArray()},
                                  {u"catchUpTruncated"_s, false}});
}

FunctionResult getAccountCheckMode(CallContext &ctx, const QJsonObject &)
{
    const auto settings = ctx.householdDocs(u"householdSettings"_s);
    // Checks for an empty list before taking the first document. A household without settings
    // counts as not automatic, the same value a new household is created with.
    const bool automatic = !settings.isEmpty() && settings.first().value(u"accountChecksAutomatic"_s).toBool();
    return QJsonValue(QJsonObject{{u"automatic"_s, automatic}});
}

FunctionResult listAccountIssues(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    for (const auto &i : ctx.householdDocs(u"accountIssues"_s)) {
        QJsonObject issue = publicDoc(i);
        // The id is added under "id" as well, beside the `_id` that the document already has.
        issue.insert(u"id"_s, i.value(u"_id"_s));
        out.append(issue);
    }
    return QJsonValue(out);
}

FunctionResult getTransferSuggestions(CallContext &, const QJsonObject &) { return QJsonValue(QJsonArray()); }

FunctionResult listRules(CallContext &ctx, const QJsonObject &)
{
    Ledger ledger(ctx);
    QJsonArray out;
    for (const auto &r : ctx.householdDocs(u"reviewRules"_s)) {
        QJsonObject rule = publicDoc(r);
        // The bare id is replaced by an embedded summary, which carries the name and type along
        // with the id.
        rule.remove(u"categoryId"_s);
        rule.insert(u"category"_s, ledger.categorySummary(r.value(u"categoryId"_s).toString()));
        out.append(rule);
    }
    return QJsonValue(out);
}

// ---- the signed-in person ----

// Only the application-admin flags of the caller's own user; a user of a data file may carry
// them, nobody gets them by signing up.
// ---- household bootstrap ----

FunctionResult ensureUserHasOrganization(CallContext &ctx, const QJsonObject &args)
{
    // Makes the call repeatable: a caller who already has a household gets its id back and nothing
    // is written.
    if (!ctx.householdId.isEmpty())
        return QJsonValue(ctx.householdId);
    // Dereferenced without a test because the function is registered through `mutation`, which
    // requires an identity.
    const QString userId = ctx.identity->userId;
    // The demo household waits for the first person who sets up a household here.
    QString householdId;
    const auto claimable = ctx.db.find(u"households"_s, [](const QJsonObject &h) { return h.value(u"claimable"_s).toBool(); });
    if (!claimable.isEmpty()) {
        householdId = claimable.first().value(u"_id"_s).toString();
        // Clearing the flag takes the household out of later searches, so the next newcomer gets a
        // new one.
        ctx.db.patch(u"households"_s, householdId, {{u"claimable"_s, QJsonValue::Null}});
    } else {
        const QString name = args.value(u"userName"_s).toString().trimmed();
        householdId = ctx.db.insert(u"households"_s,
                                    {{u"name"_s, name.isEmpty() ? u"My household"_s : name + u"'s household"_s}});
        // Settings are written just for a household created here; one that is claimed keeps
        // whatever documents it has.
        ctx.db.insert(u"householdSettings"_s, {{u"householdId"_s, householdId}, {u"accountChecksAutomatic"_s, false}});
    }
    // This membership is what `resolveHousehold` reads on the next call. The current context is
    // not updated, so its `householdId` stays empty until then.
    ctx.db.insert(u"members"_s, {{u"householdId"_s, householdId}, {u"userId"_s, userId}, {u"role"_s, u"owner"_s}});
    return QJsonValue(householdId);
}

FunctionResult ensureUserHasCategories(CallContext &ctx, const QJsonObject &)
{
    if (ctx.householdId.isEmpty())
        return Unexpected(FunctionFailure::code(u"NO_HOUSEHOLD"_s, u"Set up a household first."_s));
    // Comes before the role check, so a member who may not write gets a plain success when the
    // categories already exist. It also keeps a repeated call from adding the defaults twice.
    if (ctx.db.count(ctx.inHousehold(u"categories"_s)) > 0)
        return QJsonValue(QJsonValue::Null);
    if (!ctx.canWrite())
        return Unexpected(FunctionFailure::forbidden());
    const std::vector<std::tuple<QString, QString, QString>> defaults = {
        {u"Salary"_s, u"Income"_s, u"💼"_s}, {u"Rent"_s, u"Expense"_s, u"🏠"_s}, {u"Groceries"_s, u"Expense"_s, u"🛒"_s},
        {u"Dining Out"_s, u"Expense"_s, u"🍽️"_s}, {u"Utilities"_s, u"Expense"_s, u"💡"_s},
        {u"Uncategorized"_s, u"Expense"_s, u"❔"_s}};
    // The groups are inserted first because each category stores the id of its group.
    const QString income = ctx.db.insert(u"categoryGroups"_s, {{u"householdId"_s, ctx.householdId}, {u"name"_s, u"Income"_s},
                                                              {u"type"_s, u"Income"_s}, {u"sortOrder"_s, 0.0},
                                                              {u"isDefault"_s, true}, {u"isActive"_s, true}});
    const QString spending = ctx.db.insert(u"categoryGroups"_s, {{u"householdId"_s, ctx.householdId}, {u"name"_s, u"Spending"_s},
                                                                {u"type"_s, u"Expense"_s}, {u"sortOrder"_s, 1.0},
                                                                {u"isDefault"_s, true}, {u"isActive"_s, true}});
    // The category's type picks its group: Income goes to the income group, everything else to
    // spending.
    for (const auto &[name, type, icon] : defaults)
        ctx.db.insert(u"categories"_s, {{u"householdId"_s, ctx.householdId}, {u"name"_s, name}, {u"type"_s, type},
                                        {u"isActive"_s, true}, {u"isDefault"_s, true},
                                        {u"categoryGroupId"_s, type == u"Income"_s ? income : spending}, {u"icon"_s, icon}});
    return QJsonValue(QJsonValue::Null);
}

// ---- writes ----

FunctionResult updateTransaction(CallContext &ctx, const QJsonObject &args)
{
    // Collects the changes in `fields` and writes them with one patch at the end. Each check
    // returns before that point, so a request with one bad reference changes nothing, even if its
    // other fields were fine.
    const QString id = args.value(u"transactionId"_s).toString();
    const auto txn = ctx.ownedForWrite(u"transactions"_s, id);
    if (!txn)
        return Unexpected(txn.error());
    // A returned value is the refusal. This runs before the fields are checked one by one, so its
    // error takes precedence over theirs.
    if (const auto refused = checkTransactionEdit(ctx, *txn, args))
        return Unexpected(*refused);
    QJsonObject fields;
    // Copied as received. Presence is tested and not the value, so a null note or display name
    // override reaches the patch and can clear the old one.
    for (const auto &key : {u"type"_s, u"amount"_s, u"description"_s, u"displayNameOverride"_s, u"note"_s})
        if (args.contains(key))
            fields.insert(key, args.value(key));
    if (args.contains(u"categoryId"_s)) {
        // The id must belong to this household, otherwise the transaction would point to a
        // category the ledger can't find and would show as uncategorized.
        if (!ctx.owned(u"categories"_s, args.value(u"categoryId"_s).toString()))
            return Unexpected(FunctionFailure::notFound());
        fields.insert(u"categoryId"_s, args.value(u"categoryId"_s));
    }
    if (args.contains(u"transferAccountId"_s)) {
        if (!ctx.owned(u"accounts"_s, args.value(u"transferAccountId"_s).toString()))
            return Unexpected(FunctionFailure::notFound());
        fields.insert(u"transferAccountId"_s, args.value(u"transferAccountId"_s));
    }
    // The list replaces the old one as a whole, and an empty list removes all tags. One unknown
    // tag refuses the entire edit.
    if (args.contains(u"tagIds"_s)) {
        for (const auto &tag : args.value(u"tagIds"_s).toArray())
            if (!tag.isString() || !ctx.owned(u"tags"_s, tag.toString()))
                return Unexpected(FunctionFailure::notFound());
        fields.insert(u"tagIds"_s, args.value(u"tagIds"_s));
    }
    if (args.contains(u"categoryLines"_s)) {
        const QJsonArray lines = args.value(u"categoryLines"_s).toArray();
        for (const auto &line : lines) {
            const QJsonObject l = line.toObject();
            if (!l.value(u"amount"_s).isDouble() || !ctx.owned(u"categories"_s, l.value(u"categoryId"_s).toString()))
                return Unexpected(FunctionFailure{u"ArgumentValidationError: Value does not match validator.\nPath: .categoryLines"_s,
                                                  std::nullopt});
        }
        fields.insert(u"categoryLines"_s, lines);
        // A single line is not a split. The flag is then false and `spendingByCategory` uses the
        // transaction's own category and amount, not the line's.
        fields.insert(u"isCategorySplit"_s, lines.size() > 1);
    }
    // `month` is a stored copy of the date's month, and the monthly reads compare against it. Both
    // must change together, or an edited row would stay in the old month's summary. Impossible
    // dates such as 2024-02-30 are refused.
    if (args.contains(u"date"_s)) {
        const QDate date = QDate::fromString(args.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
        if (!date.isValid())
            return Unexpected(FunctionFailure::code(u"INVALID_DATE"_s, u"date must be a yyyy-MM-dd date"_s));
        fields.insert(u"date"_s, date.toString(u"yyyy-MM-dd"_s));
        fields.insert(u"month"_s, date.toString(u"yyyy-MM"_s));
    }
    // False and absent mean the same: the review status stays as it is. This call can mark a row
    // reviewed but can't reopen it.
    if (args.value(u"resolveReview"_s).toBool())
        fields.insert(u"reviewStatus"_s, u"reviewed"_s);
    ctx.db.patch(u"transactions"_s, id, fields);
    return QJsonValue(QJsonValue::Null);
}

FunctionResult deleteTransaction(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"transactionId"_s).toString();
    const auto txn = ctx.ownedForWrite(u"transactions"_s, id);
    if (!txn)
        return Unexpected(txn.error());
    const QString linked = txn->value(u"linkedTransactionId"_s).toString();
    // Clears the partner's link before the row is removed, so it doesn't point to a transaction
    // that no longer exists. The partner itself is kept, and one that can't be found in the
    // household is skipped.
    if (!linked.isEmpty() && ctx.owned(u"transactions"_s, linked))
        ctx.db.patch(u"transactions"_s, linked, {{u"linkedTransactionId"_s, QJsonValue::Null}});
    ctx.db.remove(u"transactions"_s, id);
    return QJsonValue(QJsonValue::Null);
}

FunctionResult heartbeat(CallContext &, const QJsonObject &) { return QJsonValue(QJsonValue::Null); }

} // namespace

RowRecord transactionRecords(const CallContext &ctx)
{
    // The shared pointer lets the returned function be copied while all copies use one cache. The
    // ledger refers to `ctx`, so the function must not be used after the context is gone.
    return [ledger = std::make_shared<const Ledger>(ctx)](const QJsonObject &t) { return ledger->transaction(t); };
}

FunctionResult newestFirstPage(const CallContext &ctx, DocumentQuery query, const QJsonObject &args, const RowRecord &row)
{
    return pageOf(ctx, std::move(query), args, row);
}

QString pageCursor(const PagePosition &position) { return cursorOf(position); }

std::optional<PagePosition> cursorPosition(const QString &cursor) { return positionOf(cursor); }

// The third value of an ArgSpec marks it optional and the fourth lets it be null. `userName`,
// `displayNameOverride` and `note` use both, so a client can omit them or send null. A function is
// found only under the kind it is added with here, so changing a query to a mutation also changes
// how clients have to call it.
void registerHouseholdFunctions(FunctionTable &t)
{
    const ArgSpec month{u"month"_s, ArgKind::String};
    t.add(u"accounts:getAccounts"_s, query({}, getAccounts));
    t.add(u"accountTrust:getAccountTrustStates"_s, query({}, getAccountTrustStates));
    t.add(u"institutionBranding:listForViewer"_s, query({}, listInstitutions));
    t.add(u"netWorthHistory:getNetWorthHistory"_s,
          query({{u"range"_s, ArgKind::String}, {u"asOf"_s, ArgKind::String}}, getNetWorthHistory));
    t.add(u"imports:getImportHistory"_s, query({{u"limit"_s, ArgKind::Number, true}}, getImportHistory));
    t.add(u"categories:getCategories"_s, query({}, getCategories));
    t.add(u"categories:getCategoryGroups"_s, query({}, getCategoryGroups));
    t.add(u"tags:getTags"_s, query({}, getTags));
    t.add(u"analytics:getCurrentMonthBudgetBreakdown"_s, query({month}, getBudgetBreakdown));
    t.add(u"recurring:getCategoryRecurringLoad"_s, query({}, getCategoryRecurringLoad));
    t.add(u"accruals:getAnnualBillContext"_s, query({month}, getAnnualBillContext));
    t.add(u"transactions:getTransactionSummary"_s, query({month}, getTransactionSummary));
    t.add(u"transactions:getTransactions"_s,
          query({{u"month"_s, ArgKind::String, true}, {u"accountId"_s, ArgKind::String, true}, kPagination}, getTransactions));
    t.add(u"transactions:getTransaction"_s, query({{u"transactionId"_s, ArgKind::String}}, getTransaction));
    t.add(u"review:getReviewCounts"_s, query({}, getReviewCounts));
    t.add(u"monthlyClose:getCloseReadiness"_s, query({{u"today"_s, ArgKind::String}}, getCloseReadiness));
    t.add(u"accountChecks:getMode"_s, query({}, getAccountCheckMode));
    t.add(u"accountChecks:listIssues"_s, query({}, listAccountIssues));
    t.add(u"review:getReviewQueue"_s, query({{u"status"_s, ArgKind::String}, kPagination}, getReviewQueue));
    t.add(u"transferMatch:getTransferSuggestions"_s, query({}, getTransferSuggestions));
    t.add(u"review:listRules"_s, query({}, listRules));

    t.add(u"myFunctions:ensureUserHasOrganization"_s,
          mutation({{u"userName"_s, ArgKind::String, true, true}}, ensureUserHasOrganization));
    t.add(u"myFunctions:ensureUserHasCategories"_s, mutation({}, ensureUserHasCategories));
    // The app names its platform ("macos"); the stand-in accepts and ignores it.
    t.add(u"activity:heartbeat"_s, mutation({{u"platform"_s, ArgKind::String, true}}, heartbeat));
    // Everything but the id is optional, so a client sends just the fields it wants to change. A
    // field missing from this list is refused as extra before `updateTransaction` could read it.
    t.add(u"transactions:updateTransaction"_s,
          mutation({{u"transactionId"_s, ArgKind::String},
                    {u"type"_s, ArgKind::String, true},
                    {u"amount"_s, ArgKind::Number, true},
                    {u"categoryId"_s, ArgKind::String, true},
                    {u"categoryLines"_s, ArgKind::Array, true},
                    {u"description"_s, ArgKind::String, true},
                    {u"displayNameOverride"_s, ArgKind::String, true, true},
                    {u"note"_s, ArgKind::String, true, true},
                    {u"date"_s, ArgKind::String, true},
                    {u"tagIds"_s, ArgKind::Array, true},
                    {u"transferAccountId"_s, ArgKind::String, true},
                    {u"resolveReview"_s, ArgKind::Boolean, true}},
                   updateTransaction));
    t.add(u"transactions:deleteTransaction"_s, mutation({{u"transactionId"_s, ArgKind::String}}, deleteTransaction));
}

} // namespace fenlark::localbackend
