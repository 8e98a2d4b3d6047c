/*
 * A start arms one timer, whose callback claims the process-wide flag and then paints a small line
 * and bar chart into an image that is thrown away; the painting itself is the point. The timer
 * handle doubles as the record of a start, so starting again does nothing until cancel drops it.
 */
#include "shell/ChartWarmup.h"

#include "platform/charts/BarMark.h"
#include "platform/charts/ChartCanvas.h"
#include "platform/charts/LineMark.h"

#include <QPainter>
#include <QQmlListProperty>

namespace fenlark::shell {

namespace {
std::atomic<bool> processWarmedUp{false};
} // namespace

ChartWarmup::Content ChartWarmup::content()
{
    return {{QPointF(0, 0)}, {QPointF(1, 1)}};
}

ChartWarmup::ChartWarmup(std::shared_ptr<realtime::TimerSource> timers, std::atomic<bool> *once)
    : m_timers(std::move(timers))
    , m_once(once ? once : &processWarmedUp)
{
}

void ChartWarmup::start()
{
    if (m_wait || !m_timers)
        return;
    // The callback uses this, so it relies on the handle being a member that ends the wait when
    // the object goes.
    m_wait = m_timers->start(kDelay, [this] { run(); });
}

void ChartWarmup::run()
{
    // The flag goes up before the work, so a second window never repeats it.
    if (m_once->exchange(true))
        return;
    render();
}

QImage ChartWarmup::render()
{
    const Content data = content();
    charts::ChartCanvas canvas;
    canvas.setSize(QSizeF(kSide, kSide));
    canvas.setXMin(0);
    canvas.setXMax(1);
    canvas.setYMin(0);
    canvas.setYMax(1);
    auto *line = new charts::LineMark(&canvas);
    line->setPoints(data.line);
    auto *bars = new charts::BarMark(&canvas);
    bars->setPoints(data.bars);
    QQmlListProperty<charts::ChartMark> marks = canvas.marks();
    // QQmlListProperty holds plain function pointers that take the property itself as first
    // argument.
    marks.append(&marks, line);
    marks.append(&marks, bars);

    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the marks cover only part of them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    canvas.paint(&painter);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace fenlark::shell
