/*
 * Runs one password prompt at a time: `evaluate` keeps the callback and opens the prompt, `submit`
 * hands the typed password to a new worker thread, and `finish` closes the prompt and calls the
 * callback. Two flags carry the state: prompting alone waits for input, prompting with verifying
 * means a check is under way. A worker holds copies of what it needs and posts its outcome back,
 * so the members change on this object's thread.
 */
#include "platform/devicelock/PasswordDeviceOwnerCheck.h"

#include "platform/devicelock/DeviceLockLogging.h"
#include "platform/devicelock/PamConversation.h"

#include <QPointer>

namespace fenlark::devicelock {

PasswordDeviceOwnerCheck::PasswordDeviceOwnerCheck(PamPasswordVerifier verifier, QObject *parent)
    : DeviceOwnerCheck(parent)
    , m_verifier(std::move(verifier))
{
}

PasswordDeviceOwnerCheck::~PasswordDeviceOwnerCheck()
{
    // A check still in PAM finishes first; its answer then finds nobody to tell.
    for (const auto &worker : m_workers)
        worker->wait();
}

DeviceOwnerCapability PasswordDeviceOwnerCheck::capability() const
{
    return m_verifier.isAvailable() ? DeviceOwnerCapability::Password : DeviceOwnerCapability::None;
}

void PasswordDeviceOwnerCheck::evaluate(const QString &reason, Done done)
{
    if (capability() == DeviceOwnerCapability::None) {
        answerLater(std::move(done), DeviceOwnerCheckResult::PasswordNotSet);
        return;
    }
    if (m_prompting) {
        // The open prompt keeps going; a second one would ask the person twice.
        answerLater(std::move(done), DeviceOwnerCheckResult::AppCancel);
        return;
    }
    m_prompting = true;
    m_verifying = false;
    m_reason = reason;
    m_done = std::move(done);
    Q_EMIT promptChanged();
}

void PasswordDeviceOwnerCheck::submit(const QString &password)
{
    if (!m_prompting || m_verifying)
        return;
    m_verifying = true;
    Q_EMIT promptChanged();
    reapWorkers();

    // Numbers this check. The queued answer counts only if the number is still the latest and a
    // check is still marked as running.
    const quint64 generation = ++m_generation;
    QPointer<PasswordDeviceOwnerCheck> self(this);
    auto secret = std::make_shared<QByteArray>(password.toUtf8());
    const PamPasswordVerifier verifier = m_verifier;
    std::unique_ptr<QThread> worker(QThread::create([self, secret, verifier, generation] {
        const PamPasswordVerifier::Outcome outcome = verifier.verify(std::move(*secret));
        scrub(*secret);
        QMetaObject::invokeMethod(
            self.data(),
            [self, outcome, generation] {
                if (!self || generation != self->m_generation || !self->m_verifying)
                    return;
                self->finish(outcome == PamPasswordVerifier::Outcome::Success ? DeviceOwnerCheckResult::Success
                                                                                : DeviceOwnerCheckResult::Failed);
            },
            Qt::QueuedConnection);
    }));
    worker->start();
    m_workers.push_back(std::move(worker));
}

void PasswordDeviceOwnerCheck::cancel()
{
    if (!m_prompting || m_verifying)
        return;
    finish(DeviceOwnerCheckResult::UserCancel);
}

void PasswordDeviceOwnerCheck::finish(DeviceOwnerCheckResult result)
{
    // The callback is moved out and the state reset before it is called, so a callback that calls
    // `evaluate` again finds the prompt closed and its new callback is kept.
    Done done = std::move(m_done);
    m_done = nullptr;
    m_prompting = false;
    m_verifying = false;
    m_reason.clear();
    Q_EMIT promptChanged();
    if (done)
        done(result);
}

void PasswordDeviceOwnerCheck::answerLater(Done done, DeviceOwnerCheckResult result)
{
    // Queued, so the callback does not run inside the caller's own `evaluate`; bound to this
    // object, it is dropped if the object goes first.
    QMetaObject::invokeMethod(
        this, [done = std::move(done), result] { if (done) done(result); }, Qt::QueuedConnection);
}

void PasswordDeviceOwnerCheck::reapWorkers()
{
    // Destroying a QThread that still runs is fatal, so unfinished ones stay until a later
    // `submit` or the destructor.
    std::erase_if(m_workers, [](const std::unique_ptr<QThread> &worker) { return worker->isFinished(); });
}

} // namespace fenlark::devicelock
