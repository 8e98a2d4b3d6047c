#pragma once

#include "features/insights/trends/page/TrendComparisonChartModel.h"
#include "features/insights/trends/rules/TrendSignalsRows.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::insights {

struct TrendSignalListRow;

// The two this-month sections of the trends tab: the six signal rows, and this month's running
// total of spending against the whole previous month with the budget as its reference, present
// only with the month-to-date window. Rows 4 and 5 open the categories page. Main thread only.
class TrendSignalsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the trends tab's model")
    Q_PROPERTY(QString title READ title NOTIFY signalsChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(bool hasMonthToDate READ hasMonthToDate NOTIFY signalsChanged FINAL)
    Q_PROPERTY(QString chartTitle READ chartTitle NOTIFY signalsChanged FINAL)
    Q_PROPERTY(fenlark::insights::TrendComparisonChartModel *chart READ chart CONSTANT FINAL)
    Q_PROPERTY(QString currentLegend READ currentLegend NOTIFY signalsChanged FINAL)
    Q_PROPERTY(QString comparisonLegend READ comparisonLegend NOTIFY signalsChanged FINAL)

public:
    // How a row's value text is coloured (the rows' valueStyle role).
    enum class ValueStyle {
        Plain = int(TrendSignalValueStyle::Plain),
        Toned = int(TrendSignalValueStyle::Toned),
        Strong = int(TrendSignalValueStyle::Strong),
    };
    Q_ENUM(ValueStyle)

    explicit TrendSignalsModel(QObject *parent = nullptr);

    void setSignals(TrendSignalsInput input);
    const TrendSignalsInput &input() const { return m_input; }

    QString title() const;
    listmodel::KeyedListModel *rows() const;
    bool hasMonthToDate() const { return m_input.monthToDate.has_value(); }
    QString chartTitle() const;
    TrendComparisonChartModel *chart() const { return m_chart; }
    QString currentLegend() const;
    QString comparisonLegend() const;

    // A row clicked: the two rows with a chevron open the categories page.
    Q_INVOKABLE void activate(const QString &key);

Q_SIGNALS:
    void signalsChanged();
    void categoriesOpened();

private:
    TrendSignalsInput m_input;
    listmodel::KeyedList<TrendSignalListRow> *m_rows;
    TrendComparisonChartModel *m_chart;
};

} // namespace fenlark::insights
