#pragma once

#include "platform/diagnostics/DiagnosticPayloads.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace fenlark::diagnostics {

// Linux delivers no diagnostic payloads; what it can tell is that the last run did not end
// cleanly. A marker in the private data folder is held while the app runs and removed when it
// quits cleanly (this object goes); one left by a run that is gone is that run's crash, handed to
// the subscriber as one payload with one crash. A marker held by another running copy of the app
// is no crash, and this run then keeps none of its own. Main thread only.
class UncleanExitSource : public PayloadSource
{
public:
    // `markerPath` in a folder that exists; `now` when the marker is found.
    UncleanExitSource(const QString &markerPath, const QDateTime &now);
    ~UncleanExitSource() override;

    // Whether this run holds the marker.
    bool holdsMarker() const;
    // The crash found at launch, if any: from the left marker's time to launch.
    const std::optional<DiagnosticPayload> &foundCrash() const { return m_crash; }

    // Hands the crash found at launch, once, to the first subscriber.
    void addSubscriber(PayloadSubscriber &subscriber) override;

private:
    std::unique_ptr<QLockFile> m_marker;
    std::optional<DiagnosticPayload> m_crash;
};

} // namespace fenlark::diagnostics
