#include "features/transactions/page/TransactionsCsvSaver.h"

#include "features/transactions/rules/TransactionsCsvExport.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

namespace fenlark::transactions {

std::optional<QString> writeCsvFile(const QString &path, const QByteArray &bytes)
{
    const QString name = QFileInfo(path).fileName();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return TransactionsCsvSaver::tr("“%1” could not be written: %2").arg(name, file.errorString());
    if (file.write(bytes) != bytes.size()) {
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
    m_export = std::move(csv);
    ++m_generation;
    setIsSaving(false);
    setErrorText({});
    setSavedText({});
    Q_EMIT exportChanged();
}

QString TransactionsCsvSaver::suggestedFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::optional<QString> TransactionsCsvSaver::destinationPath(const QUrl &destination, const QString &fileName,
                                                             const QString &baseFolder)
{
    QString path;
    if (destination.isLocalFile())
        path = destination.toLocalFile();
    else if (destination.scheme().isEmpty())
        path = destination.path(QUrl::FullyDecoded); // a name typed into the dialog comes without a scheme
    else
        return std::nullopt;
    if (path.isEmpty())
        return std::nullopt;
    // The dialog puts a typed name after its folder and a slash, so a typed path reads
    // "/folder//typed/path" or "/folder/~/typed".
    if (const qsizetype typed = path.lastIndexOf(QLatin1String("//")); typed > 0)
        path = path.mid(typed + 1);
    if (const qsizetype home = path.lastIndexOf(QLatin1String("/~/")); home >= 0)
        path = QDir::homePath() + path.mid(home + 2);
    else if (path == QLatin1String("~") || path.endsWith(QLatin1String("/~")))
        path = QDir::homePath();
    else if (path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    path = QDir::cleanPath(QDir(baseFolder).absoluteFilePath(path));
    if (QFileInfo(path).isDir())
        path = QDir(path).filePath(fileName);
    return path;
}

QUrl TransactionsCsvSaver::suggestedUrl() const
{
    if (!m_export)
        return {};
    return QUrl::fromLocalFile(QDir(suggestedFolder()).filePath(m_export->fileName()));
}

QUrl TransactionsCsvSaver::suggestedFolderUrl() const
{
    return m_export ? QUrl::fromLocalFile(suggestedFolder()) : QUrl();
}

bool TransactionsCsvSaver::save(const QUrl &destination)
{
    const std::uint64_t generation = ++m_generation;
    if (!m_export) {
        setErrorText(tr("There is nothing to save yet."));
        return false;
    }
    const std::optional<QString> picked = destinationPath(destination, m_export->fileName(), suggestedFolder());
    if (!picked) {
        setErrorText(tr("Choose a folder on this computer to save the file in."));
        return false;
    }
    const QString path = *picked;
    setErrorText({});
    setSavedText({});
    setIsSaving(true);

    // The task holds only the immutable export and the path.
    auto promise = std::make_shared<QPromise<QString>>();
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, generation, path] {
        watcher->deleteLater();
        finish(generation, path, watcher->future().resultCount() > 0 ? watcher->future().result() : tr("The file was not written."));
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, csv = m_export, path] {
        promise->addResult(writeCsvFile(path, csv->csvBytes()).value_or(QString()));
        promise->finish();
    });
    return true;
}

void TransactionsCsvSaver::finish(std::uint64_t generation, const QString &path, const QString &error)
{
    if (generation != m_generation)
        return;
    setIsSaving(false);
    setErrorText(error);
    if (error.isEmpty()) {
        setSavedText(tr("Saved “%1” in %2.").arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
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
