#include "localbackend/LocalBackend.h"

#include "localbackend/AssistantFunctions.h"
#include "localbackend/BankConnectionFunctions.h"
#include "localbackend/DashboardFunctions.h"
#include "localbackend/SavingsFunctions.h"
#include "localbackend/SettingsFunctions.h"
#include "localbackend/DebtFunctions.h"
#include "localbackend/DemoHouseholdGenerator.h"
#include "localbackend/FunctionTable.h"
#include "localbackend/HouseholdFunctions.h"
#include "localbackend/NotificationFunctions.h"
#include "localbackend/LocalBackendLogging.h"
#include "localbackend/LocalDocumentStore.h"
#include "localbackend/LocalSyncServer.h"
#include "localbackend/TokenAuthority.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>

namespace fenlark::localbackend {

namespace {
const auto kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const auto kOwnerOnlyFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
} // namespace

LocalBackend::LocalBackend(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_store(std::make_unique<LocalDocumentStore>())
    , m_functions(std::make_unique<FunctionTable>())
{
    if (!m_options.dataFolder.isEmpty()) {
        QDir().mkpath(m_options.dataFolder);
        QFile::setPermissions(m_options.dataFolder, kOwnerOnlyFolder);
    }
    m_tokens = std::make_unique<TokenAuthority>(m_options.dataFolder);
    registerAuthFunctions(*m_functions, m_options.auth);
    registerHouseholdFunctions(*m_functions);
    registerDashboardFunctions(*m_functions);
    registerSavingsFunctions(*m_functions);
    registerDebtFunctions(*m_functions);
    registerBankConnectionFunctions(*m_functions);
    registerAssistantFunctions(*m_functions);
    registerSettingsFunctions(*m_functions);
    registerNotificationFunctions(*m_functions);
    m_server = std::make_unique<LocalSyncServer>(*m_store, *m_tokens, *m_functions);

    // Writes come in bursts; save once they settle.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(500);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { save(); });
    connect(m_server.get(), &LocalSyncServer::committed, this, [this] {
        if (m_options.saveChanges && !dataFilePath().isEmpty())
            m_saveTimer.start();
    });
}

LocalBackend::~LocalBackend()
{
    if (m_saveTimer.isActive())
        save();
}

QString LocalBackend::dataFilePath() const
{
    if (!m_options.dataFile.isEmpty())
        return m_options.dataFile;
    if (m_options.dataFolder.isEmpty())
        return {};
    return QDir(m_options.dataFolder).filePath(QStringLiteral("local-backend.json"));
}

bool LocalBackend::load(QString *error)
{
    const QString path = dataFilePath();
    if (!path.isEmpty() && QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("cannot read %1").arg(path);
            return false;
        }
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (!doc.isObject()) {
            if (error)
                *error = QStringLiteral("%1 is not a data file: %2").arg(path, parseError.errorString());
            return false;
        }
        return m_store->loadJson(doc.object(), error);
    }
    if (m_options.seedDemo) {
        DemoHouseholdGenerator::Options demo;
        demo.size = m_options.demoSize;
        demo.today = m_options.today;
        const QString household = DemoHouseholdGenerator::generate(*m_store, demo);
        seedSavingsDemo(*m_store, household, demo.today);
        seedDebtDemo(*m_store, household, demo.today);
        seedBankConnectionsDemo(*m_store, household, demo.today);
        seedAssistantDemo(*m_store, household, demo.today);
        seedNotificationsDemo(*m_store, household, demo.today);
    }
    // Fresh data: users signed up here must not get the ids of users of an earlier, wiped
    // backend, since the app keys its bootstrap flag and offline snapshots by them.
    m_store->skipIds(QRandomGenerator::system()->bounded(quint32(1'000'000'000)));
    return true;
}

bool LocalBackend::start(quint16 port, QString *error)
{
    if (!m_tokens->isReady()) {
        if (error)
            *error = m_tokens->error();
        return false;
    }
    if (!load(error))
        return false;
    if (!m_server->listen(port)) {
        if (error)
            *error = QStringLiteral("cannot listen on 127.0.0.1");
        return false;
    }
    qCInfo(lcLocalBackend) << "local backend at" << deploymentUrl().toString();
    return true;
}

QUrl LocalBackend::deploymentUrl() const { return m_server->deploymentUrl(); }

bool LocalBackend::save(QString *error)
{
    m_saveTimer.stop();
    const QString path = dataFilePath();
    if (path.isEmpty())
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Password and session hashes live in this file: owner-only from the first byte.
    file.setPermissions(kOwnerOnlyFile);
    file.write(QJsonDocument(m_store->toJson()).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        qCWarning(lcLocalBackend) << "could not save the data file:" << file.errorString();
        return false;
    }
    QFile::setPermissions(path, kOwnerOnlyFile);
    return true;
}

} // namespace fenlark::localbackend
