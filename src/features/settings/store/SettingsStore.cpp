#include "features/settings/store/SettingsStore.h"

#include "backend/calls/BackendErrorText.h"
#include "features/settings/records/SettingsDeletionReceipt.h"
#include "features/settings/records/SettingsMutationReceipt.h"
#include "features/settings/export/SettingsBackupJson.h"
#include "features/settings/export/SettingsCsvExport.h"
#include "features/settings/exports/SettingsExportFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QFutureWatcher>
#include <QPromise>
#include <QSaveFile>
#include <QThreadPool>
#include <QUuid>

#include <iterator>

namespace fenlark::settings {

namespace {

std::optional<QString> text(const std::optional<std::string> &value)
{
    if (!value)
        return std::nullopt;
    return QString::fromStdString(*value);
}

// A reply this client could not read is its own failure, not a text for the user.
std::string scheduleFailureText(const realtime::ClientError &error)
{
    const std::string fallback = QCoreApplication::translate("SettingsStore", SettingsStore::kScheduleDeletionFailed).toStdString();
    if (error.kind == realtime::ClientError::Kind::Internal)
        return fallback;
    return backend::userFacingErrorMessage(error, fallback);
}

} // namespace

const std::vector<std::string> &SettingsStore::pagedExportTables()
{
    static const std::vector<std::string> tables = {"transactions", "transactionCategoryLines", "bankTransactionRevisions",
                                                    "transactionQuestions"};
    return tables;
}

SettingsStore::SettingsStore(Dependencies dependencies, QObject *parent)
    : shell::AccountSettings(parent)
    , m_feeds(dependencies.backend)
    , m_today([] { return QDate::currentDate(); })
{
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::configure(backend::BackendCalls *backend)
{
    if (m_feeds.backend() == backend)
        return;
    m_feeds.setBackend(backend);
    subscribeProfile();
}

void SettingsStore::subscribeProfile()
{
    if (!backend())
        return;
    setProfileIsLoading(!m_profile);
    m_feeds.reset();
    m_feeds.keep(*this, backend()->liveQuery<std::optional<SettingsUserProfile>>("users:getCurrentProfile"),
                 [](SettingsStore &store, std::optional<SettingsUserProfile> profile) {
                     store.setProfileIsLoading(false);
                     store.m_profile = std::move(profile);
                     Q_EMIT store.profileChanged();
                 },
                 [](SettingsStore &store, const rx::Completion<realtime::ClientError> &completion) {
                     store.setProfileIsLoading(false);
                     if (completion.isFailure())
                         store.setErrorMessage(kProfileFailed);
                 });
}

void SettingsStore::setThemePreference(ThemePreference preference)
{
    if (!backend())
        return;
    QPointer<SettingsStore> self(this);
    const auto args = backend::BackendArgs().set("themePreference", themePreferenceRawValue(preference).toStdString());
    m_calls.add(backend()->mutation<SettingsMutationReceipt>("users:setThemePreference", args)
                    .subscribe(
                        [self](SettingsMutationReceipt receipt) {
                            if (self && !receipt.success)
                                self->setErrorMessage(kThemeFailed);
                        },
                        [self](rx::Completion<realtime::ClientError> completion) {
                            if (self && completion.isFailure())
                                self->setErrorMessage(kThemeFailed);
                        }));
}

void SettingsStore::initiateAccountDeletion(std::function<void(bool)> done)
{
    if (!backend() || m_isUpdatingDeletion)
        return;
    setIsUpdatingDeletion(true);
    QPointer<SettingsStore> self(this);
    auto failed = std::make_shared<bool>(false);
    m_calls.add(backend()->mutation<SettingsDeletionReceipt>("users:initiateAccountDeletion")
                    .subscribe(
                        [self, failed](SettingsDeletionReceipt receipt) {
                            // The new dates come with the live profile.
                            if (self && !receipt.success) {
                                *failed = true;
                                self->setErrorMessage(kScheduleDeletionFailed);
                            }
                        },
                        [self, failed, done](rx::Completion<realtime::ClientError> completion) {
                            if (!self)
                                return;
                            if (completion.isFailure()) {
                                *failed = true;
                                self->setErrorMessage(scheduleFailureText(completion.error()));
                            }
                            self->setIsUpdatingDeletion(false);
                            if (done)
                                done(!*failed);
                        }));
}

void SettingsStore::cancelAccountDeletion(std::function<void(bool)> done)
{
    if (!backend() || m_isUpdatingDeletion)
        return;
    setIsUpdatingDeletion(true);
    QPointer<SettingsStore> self(this);
    auto failed = std::make_shared<bool>(false);
    m_calls.add(backend()->mutation<SettingsMutationReceipt>("users:cancelAccountDeletion")
                    .subscribe(
                        [self, failed](SettingsMutationReceipt receipt) {
                            // A refusal leaves the deletion scheduled: saying it was cancelled would be wrong.
                            if (self && !receipt.success) {
                                *failed = true;
                                self->setErrorMessage(kCancelDeletionFailed);
                            }
                        },
                        [self, failed, done](rx::Completion<realtime::ClientError> completion) {
                            if (!self)
                                return;
                            if (completion.isFailure()) {
                                *failed = true;
                                self->setErrorMessage(kCancelDeletionFailed);
                            }
                            self->setIsUpdatingDeletion(false);
                            if (done)
                                done(!*failed);
                        }));
}

std::optional<SettingsExportedFile> SettingsStore::takeExportedFile()
{
    std::optional<SettingsExportedFile> file = std::move(m_exportedFile);
    m_exportedFile.reset();
    if (file)
        Q_EMIT exportedFileChanged();
    return file;
}

void SettingsStore::clearErrorMessage()
{
    if (!m_errorMessage)
        return;
    m_errorMessage.reset();
    Q_EMIT errorMessageChanged();
}

std::optional<QString> SettingsStore::profileName() const
{
    return m_profile ? text(m_profile->name) : std::nullopt;
}

std::optional<QString> SettingsStore::profilePictureUrl() const
{
    return m_profile ? text(m_profile->profilePictureUrl) : std::nullopt;
}

std::optional<QString> SettingsStore::profileImageUrl() const
{
    return m_profile ? text(m_profile->imageUrl) : std::nullopt;
}

void SettingsStore::sendThemePreference(bool dark)
{
    setThemePreference(dark ? ThemePreference::Dark : ThemePreference::Light);
}

void SettingsStore::setProfileIsLoading(bool loading)
{
    if (m_profileIsLoading == loading)
        return;
    m_profileIsLoading = loading;
    Q_EMIT profileIsLoadingChanged();
}

void SettingsStore::setIsUpdatingDeletion(bool updating)
{
    if (m_isUpdatingDeletion == updating)
        return;
    m_isUpdatingDeletion = updating;
    Q_EMIT isUpdatingDeletionChanged();
}

void SettingsStore::setErrorMessage(const char *text)
{
    setErrorMessage(QCoreApplication::translate("SettingsStore", text).toStdString());
}

void SettingsStore::setErrorMessage(std::string message)
{
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
}

void SettingsStore::setIsExporting(bool exporting)
{
    if (m_isExporting == exporting)
        return;
    m_isExporting = exporting;
    Q_EMIT isExportingChanged();
}

void SettingsStore::exportCSV()
{
    runExport(ExportKind::Csv);
}

void SettingsStore::exportJSONBackup()
{
    runExport(ExportKind::Json);
}

void SettingsStore::runExport(ExportKind kind)
{
    if (!backend() || m_isExporting)
        return;
    setIsExporting(true);
    QPointer<SettingsStore> self(this);
    loadExportPayload([self, kind](std::optional<SettingsJSONValue> payload) {
        if (!self)
            return;
        if (payload) {
            self->finishExport(kind, std::move(*payload));
            return;
        }
        self->setErrorMessage(kExportFailed);
        self->setIsExporting(false);
    });
}

namespace {

// A page of an export table: its rows taken into those before it; the cursor of the next page,
// or none after the last.
struct ExportPageStep
{
    bool failed = false;
    std::optional<std::string> next;
};

ExportPageStep takeExportPage(SettingsJSONValue reply, std::vector<SettingsJSONValue> &collected,
                              const std::optional<std::string> &cursor)
{
    SettingsJSONValue::Object *fields = reply.object();
    if (!fields)
        return {true, {}};
    const auto rows = fields->find("rows");
    if (rows == fields->end() || !rows->second.array())
        return {true, {}};
    auto &pageRows = std::get<SettingsJSONValue::Array>(rows->second.value);
    if (collected.empty())
        collected.swap(pageRows);
    else
        collected.insert(collected.end(), std::make_move_iterator(pageRows.begin()), std::make_move_iterator(pageRows.end()));
    const SettingsJSONValue *isDone = reply.find("isDone");
    if (isDone && std::holds_alternative<bool>(isDone->value) && std::get<bool>(isDone->value))
        return {};
    const SettingsJSONValue *next = reply.find("continueCursor");
    const auto *nextText = next ? std::get_if<std::string>(&next->value) : nullptr;
    // A cursor that does not move would page forever.
    if (!nextText || (cursor && *cursor == *nextText))
        return {};
    return {false, *nextText};
}

// Builds the file's bytes and writes them whole, or leaves the old file; runs off the window's thread.
bool writeExport(bool csv, const SettingsJSONValue &payload, const QString &folder, const QString &path)
{
    const std::optional<std::string> bytes = csv ? makeSettingsCSV(payload) : std::optional(settingsBackupJSON(payload));
    if (!bytes || !ensurePrivateFolder(folder))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes->data(), qint64(bytes->size())) != qint64(bytes->size()))
        return false;
    // Owner-only before it is in place: it holds the household's data.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.commit();
}

} // namespace

void SettingsStore::finishExport(ExportKind kind, SettingsJSONValue payload)
{
    const QString folder = m_exportFolder.isEmpty() ? settingsExportFolder() : m_exportFolder;
    const QString name = (kind == ExportKind::Csv ? QStringLiteral("fenlark-export-") : QStringLiteral("fenlark-backup-"))
        + m_today().toString(QStringLiteral("yyyy-MM-dd")) + (kind == ExportKind::Csv ? QStringLiteral(".csv") : QStringLiteral(".json"));
    const QString path = QDir(folder).filePath(name);
    // The payload is the task's alone; the watcher goes with the store, so a late result reaches
    // no one.
    auto promise = std::make_shared<QPromise<bool>>();
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        if (watcher->future().resultCount() > 0 && watcher->future().result()) {
            m_exportedFile = SettingsExportedFile{QUuid::createUuid(), QUrl::fromLocalFile(path)};
            Q_EMIT exportedFileChanged();
        } else {
            setErrorMessage(kExportFailed);
        }
        setIsExporting(false);
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, csv = kind == ExportKind::Csv, payload = std::make_shared<const SettingsJSONValue>(std::move(payload)), folder, path] {
            promise->addResult(writeExport(csv, *payload, folder, path));
            promise->finish();
        });
}

void SettingsStore::loadExportPayload(Loaded<SettingsJSONValue> done)
{
    if (!backend()) {
        done(std::nullopt);
        return;
    }
    QPointer<SettingsStore> self(this);
    auto finished = std::make_shared<bool>(false);
    // Asked and decoded off the window's thread; only the finished value comes to it, moved.
    m_calls.add(backend()->backgroundOneShotQuery<SettingsJSONValue>("users:exportUserDataBase")
                    .receiveOnMain()
                    .subscribe(
                        [self, done, finished](SettingsJSONValue base) {
                            *finished = true;
                            if (!self)
                                return;
                            // Anything but an object is the payload as it stands.
                            if (!base.object()) {
                                done(std::move(base));
                                return;
                            }
                            self->fillPagedTables(0, std::move(base), done);
                        },
                        [done, finished](rx::Completion<backend::OneShotFailure> completion) {
                            if (completion.isFailure() && !*finished)
                                done(std::nullopt);
                        }));
}

void SettingsStore::fillPagedTables(std::size_t index, SettingsJSONValue payload, Loaded<SettingsJSONValue> done)
{
    const auto &tables = pagedExportTables();
    if (index == tables.size()) {
        done(std::move(payload));
        return;
    }
    QPointer<SettingsStore> self(this);
    auto shared = std::make_shared<SettingsJSONValue>(std::move(payload));
    loadAllExportRows(tables[index], [self, index, shared, done](std::optional<std::vector<SettingsJSONValue>> rows) {
        if (!self)
            return;
        if (!rows) {
            done(std::nullopt);
            return;
        }
        (*shared->object())[pagedExportTables()[index]] = SettingsJSONValue{std::move(*rows)};
        self->fillPagedTables(index + 1, std::move(*shared), done);
    });
}

void SettingsStore::loadAllExportRows(const std::string &table, Loaded<std::vector<SettingsJSONValue>> done)
{
    fetchExportPage(table, std::nullopt, std::make_shared<std::vector<SettingsJSONValue>>(), std::move(done));
}

void SettingsStore::fetchExportPage(std::string table, std::optional<std::string> cursor,
                                    std::shared_ptr<std::vector<SettingsJSONValue>> collected,
                                    Loaded<std::vector<SettingsJSONValue>> done)
{
    if (!backend()) {
        done(std::nullopt);
        return;
    }
    backend::BackendArgs args;
    args.set("table", table);
    if (cursor)
        args.set("cursor", *cursor);
    else
        args.setNull("cursor");
    QPointer<SettingsStore> self(this);
    auto finished = std::make_shared<bool>(false);
    // A page is a thousand rows: it is decoded and its rows are kept where it arrives, off the
    // window's thread, which only asks for the next page.
    m_calls.add(backend()
                    ->backgroundOneShotQuery<SettingsJSONValue>("users:exportUserDataPage", args)
                    .map([collected, cursor](SettingsJSONValue reply) { return takeExportPage(std::move(reply), *collected, cursor); })
                    .receiveOnMain()
                    .subscribe(
                        [self, table, collected, done, finished](ExportPageStep step) {
                            *finished = true;
                            if (!self)
                                return;
                            if (step.failed)
                                done(std::nullopt);
                            else if (step.next)
                                self->fetchExportPage(table, std::move(step.next), collected, done);
                            else
                                done(std::move(*collected));
                        },
                        [done, finished](rx::Completion<backend::OneShotFailure> completion) {
                            if (completion.isFailure() && !*finished)
                                done(std::nullopt);
                        }));
}

} // namespace fenlark::settings
