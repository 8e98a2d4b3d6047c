#pragma once

#include "features/insights/mirror/page/CashFlowMirrorChartModel.h"
#include "features/insights/mirror/page/CashFlowPeriodCategoriesModel.h"
#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/rules/OverTimeRanges.h"
#include "platform/listmodel/KeyedListModel.h"
#include "ui/page/PageTone.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace fenlark::insights {

struct OverTimeRangeRow;
struct OverTimePeriodRow;

// What the over-time section reads of the analytics feed, with the day its ranges are for.
struct TrendsOverTimeInput
{
    std::string dayKey; // "yyyy-MM-dd"
    // By preset raw value; none until the feed has them.
    std::optional<std::map<std::string, CashFlowDashboard>> dashboards;
};

// "Over time · income vs spending": income against spending over one of the five fixed ranges
// as the mirror chart, the range's net and the net of the period before it, a pill per period
// and the picked period's spending categories, with the range dropdown in the header. The range
// and the picked period are its own view state: they survive new feed values, and only a new
// range clears the pick. Main thread only.
class TrendsOverTimeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the trends tab")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(int preset READ preset NOTIFY changed FINAL)
    Q_PROPERTY(QString presetLabel READ presetLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString rangeAccessibleLabel READ rangeAccessibleLabel NOTIFY changed FINAL)
    // Roles: key (the preset's raw value), preset, label, rangeLabel, isSelected.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *ranges READ ranges CONSTANT FINAL)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed FINAL)
    Q_PROPERTY(QString loadingLabel READ loadingLabel CONSTANT FINAL)
    Q_PROPERTY(qreal net READ net NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::ui::tone::PageTone netTone READ netTone NOTIFY changed FINAL)
    Q_PROPERTY(QString netCaption READ netCaption NOTIFY changed FINAL)
    Q_PROPERTY(bool hasComparison READ hasComparison NOTIFY changed FINAL)
    Q_PROPERTY(QString noComparisonText READ noComparisonText CONSTANT FINAL)
    Q_PROPERTY(QString comparisonLead READ comparisonLead NOTIFY changed FINAL)
    Q_PROPERTY(QString comparisonNet READ comparisonNet NOTIFY changed FINAL)
    Q_PROPERTY(QString comparisonTail READ comparisonTail NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowMirrorChartModel *chart READ chart CONSTANT FINAL)
    // Roles: key, label, isSelected.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *pills READ pills CONSTANT FINAL)
    Q_PROPERTY(QString pillsLabel READ pillsLabel CONSTANT FINAL)
    Q_PROPERTY(QString pickedKey READ pickedKeyText NOTIFY changed FINAL)
    Q_PROPERTY(Detail detail READ detail NOTIFY changed FINAL)
    Q_PROPERTY(QString detailText READ detailText NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowPeriodCategoriesModel *categories READ categories CONSTANT FINAL)

public:
    // The ranges, in the dropdown's order.
    enum Preset {
        LastFourWeeks = int(OverTimeRange::Preset::LastFourWeeks),
        LastThreeMonths = int(OverTimeRange::Preset::LastThreeMonths),
        LastTwelveMonths = int(OverTimeRange::Preset::LastTwelveMonths),
        MonthToDate = int(OverTimeRange::Preset::MonthToDate),
        YearToDate = int(OverTimeRange::Preset::YearToDate)
    };
    Q_ENUM(Preset)
    // What shows under the pills: nothing (no periods), the hint to pick one, the picked
    // period's categories, or the line that it had no spending.
    enum class Detail { None, Hint, Categories, NoSpending };
    Q_ENUM(Detail)

    // `today`: for range days that do not read as dates; none: the system's.
    explicit TrendsOverTimeModel(std::function<QDate()> today = {}, QObject *parent = nullptr);

    void setInput(TrendsOverTimeInput input);

    static QString presetLabel(OverTimeRange::Preset preset);

    QString title() const;
    int preset() const { return int(m_preset); }
    const OverTimeRange &selectedRange() const { return m_range; }
    QString presetLabel() const { return presetLabel(m_preset); }
    QString rangeLabel() const;
    QString rangeAccessibleLabel() const;
    listmodel::KeyedListModel *ranges() const;
    // The dashboard of the chosen range; none shows the placeholder.
    const CashFlowDashboard *dashboard() const;
    bool isLoading() const { return dashboard() == nullptr; }
    QString loadingLabel() const;
    qreal net() const;
    ui::PageTone netTone() const;
    QString netCaption() const;
    bool hasComparison() const;
    QString noComparisonText() const;
    QString comparisonLead() const { return m_comparisonLead; }
    QString comparisonNet() const { return m_comparisonNet; }
    QString comparisonTail() const { return m_comparisonTail; }
    CashFlowMirrorChartModel *chart() const { return m_chart; }
    listmodel::KeyedListModel *pills() const;
    QString pillsLabel() const;
    const std::optional<QString> &pickedKey() const { return m_pickedKey; }
    QString pickedKeyText() const { return m_pickedKey.value_or(QString()); }
    // The first period with the picked key; none without a pick or a match.
    const CashFlowBucket *pickedBucket() const;
    Detail detail() const { return m_detail; }
    QString detailText() const;
    CashFlowPeriodCategoriesModel *categories() const { return m_categories; }

    // A row of the dropdown: the range, with no period picked. Unknown values do nothing.
    Q_INVOKABLE void choosePreset(int preset);
    // A bar or a pill: picks the period, or clears the pick when it is the picked one.
    Q_INVOKABLE void pick(const QString &key);

Q_SIGNALS:
    void changed();
    void categoryOpened(const QString &categoryId);

private:
    void rebuild();

    std::function<QDate()> m_today;
    TrendsOverTimeInput m_input;
    OverTimeRange::Preset m_preset = OverTimeRange::Preset::YearToDate;
    std::optional<QString> m_pickedKey;
    OverTimeRange m_range;
    QString m_chartNoun;
    QString m_comparisonLead;
    QString m_comparisonNet;
    QString m_comparisonTail;
    Detail m_detail = Detail::None;
    listmodel::KeyedList<OverTimeRangeRow> *m_ranges;
    CashFlowMirrorChartModel *m_chart;
    listmodel::KeyedList<OverTimePeriodRow> *m_pills;
    CashFlowPeriodCategoriesModel *m_categories;
};

} // namespace fenlark::insights
