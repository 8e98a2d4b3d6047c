#pragma once

#include "features/insights/mirror/page/CashFlowMirrorChartModel.h"
#include "features/insights/records/CashFlowDashboards.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::insights {

// "Last 6 months": the six-month buckets as a mirror chart under a callout that spells out
// one month (the picked one, else the latest with any money): its name, its net or overspend,
// its income and spending. The pick is the owner's: a bar asks through `picked`, with none when
// the picked bar is chosen again, and the owner passes the key back. Main thread only.
class CashFlowSixMonthsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cash-flow page")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowMirrorChartModel::Tone totalTone READ totalTone NOTIFY changed FINAL)
    Q_PROPERTY(QString calloutTitle READ calloutTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString calloutNetWord READ calloutNetWord NOTIFY changed FINAL)
    Q_PROPERTY(QString calloutNetTail READ calloutNetTail NOTIFY changed FINAL)
    Q_PROPERTY(double calloutNet READ calloutNet NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowMirrorChartModel::Tone calloutNetTone READ calloutNetTone NOTIFY changed FINAL)
    Q_PROPERTY(double calloutIncome READ calloutIncome NOTIFY changed FINAL)
    Q_PROPERTY(double calloutSpend READ calloutSpend NOTIFY changed FINAL)
    Q_PROPERTY(QString calloutAccessibleText READ calloutAccessibleText NOTIFY changed FINAL)
    Q_PROPERTY(QString incomeWord READ incomeWord CONSTANT FINAL)
    Q_PROPERTY(QString incomeTail READ incomeTail CONSTANT FINAL)
    Q_PROPERTY(QString spendWord READ spendWord CONSTANT FINAL)
    Q_PROPERTY(QString spendTail READ spendTail CONSTANT FINAL)
    Q_PROPERTY(bool isEstimate READ isEstimate NOTIFY changed FINAL)
    Q_PROPERTY(QString estimateNote READ estimateNote CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowMirrorChartModel *chart READ chart CONSTANT FINAL)

public:
    using Tone = CashFlowMirrorChartModel::Tone;

    explicit CashFlowSixMonthsModel(QObject *parent = nullptr);

    // The six-month dashboard's months in display order, whether some are still being
    // totalled, today's month key ("yyyy-MM") and the picked month.
    void setMonths(std::vector<CashFlowBucket> buckets, bool isEstimate, QString currentMonthKey,
                   std::optional<QString> pickedKey);

    QString title() const;
    bool hasRows() const { return !m_rows.empty(); }
    QString emptyText() const;
    QString totalText() const;
    Tone totalTone() const { return m_netTotal < 0 ? Tone::Negative : Tone::Positive; }
    QString calloutTitle() const;
    // The words before and after the callout's figures, which count up in their own colour.
    QString calloutNetWord() const;
    QString calloutNetTail() const;
    double calloutNet() const { return m_focused ? m_focused->net : 0; }
    Tone calloutNetTone() const { return CashFlowMirrorChartModel::toneOf(calloutNet()); }
    double calloutIncome() const { return m_focused ? m_focused->income : 0; }
    double calloutSpend() const { return m_focused ? m_focused->spend : 0; }
    QString calloutAccessibleText() const;
    QString incomeWord() const;
    QString incomeTail() const;
    QString spendWord() const;
    QString spendTail() const;
    bool isEstimate() const { return m_isEstimate; }
    QString estimateNote() const;
    CashFlowMirrorChartModel *chart() const { return m_chart; }
    const std::optional<MirrorRow> &focusedRow() const { return m_focused; }

    // The current year of the tick labels: the month key's first four characters as a number, 0
    // when they are not one.
    static int currentYearOf(QStringView monthKey);
    // A row's month date: the start date of the first bucket with its key, else the key and
    // "-01".
    QString monthDateOf(const QString &key) const;
    QString longLabelOf(const MirrorRow &row) const;
    QString tickLabelOf(const MirrorRow &row) const;

    // The callout's figures as they count: the net ("+$250.00") and a plain amount.
    Q_INVOKABLE QString netText(double amount) const;
    Q_INVOKABLE QString moneyText(double amount) const;

Q_SIGNALS:
    void changed();
    // The pick should become `key`; none drops it.
    void picked(std::optional<QString> key);

private:
    void onChartPick(const QString &key);
    // The callout's sentences, each with its figure's place as %1.
    QString netSentence() const;
    static QString incomeSentence();
    static QString spendSentence();

    std::vector<CashFlowBucket> m_buckets;
    bool m_isEstimate = false;
    QString m_currentMonthKey;
    std::optional<QString> m_pickedKey;
    std::vector<MirrorRow> m_rows;
    double m_netTotal = 0;
    std::optional<MirrorRow> m_focused;
    CashFlowMirrorChartModel *m_chart;
};

} // namespace fenlark::insights
