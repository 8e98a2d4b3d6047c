/*
 * Decides which category each amount of spending or income counts under. The constructor reads the
 * household's categories once into two sets and two fallback ids, and the lookups then answer from
 * those without touching the store. A fold is therefore a snapshot: build a new one after
 * categories change.
 */
#include "localbackend/functions/ledger/CategoryFold.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/ledger/LedgerFigures.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::figures {

CategoryFold::CategoryFold(const CallContext &ctx)
{
    for (const auto &c : ctx.householdDocs(u"categories"_s)) {
        const QString id = c.value(u"_id"_s).toString();
        // A category stored without a type is an expense category.
        const QString type = c.value(u"type"_s).toString(u"Expense"_s);
        const bool uncategorized = c.value(u"name"_s).toString().trimmed().compare(u"Uncategorized"_s, Qt::CaseInsensitive) == 0;
        if (type == u"Expense"_s) {
            m_expenses.insert(id);
            // The first Uncategorized category read becomes the fallback; a second one of the same
            // type stays an ordinary category.
            if (uncategorized && m_spending.isEmpty())
                m_spending = id;
        } else if (type == u"Income"_s) {
            m_incomes.insert(id);
            if (uncategorized && m_income.isEmpty())
                m_income = id;
        }
    }
    // The Uncategorized expense category holds spending only: income filed there is uncategorised.
    m_expenses.remove(m_spending);
}

// The result refers either to the argument or to a member, so it must not outlive the fold or the
// string passed in; a temporary argument would leave it dangling.
const QString &CategoryFold::spending(const QString &category) const
{
    return m_expenses.contains(category) ? category : m_spending;
}

const QString &CategoryFold::income(const QString &category) const
{
    return m_incomes.contains(category) ? category : m_income;
}

const QString &CategoryFold::under(QStringView kind, const QString &category) const
{
    if (isSpending(kind))
        return spending(category);
    return kind == u"income"_s ? income(category) : category;
}

void CategoryFold::apply(MonthFigures &figures) const
{
    // Amounts that land on the same category are added: 500 under a known expense category, 300
    // under a deleted one and 200 under none become 500 and 500. Money only moves, so the month's
    // totals need no change, and a second apply gives the same result.
    const auto fold = [](std::map<QString, qint64> &by, const auto &into) {
        std::map<QString, qint64> out;
        for (const auto &[category, cents] : by)
            out[into(category)] += cents;
        by = std::move(out);
    };
    fold(figures.spentBy, [this](const QString &c) { return spending(c); });
    fold(figures.receivedBy, [this](const QString &c) { return income(c); });
}

qint64 uncategorizedCount(const CallContext &ctx, const QString &month)
{
    // A line counts as categorised in an expense category other than Uncategorized.
    const CategoryFold fold(ctx);
    // Only the good categories are listed, so a line with no category, a deleted one or an income
    // one falls outside without being named.
    std::vector<QString> categorised;
    for (const auto &c : ctx.householdDocs(u"categories"_s))
        if (const QString id = c.value(u"_id"_s).toString(); fold.spending(id) == id && id != fold.uncategorizedSpending())
            categorised.push_back(id);
    // Money spent only, each transaction once, whichever of its lines has no category.
    const auto query = DocumentQuery(ctx.inHousehold(u"transactions"_s)).days(month + u"-01"_s, month + u"-31"_s);
    return CategoryLines::transactionsOutside(ctx.db, query, u"expense"_s, categorised);
}

} // namespace fenlark::localbackend::figures
