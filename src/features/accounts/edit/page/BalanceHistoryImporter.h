#pragma once

#include "features/accounts/edit/page/EditAccountCalls.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace fenlark::accounts {

// The account form's card that pastes older loan balances or investment values into the
// account's history: the text goes to the backend whole, which reads, checks and stores the
// lines and answers how many it took. The client only refuses a blank text. A failure keeps the
// text and shows the backend's explanation. Main thread only.
class BalanceHistoryImporter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account edit form makes its importer.")
    Q_PROPERTY(Kind kind READ kind NOTIFY kindChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY kindChanged FINAL)
    Q_PROPERTY(QString instructions READ instructions NOTIFY kindChanged FINAL)
    Q_PROPERTY(QString editorLabel READ editorLabel NOTIFY kindChanged FINAL)
    Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded NOTIFY expandedChanged FINAL)
    Q_PROPERTY(QString csv READ csv WRITE setCsv NOTIFY csvChanged FINAL)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged FINAL)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY busyChanged FINAL)
    Q_PROPERTY(bool canImport READ canImport NOTIFY canImportChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)

public:
    enum class Kind { Investment, Loan };
    Q_ENUM(Kind)

    BalanceHistoryImporter(EditAccountCalls calls, QString accountId, QObject *parent = nullptr);
    ~BalanceHistoryImporter() override;

    Kind kind() const { return m_kind; }
    bool isSynced() const { return m_synced; }
    // Another kind starts afresh: closed, no text, no message.
    void setKind(Kind kind, bool synced);
    // Viewers cannot import.
    void setCanEdit(bool canEdit);

    QString title() const;
    QString instructions() const;
    QString editorLabel() const;
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    const QString &csv() const { return m_csv; }
    void setCsv(const QString &csv);
    bool isBusy() const { return m_busy; }
    QString buttonTitle() const;
    bool canImport() const;
    const QString &message() const { return m_message; }

    Q_INVOKABLE void startImport();

Q_SIGNALS:
    void kindChanged();
    void expandedChanged();
    void csvChanged();
    void busyChanged();
    void canImportChanged();
    void messageChanged();

private:
    void finish(const QString &message, bool clearsText);

    EditAccountCalls m_calls;
    QString m_accountId;
    Kind m_kind = Kind::Loan;
    bool m_synced = false;
    bool m_canEdit = true;
    bool m_expanded = false;
    QString m_csv;
    bool m_busy = false;
    QString m_message;
    rx::Cancellable m_running;
    std::uint64_t m_generation = 0;
};

} // namespace fenlark::accounts
