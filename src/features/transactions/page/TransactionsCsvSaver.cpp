/*
 * Saves a CSV export on a pool thread, whichever comes first, the export or the chosen path.
 * expect opens a new round and hands out a token, with which provide or fail later reports the
 * export; save either writes at once or leaves the path waiting. Two counters keep late news out:
 * the token rejects the outcome of a replaced export, and the generation rejects the outcome of a
 * write that a newer save or export has overtaken.
 */
#include "features/transactions/page/TransactionsCsvSaver.h"

#include "features/transactions/rules/TransactionsCsvExport.h"
#include "ui/controls/SaveDestination.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QSaveFile>
#include <QThreadPool>

#include <utility>

namespace fenlark::transactions {

std::optional<QString> writeCsvFile(const QString &path, const QByteArray &bytes)
{
    const QString name = QFileInfo(path).fileName();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return TransactionsCsvSaver::tr("“%1” could not be written: %2").arg(name, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // The reason is read first, because cancelling puts an error text of its own in the file.
        const QString reason = file.errorString();
        file.cancelWriting();
        return TransactionsCsvSaver::tr("“%1” could not be written: %2").arg(name, reason);
    }
    // The file only exists once the commit has replaced the target; a failed commit is a
    // failed save, not a silent success.
    if (!file.commit())
        return TransactionsCsvSaver::tr("“%1” could not be saved: %2").arg(name, file.errorString());
    return std::nullopt;
}

TransactionsCsvSaver::TransactionsCsvSaver(QObject *parent)
    : QObject(parent)
{
}

TransactionsCsvSaver::~TransactionsCsvSaver() = default;

void TransactionsCsvSaver::setExport(std::shared_ptr<const TransactionsCsvExport> csv)
{
    // The name is taken before the export is moved away. A null export gives an empty name, so
    // hasExport turns false and provide does nothing.
    const QString name = csv ? csv->fileName() : QString();
    provide(expect(name), std::move(csv));
}

std::uint64_t TransactionsCsvSaver::expect(const QString &fileName)
{
    m_fileName = fileName;
    m_export.reset();
    m_exportError.clear();
    m_waitingPath.clear();
    // A write still running now belongs to an older generation and its finish is ignored, so the
    // saving state has to be lowered here.
    ++m_generation;
    setIsSaving(false);
    setErrorText({});
    setSavedText({});
    Q_EMIT exportChanged();
    return ++m_exportToken;
}

void TransactionsCsvSaver::provide(std::uint64_t token, std::shared_ptr<const TransactionsCsvExport> csv)
{
    if (token != m_exportToken || !csv)
        return;
    m_export = std::move(csv);
    // The waiting path is emptied as it is handed over, so it is written once.
    if (!m_waitingPath.isEmpty())
        write(std::exchange(m_waitingPath, QString()));
}

void TransactionsCsvSaver::fail(std::uint64_t token, const QString &reason)
{
    if (token != m_exportToken)
        return;
    // The reason is kept for a save that comes later; a save already waiting for the export fails
    // with it now.
    m_exportError = reason;
    if (!m_waitingPath.isEmpty()) {
        m_waitingPath.clear();
        finish(m_generation, {}, reason);
    }
}

QUrl TransactionsCsvSaver::suggestedUrl() const
{
    return hasExport() ? ui::SaveDestination::suggestedFile(m_fileName) : QUrl();
}

QUrl TransactionsCsvSaver::suggestedFolderUrl() const
{
    return hasExport() ? QUrl::fromLocalFile(ui::SaveDestination::suggestedFolder()) : QUrl();
}

bool TransactionsCsvSaver::save(const QUrl &destination)
{
    ++m_generation;
    m_waitingPath.clear();
    if (!hasExport()) {
        setErrorText(tr("There is nothing to save yet."));
        return false;
    }
    if (!m_exportError.isEmpty()) {
        setErrorText(m_exportError);
        return false;
    }
    const std::optional<QString> picked = ui::SaveDestination::pathOf(destination, m_fileName, ui::SaveDestination::suggestedFolder());
    if (!picked) {
        setErrorText(ui::SaveDestination::notLocalText());
        return false;
    }
    setErrorText({});
    setSavedText({});
    setIsSaving(true);
    if (m_export)
        write(*picked);
    else
        m_waitingPath = *picked;
    return true;
}

void TransactionsCsvSaver::write(const QString &path)
{
    // Remembered at the start, so that finish can tell whether this write is still the latest one.
    const std::uint64_t generation = m_generation;
    // The task holds only the immutable export and the path.
    auto promise = std::make_shared<QPromise<QString>>();
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before the future is set, so that a quick finish is not missed. The watcher is a
    // child of the saver, and the handler does not run once the saver is gone.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, generation, path] {
        watcher->deleteLater();
        finish(generation, path, watcher->future().resultCount() > 0 ? watcher->future().result() : tr("The file was not written."));
    });
    watcher->setFuture(promise->future());
    promise->start();
    // The task shares ownership of the export, so a new expect may reset m_export while the file
    // is being written.
    QThreadPool::globalInstance()->start([promise, csv = m_export, path] {
        // A successful write is passed on as an empty text, which finish reads as no error.
        promise->addResult(writeCsvFile(path, csv->csvBytes()).value_or(QString()));
        promise->finish();
    });
}

void TransactionsCsvSaver::finish(std::uint64_t generation, const QString &path, const QString &error)
{
    if (generation != m_generation)
        return;
    setIsSaving(false);
    // The texts are set before the signals go out, so a handler of saved can already read
    // savedText.
    setErrorText(error);
    if (error.isEmpty()) {
        setSavedText(ui::SaveDestination::savedText(path));
        Q_EMIT saved(path);
    }
    else
        Q_EMIT failed(error);
}

void TransactionsCsvSaver::setIsSaving(bool saving)
{
    if (saving == m_isSaving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

void TransactionsCsvSaver::setSavedText(const QString &text)
{
    if (text == m_savedText)
        return;
    m_savedText = text;
    Q_EMIT savedTextChanged();
}

void TransactionsCsvSaver::setErrorText(const QString &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}

} // namespace fenlark::transactions
