#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/settings/export/store/SettingsExportJob.h"
#include "features/settings/export/records/SettingsExportedFile.h"
#include "features/settings/records/SettingsUserProfile.h"
#include "features/settings/records/ThemePreference.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CancellableBag.h"
#include "shell/AccountSettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::settings {

// What a settings store is built from; made without a backend, `configure` gives it one.
struct SettingsStoreDependencies
{
    backend::BackendCalls *backend = nullptr;
};

// The signed-in user's profile kept live from the server, the appearance choice reported to
// it, and the scheduling and cancelling of the account's deletion. It keeps nothing of its own:
// every change goes to the server and comes back through the live profile. Made unbound;
// `configure` gives it the backend, held weakly. Failures only set `errorMessage`, which the
// views that show it clear. Main thread only.
class SettingsStore : public shell::AccountSettings
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session's page stores make the settings store.")
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY profileChanged FINAL)
    Q_PROPERTY(bool profileIsLoading READ profileIsLoading NOTIFY profileIsLoadingChanged FINAL)
    Q_PROPERTY(bool isUpdatingDeletion READ isUpdatingDeletion NOTIFY isUpdatingDeletionChanged FINAL)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY isExportingChanged FINAL)
    Q_PROPERTY(QUrl exportedFileUrl READ exportedFileUrl NOTIFY exportedFileChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY errorMessageChanged FINAL)

public:
    static constexpr const char *kProfileFailed = QT_TRANSLATE_NOOP("SettingsStore", "Couldn't load your profile. Check your connection and try again.");
    static constexpr const char *kThemeFailed = QT_TRANSLATE_NOOP("SettingsStore", "Couldn't save your theme preference to the server.");
    static constexpr const char *kScheduleDeletionFailed = QT_TRANSLATE_NOOP("SettingsStore", "Couldn't schedule account deletion. Please try again.");
    static constexpr const char *kCancelDeletionFailed = QT_TRANSLATE_NOOP("SettingsStore", "Couldn't cancel the deletion. Please try again.");
    static constexpr const char *kExportFailed = QT_TRANSLATE_NOOP("SettingsStore", "Couldn't export your data. Please try again.");
    static constexpr const char *kPictureFailed = QT_TRANSLATE_NOOP("SettingsStore", "Couldn't change your profile photo. Please try again.");

    // Tables the base export leaves out and that are fetched page by page, in the backup's order.
    static const std::vector<std::string> &pagedExportTables();
    using ExportKind = SettingsExportJob::Kind;

    // Complete before the class, so that it can be defaulted in the constructor.
    using Dependencies = SettingsStoreDependencies;

    explicit SettingsStore(Dependencies dependencies = {}, QObject *parent = nullptr);
    ~SettingsStore() override;

    const std::optional<SettingsUserProfile> &profile() const { return m_profile; }
    bool hasProfile() const { return m_profile.has_value(); }
    bool profileIsLoading() const { return m_profileIsLoading; }
    bool isUpdatingDeletion() const { return m_isUpdatingDeletion; }
    const std::optional<std::string> &errorMessage() const { return m_errorMessage; }
    QString errorText() const { return QString::fromStdString(m_errorMessage.value_or(std::string())); }
    bool isSubscribed() const { return m_feeds.isOpen(); }
    bool isExporting() const { return m_isExporting; }
    const std::optional<SettingsExportedFile> &exportedFile() const { return m_exportedFile; }
    // The finished file, handed over once: the page saves it where the person chooses.
    std::optional<SettingsExportedFile> takeExportedFile();
    QUrl exportedFileUrl() const { return m_exportedFile ? m_exportedFile->url : QUrl(); }

    // Where exports are written: a folder only this user can enter, made when first needed.
    // The default is "exports" under the application's local data folder.
    void setExportFolder(QString folder) { m_exportFolder = std::move(folder); }
    // The day that names the export files (the local date when the data has arrived).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // Binds the store to a backend: the same one again keeps the running subscription; another
    // one replaces it.
    void configure(backend::BackendCalls *backend);
    // Replaces the profile subscription; nothing without a backend. A known profile stays shown
    // while the new subscription starts.
    void subscribeProfile();
    // Reports the choice to the server; every call sends its own request.
    void setThemePreference(ThemePreference preference);
    // One deletion request at a time, schedule and cancel alike; the new dates arrive with the
    // live profile.
    // `done` hears whether the request went through; a failure also sets `errorMessage`.
    void initiateAccountDeletion(std::function<void(bool)> done = {});
    // A reply whose `success` is false is a failure: the deletion is still scheduled.
    void cancelAccountDeletion(std::function<void(bool)> done = {});
    Q_INVOKABLE void clearErrorMessage();

    // One change of the profile picture at a time, a new one (PNG or JPEG bytes) or its removal;
    // the picture comes back with the live profile. `done` hears why it failed, or none; a
    // failure does not set `errorMessage`: the sheet that asked says it.
    using PictureDone = std::function<void(std::optional<QString> error)>;
    void setProfilePicture(const QByteArray &image, PictureDone done);
    void removeProfilePicture(PictureDone done);
    bool isChangingPicture() const { return m_isChangingPicture; }

    // One export at a time, CSV and JSON alike: the base answer, then the paged tables page by
    // page, each page written as it arrives into one file ("fenlark-export-yyyy-MM-dd.csv",
    // "fenlark-backup-yyyy-MM-dd.json") that replaces the one of the same kind and day once it
    // is complete, all off the window's thread. Success sets `exportedFile`, failure
    // `errorMessage`; `isExporting` holds until the file is in place.
    Q_INVOKABLE void exportCSV();
    Q_INVOKABLE void exportJSONBackup();
    // The answers an export of `kind` asks for, each decoded and dropped; `done` hears whether
    // every one arrived. What an export costs without its file.
    void fetchExportPages(ExportKind kind, std::function<void(bool)> done);

    std::optional<QString> profileName() const override;
    std::optional<QString> profilePictureUrl() const override;
    std::optional<QString> profileImageUrl() const override;
    void sendThemePreference(bool dark) override;

Q_SIGNALS:
    void profileIsLoadingChanged();
    void isUpdatingDeletionChanged();
    void errorMessageChanged();
    void isExportingChanged();
    void exportedFileChanged();
    void isChangingPictureChanged();

private:
    backend::BackendCalls *backend() const { return m_feeds.backend(); }
    void setProfileIsLoading(bool loading);
    void setIsUpdatingDeletion(bool updating);
    // Translated in the store's context.
    void setErrorMessage(const char *text);
    void setErrorMessage(std::string message);
    void setIsExporting(bool exporting);
    void changePicture(const char *function, const backend::BackendArgs &args, PictureDone done);
    void runExport(ExportKind kind);
    void runExportJob(std::shared_ptr<SettingsExportJob> job, std::function<void(bool)> done);
    void takeExportStep(std::shared_ptr<SettingsExportJob> job, SettingsExportJob::Step step, std::function<void(bool)> done);

    backend::StoreFeeds m_feeds;
    std::optional<SettingsUserProfile> m_profile;
    bool m_profileIsLoading = false;
    bool m_isUpdatingDeletion = false;
    std::optional<std::string> m_errorMessage;
    bool m_isExporting = false;
    bool m_isChangingPicture = false;
    std::optional<SettingsExportedFile> m_exportedFile;
    QString m_exportFolder;
    std::function<QDate()> m_today;
    // Writes and export queries in flight; they end with the store.
    rx::CancellableBag m_calls;
};

} // namespace fenlark::settings
