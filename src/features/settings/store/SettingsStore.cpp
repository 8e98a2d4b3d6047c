/*
 * Keeps the signed-in user's profile current through a live query and sends the account's changes
 * to the server: theme, picture, and scheduling or cancelling deletion. A change does not edit the
 * stored profile; new values come in through the live query. Busy flags stop a second deletion,
 * picture or export call while one runs, and failures go to the shared error message, except those
 * of a picture change, which go to its callback. An export asks for the base data, then for one
 * page after another, with a job object turning each reply into the next step until it reports the
 * end or a failure.
 */
#include "features/settings/store/SettingsStore.h"

#include "backend/calls/BackendErrorText.h"
#include "features/settings/records/SettingsDeletionReceipt.h"
#include "features/settings/records/SettingsMutationReceipt.h"
#include "features/settings/export/rules/SettingsExportStream.h"
#include "features/settings/exports/SettingsExportFolder.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QUuid>

namespace fenlark::settings {

namespace {

// An absent field stays none and an empty one becomes an empty string, so callers can tell the two
// apart.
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
    return settingsPagedExportTables();
}

// Today's date is kept as a function and not as a value, so a store that lives past midnight names
// its next export by the new day.
SettingsStore::SettingsStore(Dependencies dependencies, QObject *parent)
    : shell::AccountSettings(parent)
    , m_feeds(dependencies.backend)
    , m_today([] { return platform::systemClock()->today(); })
{
}

SettingsStore::~SettingsStore() = default;

// Setting the same backend again leaves the running profile query alone. A different one has to be
// stored before subscribeProfile runs, because the query is made through it.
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
    // Loading is reported only while there is no profile at all; when one is already held,
    // subscribing again keeps it on show without a loading state.
    setProfileIsLoading(!m_profile);
    m_feeds.reset();
    m_feeds.keep(*this, backend()->liveQuery<std::optional<SettingsUserProfile>>("users:getCurrentProfile"),
                 [](SettingsStore &store, std::optional<SettingsUserProfile> profile) {
                     // The server may answer with no profile. That empty value is stored as well,
                     // ends the loading state, and makes the profile getters return none.
                     store.setProfileIsLoading(false);
                     store.m_profile = std::move(profile);
                     Q_EMIT store.profileChanged();
                 },
                 [](SettingsStore &store, const rx::Completion<realtime::ClientError> &completion) {
                     // A query that ends also ends the loading state, even if no value came. After
                     // a failure the last profile stays in place beside the error.
                     store.setProfileIsLoading(false);
                     if (completion.isFailure())
                         store.setErrorMessage(kProfileFailed);
                 });
}

// There is no busy flag here, so quick changes of mind are all sent. The call can fail in two
// ways, a reply that says no or a call that breaks, and both show the same text.
void SettingsStore::setThemePreference(ThemePreference preference)
{
    if (!backend())
        return;
    // Replies arrive later, when the store may be gone; the guarded pointer then reads as null and
    // the callbacks do nothing.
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

// A call made without a backend or while another deletion call runs is dropped, and done is not
// called for it. Otherwise done hears the outcome when the call completes, provided the store
// still exists.
void SettingsStore::initiateAccountDeletion(std::function<void(bool)> done)
{
    if (!backend() || m_isUpdatingDeletion)
        return;
    setIsUpdatingDeletion(true);
    QPointer<SettingsStore> self(this);
    // Shared by both callbacks: a refusal arrives as an ordinary reply, after which the call may
    // still complete without failure. With success false, the reply sets this to true and the
    // completion then reports done(false).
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
                            // Lowered before done runs, so done may start another deletion call
                            // without being turned away by the flag.
                            self->setIsUpdatingDeletion(false);
                            if (done)
                                done(!*failed);
                        }));
}

// Uses the same busy flag as initiateAccountDeletion, so scheduling and cancelling cannot overlap.
// Unlike there, a failed call shows one fixed text and not the server's own message.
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

// The bytes travel as Base64 text, which is a third larger: 300,000 bytes become 400,000
// characters.
void SettingsStore::setProfilePicture(const QByteArray &image, PictureDone done)
{
    changePicture("users:setProfilePicture", backend::BackendArgs().set("image", image.toBase64().toStdString()), std::move(done));
}

void SettingsStore::removeProfilePicture(PictureDone done)
{
    changePicture("users:removeProfilePicture", backend::BackendArgs(), std::move(done));
}

// Common path of setting and removing the picture. The outcome goes to done as an optional text,
// where none means success; the store's error message is left untouched. A call dropped by the
// guard does not reach done.
void SettingsStore::changePicture(const char *function, const backend::BackendArgs &args, PictureDone done)
{
    if (!backend() || m_isChangingPicture)
        return;
    m_isChangingPicture = true;
    Q_EMIT isChangingPictureChanged();
    QPointer<SettingsStore> self(this);
    // Filled by a refusing reply or by a failed completion, and handed over once the call has
    // completed.
    auto error = std::make_shared<std::optional<QString>>();
    const auto fallback = [] { return QCoreApplication::translate("SettingsStore", kPictureFailed); };
    m_calls.add(backend()->mutation<SettingsMutationReceipt>(function, args)
                    .subscribe(
                        [error, fallback](SettingsMutationReceipt receipt) {
                            if (!receipt.success)
                                *error = fallback();
                        },
                        [self, error, fallback, done](rx::Completion<realtime::ClientError> completion) {
                            if (!self)
                                return;
                            // An internal error carries nothing meant for the user, so the general
                            // text replaces it, as in scheduleFailureText.
                            if (completion.isFailure())
                                *error = completion.error().kind == realtime::ClientError::Kind::Internal
                                             ? fallback()
                                             : QString::fromStdString(backend::userFacingErrorMessage(completion.error(), fallback().toStdString()));
                            self->m_isChangingPicture = false;
                            Q_EMIT self->isChangingPictureChanged();
                            if (done)
                                done(*error);
                        }));
}

// Hands the file over once: a second call returns none and sends no signal.
std::optional<SettingsExportedFile> SettingsStore::takeExportedFile()
{
    std::optional<SettingsExportedFile> file = std::move(m_exportedFile);
    // A moved-from optional still counts as holding a value, so it has to be emptied by hand. This
    // comes before the signal, so listeners already find no file.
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

// The caller knows just dark or light, so System cannot be chosen this way.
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

// Takes an untranslated source text; the overload below takes one that is ready to show.
void SettingsStore::setErrorMessage(const char *text)
{
    setErrorMessage(QCoreApplication::translate("SettingsStore", text).toStdString());
}

// Signals even when the text is the same as before, unlike the flag setters, so a repeated failure
// is announced again.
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

// Works out the file's path, runs the job and publishes either the file or an error. An export
// asked for while one runs is ignored.
void SettingsStore::runExport(ExportKind kind)
{
    if (!backend() || m_isExporting)
        return;
    setIsExporting(true);
    const QString folder = m_exportFolder.isEmpty() ? settingsExportFolder() : m_exportFolder;
    // On 5 March 2025 a CSV export is named fenlark-export-2025-03-05.csv and a JSON one
    // fenlark-backup-2025-03-05.json. Two exports of one kind on the same day share a name.
    const QString name = (kind == ExportKind::Csv ? QStringLiteral("fenlark-export-") : QStringLiteral("fenlark-backup-"))
        + m_today().toString(QStringLiteral("yyyy-MM-dd")) + (kind == ExportKind::Csv ? QStringLiteral(".csv") : QStringLiteral(".json"));
    const QString path = QDir(folder).filePath(name);
    QPointer<SettingsStore> self(this);
    runExportJob(std::make_shared<SettingsExportJob>(kind, folder, path), [self, path](bool written) {
        if (!self)
            return;
        if (written) {
            // The new id tells this export apart from an earlier one with the same path.
            self->m_exportedFile = SettingsExportedFile{QUuid::createUuid(), QUrl::fromLocalFile(path)};
            Q_EMIT self->exportedFileChanged();
        } else {
            self->setErrorMessage(kExportFailed);
        }
        // Comes last, so whoever reacts to the end of the export already finds the file or the
        // error in place.
        self->setIsExporting(false);
    });
}

// Runs the same chain of requests with a job made by SettingsExportJob::dropping. It leaves the
// exporting flag, the exported file and the error message alone; the outcome goes to done.
void SettingsStore::fetchExportPages(ExportKind kind, std::function<void(bool)> done)
{
    runExportJob(SettingsExportJob::dropping(kind), std::move(done));
}

// Starts the chain with the base data. The job is shared because each pending request holds it,
// which keeps it alive from one step to the next. The map step runs before the switch to the main
// thread and touches the job but not the store.
void SettingsStore::runExportJob(std::shared_ptr<SettingsExportJob> job, std::function<void(bool)> done)
{
    if (!backend()) {
        done(false);
        return;
    }
    QPointer<SettingsStore> self(this);
    // Set once a step has arrived. From then on takeExportStep answers for done, so a failure
    // reported later by this request must not call it a second time.
    auto finished = std::make_shared<bool>(false);
    // Asked, decoded and written off the window's thread; only what to ask next comes to it.
    m_calls.add(backend()
                    ->backgroundOneShotQuery<SettingsJSONValue>("users:exportUserDataBase")
                    .map([job](SettingsJSONValue base) { return job->begin(std::move(base)); })
                    .receiveOnMain()
                    .subscribe(
                        [self, job, done, finished](SettingsExportJob::Step step) {
                            *finished = true;
                            if (self)
                                self->takeExportStep(job, std::move(step), done);
                        },
                        [done, finished](rx::Completion<backend::OneShotFailure> completion) {
                            if (completion.isFailure() && !*finished)
                                done(false);
                        }));
}

// Either ends the chain or asks for one page, whose reply yields the next step and leads back
// here. Pages are therefore fetched strictly one at a time.
void SettingsStore::takeExportStep(std::shared_ptr<SettingsExportJob> job, SettingsExportJob::Step step, std::function<void(bool)> done)
{
    // The backend is checked at every step, since it may have been taken away between two pages;
    // the export then ends as failed. A step marked both finished and failed counts as failed too.
    if (step.failed || step.finished || !backend()) {
        done(step.finished && !step.failed);
        return;
    }
    backend::BackendArgs args;
    args.set("table", step.table);
    // Without a cursor an explicit null is sent, not a missing argument. The cursor is copied into
    // the arguments here, before the map step below takes it over to give the job each reply
    // together with the cursor it was asked with.
    if (step.cursor)
        args.set("cursor", *step.cursor);
    else
        args.setNull("cursor");
    QPointer<SettingsStore> self(this);
    auto finished = std::make_shared<bool>(false);
    // A page is a thousand rows: it is decoded and written where it arrives, and dropped.
    m_calls.add(backend()
                    ->backgroundOneShotQuery<SettingsJSONValue>("users:exportUserDataPage", args)
                    .map([job, cursor = std::move(step.cursor)](SettingsJSONValue reply) { return job->page(std::move(reply), cursor); })
                    .receiveOnMain()
                    .subscribe(
                        [self, job, done, finished](SettingsExportJob::Step next) {
                            *finished = true;
                            if (self)
                                self->takeExportStep(job, std::move(next), done);
                        },
                        [done, finished](rx::Completion<backend::OneShotFailure> completion) {
                            if (completion.isFailure() && !*finished)
                                done(false);
                        }));
}

} // namespace fenlark::settings
