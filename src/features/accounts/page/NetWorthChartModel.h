#pragma once

#include "backend/records/NetWorthHistory.h"
#include "platform/charts/HoverValues.h"
#include "platform/charts/PlotFrame.h"
#include "platform/charts/PlotValues.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::accounts {

// What the net-worth chart draws: the full line and, when some accounts lack a balance, the
// dashed line of the others, as points (x the bucket's index; a gap is a point with no value),
// the scales, the x labels, the note, and the read-out of the hovered bucket.
class NetWorthChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The accounts page makes its chart.")
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool hasPlot READ hasPlot NOTIFY changed FINAL)
    Q_PROPERTY(bool dashedMode READ dashedMode NOTIFY changed FINAL)
    Q_PROPERTY(bool showsSolid READ showsSolid NOTIFY changed FINAL)
    Q_PROPERTY(bool singlePoint READ singlePoint NOTIFY changed FINAL)
    Q_PROPERTY(QList<QPointF> solidPoints READ solidPoints NOTIFY changed FINAL)
    Q_PROPERTY(QList<QPointF> availablePoints READ availablePoints NOTIFY changed FINAL)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY changed FINAL)
    // The domains and the grid; the view lays the plot out itself.
    Q_PROPERTY(fenlark::charts::PlotValues frame READ plotValues NOTIFY changed FINAL)
    // {x, label} for each x-axis label.
    Q_PROPERTY(QVariantList ticks READ ticks NOTIFY changed FINAL)
    // The dot of a lone bucket: the solid points when only one has a net worth, else none.
    Q_PROPERTY(QList<QPointF> lonePoints READ lonePoints NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)
    // The hovered bucket; its text the net worth, its points the full line's mark, empty where
    // it has none.
    Q_PROPERTY(fenlark::charts::HoverValues hover READ hoverValues NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString hoverAvailableText READ hoverAvailableText NOTIFY hoverChanged FINAL)
    // The available line's mark of the hovered bucket, empty where it has none.
    Q_PROPERTY(QList<QPointF> hoverAvailableMarks READ hoverAvailableMarks NOTIFY hoverChanged FINAL)

public:
    explicit NetWorthChartModel(QObject *parent = nullptr);

    void apply(const records::NetWorthHistory &history, bool loading);

    bool loading() const { return m_loading; }
    bool hasPlot() const { return m_hasPlot; }
    bool dashedMode() const { return m_dashedMode; }
    bool showsSolid() const { return m_showsSolid; }
    bool singlePoint() const { return m_singlePoint; }
    const QList<QPointF> &solidPoints() const { return m_solid; }
    const QList<QPointF> &availablePoints() const { return m_available; }
    int pointCount() const { return int(m_history.points.size()); }
    charts::PlotValues plotValues() const { return charts::PlotValues::of(m_frame); }
    const QVariantList &ticks() const { return m_ticks; }
    QList<QPointF> lonePoints() const { return m_singlePoint ? m_solid : QList<QPointF>(); }
    const QString &note() const { return m_note; }

    charts::HoverValues hoverValues() const;
    QString hoverAvailableText() const;
    // The hovered bucket's marks; an invalid point (NaN) for none.
    QPointF hoverSolidPoint() const;
    QPointF hoverAvailablePoint() const;
    QList<QPointF> hoverAvailableMarks() const;
    // The bucket under the pointer, -1 when it left; clamped to the buckets there are.
    Q_INVOKABLE void setHoverIndex(int index);

Q_SIGNALS:
    void changed();
    void hoverChanged();

private:
    const records::NetWorthHistoryPoint *hoveredPoint() const;

    records::NetWorthHistory m_history;
    bool m_loading = true;
    bool m_hasPlot = false;
    bool m_dashedMode = false;
    bool m_showsSolid = true;
    bool m_singlePoint = false;
    QList<QPointF> m_solid;
    QList<QPointF> m_available;
    charts::PlotFrame m_frame;
    QVariantList m_ticks;
    QString m_note;
    int m_hoverIndex = -1;
};

} // namespace fenlark::accounts
