/*
 * Turns a tap on one of the form's two lifecycle buttons into a single store call and reports how
 * it ended. The texts and the value to send derive from the series copy taken at construction,
 * which never changes, so they still describe the old lifecycle after a successful change. Both
 * buttons go through send, where the busy flag and the edit right are checked. Its completion
 * either sets the error text or emits changed, then clears the busy flag.
 */
#include "features/recurring/form/page/RecurringLifecycleActions.h"

#include "backend/calls/BackendErrorText.h"
#include "features/recurring/link/page/RecurringStoreCall.h"
#include "features/recurring/store/RecurringStore.h"

namespace fenlark::recurring {

RecurringLifecycleActions::RecurringLifecycleActions(RecurringStore &store, records::RecurringSeriesItem series, QObject *parent)
    : QObject(parent)
    , m_store(&store)
    , m_series(std::move(series))
{
    connect(&store, &RecurringStore::canEditChanged, this, &RecurringLifecycleActions::canEditChanged);
}

bool RecurringLifecycleActions::canEdit() const { return m_store && m_store->canEdit(); }

RecurringLifecycleActions::Lifecycle RecurringLifecycleActions::lifecycle() const
{
    // Any value other than "paused" reads as archived.
    if (!m_series.lifecycle)
        return Lifecycle::Active;
    return *m_series.lifecycle == "paused" ? Lifecycle::Paused : Lifecycle::Archived;
}

QString RecurringLifecycleActions::statusLine() const
{
    switch (lifecycle()) {
    case Lifecycle::Active:
        return {};
    case Lifecycle::Paused:
        return tr("Tracking paused");
    case Lifecycle::Archived:
        return tr("Archived");
    }
    return {};
}

QString RecurringLifecycleActions::note() const
{
    return tr("Pause or archive to stop forecasts and reminders. Past transactions stay available. This does not "
              "cancel payments with your provider.");
}

// Tests the same condition as firstLifecycle, so the button's label and the value it sends agree:
// an archived series gives "Resume tracking" and "active".
QString RecurringLifecycleActions::firstTitle() const
{
    return lifecycle() == Lifecycle::Active ? tr("Pause tracking") : tr("Resume tracking");
}

std::string RecurringLifecycleActions::firstLifecycle() const
{
    return lifecycle() == Lifecycle::Active ? "paused" : "active";
}

bool RecurringLifecycleActions::showsArchive() const
{
    // An archived series can only be resumed; one with another unknown value can be archived.
    return !(m_series.lifecycle && *m_series.lifecycle == "archived");
}

void RecurringLifecycleActions::tapFirst()
{
    send(firstLifecycle());
}

void RecurringLifecycleActions::archive()
{
    if (showsArchive())
        send("archived");
}

void RecurringLifecycleActions::send(const std::string &lifecycle)
{
    // canEdit is also the null check for m_store: it is false once the store is gone, so the
    // dereference below is reached only with a live store.
    if (m_isBusy || !canEdit())
        return;
    setErrorMessage({});
    m_isBusy = true;
    Q_EMIT busyChanged();
    QPointer<RecurringLifecycleActions> self(this);
    runUnderOwner<std::string, realtime::ClientError>(
        *m_store, m_store->setSeriesLifecycle(m_series.id.str(), lifecycle),
        [self](std::optional<std::string>, const rx::Completion<realtime::ClientError> &completion) {
            if (!self)
                return;
            if (completion.isFailure()) {
                const std::string fallback = tr("Please try again.").toStdString();
                self->setErrorMessage(QString::fromStdString(backend::userFacingErrorMessage(completion.error(), fallback)));
            } else {
                Q_EMIT self->changed();
            }
            // Handlers of the signals just emitted may destroy this object, so the pointer is
            // tested again before the flag is touched. The flag stays set until here, so a tap
            // made from a changed handler is refused.
            if (!self)
                return;
            self->m_isBusy = false;
            Q_EMIT self->busyChanged();
        });
}

void RecurringLifecycleActions::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

} // namespace fenlark::recurring
