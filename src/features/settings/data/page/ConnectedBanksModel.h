#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fenlark::listmodel {
class KeyedListModel;
}
namespace fenlark::shell {
class AuthenticatedShell;
class SettingsToaster;
} // namespace fenlark::shell
namespace fenlark::bankconnections {
class BankConnections;
}
namespace fenlark::household {
class HouseholdAccess;
}
namespace fenlark::bankconnections {
class BankAccountSetupSheetModel;
}
namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::settings {

// The household's bank links on the settings page: each link's status, last sync and actions
// (sync now, reconnect, unlink after a confirmation), and the row that connects a new bank. A
// viewer sees the links and no action; while the account is scheduled for deletion no new bank
// is connected. Every outcome is one toast.
class ConnectedBanksModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_MOC_INCLUDE("platform/listmodel/KeyedListModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_MOC_INCLUDE("features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h")
    Q_PROPERTY(fenlark::shell::AuthenticatedShell *shell READ shell WRITE setShell NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY changed FINAL)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setLocked NOTIFY changed FINAL)
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY changed FINAL)
    Q_PROPERTY(bool hasConnections READ hasConnections NOTIFY changed FINAL)
    Q_PROPERTY(bool connectDisabled READ connectDisabled NOTIFY changed FINAL)
    // Rows: key (the item id), title, detail, status, statusTone, iconTone, hasMenu, offersSync,
    // offersReconnect, offersUnlink, showsSeparator, isSyncing.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *connections READ connections CONSTANT FINAL)
    // The link whose unlinking waits for a confirmation; empty for none.
    Q_PROPERTY(QString unlinkTarget READ unlinkTarget NOTIFY changed FINAL)
    // The accounts' setup sheet of a new link, while it is open.
    Q_PROPERTY(fenlark::bankconnections::BankAccountSetupSheetModel *setupSheet READ setupSheet NOTIFY setupSheetChanged FINAL)

public:
    using Clock = std::function<std::int64_t()>;

    explicit ConnectedBanksModel(QObject *parent = nullptr);

    // Made in a view, it reads its engine's clock.
    void classBegin() override;
    void componentComplete() override {}
    ~ConnectedBanksModel() override;

    shell::AuthenticatedShell *shell() const;
    void setShell(shell::AuthenticatedShell *shell);
    shell::SettingsToaster *toaster() const;
    void setToaster(shell::SettingsToaster *toaster);
    bool isLocked() const { return m_isLocked; }
    void setLocked(bool locked);

    // Without a window (tests): the links, the member's access and the reconnect to use.
    void useParts(bankconnections::BankConnections *connections, household::HouseholdAccess *access,
                  std::function<void(const QString &itemId, std::function<void(bool repaired)>)> reconnect);
    // Milliseconds since 1970; the system clock by default.
    void setClock(Clock now);
    // What ticks the rows' "Synced … ago" each minute; the window shell's timers once it is set.
    void setTimers(realtime::TimerSource *timers);

    bool isReadOnly() const;
    bool hasLoaded() const;
    bool hasConnections() const;
    bool connectDisabled() const { return m_isLocked || isReadOnly(); }
    listmodel::KeyedListModel *connections() const;
    QString unlinkTarget() const { return m_unlinkTarget; }
    QString syncingItemId() const { return m_syncingItemId; }
    bankconnections::BankAccountSetupSheetModel *setupSheet() const { return m_setupSheet; }

    Q_INVOKABLE void syncConnection(const QString &itemId);
    Q_INVOKABLE void reconnect(const QString &itemId);
    Q_INVOKABLE void askUnlink(const QString &itemId);
    Q_INVOKABLE void cancelUnlink();
    // The confirmation closed: the target it was opened for is kept for its action.
    Q_INVOKABLE void unlinkSheetClosed();
    Q_INVOKABLE void confirmUnlink();
    // The new link's panel, with its link sheet, the accounts' setup and the history import.
    Q_INVOKABLE void connectBank();
    // A link whose accounts wait to be set up (a pending link's setup item): its sheet opens.
    Q_INVOKABLE void openSetup(const QString &itemId);

Q_SIGNALS:
    void changed();
    void setupSheetChanged();

private:
    struct State;
    void setShellParts();
    void refresh();
    void scheduleTick();
    void toast(const QString &title, const QString &description, bool destructive);

    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<shell::SettingsToaster> m_toaster;
    QPointer<bankconnections::BankConnections> m_connectionsStore;
    QPointer<household::HouseholdAccess> m_access;
    std::function<void(const QString &, std::function<void(bool)>)> m_reconnect;
    std::vector<QMetaObject::Connection> m_partConnections;
    bool m_isLocked = false;
    QString m_syncingItemId;
    QString m_unlinkTarget;
    QString m_closedUnlinkTarget;
    // A child of this model while it is open.
    bankconnections::BankAccountSetupSheetModel *m_setupSheet = nullptr;
    Clock m_now;
    realtime::TimerSource *m_timers = nullptr;
    std::unique_ptr<State> m_state;
};

} // namespace fenlark::settings
