#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::charts {

// What a chart's view reads of the hovered bucket, as one value (`chart.hover.title`): its
// index (-1 for none), whether there is anything to show for it, the read-out's title, the main
// series' figure where the read-out has one, and the hovered marks of the main series in data
// values.
struct HoverValues
{
    Q_GADGET
    QML_VALUE_TYPE(hoverValues)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QList<QPointF> points MEMBER points)

public:
    int index = -1;
    bool shown = false;
    QString title;
    QString text;
    QList<QPointF> points;

    bool operator==(const HoverValues &) const = default;
};

} // namespace fenlark::charts
