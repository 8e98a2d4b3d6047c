/*
 * Shows income against spending over a chosen range, with the periods of that range to pick from.
 * The view state is the preset and the picked key; setInput, choosePreset and pick each change
 * their part and then call rebuild, which derives the range, the comparison sentence, the chart,
 * the pills and the detail state again from scratch and emits changed last. A click on the chart
 * comes back through pick, so bars and pills share one path. Figures such as the net are not
 * stored but read from the current dashboard on each call.
 */
#include "features/insights/trends/page/TrendsOverTimeModel.h"

#include "backend/records/QtText.h"
#include "features/insights/rules/TrendLabels.h"
#include "platform/core/Clock.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"
#include "ui/MoneyText.h"
#include "ui/page/PageTone.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::insights {

// One range to show.
struct OverTimeRangeRow
{
    QString key;
    int preset = 0;
    QString label;
    QString rangeLabel;
    bool isSelected = false;

    bool operator==(const OverTimeRangeRow &) const = default;
};

// One period of the range.
struct OverTimePeriodRow
{
    QString key;
    QString label;
    bool isSelected = false;

    bool operator==(const OverTimePeriodRow &) const = default;
};

namespace {

listmodel::KeyedList<OverTimeRangeRow>::Roles rangeRoles()
{
    using R = OverTimeRangeRow;
    return FENLARK_LIST_ROLES(R, key, preset, label, rangeLabel, isSelected);
}

listmodel::KeyedList<OverTimePeriodRow>::Roles periodRoles()
{
    using R = OverTimePeriodRow;
    return FENLARK_LIST_ROLES(R, key, label, isSelected);
}

// Gives the strings here the translation context "TrendsOverTime" rather than the class's own
// name; changing it would cut them off from translations filed under that context.
struct OverTimeTr
{
    Q_DECLARE_TR_FUNCTIONS(TrendsOverTime)
};

using records::qstr;

// The order here is the order of the dropdown rows: rebuild walks this array and looks each preset
// up in the resolved ranges, whatever order those come in.
constexpr OverTimeRange::Preset kOverTimePresets[] = {
    OverTimeRange::Preset::LastFourWeeks, OverTimeRange::Preset::LastThreeMonths, OverTimeRange::Preset::LastTwelveMonths,
    OverTimeRange::Preset::MonthToDate, OverTimeRange::Preset::YearToDate};

// The word for one period of a dashboard's buckets.
QString overTimeNoun(std::string_view bucketSize)
{
    if (bucketSize == "day")
        return QStringLiteral("day");
    // Any size other than "day" or "week", an empty one included, counts as a month.
    if (bucketSize == "week")
        return QStringLiteral("week");
    return QStringLiteral("month");
}

} // namespace

TrendsOverTimeModel::TrendsOverTimeModel(std::function<QDate()> today, QObject *parent)
    : QObject(parent)
    , m_today(std::move(today))
    , m_ranges(new listmodel::KeyedList<OverTimeRangeRow>(rangeRoles(), this))
    , m_chart(new CashFlowMirrorChartModel(this))
    , m_pills(new listmodel::KeyedList<OverTimePeriodRow>(periodRoles(), this))
    , m_categories(new CashFlowPeriodCategoriesModel(this))
{
    if (!m_today)
        m_today = [] { return platform::systemClock()->today(); };
    m_chart->setSelectable(true);
    connect(m_chart, &CashFlowMirrorChartModel::picked, this, &TrendsOverTimeModel::pick);
    connect(m_categories, &CashFlowPeriodCategoriesModel::categoryOpened, this, &TrendsOverTimeModel::categoryOpened);
    rebuild();
}

listmodel::KeyedListModel *TrendsOverTimeModel::ranges() const
{
    return m_ranges;
}

listmodel::KeyedListModel *TrendsOverTimeModel::pills() const
{
    return m_pills;
}

QString TrendsOverTimeModel::presetLabel(OverTimeRange::Preset preset)
{
    switch (preset) {
    case OverTimeRange::Preset::LastFourWeeks: return OverTimeTr::tr("Last 4 weeks");
    case OverTimeRange::Preset::LastThreeMonths: return OverTimeTr::tr("Last 3 months");
    case OverTimeRange::Preset::LastTwelveMonths: return OverTimeTr::tr("Last 12 months");
    case OverTimeRange::Preset::MonthToDate: return OverTimeTr::tr("Month to date");
    case OverTimeRange::Preset::YearToDate: return OverTimeTr::tr("Year to date");
    }
    return {};
}

QString TrendsOverTimeModel::title() const { return OverTimeTr::tr("Over time · income vs spending"); }

QString TrendsOverTimeModel::rangeLabel() const { return trendRangeLabel(m_range, m_today()); }

QString TrendsOverTimeModel::rangeAccessibleLabel() const
{
    return OverTimeTr::tr("Over time range: %1, %2").arg(presetLabel(), rangeLabel());
}

QString TrendsOverTimeModel::loadingLabel() const { return OverTimeTr::tr("Loading income and spending over time"); }

QString TrendsOverTimeModel::noComparisonText() const { return OverTimeTr::tr("No prior-period data to compare"); }

QString TrendsOverTimeModel::pillsLabel() const { return OverTimeTr::tr("Show categories for a period"); }

const CashFlowDashboard *TrendsOverTimeModel::dashboard() const
{
    if (!m_input.dashboards)
        return nullptr;
    // The map is keyed by the preset's raw value, so a missing entry for one preset reads as
    // loading for that range alone. The returned pointer looks into m_input and must not be kept
    // across setInput, which replaces the map.
    const auto found = m_input.dashboards->find(std::string(OverTimeRange::rawValue(m_preset)));
    return found == m_input.dashboards->end() ? nullptr : &found->second;
}

qreal TrendsOverTimeModel::net() const
{
    const CashFlowDashboard *shown = dashboard();
    return shown ? shown->summary.netIncome : 0;
}

// A net of exactly 0 is positive, and so is the 0 that net gives while no dashboard is there.
ui::PageTone TrendsOverTimeModel::netTone() const { return net() < 0 ? ui::PageTone::Negative : ui::PageTone::Positive; }

QString TrendsOverTimeModel::netCaption() const
{
    const CashFlowDashboard *shown = dashboard();
    if (!shown)
        return {};
    // The dates are those of the dashboard itself, whereas rangeLabel describes the range resolved
    // in m_range.
    const QString range = dayRangeHyphenLabel(shown->range.startDate.view(), shown->range.endDate.view(), m_today());
    return (net() < 0 ? OverTimeTr::tr("overspent · %1") : OverTimeTr::tr("net · %1")).arg(range);
}

bool TrendsOverTimeModel::hasComparison() const
{
    const CashFlowDashboard *shown = dashboard();
    // Counts transactions rather than looking at the amount, so an earlier period whose net is 0
    // is still compared.
    return shown && shown->comparison.transactionCount >= 1;
}

const CashFlowBucket *TrendsOverTimeModel::pickedBucket() const
{
    const CashFlowDashboard *shown = dashboard();
    if (!shown || !m_pickedKey)
        return nullptr;
    for (const CashFlowBucket &bucket : shown->buckets) {
        if (qstr(bucket.key.view()) == *m_pickedKey)
            return &bucket;
    }
    return nullptr;
}

QString TrendsOverTimeModel::detailText() const
{
    switch (m_detail) {
    case Detail::Hint:
        return OverTimeTr::tr("Pick a period to see its categories.");
    case Detail::NoSpending:
        // The bucket is there because rebuild sets NoSpending only after finding the picked one;
        // any new place that sets this state has to keep to that.
        return OverTimeTr::tr("No spending in %1.").arg(bucketLabel(pickedBucket()->label.view()));
    case Detail::None:
    case Detail::Categories:
        break;
    }
    return {};
}

void TrendsOverTimeModel::setInput(TrendsOverTimeInput input)
{
    m_input = std::move(input);
    rebuild();
}

void TrendsOverTimeModel::choosePreset(int preset)
{
    if (preset < int(OverTimeRange::Preset::LastFourWeeks) || preset > int(OverTimeRange::Preset::YearToDate))
        return;
    m_preset = OverTimeRange::Preset(preset);
    // The pick goes even when the same preset is chosen again, because its key belongs to the
    // buckets of the range shown before.
    m_pickedKey.reset();
    rebuild();
}

void TrendsOverTimeModel::pick(const QString &key)
{
    // With nothing picked the optional equals no key, so the first click always sets one. The key
    // is not checked against the buckets here; one that matches none leaves pickedBucket null.
    if (m_pickedKey == key)
        m_pickedKey.reset();
    else
        m_pickedKey = key;
    rebuild();
}

void TrendsOverTimeModel::rebuild()
{
    const QDate today = m_today();
    const std::vector<OverTimeRange> all = OverTimeRange::presets(m_input.dayKey, today);
    const auto selected = std::find_if(all.begin(), all.end(), [&](const OverTimeRange &r) { return r.preset == m_preset; });
    // The chosen preset may be absent from the list; resolving it directly still gives m_range a
    // value, though the dropdown then has no row for it.
    m_range = selected != all.end() ? *selected : OverTimeRange::resolve(m_preset, m_input.dayKey, today);

    std::vector<OverTimeRangeRow> ranges;
    for (const OverTimeRange::Preset preset : kOverTimePresets) {
        const auto found = std::find_if(all.begin(), all.end(), [&](const OverTimeRange &r) { return r.preset == preset; });
        if (found == all.end())
            continue;
        ranges.push_back({qstr(OverTimeRange::rawValue(preset)), int(preset), presetLabel(preset),
                          trendRangeLabel(*found, today), preset == m_preset});
    }
    m_ranges->setRows(std::move(ranges));

    const CashFlowDashboard *shown = dashboard();
    m_comparisonLead.clear();
    m_comparisonNet.clear();
    m_comparisonTail.clear();
    if (hasComparison()) {
        // One sentence for translation, drawn in two faces: the amount apart.
        const QString sentence = OverTimeTr::tr("vs %1 in %2")
                                     .arg(QStringLiteral("%1"),
                                          dayRangeHyphenLabel(shown->range.comparisonStartDate.view(),
                                                              shown->range.comparisonEndDate.view(), today));
        // The first argument put "%1" back in place of itself, so only the dates were filled in.
        // With RANGE for the dates, "vs %1 in RANGE" has the marker at 3: the lead is "vs ", the
        // tail starts at 5 and is " in RANGE". A translation may move %1 but has to keep it.
        const qsizetype at = sentence.indexOf(QStringLiteral("%1"));
        m_comparisonLead = sentence.left(at);
        m_comparisonNet = ui::MoneyText::formatMoney(shown->comparison.netIncome);
        m_comparisonTail = sentence.mid(at + 2);
    }

    const std::vector<CashFlowBucket> buckets = shown ? shown->buckets : std::vector<CashFlowBucket>{};
    const QString noun = shown ? overTimeNoun(shown->range.bucketSize.view()) : QStringLiteral("month");
    // m_chartNoun starts empty, so the first rebuild always sets the options; later ones do so
    // only when the bucket size changes, for example from month to week. An option that depends on
    // anything besides the noun would go stale under this test.
    if (noun != m_chartNoun) {
        m_chartNoun = noun;
        CashFlowMirrorChartModel::RowText fullLabel;
        if (noun == QStringLiteral("week"))
            fullLabel = [](const MirrorRow &row) { return OverTimeTr::tr("Week of %1").arg(row.label); };
        m_chart->setOptions({.periodNoun = noun,
                             .trimLeadingEmpty = false,
                             .height = 260,
                             .tickLabel = {},
                             .fullLabel = std::move(fullLabel),
                             .emptyText = OverTimeTr::tr("No transactions in this range.")});
    }
    m_chart->setBuckets(buckets);

    const CashFlowBucket *picked = pickedBucket();
    // The chart gets the key only if a current bucket has it. m_pickedKey itself is kept, so a
    // pick whose period drops out of the feed shows again once that period returns.
    const std::optional<QString> pickedKey = picked ? std::optional(qstr(picked->key.view())) : std::nullopt;
    m_chart->setSelectedKey(pickedKey);

    std::vector<OverTimePeriodRow> pills;
    pills.reserve(buckets.size());
    for (const CashFlowBucket &bucket : buckets) {
        const QString key = qstr(bucket.key.view());
        pills.push_back({key, bucketLabel(bucket.label.view()), m_pickedKey == key});
    }
    m_pills->setRows(std::move(pills));

    // No pick, or a pick without a match, gives the hint if there are periods and nothing if there
    // are none. Categories need both a spend above 0 and a breakdown: a spend of 0 with entries,
    // or of 12 without any, ends in NoSpending.
    if (!picked)
        m_detail = buckets.empty() ? Detail::None : Detail::Hint;
    else if (picked->spend > 0 && !picked->categoryBreakdown.empty())
        m_detail = Detail::Categories;
    else
        m_detail = Detail::NoSpending;
    // In the other states the categories model keeps its last period, so a view has to go by
    // detail before showing it.
    if (m_detail == Detail::Categories)
        m_categories->setPeriod(picked->categoryBreakdown, bucketLabel(picked->label.view()));
    // Comes last so that readers find the range, comparison, pills and detail all from the same
    // pass. It is sent on every rebuild, even when nothing came out different.
    Q_EMIT changed();
}

} // namespace fenlark::insights
