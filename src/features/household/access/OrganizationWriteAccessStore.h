#pragma once

// Qt first: moc reads the standard headers only after Qt has set up the library's macros.
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/reactive/Cancellable.h"

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::household {

struct HouseholdAccessSnapshot;

// Whether the signed-in member may only look at the household: each editing page makes one,
// starts it when shown and reads `isReadOnly` to decide what it offers. The flag is a courtesy
// to the person; the backend refuses every write of a member who may not write. All instances
// share the snapshot "household.access", so a page opened later has the flag at once.
// Main thread only.
class OrganizationWriteAccessStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each editing page makes its own.")
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY isReadOnlyChanged FINAL)

public:
    static constexpr const char *kSnapshotKey = "household.access";

    explicit OrganizationWriteAccessStore(QObject *parent = nullptr);
    ~OrganizationWriteAccessStore() override;

    // Subscribes once per instance; later calls do nothing, also after the feed has ended.
    void start(backend::BackendCalls &backend);
    bool isReadOnly() const { return m_isReadOnly; }

    void applySnapshot(const HouseholdAccessSnapshot &snapshot);

Q_SIGNALS:
    void isReadOnlyChanged();

private:
    bool m_isReadOnly = false;
    bool m_started = false;
    rx::Cancellable m_feed;
};

} // namespace fenlark::household
