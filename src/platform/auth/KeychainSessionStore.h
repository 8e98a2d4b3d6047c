#pragma once

#include "platform/auth/SessionStore.h"

namespace fenlark::auth {

// The system keychain (Secret Service) through QtKeychain. Where no keychain service runs the
// session is kept in memory for this run only; it is never written to a plain file.
class KeychainSessionStore : public SessionStore
{
public:
    explicit KeychainSessionStore(QString service);

    void load(std::function<void(std::optional<QString>)> done) override;
    void save(const QString &session) override;
    void clear() override;
    // False once the keychain has failed a read or a write.
    bool keepsAcrossRuns() const override { return m_keychainWorks; }

private:
    QString m_service;
    MemorySessionStore m_memory;
    bool m_keychainWorks = true;
};

} // namespace fenlark::auth
