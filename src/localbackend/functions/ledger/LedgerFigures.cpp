/*
 * Adds up the category lines of one or more months into spending, income and a count. The public
 * functions differ only in the query and the months they hand to figuresOver, which sums signed
 * cents per category and kind and turns them into spending and income at the end. Categories stay
 * as the lines name them; moving them to where they count is left to CategoryFold::apply.
 */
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

bool isSpending(QStringView kind) { return kind == u"expense"_s || kind == u"refund"_s; }

// Money out is negative on the ledger: spending counts it positive, and a refund, money in,
// takes it back.
qint64 spentCents(QStringView kind, qint64 cents) { return isSpending(kind) ? -cents : 0; }
qint64 incomeCents(QStringView kind, qint64 cents) { return kind == u"income"_s ? cents : 0; }

// Looked up with find, so asking for a category without spending gives 0 and adds no entry to the
// map.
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

// The sums of one category's lines of each kind that counts, in cents, as a grouped read of the
// lines would give them.
struct CategorySums {
    // Signed as on the ledger; the sign is turned only when the sums are read out.
    double spentCents[2] = {0, 0}; // expense, refund
    double incomeCents = 0;
    // Tells lines that cancel to 0 from no lines at all: the first still gives its category an
    // entry.
    bool seen[3] = {false, false, false};
};

// A sum too large for a double to hold to the cent counts as 0, as does NaN, for which the
// comparison is false.
qint64 exactCents(double cents) { return std::abs(cents) < sql::kLargestExactInteger ? qint64(cents) : 0; }

MonthFigures figuresOver(const LocalDocumentStore &db, DocumentQuery query, const QString &first, const QString &last)
{
    MonthFigures out;
    // The bounds are compared as text, so "-31" closes a shorter month as well.
    query.days(first + u"-01"_s, last + u"-31"_s);
    // The lines in the day index's order, added up here: grouping them in SQL sorts every line of
    // the months, which costs more than reading them.
    std::unordered_map<std::string, CategorySums> byCategory;
    std::string lastCategory;
    // Points into byCategory, which is sound while the map grows: an unordered_map keeps its
    // elements in place when it rehashes.
    CategorySums *lastSums = nullptr;
    double count = 0;
    CategoryLines::each(db, query, {}, [&](const CategoryLines::LineView &line) {
        // Counted before the kind is checked, so lines that are neither spending nor income add to
        // the count too.
        count += double(line.count);
        const std::string_view kind(line.kind.data(), std::size_t(line.kind.size()));
        const int slot = kind == "expense" ? 0 : kind == "refund" ? 1 : kind == "income" ? 2 : -1;
        if (slot < 0)
            return;
        const std::string_view category(line.category.data(), std::size_t(line.category.size()));
        // A run of lines in one category skips the map lookup. The name is copied, so the
        // comparison does not rest on a view into an earlier line.
        if (!lastSums || category != lastCategory) {
            lastCategory.assign(category);
            lastSums = &byCategory[lastCategory];
        }
        (slot == 2 ? lastSums->incomeCents : lastSums->spentCents[slot]) += double(line.cents);
        lastSums->seen[slot] = true;
    });
    out.count = qint64(count);
    for (const auto &[id, sums] : byCategory) {
        const QString category = QString::fromStdString(id);
        for (int slot : {0, 1}) {
            if (!sums.seen[slot])
                continue;
            // Expenses of -5000 give 5000 and refunds of 1200 give -1200, which leaves the
            // category at 3800. A category with more refunds than expenses ends below zero.
            const qint64 spent = spentCents(slot == 0 ? u"expense" : u"refund", exactCents(sums.spentCents[slot]));
            out.spent += spent;
            out.spentBy[category] += spent;
        }
        if (sums.seen[2]) {
            out.income += exactCents(sums.incomeCents);
            out.receivedBy[category] += exactCents(sums.incomeCents);
        }
    }
    return out;
}

} // namespace

MonthFigures monthFigures(const LocalDocumentStore &db, DocumentQuery query, const QString &month)
{
    // The caller's own limits on the query stay in force; only the days are set here.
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
    // Without a signed-in user no account can be told to be the caller's own, so the figures are
    // empty.
    if (!ctx.identity || ctx.identity->userId.isEmpty())
        return {};
    DocumentQuery query = ctx.inHousehold(kTransactions);
    // Starts from the accounts the query already leaves out, so that those stay out when the
    // longer list is set.
    std::vector<QString> others = query.outside;
    const AccountAccess access(ctx);
    for (const auto &a : access.accounts())
        if (access.ownerOf(a) != ctx.identity->userId)
            others.push_back(a.value(u"_id"_s).toString());
    query.outsideAccounts(std::move(others));
    return monthFigures(ctx.db, std::move(query), month);
}

} // namespace fenlark::localbackend::figures
