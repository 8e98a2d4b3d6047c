#pragma once

// Qt first: moc reads the standard headers only after Qt has set up the library's macros.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "backend/records/ImportHistoryItem.h"
#include "features/import/records/ImportPreview.h"
#include "features/import/records/ImportSourceFormat.h"
#include "features/import/store/ImportFileReader.h"
#include "platform/listmodel/KeyedListModel.h"
#include "platform/reactive/Cancellable.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

class QThreadPool;

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::household {
class HouseholdAccess;
}

namespace fenlark::imports {

struct ImportNewCategoryRow;
struct ImportHistoryRow;

class ImportDetailsModel;
class ImportRunner;
struct ImportRunOutcome;

// The import page: the kind and the picked file, read and previewed on a worker; the validation
// summary with its first row errors and the categories the import will create; the run in
// batches; the household's recent imports with their details and the rollback of a
// transactions import; the sample file; and the page's two alerts. A view-only member may read
// and take the sample but not pick a file, import or roll back (the backend refuses those
// writes anyway). Main thread only.
class ImportViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ImportPages.")
    Q_MOC_INCLUDE("features/import/page/ImportDetailsModel.h")
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY stateChanged FINAL)
    // {value, label} per kind, for the segmented picker.
    Q_PROPERTY(QVariantList kindOptions READ kindOptions CONSTANT FINAL)
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isReading READ isReading NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString fileName READ fileName NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString fileButtonText READ fileButtonText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canPickFile READ canPickFile NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString footerText READ footerText NOTIFY stateChanged FINAL)
    // The validation section.
    Q_PROPERTY(QString totalRowsText READ totalRowsText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString readyText READ readyText NOTIFY stateChanged FINAL)
    Q_PROPERTY(Tone readyTone READ readyTone NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString attentionText READ attentionText NOTIFY stateChanged FINAL)
    Q_PROPERTY(Tone attentionTone READ attentionTone NOTIFY stateChanged FINAL)
    // The first row errors; they quote the file.
    Q_PROPERTY(QStringList shownErrors READ shownErrors NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString moreIssuesText READ moreIssuesText NOTIFY stateChanged FINAL)
    // How dates that read either way were read; empty when the file left no doubt.
    Q_PROPERTY(QString dateReadingText READ dateReadingText NOTIFY stateChanged FINAL)
    // Roles: key, name, detail.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *newCategories READ newCategories CONSTANT FINAL)
    Q_PROPERTY(QString newCategoriesHeader READ newCategoriesHeader NOTIFY stateChanged FINAL)
    // The import button.
    Q_PROPERTY(QString importButtonText READ importButtonText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canImport READ canImport NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY stateChanged FINAL)
    // Roles: key (the import's id), fileName, detail, isAccounts, isBusy, canRollback.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *history READ history CONSTANT FINAL)
    // "Import Complete" or "Unable to Import", with its message; the failure first when both wait.
    Q_PROPERTY(bool isAlertShown READ isAlertShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isRollbackAsked READ isRollbackAsked NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString rollbackMessage READ rollbackMessage NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString rollbackImportId READ rollbackImportId NOTIFY stateChanged FINAL)
    // The written sample, offered in the share sheet while set.
    Q_PROPERTY(QVariantList sampleItems READ sampleItems NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isSampleShown READ isSampleShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(fenlark::imports::ImportDetailsModel *details READ details CONSTANT FINAL)
    Q_PROPERTY(bool isDetailsOpen READ isDetailsOpen NOTIFY stateChanged FINAL)

public:
    enum Kind { Accounts, Transactions };
    Q_ENUM(Kind)
    enum Tone { Primary, Positive, Negative };
    Q_ENUM(Tone)

    struct Dependencies
    {
        backend::BackendSession *facade = nullptr;
        household::HouseholdAccess *access = nullptr; // none: the member may write
        QString sampleFolder;                         // empty: the settings export folder
        QThreadPool *pool = nullptr;                  // none: the global pool
        ImportFileLimits limits;
        QTimeZone zone = QTimeZone::systemTimeZone();
    };

    explicit ImportViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~ImportViewModel() override;

    Kind kind() const { return m_kind == ImportKind::Accounts ? Accounts : Transactions; }
    // Another kind drops the file and its preview, and a read still on its way.
    void setKind(Kind kind);
    QVariantList kindOptions() const;
    bool isReadOnly() const;
    bool isReading() const { return m_reader.isReading(); }
    bool hasFile() const { return !m_fileName.isEmpty(); }
    QString fileName() const { return m_fileName; }
    QString fileButtonText() const;
    bool canPickFile() const { return !isReadOnly(); }
    QString footerText() const;
    QString totalRowsText() const;
    QString readyText() const;
    Tone readyTone() const;
    QString attentionText() const;
    Tone attentionTone() const;
    QStringList shownErrors() const;
    QString moreIssuesText() const;
    QString dateReadingText() const;
    listmodel::KeyedListModel *newCategories() const;
    QString newCategoriesHeader() const;
    QString importButtonText() const;
    bool canImport() const;
    bool isImporting() const;
    listmodel::KeyedListModel *history() const;
    bool isAlertShown() const { return m_errorMessage || m_resultMessage; }
    QString alertTitle() const;
    QString alertMessage() const;
    bool isRollbackAsked() const { return m_rollbackItem.has_value(); }
    QString rollbackMessage() const;
    QString rollbackImportId() const;
    QVariantList sampleItems() const;
    bool isSampleShown() const { return m_sampleFile.has_value(); }
    ImportDetailsModel *details() const { return m_details; }
    bool isDetailsOpen() const { return m_detailsOpen; }

    const ImportPreview &preview() const { return m_preview; }
    bool isLoadingDetails(const QString &importId) const { return m_loadingDetailIds.count(importId.toStdString()) > 0; }
    bool isRollingBack(const QString &importId) const { return m_rollingBackIds.count(importId.toStdString()) > 0; }

    // The chooser's file: read and previewed for the kind chosen now; an empty URL (no file) changes nothing.
    Q_INVOKABLE void readFile(const QUrl &file);
    Q_INVOKABLE void runImport();
    // A second call for an import whose details are on their way does nothing.
    Q_INVOKABLE void openDetails(const QString &importId);
    Q_INVOKABLE void closeDetails();
    // Asks to confirm the rollback of an import that offers one.
    Q_INVOKABLE void askRollback(const QString &importId);
    // The confirmation's action for the import it asked about; it may come after the
    // confirmation closed.
    Q_INVOKABLE void confirmRollback(const QString &importId);
    Q_INVOKABLE void cancelRollback();
    // The confirmation closed: the question is let go a turn later, after an action that has
    // taken it.
    Q_INVOKABLE void rollbackDialogClosed();
    Q_INVOKABLE void dismissAlert();
    // Writes the sample of the kind chosen now and offers it.
    Q_INVOKABLE void shareSample();
    Q_INVOKABLE void closeSample();

Q_SIGNALS:
    void stateChanged();

private:
    void resetSelection();
    void finishRun(const ImportRunOutcome &outcome);
    void refreshHistory();
    void refreshNewCategories();
    void forget(std::set<std::string> &ids, const std::string &importId);
    const std::vector<records::ImportHistoryItem> &historyItems() const;
    std::int64_t validRows() const;

    QPointer<backend::BackendSession> m_facade;
    QPointer<household::HouseholdAccess> m_access;
    QString m_sampleFolder;
    ImportFileReader m_reader;
    std::unique_ptr<ImportRunner> m_runner;
    ImportKind m_kind = ImportKind::Accounts;
    QString m_fileName;
    ImportPreview m_preview;
    std::optional<QString> m_resultMessage;
    std::optional<QString> m_errorMessage;
    std::optional<records::ImportHistoryItem> m_rollbackItem;
    std::set<std::string> m_rollingBackIds;
    std::set<std::string> m_loadingDetailIds;
    std::optional<QUrl> m_sampleFile;
    bool m_detailsOpen = false;
    ImportDetailsModel *m_details;
    listmodel::KeyedList<ImportNewCategoryRow> *m_newCategories;
    listmodel::KeyedList<ImportHistoryRow> *m_history;
    std::map<std::string, rx::Cancellable> m_calls;
};

} // namespace fenlark::imports
