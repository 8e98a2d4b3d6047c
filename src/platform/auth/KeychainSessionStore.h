#pragma once

#include "platform/auth/SessionStore.h"

#include <memory>

class QObject;
class QThread;

namespace fenlark::auth {

// The system keychain (Secret Service) through QtKeychain. Where no keychain service runs the
// session is kept in memory for this run only; it is never written to a plain file.
//
// A read takes several round trips to the keychain service, and the keychain's session key is
// worked out first; so every keychain job runs on one thread that the stores of the process
// share (QtKeychain queues its jobs in one queue that is not safe across threads), and the
// caller's thread goes on meanwhile: the app builds its window while the read is under way.
class KeychainSessionStore : public SessionStore
{
public:
    explicit KeychainSessionStore(QString service);
    ~KeychainSessionStore() override;

    // Main thread only. `done` runs later, and not at all once the store is gone.
    void load(std::function<void(std::optional<QString>)> done) override;
    void save(const QString &session) override;
    void clear() override;
    // False once the keychain has failed a read or a write.
    bool keepsAcrossRuns() const override { return m_keychainWorks; }

private:
    QString m_service;
    MemorySessionStore m_memory;
    bool m_keychainWorks = true;
    QThread *m_keychainThread; // the process's, never this store's
    // Lives as long as the store: answers that arrive after it are dropped.
    std::unique_ptr<QObject> m_answers;
};

} // namespace fenlark::auth
