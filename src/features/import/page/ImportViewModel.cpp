/*
 * Drives the import page: a picked file is read into a preview, the preview is run as an import,
 * and past imports can be opened or rolled back. Reader and runner report through signals whose
 * handlers update the state and emit stateChanged, after which QML reads the getters again. Both
 * row lists are rebuilt whole, from the preview and from the backend's history. Two id sets hold
 * the detail loads and rollbacks in flight; they block a second start for the same import and mark
 * its row busy.
 */
#include "ImportViewModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendArgs.h"
#include "backend/facade/BackendSession.h"
#include "backend/records/ImportRollbackResult.h"
#include "backend/records/QtText.h"
#include "backend/records/RecordTypeCodec.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/import/page/ImportDetailsModel.h"
#include "features/import/rules/ImportViewRules.h"
#include "features/import/store/ImportRunner.h"
#include "features/settings/exports/SettingsExportFolder.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QSaveFile>

#include <utility>

namespace fenlark::records {
FENLARK_RECORD_TYPE(std::optional<fenlark::imports::ImportDetails>)
}

namespace fenlark::imports {

// A category the import will make; keyed by its id.
struct ImportNewCategoryRow
{
    QString key;
    QString name;
    QString detail;

    bool operator==(const ImportNewCategoryRow &) const = default;
};

// One past import; keyed by its id.
struct ImportHistoryRow
{
    QString key;
    QString fileName;
    QString detail;
    bool isAccounts = false;
    // Set while details load or a rollback runs; canRollback is withdrawn only by the rollback.
    bool isBusy = false;
    bool canRollback = false;

    bool operator==(const ImportHistoryRow &) const = default;
};

namespace {

listmodel::KeyedList<ImportNewCategoryRow>::Roles newCategoryRoles()
{
    using R = ImportNewCategoryRow;
    return FENLARK_LIST_ROLES(R, key, name, detail);
}

listmodel::KeyedList<ImportHistoryRow>::Roles historyRoles()
{
    using R = ImportHistoryRow;
    return FENLARK_LIST_ROLES(R, key, fileName, detail, isAccounts, isBusy, canRollback);
}

struct ModelTr
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::imports::ImportView)
};

// historyItems returns a reference, so the case without a backend needs an empty list that
// outlives the call.
const std::vector<records::ImportHistoryItem> kNoHistory;

} // namespace

ImportViewModel::ImportViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_facade(dependencies.facade)
    , m_access(dependencies.access)
    , m_sampleFolder(std::move(dependencies.sampleFolder))
    , m_reader(dependencies.pool)
    , m_details(new ImportDetailsModel(dependencies.zone, this))
    , m_newCategories(new listmodel::KeyedList<ImportNewCategoryRow>(newCategoryRoles(), this))
    , m_history(new listmodel::KeyedList<ImportHistoryRow>(historyRoles(), this))
{
    m_reader.setLimits(dependencies.limits);
    connect(&m_reader, &ImportFileReader::readingChanged, this, &ImportViewModel::stateChanged);
    connect(&m_reader, &ImportFileReader::loaded, this, [this] {
        ImportFileContents contents = m_reader.takeContents();
        m_fileName = contents.fileName;
        // The new preview takes its place in one step and the old one goes to the reader's
        // discard. The category rows come from m_preview, so they are refreshed only after the
        // swap.
        m_reader.discard(std::exchange(m_preview, std::move(contents.preview)));
        refreshNewCategories();
        Q_EMIT stateChanged();
    });
    connect(&m_reader, &ImportFileReader::failed, this, [this](const QString &message) {
        // A failed read also drops the earlier selection, so rows of a previous file can't be
        // imported beneath the error.
        resetSelection();
        m_errorMessage = message;
        Q_EMIT stateChanged();
    });
    // Without a backend there is no runner: canImport stays false, the history is empty, and a
    // file can still be previewed.
    if (m_facade) {
        m_runner = std::make_unique<ImportRunner>(*m_facade, household::HouseholdWrites(m_access.data()));
        connect(m_runner.get(), &ImportRunner::runningChanged, this, &ImportViewModel::stateChanged);
        connect(m_runner.get(), &ImportRunner::finished, this, &ImportViewModel::finishRun);
        connect(m_facade, &backend::AppDataSets::importHistoryChanged, this, &ImportViewModel::refreshHistory);
    }
    if (m_access) {
        // Read-only access decides which rows offer a rollback, so the list is rebuilt along with
        // the footer and the import button.
        connect(m_access, &household::HouseholdAccess::changed, this, [this] {
            refreshHistory();
            Q_EMIT stateChanged();
        });
    }
    // The connections above report only later changes; this fills the list with what is already
    // there.
    refreshHistory();
}

listmodel::KeyedListModel *ImportViewModel::newCategories() const
{
    return m_newCategories;
}

listmodel::KeyedListModel *ImportViewModel::history() const
{
    return m_history;
}

ImportViewModel::~ImportViewModel() = default;

void ImportViewModel::setKind(Kind kind)
{
    const ImportKind next = kind == Transactions ? ImportKind::Transactions : ImportKind::Accounts;
    if (next == m_kind)
        return;
    m_kind = next;
    // A read begun for the old kind would bring rows that don't fit the new one, so it is
    // cancelled before the selection is cleared.
    m_reader.cancel();
    resetSelection();
    Q_EMIT stateChanged();
}

QVariantList ImportViewModel::kindOptions() const
{
    return {QVariantMap{{QStringLiteral("value"), int(Accounts)}, {QStringLiteral("label"), importKindLabel(ImportKind::Accounts)}},
            QVariantMap{{QStringLiteral("value"), int(Transactions)},
                        {QStringLiteral("label"), importKindLabel(ImportKind::Transactions)}}};
}

bool ImportViewModel::isReadOnly() const
{
    // Without an access object the page is not read-only.
    return m_access && m_access->isReadOnly();
}

QString ImportViewModel::fileButtonText() const
{
    return importFileButtonText(m_fileName);
}

QString ImportViewModel::footerText() const
{
    return importFooterText(m_kind, isReadOnly());
}

std::int64_t ImportViewModel::validRows() const
{
    return std::int64_t(m_preview.accounts.size() + m_preview.transactions.size());
}

QString ImportViewModel::totalRowsText() const
{
    return QString::number(m_preview.totalRows);
}

QString ImportViewModel::readyText() const
{
    return QString::number(validRows());
}

ImportViewModel::Tone ImportViewModel::readyTone() const
{
    return validRows() >= 1 ? Positive : Primary;
}

QString ImportViewModel::attentionText() const
{
    return QString::number(m_preview.errors.size());
}

ImportViewModel::Tone ImportViewModel::attentionTone() const
{
    return m_preview.errors.isEmpty() ? Primary : Negative;
}

QStringList ImportViewModel::shownErrors() const
{
    // mid stops at the end of the list, so a short list comes back whole; moreIssuesText is given
    // the full count, not the shown one.
    return m_preview.errors.mid(0, qsizetype(kShownImportErrors));
}

QString ImportViewModel::moreIssuesText() const
{
    return importMoreIssuesText(m_preview.errors.size());
}

QString ImportViewModel::dateReadingText() const
{
    return importDateReadingText(m_preview.ambiguousDates);
}

QString ImportViewModel::newCategoriesHeader() const
{
    return importNewCategoriesHeader(std::int64_t(m_preview.newCategories.size()));
}

QString ImportViewModel::importButtonText() const
{
    // The namespace is spelled out because the plain name would find this method, which takes no
    // arguments.
    return imports::importButtonText(validRows(), m_kind);
}

bool ImportViewModel::isImporting() const
{
    return m_runner && m_runner->isRunning();
}

bool ImportViewModel::canImport() const
{
    // A read on its way would replace the rows on screen.
    return m_runner && hasFile() && validRows() > 0 && !isImporting() && !isReadOnly() && !isReading();
}

QString ImportViewModel::alertTitle() const
{
    // The error comes first here, in alertMessage and in dismissAlert; the three must agree, or a
    // dismissal would clear the message that isn't shown.
    if (m_errorMessage)
        return ModelTr::tr("Unable to Import");
    return m_resultMessage ? ModelTr::tr("Import Complete") : QString();
}

QString ImportViewModel::alertMessage() const
{
    // An empty error text still counts as an error and gets the general sentence.
    if (m_errorMessage)
        return m_errorMessage->isEmpty() ? ModelTr::tr("Please try again.") : *m_errorMessage;
    return m_resultMessage.value_or(QString());
}

QString ImportViewModel::rollbackMessage() const
{
    return m_rollbackItem ? rollbackConfirmationMessage(*m_rollbackItem) : QString();
}

QString ImportViewModel::rollbackImportId() const
{
    return m_rollbackItem ? records::qstr(m_rollbackItem->id.view()) : QString();
}

QVariantList ImportViewModel::sampleItems() const
{
    return m_sampleFile ? QVariantList{*m_sampleFile} : QVariantList();
}

const std::vector<records::ImportHistoryItem> &ImportViewModel::historyItems() const
{
    // The reference is for immediate use; code that keeps an item for later copies it.
    return m_facade ? m_facade->importHistory() : kNoHistory;
}

void ImportViewModel::resetSelection()
{
    // Emits nothing itself: each caller emits stateChanged once its own changes are made too.
    m_fileName.clear();
    m_reader.discard(std::exchange(m_preview, {}));
    refreshNewCategories();
}

void ImportViewModel::readFile(const QUrl &file)
{
    if (file.isEmpty() || !file.isLocalFile() || isReadOnly())
        return;
    // The reader gets the accounts and categories as they stand now, or empty lists without a
    // backend.
    m_reader.read(file.toLocalFile(), m_kind, m_facade ? m_facade->accounts() : std::vector<records::BudgetAccount>(),
                  m_facade ? m_facade->categories() : std::vector<records::BudgetCategory>());
}

void ImportViewModel::runImport()
{
    // Checked again here, as the state may have changed since the button was drawn. It also
    // guarantees that m_runner exists.
    if (!canImport())
        return;
    m_runner->run(m_kind, m_fileName, m_preview);
}

void ImportViewModel::finishRun(const ImportRunOutcome &outcome)
{
    // Success clears the selection, so another press can't import the same rows twice, and drops
    // an old error that would hide the result. Failure keeps file and preview for another try.
    if (outcome.succeeded) {
        m_resultMessage = outcome.message;
        m_errorMessage.reset();
        resetSelection();
    } else {
        m_errorMessage = outcome.message;
    }
    Q_EMIT stateChanged();
}

void ImportViewModel::forget(std::set<std::string> &ids, const std::string &importId)
{
    // The id leaves the set before the rows are rebuilt, otherwise the row would stay busy.
    ids.erase(importId);
    refreshHistory();
    Q_EMIT stateChanged();
}

void ImportViewModel::openDetails(const QString &importId)
{
    const std::string id = importId.toStdString();
    // The guard is per import, so details of different imports can load at the same time.
    if (!m_facade || id.empty() || m_loadingDetailIds.count(id))
        return;
    m_loadingDetailIds.insert(id);
    refreshHistory();
    // Shared by both handlers: the first stores the value, the second judges it at completion. The
    // outer optional tells whether a value came, the inner one whether the import exists. A reply
    // of "no import" fills the outer and leaves the inner empty, which leads to the "no longer
    // available" message.
    auto reply = std::make_shared<std::optional<std::optional<ImportDetails>>>();
    // The prefix keeps the two kinds of call apart: for id "a1" the keys are "details:a1" and
    // "rollback:a1", so neither replaces the other in m_calls.
    const std::string key = "details:" + id;
    m_calls[key] = m_facade->oneShotQuery<std::optional<ImportDetails>>("imports:getImportDetails",
                                                                         backend::BackendArgs().set("importId", id))
                       .subscribe([reply](std::optional<ImportDetails> details) { *reply = std::move(details); },
                                  [this, reply, id, key](rx::Completion<backend::OneShotFailure> completion) {
                                      if (completion.isFailure()) {
                                          m_errorMessage = QString::fromStdString(backend::userFacingErrorMessage(
                                              completion.error(), ModelTr::tr("The import's details couldn't be loaded. Try again.").toStdString()));
                                      } else if (*reply && **reply) {
                                          // The details are set before the panel is marked open,
                                          // so it opens on this import.
                                          m_details->setDetails(***reply);
                                          m_detailsOpen = true;
                                      } else {
                                          m_errorMessage = ModelTr::tr("This import is no longer available.");
                                      }
                                      // Not from inside the call's own delivery.
                                      QMetaObject::invokeMethod(this, [this, key] { m_calls.erase(key); }, Qt::QueuedConnection);
                                      // Emits the stateChanged that publishes the error or the
                                      // open panel set above.
                                      forget(m_loadingDetailIds, id);
                                  });
}

void ImportViewModel::closeDetails()
{
    if (!m_detailsOpen)
        return;
    m_detailsOpen = false;
    Q_EMIT stateChanged();
}

void ImportViewModel::askRollback(const QString &importId)
{
    for (const auto &item : historyItems()) {
        // An unknown id, or an import that offers no rollback, ends the loop without a change, and
        // no dialog is asked for.
        if (item.id.view() != importId.toStdString() || !importOffersRollback(item, isReadOnly()))
            continue;
        if (m_rollingBackIds.count(item.id.str()))
            return;
        // A copy, because the history may change while the dialog is open.
        m_rollbackItem = item;
        Q_EMIT stateChanged();
        return;
    }
}

void ImportViewModel::cancelRollback()
{
    if (!m_rollbackItem)
        return;
    m_rollbackItem.reset();
    Q_EMIT stateChanged();
}

void ImportViewModel::rollbackDialogClosed()
{
    // Queued so that a confirmRollback called in the same turn still finds the pending item. Once
    // it has taken the item, cancelRollback finds none and does nothing.
    QMetaObject::invokeMethod(this, &ImportViewModel::cancelRollback, Qt::QueuedConnection);
}

void ImportViewModel::confirmRollback(const QString &importId)
{
    const std::string id = importId.toStdString();
    std::optional<records::ImportHistoryItem> item;
    // The item the dialog asked about is preferred; otherwise the first match in the history is
    // used.
    if (m_rollbackItem && m_rollbackItem->id.view() == id)
        item = m_rollbackItem;
    for (const auto &each : historyItems())
        if (!item && each.id.view() == id)
            item = each;
    // Cleared before the checks, so the question goes away even when the rollback is refused; that
    // is why the refusal emits stateChanged too.
    m_rollbackItem.reset();
    // Access may have become read-only, or a rollback of this import may have begun, since the
    // question was asked.
    if (!m_facade || !m_runner || !item || !importOffersRollback(*item, isReadOnly()) || m_rollingBackIds.count(id)) {
        Q_EMIT stateChanged();
        return;
    }
    m_rollingBackIds.insert(id);
    refreshHistory();
    Q_EMIT stateChanged();
    const std::string key = "rollback:" + id;
    // The value handler only stores the message; the completion handler shows it through forget,
    // which emits stateChanged. No history item is changed here, since the rows follow the
    // backend's list.
    m_calls[key] = m_runner->rollbackImport(id)
                       .subscribe([this](records::ImportRollbackResult result) { m_resultMessage = records::qstr(result.message.view()); },
                                  [this, id, key](rx::Completion<realtime::ClientError> completion) {
                                      if (completion.isFailure())
                                          m_errorMessage = QString::fromStdString(backend::userFacingErrorMessage(
                                              completion.error(), ModelTr::tr("The import couldn't be rolled back. Try again.").toStdString()));
                                      QMetaObject::invokeMethod(this, [this, key] { m_calls.erase(key); }, Qt::QueuedConnection);
                                      forget(m_rollingBackIds, id);
                                  });
}

void ImportViewModel::dismissAlert()
{
    // Clears one message per call. With both set, the first call removes the error and the title
    // turns from "Unable to Import" to "Import Complete"; the second call removes the result.
    if (m_errorMessage)
        m_errorMessage.reset();
    else if (m_resultMessage)
        m_resultMessage.reset();
    else
        return;
    Q_EMIT stateChanged();
}

void ImportViewModel::shareSample()
{
    const QString folder = m_sampleFolder.isEmpty() ? settings::settingsExportFolder() : m_sampleFolder;
    const QString path = QDir(folder).filePath(importSampleFileName(m_kind));
    const std::string text = makeImportSampleCSV(m_facade ? m_facade->accounts() : std::vector<records::BudgetAccount>(),
                                                 m_facade ? m_facade->categories() : std::vector<records::BudgetCategory>(), m_kind);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier sample as it was.
    QSaveFile file(path);
    // The order matters: the folder must exist before the file opens, and the commit runs only
    // after every byte was written. The first step that fails skips the rest.
    if (!settings::ensurePrivateFolder(folder) || !file.open(QIODevice::WriteOnly)
        || file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        m_errorMessage = ModelTr::tr("The sample CSV could not be prepared.");
        Q_EMIT stateChanged();
        return;
    }
    // Set only after the commit, so the page is never given a half-written file.
    m_sampleFile = QUrl::fromLocalFile(path);
    Q_EMIT stateChanged();
}

void ImportViewModel::closeSample()
{
    if (!m_sampleFile)
        return;
    m_sampleFile.reset();
    Q_EMIT stateChanged();
}

void ImportViewModel::refreshNewCategories()
{
    // Must run after each replacement of m_preview, as the list keeps its own rows.
    std::vector<ImportNewCategoryRow> rows;
    rows.reserve(m_preview.newCategories.size());
    for (const auto &category : m_preview.newCategories)
        rows.push_back({QString::fromStdString(category.id()), records::qstr(category.name.view()),
                        importNewCategoryDetail(category.type.view(), category.rowCount)});
    m_newCategories->setRows(std::move(rows));
}

void ImportViewModel::refreshHistory()
{
    std::vector<ImportHistoryRow> rows;
    const bool readOnly = isReadOnly();
    for (const auto &item : historyItems()) {
        const std::string id = item.id.str();
        // While details load, busy is true and a rollback can still be offered. While a rollback
        // runs, busy is true and canRollback false.
        const bool busy = m_loadingDetailIds.count(id) > 0 || m_rollingBackIds.count(id) > 0;
        rows.push_back({QString::fromStdString(id), records::qstr(item.fileName.view()), importHistoryDetail(item),
                        item.importType.view() == "accounts", busy,
                        importOffersRollback(item, readOnly) && m_rollingBackIds.count(id) == 0});
    }
    m_history->setRows(std::move(rows));
}

} // namespace fenlark::imports
