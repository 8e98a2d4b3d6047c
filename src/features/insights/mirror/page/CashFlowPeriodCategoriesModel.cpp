/*
 * Turns one period's category slices into list rows, a total and a heading. setPeriod replaces the
 * slices, label and total together, rebuilds the rows from them and then emits changed; title and
 * totalText build their text on demand from that state. Row i comes from slice i, and open relies
 * on this to turn a row number back into a category.
 */
#include "features/insights/mirror/page/CashFlowPeriodCategoriesModel.h"

#include "backend/records/QtText.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <QSet>

#include <cmath>

namespace fenlark::insights {

// One category of the period's spending.
struct PeriodCategoryRow
{
    QString key;
    QString title;
    QString subtitle;
    QString emoji;
    QString color;
    QString amount;
    bool opens = false;
    bool showsDivider = false;

    bool operator==(const PeriodCategoryRow &) const = default;
};

namespace {

struct CategoriesTr
{
    Q_DECLARE_TR_FUNCTIONS(CashFlowPeriodCategories)
};

listmodel::KeyedList<PeriodCategoryRow>::Roles periodCategoryRoles()
{
    using R = PeriodCategoryRow;
    return FENLARK_LIST_ROLES(R, key, title, subtitle, emoji, color, amount, opens, showsDivider);
}


using records::qstr;

} // namespace

CashFlowPeriodCategoriesModel::CashFlowPeriodCategoriesModel(QObject *parent)
    : QObject(parent)
    , m_rows(new listmodel::KeyedList<PeriodCategoryRow>(periodCategoryRoles(), this))
{
}

listmodel::KeyedListModel *CashFlowPeriodCategoriesModel::rows() const
{
    return m_rows;
}

// The tests run in this order so that a tiny share is not rounded down to nothing: 0.4 gives "<1",
// while 12.5 gives "13".
QString CashFlowPeriodCategoriesModel::shareText(double share)
{
    if (!std::isfinite(share))
        return QStringLiteral("0");
    if (share > 0 && share < 1)
        return QStringLiteral("<1");
    const double whole = std::round(share);
    // Bounds the value before the cast to qint64, since converting a double outside that type's
    // range is undefined.
    if (std::abs(whole) > 1e15)
        return QStringLiteral("0");
    return QString::number(qint64(whole));
}

void CashFlowPeriodCategoriesModel::setPeriod(std::vector<CashFlowCategorySlice> categories, QString label)
{
    m_categories = std::move(categories);
    m_label = std::move(label);
    m_total = 0;
    for (const CashFlowCategorySlice &slice : m_categories)
        m_total += slice.amount;

    std::vector<PeriodCategoryRow> rows;
    rows.reserve(m_categories.size());
    QSet<QString> keys;
    for (std::size_t i = 0; i < m_categories.size(); ++i) {
        const CashFlowCategorySlice &slice = m_categories[i];
        // A total of zero or less gives every row a share of 0 instead of dividing by it. A slice
        // of 30 in a total of 120 gives 25.
        const double share = m_total > 0 ? slice.amount / m_total * 100 : 0;
        // The same condition as in open; keep the two in step so that a row shown as opening does
        // emit categoryOpened.
        const bool opens = !slice.isOther && slice.categoryId.has_value();
        const QString emoji = slice.isOther || !slice.categoryIcon ? QString() : qstr(slice.categoryIcon->view());
        // Two slices of one name without ids would share an identity: the list needs its keys
        // unique.
        QString key = qstr(slice.id());
        // A repeated id at index 3 becomes the id followed by "#3", so that key depends on the
        // slice's position.
        if (keys.contains(key))
            key += QStringLiteral("#%1").arg(i);
        keys.insert(key);
        rows.push_back({key, qstr(slice.categoryName.view()),
                        CategoriesTr::tr("%1% of spending").arg(shareText(share)), emoji,
                        slice.categoryColor ? qstr(slice.categoryColor->view()) : QString(),
                        ui::MoneyText::full(slice.amount), opens, i + 1 < m_categories.size()});
    }
    // The rows go in before changed is emitted, so a listener finds the list and the total in
    // agreement.
    m_rows->setRows(std::move(rows));
    Q_EMIT changed();
}

QString CashFlowPeriodCategoriesModel::title() const
{
    return CategoriesTr::tr("By category \u00b7 %1").arg(m_label);
}

QString CashFlowPeriodCategoriesModel::totalText() const
{
    return ui::MoneyText::full(m_total);
}

void CashFlowPeriodCategoriesModel::open(int row)
{
    if (row < 0 || row >= int(m_categories.size()))
        return;
    const CashFlowCategorySlice &slice = m_categories[std::size_t(row)];
    if (!slice.isOther && slice.categoryId)
        Q_EMIT categoryOpened(qstr(slice.categoryId->view()));
}

} // namespace fenlark::insights
