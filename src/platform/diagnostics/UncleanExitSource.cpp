#include "platform/diagnostics/UncleanExitSource.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace fenlark::diagnostics {

UncleanExitSource::UncleanExitSource(const QString &markerPath, const QDateTime &now)
    : m_marker(std::make_unique<QLockFile>(markerPath))
{
    // Only a holder that is no longer running makes a marker stale, however old it is.
    m_marker->setStaleLockTime(0);
    const QFileInfo left(markerPath);
    const bool wasLeft = left.exists();
    const QDateTime leftAt = wasLeft ? left.lastModified() : QDateTime();
    if (!m_marker->tryLock(0)) {
        // A marker that names no holder (cut short when its run died) would otherwise stand
        // for a running copy for ever.
        qint64 pid = 0;
        QString hostName;
        QString appName;
        if (m_marker->error() != QLockFile::LockFailedError || m_marker->getLockInfo(&pid, &hostName, &appName)
            || !m_marker->removeStaleLockFile() || !m_marker->tryLock(0))
            return;
    }
    // The lock was taken over a marker that was there: its run is gone without quitting.
    if (wasLeft) {
        DiagnosticPayload crash;
        crash.begin = leftAt.isValid() && leftAt <= now ? leftAt : now;
        crash.end = now;
        crash.crashes = 1;
        m_crash = crash;
    }
    // Owner-only, as everything in the data folder.
    QFile::setPermissions(markerPath, QFile::ReadOwner | QFile::WriteOwner);
}

UncleanExitSource::~UncleanExitSource() = default; // unlocking removes the marker

bool UncleanExitSource::holdsMarker() const
{
    return m_marker->isLocked();
}

void UncleanExitSource::addSubscriber(PayloadSubscriber &subscriber)
{
    if (!m_crash)
        return;
    const DiagnosticPayload crash = *m_crash;
    m_crash.reset();
    subscriber.didReceiveDiagnosticPayloads({crash});
}

} // namespace fenlark::diagnostics
