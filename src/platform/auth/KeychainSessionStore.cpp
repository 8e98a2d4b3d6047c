#include "platform/auth/KeychainSessionStore.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <qt6keychain/keychain.h>

namespace fenlark::auth {

namespace {

const QString kKey = QStringLiteral("session");

// The one keychain thread of the process, made with the first store and ended with the
// application object. Not one per store: once a thread the keychain library ran on has ended, its
// reads on the next thread never answer (libsecret without a Secret Service does so from the
// third thread on), and a relaunch in the same process would wait for ever for its sign-in.
QThread *keychainThread()
{
    static QMutex mutex;
    static QThread *thread = nullptr;
    const QMutexLocker lock(&mutex);
    if (thread)
        return thread;
    thread = new QThread;
    thread->setObjectName(QStringLiteral("keychain"));
    thread->start();
    qAddPostRoutine([] {
        const QMutexLocker ending(&mutex);
        thread->quit();
        thread->wait();
        delete thread;
        thread = nullptr;
    });
    return thread;
}

// Hands `job` to the keychain thread and starts it there; `finished` runs there when it ends.
template <typename Finished>
void runOnKeychainThread(QKeychain::Job *job, QThread *thread, Finished finished)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(kKey);
    job->moveToThread(thread);
    // A job the thread did not finish goes with the thread.
    QObject::connect(thread, &QThread::finished, job, &QObject::deleteLater);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, finished] { finished(job); });
    QMetaObject::invokeMethod(job, &QKeychain::Job::start, Qt::QueuedConnection);
}

// The answer is delivered on the main thread, through the application, which outlives every
// store; it is dropped there when the store (whose `m_answers` it watches) has gone meanwhile.
template <typename Answer>
void deliver(const QPointer<QObject> &alive, Answer answer)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, answer = std::move(answer)] {
            if (alive)
                answer();
        },
        Qt::QueuedConnection);
}

} // namespace

KeychainSessionStore::KeychainSessionStore(QString service)
    : m_service(std::move(service))
    , m_keychainThread(keychainThread())
    , m_answers(std::make_unique<QObject>())
{
}

KeychainSessionStore::~KeychainSessionStore() = default;

void KeychainSessionStore::load(std::function<void(std::optional<QString>)> done)
{
    const QPointer<QObject> alive = m_answers.get();
    runOnKeychainThread(new QKeychain::ReadPasswordJob(m_service), m_keychainThread,
                        [this, alive, done = std::move(done)](QKeychain::Job *job) {
                            const QKeychain::Error error = job->error();
                            const QString text = static_cast<QKeychain::ReadPasswordJob *>(job)->textData();
                            deliver(alive, [this, error, text, done] {
                                if (error == QKeychain::NoError) {
                                    done(text);
                                    return;
                                }
                                if (error != QKeychain::EntryNotFound) {
                                    qCInfo(lcAuth) << "no keychain service; the session is kept in memory only";
                                    m_keychainWorks = false;
                                    m_memory.load(done);
                                    return;
                                }
                                done(std::nullopt);
                            });
                        });
}

void KeychainSessionStore::save(const QString &session)
{
    m_memory.save(session);
    if (!m_keychainWorks)
        return;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(session);
    const QPointer<QObject> alive = m_answers.get();
    runOnKeychainThread(job, m_keychainThread, [this, alive](QKeychain::Job *written) {
        if (written->error() == QKeychain::NoError)
            return;
        deliver(alive, [this] {
            qCInfo(lcAuth) << "keychain write failed; the session is kept in memory only";
            m_keychainWorks = false;
        });
    });
}

void KeychainSessionStore::clear()
{
    m_memory.clear();
    runOnKeychainThread(new QKeychain::DeletePasswordJob(m_service), m_keychainThread, [](QKeychain::Job *) {});
}

} // namespace fenlark::auth
