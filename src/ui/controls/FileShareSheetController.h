#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::ui {

// The decisions of the file share sheet: which of its items is the file, its title, and saving a
// copy elsewhere. A copy replaces the destination atomically, so a failed save leaves whatever
// was there untouched, and the failure is reported.
class FileShareSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // What the sheet offers; the first URL among them is its file.
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY itemsChanged FINAL)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY itemsChanged FINAL)
    // The file's name, or "Export" without a file.
    Q_PROPERTY(QString title READ title NOTIFY itemsChanged FINAL)
    // Where "Save As…" starts: the file's name in the user's documents folder, else at home.
    Q_PROPERTY(QUrl suggestedSaveUrl READ suggestedSaveUrl NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QUrl suggestedFolderUrl READ suggestedFolderUrl NOTIFY itemsChanged FINAL)
    // Why the last save failed; empty after a success.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged FINAL)
    // Where the last save put the copy, as a sentence; empty until a save succeeds.
    Q_PROPERTY(QString savedText READ savedText NOTIFY savedTextChanged FINAL)

public:
    using QObject::QObject;

    static std::optional<QUrl> fileUrlOf(const QVariantList &items);
    // Copies through a temporary file that replaces `destination` only once complete. Returns
    // the reason on failure.
    static std::optional<QString> copyFile(const QString &source, const QString &destination);

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList &items);
    QUrl fileUrl() const;
    bool hasFile() const { return fileUrlOf(m_items).has_value(); }
    QString title() const;
    QUrl suggestedSaveUrl() const;
    QUrl suggestedFolderUrl() const;
    QString errorText() const { return m_errorText; }
    QString savedText() const { return m_savedText; }

    // Saves a copy of the file where `destination` says, as every save dialog of the app hands
    // it over (a picked file or folder, a typed name or path); false, with errorText set, when
    // it failed, else savedText says where the copy went.
    Q_INVOKABLE bool saveCopy(const QUrl &destination);
    // Shows the file's folder in the desktop's file manager, from where it can be shared.
    Q_INVOKABLE void revealFile() const;

Q_SIGNALS:
    void itemsChanged();
    void errorTextChanged();
    void savedTextChanged();

private:
    void setErrorText(const QString &text);
    void setSavedText(const QString &text);

    QVariantList m_items;
    QString m_errorText;
    QString m_savedText;
};

} // namespace fenlark::ui
