#pragma once

#include "features/assistant/page/AssistantPanelKinds.h"
#include "features/assistant/records/AssistantReplyParts.h"
#include "platform/charts/PlotValues.h"
#include "platform/listmodel/KeyedList.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::assistant {

struct AssistantChartLegendRow
{
    QString key;
    QString name;
    assistantpanel::SeriesColour colour = assistantpanel::SeriesColour::Accent;
    bool operator==(const AssistantChartLegendRow &) const = default;
};

struct AssistantChartBarRow
{
    QString key;
    QString label;
    QString values;
    QList<qreal> fractions;
    QList<int> colours;
    bool operator==(const AssistantChartBarRow &) const = default;
};

// A chart of a reply as its card draws it: the heading, the legend, and either the bar list or
// the plotted marks in data values (x the label's position), with the y axis in compact dollars.
class AssistantChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::assistant::assistantpanel::ChartKind kind READ kind NOTIFY changed FINAL)
    Q_PROPERTY(bool showsLegend READ showsLegend NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *legend READ legend CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *barRows READ barRows CONSTANT FINAL)
    // The plotted chart: every bar in one list, each with its own base, offset and colour role.
    Q_PROPERTY(QList<QPointF> barTops READ barTops NOTIFY changed FINAL)
    Q_PROPERTY(QList<qreal> barBases READ barBases NOTIFY changed FINAL)
    Q_PROPERTY(QList<qreal> barOffsets READ barOffsets NOTIFY changed FINAL)
    Q_PROPERTY(QList<int> barColours READ barColours NOTIFY changed FINAL)
    Q_PROPERTY(qreal barWidthRatio READ barWidthRatio NOTIFY changed FINAL)
    Q_PROPERTY(int seriesCount READ seriesCount NOTIFY changed FINAL)
    // Lines: the first, the dashed second, and the rest in one line with gaps (they share amber).
    Q_PROPERTY(QList<QPointF> line0 READ line0 NOTIFY changed FINAL)
    Q_PROPERTY(QList<QPointF> line1 READ line1 NOTIFY changed FINAL)
    Q_PROPERTY(QList<QPointF> lineRest READ lineRest NOTIFY changed FINAL)
    Q_PROPERTY(bool showsSymbols READ showsSymbols NOTIFY changed FINAL)
    // The domains (x a band per label), the value ticks in compact dollars and their grid; the
    // view keeps its own axis room.
    Q_PROPERTY(fenlark::charts::PlotValues frame READ plotValues NOTIFY changed FINAL)
    Q_PROPERTY(QList<int> xLabelPositions READ xLabelPositions NOTIFY changed FINAL)
    Q_PROPERTY(QStringList xLabels READ xLabels NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed FINAL)

public:
    explicit AssistantChartModel(QObject *parent = nullptr);
    ~AssistantChartModel() override;

    void update(const AssistantChart &chart);

    QString title() const { return QString::fromStdString(m_chart.title); }
    QString subtitle() const { return QString::fromStdString(m_chart.subtitle); }
    assistantpanel::ChartKind kind() const;
    bool showsLegend() const { return m_chart.series.size() >= 2; }
    listmodel::KeyedListModel *legend() const { return m_legend.get(); }
    listmodel::KeyedListModel *barRows() const { return m_barRows.get(); }
    const QList<QPointF> &barTops() const { return m_barTops; }
    const QList<qreal> &barBases() const { return m_barBases; }
    const QList<qreal> &barOffsets() const { return m_barOffsets; }
    const QList<int> &barColours() const { return m_barColours; }
    qreal barWidthRatio() const;
    // The bars' colours from the colours of the roles, in the order of SeriesColour.
    Q_INVOKABLE QList<QColor> barColoursFrom(const QList<QColor> &roles) const;
    int seriesCount() const { return static_cast<int>(m_chart.series.size()); }
    const QList<QPointF> &line0() const { return m_lines[0]; }
    const QList<QPointF> &line1() const { return m_lines[1]; }
    const QList<QPointF> &lineRest() const { return m_lines[2]; }
    bool showsSymbols() const;
    charts::PlotValues plotValues() const;
    const QList<int> &xLabelPositions() const { return m_xLabelPositions; }
    QStringList xLabels() const;
    QString accessibleName() const;
    QString accessibleValue() const;

Q_SIGNALS:
    void changed();

private:
    AssistantChart m_chart;
    bool m_filled = false;
    std::unique_ptr<listmodel::KeyedList<AssistantChartLegendRow>> m_legend;
    std::unique_ptr<listmodel::KeyedList<AssistantChartBarRow>> m_barRows;
    QList<QPointF> m_barTops;
    QList<qreal> m_barBases;
    QList<qreal> m_barOffsets;
    QList<int> m_barColours;
    QList<QPointF> m_lines[3];
    std::vector<double> m_yTicks;
    QList<int> m_xLabelPositions;
};

} // namespace fenlark::assistant
