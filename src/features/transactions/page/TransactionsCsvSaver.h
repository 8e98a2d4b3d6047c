#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace fenlark::transactions {

class TransactionsCsvExport;

// Writes `bytes` to `path` atomically, replacing the file only once everything is on disk;
// the reason when anything failed, the final commit included.
std::optional<QString> writeCsvFile(const QString &path, const QByteArray &bytes);

// Saves an export at the path the user picked in the save dialog, and nowhere else: no copy in
// a shared temporary folder. The export may still be on its way when the place is picked: the
// file is written once it has come. The file is written off the window's thread; the outcome
// comes back on it, and a newer save or a new export retires the outcome of an older one.
class TransactionsCsvSaver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasExport READ hasExport NOTIFY exportChanged FINAL)
    // Where the save dialog starts: the export's name in a folder that exists.
    Q_PROPERTY(QUrl suggestedUrl READ suggestedUrl NOTIFY exportChanged FINAL)
    Q_PROPERTY(QUrl suggestedFolderUrl READ suggestedFolderUrl NOTIFY exportChanged FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged FINAL)
    // Why the last save failed; empty after a success.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged FINAL)
    // Where the last save put the file, as a sentence; empty until a save succeeds.
    Q_PROPERTY(QString savedText READ savedText NOTIFY savedTextChanged FINAL)

public:
    explicit TransactionsCsvSaver(QObject *parent = nullptr);
    ~TransactionsCsvSaver() override;

    // A made export, ready to save.
    void setExport(std::shared_ptr<const TransactionsCsvExport> csv);
    // An export of that file name is being made; its outcome comes with the token returned.
    std::uint64_t expect(const QString &fileName);
    void provide(std::uint64_t token, std::shared_ptr<const TransactionsCsvExport> csv);
    void fail(std::uint64_t token, const QString &reason);

    bool hasExport() const { return !m_fileName.isEmpty(); }
    QUrl suggestedUrl() const;
    QUrl suggestedFolderUrl() const;
    bool isSaving() const { return m_isSaving; }
    QString errorText() const { return m_errorText; }
    QString savedText() const { return m_savedText; }

    // Starts writing to a local file, or into a local folder under the export's name; false,
    // with errorText set, when it cannot start.
    Q_INVOKABLE bool save(const QUrl &destination);

Q_SIGNALS:
    void exportChanged();
    void isSavingChanged();
    void errorTextChanged();
    void savedTextChanged();
    void saved(const QString &path);
    void failed(const QString &reason);

private:
    void write(const QString &path);
    void finish(std::uint64_t generation, const QString &path, const QString &error);
    void setIsSaving(bool saving);
    void setErrorText(const QString &text);
    void setSavedText(const QString &text);

    QString m_fileName;
    std::shared_ptr<const TransactionsCsvExport> m_export;
    std::uint64_t m_exportToken = 0;
    // Why the export could not be made; a save then fails with it.
    QString m_exportError;
    // A place picked before the export came.
    QString m_waitingPath;
    std::uint64_t m_generation = 0;
    bool m_isSaving = false;
    QString m_errorText;
    QString m_savedText;
};

} // namespace fenlark::transactions
