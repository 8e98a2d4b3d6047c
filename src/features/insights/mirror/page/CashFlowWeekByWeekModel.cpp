/*
 * Derives the chart, the pills and the detail area from one set of weekly buckets and one selected
 * key. setWeeks recomputes all three in a single pass and emits changed last, so a listener reads
 * them in agreement. A bar or a pill only sends its key out through bucketPicked; the selection
 * shown here moves when setWeeks is next called.
 */
#include "features/insights/mirror/page/CashFlowWeekByWeekModel.h"

#include "backend/records/QtText.h"
#include "features/insights/rules/TrendLabels.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"

#include <QCoreApplication>

namespace fenlark::insights {

// One week to choose.
struct WeekPillRow
{
    QString key;
    QString label;
    bool isSelected = false;

    bool operator==(const WeekPillRow &) const = default;
};

namespace {

struct WeeksTr
{
    Q_DECLARE_TR_FUNCTIONS(CashFlowWeekByWeek)
};

listmodel::KeyedList<WeekPillRow>::Roles weekPillRoles()
{
    using R = WeekPillRow;
    return FENLARK_LIST_ROLES(R, key, label, isSelected);
}


using records::qstr;

} // namespace

CashFlowWeekByWeekModel::CashFlowWeekByWeekModel(QObject *parent)
    : QObject(parent)
    , m_chart(new CashFlowMirrorChartModel(this))
    , m_pills(new listmodel::KeyedList<WeekPillRow>(weekPillRoles(), this))
    , m_categories(new CashFlowPeriodCategoriesModel(this))
{
    m_chart->setOptions({.periodNoun = QStringLiteral("week"),
                         .trimLeadingEmpty = false,
                         .height = 220,
                         .tickLabel = {},
                         .fullLabel = [](const MirrorRow &row) { return WeeksTr::tr("Week of %1").arg(row.label); },
                         .emptyText = WeeksTr::tr("No income or spending this month yet.")});
    m_chart->setSelectable(true);
    connect(m_chart, &CashFlowMirrorChartModel::picked, this, &CashFlowWeekByWeekModel::bucketPicked);
    connect(m_categories, &CashFlowPeriodCategoriesModel::categoryOpened, this,
            &CashFlowWeekByWeekModel::categoryOpened);
}

// Defined here because converting the KeyedList pointer to its base needs the complete template
// and WeekPillRow, which the header only declares.
listmodel::KeyedListModel *CashFlowWeekByWeekModel::pills() const
{
    return m_pills;
}

QString CashFlowWeekByWeekModel::title() const { return WeeksTr::tr("Week by week"); }

QString CashFlowWeekByWeekModel::pillsLabel() const { return WeeksTr::tr("Show categories for a week"); }

// The result points into m_buckets, so it is good only until the next setWeeks.
const CashFlowBucket *CashFlowWeekByWeekModel::chosenWeek() const
{
    if (!m_selectedKey)
        return nullptr;
    for (const CashFlowBucket &bucket : m_buckets) {
        if (qstr(bucket.key.view()) == *m_selectedKey)
            return &bucket;
    }
    return nullptr;
}

void CashFlowWeekByWeekModel::setWeeks(std::vector<CashFlowBucket> buckets, QString rangeText,
                                       std::optional<QString> selectedKey)
{
    m_buckets = std::move(buckets);
    m_rangeText = std::move(rangeText);
    m_selectedKey = std::move(selectedKey);
    // Looked up after the move, so the pointer refers to the stored buckets. A selected key that
    // matches no bucket gives an empty chosenKey: the chart and pills then show no choice and the
    // detail falls back to the hint.
    const CashFlowBucket *chosen = chosenWeek();
    const std::optional<QString> chosenKey = chosen ? std::optional(qstr(chosen->key.view())) : std::nullopt;

    m_chart->setBuckets(m_buckets);
    m_chart->setSelectedKey(chosenKey);

    std::vector<WeekPillRow> pills;
    pills.reserve(m_buckets.size());
    for (const CashFlowBucket &bucket : m_buckets) {
        const QString key = qstr(bucket.key.view());
        pills.push_back({key, bucketLabel(bucket.label.view()), chosenKey == key});
    }
    m_pills->setRows(std::move(pills));

    // Categories needs both spending and a breakdown: a week with spend 40 and an empty breakdown
    // still counts as NoSpending, as does a week with spend 0.
    if (!chosen)
        m_detail = m_buckets.empty() ? Detail::None : Detail::Hint;
    else if (chosen->spend > 0 && !chosen->categoryBreakdown.empty())
        m_detail = Detail::Categories;
    else
        m_detail = Detail::NoSpending;
    // For the other details the categories model keeps its earlier period, so a view has to go by
    // detail before showing it.
    if (m_detail == Detail::Categories)
        m_categories->setPeriod(chosen->categoryBreakdown, WeeksTr::tr("Week of %1").arg(bucketLabel(chosen->label.view())));
    Q_EMIT changed();
}

QString CashFlowWeekByWeekModel::detailText() const
{
    switch (m_detail) {
    case Detail::Hint:
        return WeeksTr::tr("Pick a week to see its categories.");
    case Detail::NoSpending:
        // chosenWeek is not null here: NoSpending is set only when a week was found.
        return WeeksTr::tr("No spending in the week of %1.").arg(bucketLabel(chosenWeek()->label.view()));
    case Detail::None:
    case Detail::Categories:
        break;
    }
    return {};
}

void CashFlowWeekByWeekModel::select(const QString &key) { Q_EMIT bucketPicked(key); }

} // namespace fenlark::insights
