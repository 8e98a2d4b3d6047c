/*
 * Writes a CSV export to a local file on a pool thread and reports the outcome through signals.
 * save() checks its input, starts the task and returns; a future watcher then brings the result
 * back to finish() on the saver's own thread. A generation number ties each result to the call
 * that started it.
 */
#include "features/transactions/export/TransactionsCsvSaver.h"

#include "features/transactions/export/TransactionsCsvExport.h"

#include <QDir>
#include <QFutureWatcher>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>

namespace fenlark::transactions {

TransactionsCsvSaver::TransactionsCsvSaver(QObject *parent)
    : QObject(parent)
{
}

TransactionsCsvSaver::~TransactionsCsvSaver() = default;

void TransactionsCsvSaver::setExport(std::shared_ptr<const TransactionsCsvExport> csv)
{
    m_export = std::move(csv);
    // Makes the result of a save begun with the previous export out of date, so it can't report
    // against the new one.
    ++m_generation;
    setIsSaving(false);
    setErrorText({});
    Q_EMIT exportChanged();
}

QUrl TransactionsCsvSaver::suggestedUrl() const
{
    if (!m_export)
        return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(QDir(folder).filePath(m_export->fileName()));
}

bool TransactionsCsvSaver::save(const QUrl &destination)
{
    const std::uint64_t generation = ++m_generation;
    if (!m_export) {
        setErrorText(tr("There is nothing to save yet."));
        return false;
    }
    if (!destination.isLocalFile() || destination.toLocalFile().isEmpty()) {
        setErrorText(tr("Choose a folder on this computer to save the file in."));
        return false;
    }
    const QString path = destination.toLocalFile();
    setErrorText({});
    setIsSaving(true);

    // The task holds only the immutable export and the path.
    auto promise = std::make_shared<QPromise<QString>>();
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before the future is set, so that finished can't be missed. The watcher is a child
    // of the saver, so no result arrives once the saver is gone.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, generation, path] {
        watcher->deleteLater();
        // result() needs a stored result, so a future that ended without one is reported as a
        // failure.
        finish(generation, path, watcher->future().resultCount() > 0 ? watcher->future().result() : tr("The file was not written."));
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, csv = m_export, path] {
        // No value from the writer means success and becomes an empty string, which finish() reads
        // as no error.
        promise->addResult(writeCsvFile(path, csv->csvBytes()).value_or(QString()));
        promise->finish();
    });
    return true;
}

void TransactionsCsvSaver::finish(std::uint64_t generation, const QString &path, const QString &error)
{
    // An outdated result changes nothing and emits nothing, though its file may have been written.
    if (generation != m_generation)
        return;
    setIsSaving(false);
    setErrorText(error);
    if (error.isEmpty())
        Q_EMIT saved(path);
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

void TransactionsCsvSaver::setErrorText(const QString &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}

} // namespace fenlark::transactions
