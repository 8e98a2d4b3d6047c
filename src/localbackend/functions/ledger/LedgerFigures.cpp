#include "localbackend/functions/ledger/LedgerFigures.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::figures {

namespace {

const QString kTransactions = u"transactions"_s;

} // namespace

qint64 centsOf(double amount) { return std::llround(amount * 100.0); }

bool isSpending(QStringView kind) { return kind == u"expense"_s || kind == u"refund"_s; }

// Money out is negative on the ledger: spending counts it positive, and a refund, money in,
// takes it back.
qint64 spentCents(QStringView kind, qint64 cents) { return isSpending(kind) ? -cents : 0; }
qint64 incomeCents(QStringView kind, qint64 cents) { return kind == u"income"_s ? cents : 0; }

qint64 MonthFigures::spentIn(const QString &category) const
{
    const auto it = spentBy.find(category);
    return it == spentBy.end() ? 0 : it->second;
}

qint64 MonthFigures::receivedIn(const QString &category) const
{
    const auto it = receivedBy.find(category);
    return it == receivedBy.end() ? 0 : it->second;
}

namespace {

// The sums of one category's lines of each kind that counts, in cents, and how many
// transactions they are (by their first lines), as a grouped read of the lines would give them.
struct CategorySums {
    double spentCents[2] = {0, 0}; // expense, refund
    double incomeCents = 0;
    double counts[3] = {0, 0, 0}; // expense, refund, income
    bool seen[3] = {false, false, false};
};

qint64 exactCents(double cents) { return std::abs(cents) < sql::kLargestExactInteger ? qint64(cents) : 0; }

MonthFigures figuresOver(const LocalDocumentStore &db, DocumentQuery query, const QString &first, const QString &last)
{
    MonthFigures out;
    query.days(first + u"-01"_s, last + u"-31"_s);
    // The lines in the day index's order, added up here: grouping them in SQL sorts every line of
    // the months, which costs more than reading them.
    std::unordered_map<std::string, CategorySums> byCategory;
    std::string lastCategory;
    CategorySums *lastSums = nullptr;
    double count = 0;
    CategoryLines::each(db, query, {}, [&](const CategoryLines::LineView &line) {
        count += double(line.count);
        const std::string_view kind(line.kind.data(), std::size_t(line.kind.size()));
        const int slot = kind == "expense" ? 0 : kind == "refund" ? 1 : kind == "income" ? 2 : -1;
        if (slot < 0)
            return;
        const std::string_view category(line.category.data(), std::size_t(line.category.size()));
        if (!lastSums || category != lastCategory) {
            lastCategory.assign(category);
            lastSums = &byCategory[lastCategory];
        }
        (slot == 2 ? lastSums->incomeCents : lastSums->spentCents[slot]) += double(line.cents);
        lastSums->counts[slot] += double(line.count);
        lastSums->seen[slot] = true;
    });
    out.count = qint64(count);
    for (const auto &[id, sums] : byCategory) {
        const QString category = QString::fromStdString(id);
        for (int slot : {0, 1}) {
            if (!sums.seen[slot])
                continue;
            const qint64 spent = spentCents(slot == 0 ? u"expense" : u"refund", exactCents(sums.spentCents[slot]));
            out.spent += spent;
            out.spentBy[category] += spent;
            out.countBy[category] += qint64(sums.counts[slot]);
        }
        if (sums.seen[2]) {
            out.income += exactCents(sums.incomeCents);
            out.receivedBy[category] += exactCents(sums.incomeCents);
            out.countBy[category] += qint64(sums.counts[2]);
        }
    }
    return out;
}

} // namespace

MonthFigures monthFigures(const LocalDocumentStore &db, DocumentQuery query, const QString &month)
{
    return figuresOver(db, std::move(query), month, month);
}

MonthFigures monthFigures(const CallContext &ctx, const QString &month)
{
    return monthFigures(ctx.db, ctx.inHousehold(kTransactions), month);
}

MonthFigures monthsFigures(const CallContext &ctx, const QString &first, const QString &last)
{
    return figuresOver(ctx.db, ctx.inHousehold(kTransactions), first, last);
}

MonthFigures ownPrivateFigures(const CallContext &ctx, const QString &month)
{
    if (!ctx.identity || ctx.identity->userId.isEmpty())
        return {};
    DocumentQuery query = ctx.inHousehold(kTransactions);
    std::vector<QString> others = query.outside;
    const AccountAccess access(ctx);
    for (const auto &a : access.accounts())
        if (access.ownerOf(a) != ctx.identity->userId)
            others.push_back(a.value(u"_id"_s).toString());
    query.outsideAccounts(std::move(others));
    return monthFigures(ctx.db, std::move(query), month);
}

QString uncategorizedId(const CallContext &ctx)
{
    // An import may have made an income one of the same name beside it.
    QString any;
    for (const auto &c : ctx.householdDocs(u"categories"_s)) {
        if (c.value(u"name"_s).toString().compare(u"Uncategorized"_s, Qt::CaseInsensitive) != 0)
            continue;
        if (c.value(u"type"_s).toString(u"Expense"_s) == u"Expense"_s)
            return c.value(u"_id"_s).toString();
        if (any.isEmpty())
            any = c.value(u"_id"_s).toString();
    }
    return any;
}

void foldUnknownCategories(MonthFigures &figures, const std::vector<QString> &known, const QString &into)
{
    const auto fold = [&](std::map<QString, qint64> &by) {
        qint64 moved = 0;
        for (auto it = by.begin(); it != by.end();) {
            if (it->first == into || std::find(known.begin(), known.end(), it->first) != known.end()) {
                ++it;
                continue;
            }
            moved += it->second;
            it = by.erase(it);
        }
        if (moved != 0)
            by[into] += moved;
    };
    fold(figures.spentBy);
    fold(figures.receivedBy);
    fold(figures.countBy);
}

qint64 uncategorizedCount(const CallContext &ctx, const QString &month)
{
    // Every line of a category the household has, other than Uncategorized, is categorised.
    const QString into = uncategorizedId(ctx);
    std::vector<QString> categorised;
    for (const auto &c : ctx.householdDocs(u"categories"_s))
        if (const QString id = c.value(u"_id"_s).toString(); id != into)
            categorised.push_back(id);
    // Money spent only, each transaction once, whichever of its lines has no category.
    const auto query = DocumentQuery(ctx.inHousehold(kTransactions)).days(month + u"-01"_s, month + u"-31"_s);
    return CategoryLines::transactionsOutside(ctx.db, query, u"expense"_s, categorised);
}

double money(qint64 cents) { return double(cents) / 100.0; }

} // namespace fenlark::localbackend::figures
