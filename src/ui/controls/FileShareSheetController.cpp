/*
 * Backs a sheet that offers a file and saves a copy of it. The file is looked up in m_items
 * through fileUrlOf whenever it is needed, so the derived properties follow setItems without a
 * cache. saveCopy resolves the destination, runs copyFile and turns its result into errorText or
 * savedText, whose setters signal only real changes.
 */
#include "ui/controls/FileShareSheetController.h"

#include "ui/controls/SaveDestination.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace fenlark::ui {

std::optional<QUrl> FileShareSheetController::fileUrlOf(const QVariantList &items)
{
    for (const QVariant &item : items) {
        // The type must be exactly QUrl: a string that spells a URL is passed over, since
        // converting it would make plain shared text look like a file.
        if (item.metaType() == QMetaType::fromType<QUrl>())
            return item.toUrl();
    }
    return std::nullopt;
}

std::optional<QString> FileShareSheetController::copyFile(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return tr("“%1” could not be read: %2").arg(QFileInfo(source).fileName(), in.errorString());
    // The data goes to a temporary file until commit, so each early return leaves an existing
    // destination as it was.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return tr("“%1” could not be written: %2").arg(QFileInfo(destination).fileName(), out.errorString());
    // A fixed buffer keeps memory use independent of the file's size: 150 KiB is copied as 64, 64
    // and 22 KiB.
    std::array<char, 64 * 1024> buffer{};
    while (!in.atEnd()) {
        const qint64 read = in.read(buffer.data(), qint64(buffer.size()));
        if (read < 0) {
            out.cancelWriting();
            return tr("“%1” could not be read: %2").arg(QFileInfo(source).fileName(), in.errorString());
        }
        if (out.write(buffer.data(), read) != read) {
            out.cancelWriting();
            return tr("“%1” could not be written: %2").arg(QFileInfo(destination).fileName(), out.errorString());
        }
    }
    // Write errors can surface as late as here, so success is reported only after commit has
    // returned true.
    if (!out.commit())
        return tr("“%1” could not be written: %2").arg(QFileInfo(destination).fileName(), out.errorString());
    return std::nullopt;
}

void FileShareSheetController::setItems(const QVariantList &items)
{
    m_items = items;
    // The sentence about the previous file's copy is dropped before listeners learn of the new
    // items.
    setSavedText({});
    Q_EMIT itemsChanged();
}

QUrl FileShareSheetController::fileUrl() const
{
    return fileUrlOf(m_items).value_or(QUrl());
}

QString FileShareSheetController::title() const
{
    const std::optional<QUrl> file = fileUrlOf(m_items);
    return file ? file->fileName() : tr("Export");
}

QUrl FileShareSheetController::suggestedSaveUrl() const
{
    const std::optional<QUrl> file = fileUrlOf(m_items);
    return file ? SaveDestination::suggestedFile(file->fileName()) : QUrl();
}

QUrl FileShareSheetController::suggestedFolderUrl() const
{
    return fileUrlOf(m_items) ? QUrl::fromLocalFile(SaveDestination::suggestedFolder()) : QUrl();
}

bool FileShareSheetController::saveCopy(const QUrl &destination)
{
    // Cleared before any check, so an earlier success never stands beside the error of this
    // attempt.
    setSavedText({});
    const std::optional<QUrl> file = fileUrlOf(m_items);
    if (!file || !file->isLocalFile()) {
        setErrorText(tr("Only files on this computer can be saved."));
        return false;
    }
    const std::optional<QString> path = SaveDestination::pathOf(destination, file->fileName(), SaveDestination::suggestedFolder());
    if (!path) {
        setErrorText(SaveDestination::notLocalText());
        return false;
    }
    const std::optional<QString> error = copyFile(file->toLocalFile(), *path);
    // A successful copy gives an empty text here, which also clears the error of an earlier
    // attempt.
    setErrorText(error.value_or(QString()));
    if (!error)
        setSavedText(SaveDestination::savedText(*path));
    return !error;
}

void FileShareSheetController::revealFile() const
{
    const std::optional<QUrl> file = fileUrlOf(m_items);
    if (file && file->isLocalFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file->toLocalFile()).absolutePath()));
}

void FileShareSheetController::setSavedText(const QString &text)
{
    if (text == m_savedText)
        return;
    m_savedText = text;
    Q_EMIT savedTextChanged();
}

void FileShareSheetController::setErrorText(const QString &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}

} // namespace fenlark::ui
