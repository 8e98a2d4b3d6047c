#include "platform/auth/KeychainSessionStore.h"

#include "platform/Logging.h"

#include <qt6keychain/keychain.h>

namespace fenlark::auth {

namespace {
const QString kKey = QStringLiteral("session");
}

KeychainSessionStore::KeychainSessionStore(QString service) : m_service(std::move(service)) {}

void KeychainSessionStore::load(std::function<void(std::optional<QString>)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(kKey);
    QObject::connect(job, &QKeychain::Job::finished, job, [this, job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError) {
            done(job->textData());
            return;
        }
        if (job->error() != QKeychain::EntryNotFound) {
            qCInfo(lcAuth) << "no keychain service; the session is kept in memory only";
            m_keychainWorks = false;
            m_memory.load(done);
            return;
        }
        done(std::nullopt);
    });
    job->start();
}

void KeychainSessionStore::save(const QString &session)
{
    m_memory.save(session);
    if (!m_keychainWorks)
        return;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(kKey);
    job->setTextData(session);
    QObject::connect(job, &QKeychain::Job::finished, job, [this, job] {
        if (job->error() != QKeychain::NoError) {
            qCInfo(lcAuth) << "keychain write failed; the session is kept in memory only";
            m_keychainWorks = false;
        }
    });
    job->start();
}

void KeychainSessionStore::clear()
{
    m_memory.clear();
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(kKey);
    job->start();
}

} // namespace fenlark::auth
