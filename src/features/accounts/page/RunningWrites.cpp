/*
 * Keeps each write's subscription alive in a map under a running number until the write completes.
 * The completion turns a failure into a sentence, calls `done`, then queues the removal of its own
 * entry.
 */
#include "features/accounts/page/RunningWrites.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/QtText.h"

#include <QMetaObject>
#include <QObject>

namespace fenlark::accounts {

void RunningWrites::run(rx::Publisher<std::string, realtime::ClientError> call, QString fallback, Done done)
{
    const std::uint64_t write = ++m_last;
    m_running.emplace(write, call.subscribe([](const std::string &) {},
                                            [this, write, fallback = fallback.toStdString(), done = std::move(done)](
                                                const rx::Completion<realtime::ClientError> &completion) {
                                                std::optional<QString> failure;
                                                if (completion.isFailure())
                                                    failure = records::qstr(backend::userFacingErrorMessage(completion.error(), fallback));
                                                done(failure);
                                                // A call may complete while subscribe() is still
                                                // running, before emplace() has stored its entry.
                                                // The queued erase runs after that, so the entry
                                                // does not stay behind.
                                                QMetaObject::invokeMethod(
                                                    m_context, [this, write] { m_running.erase(write); }, Qt::QueuedConnection);
                                            }));
}

} // namespace fenlark::accounts
