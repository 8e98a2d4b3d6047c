/*
 * Runs asynchronous QML object creation in slices from a zero-interval timer that is active only
 * while objects wait.
 */
#include "app/IncubationPacer.h"

#include <QTimerEvent>

namespace fenlark::app {

IncubationPacer::IncubationPacer(QObject *parent)
    : QObject(parent)
{
}

void IncubationPacer::incubatingObjectCountChanged(int count)
{
    // An active timer is left alone, so a growing count does not restart it.
    if (count > 0 && !m_slices.isActive())
        m_slices.start(0, this);
    else if (count == 0)
        m_slices.stop();
}

void IncubationPacer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_slices.timerId())
        return QObject::timerEvent(event);
    incubateFor(kSliceMs);
    if (incubatingObjectCount() == 0)
        m_slices.stop();
}

} // namespace fenlark::app
