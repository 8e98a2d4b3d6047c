#pragma once

#include <QSet>
#include <QString>

namespace fenlark::localbackend {

struct CallContext;

namespace figures {

struct MonthFigures;

// Where a line's money counts by category: the one fold that the analytics, the categories, the
// summary, the assistant, the cash flow and the trends read. Spending stays under the expense
// category it names; spending of no category, of one the household does not have or of an income
// category is the household's uncategorised spending, under its Uncategorized expense category.
// Income stays under the income category it names; any other income is uncategorised income,
// still income: under the household's Uncategorized income category when it has one, else under
// no category (""), which pages name "Uncategorized" too.
class CategoryFold
{
public:
    explicit CategoryFold(const CallContext &ctx);

    // The category that spending (an expense, or a refund taking it back) filed under `category`
    // counts under.
    const QString &spending(const QString &category) const;
    // The category that income filed under `category` counts under.
    const QString &income(const QString &category) const;
    // Under a line's kind of money (DocumentKeys::Line::kind): `category` itself for a kind that
    // is neither.
    const QString &under(QStringView kind, const QString &category) const;

    // The household's Uncategorized categories ("" without one).
    const QString &uncategorizedSpending() const { return m_spending; }
    const QString &uncategorizedIncome() const { return m_income; }
    // Whether a category's own lines are all the money that counts under it.
    bool takesOnlyItsOwn(const QString &category) const { return category != m_spending && category != m_income; }

    // Every line of `figures` moved to where it counts.
    void apply(MonthFigures &figures) const;

private:
    QSet<QString> m_expenses, m_incomes;
    QString m_spending, m_income;
};

// How many of the month's transactions spent uncategorised money, each once.
qint64 uncategorizedCount(const CallContext &ctx, const QString &month);

} // namespace figures

} // namespace fenlark::localbackend
