#pragma once

#include "features/bankconnections/store/PlaidConnectionsStore.h"
#include "features/ledgerkit/banklink/records/PlaidLinkExitDetails.h"
#include "features/ledgerkit/banklink/records/PlaidLinkSuccess.h"
#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace fenlark::bankconnections {

class BackfillAnnouncements;
class PlaidLinkSheets;

// Repairs one lapsed bank link from the account detail: the host sets an item id, this asks for
// an update-mode link token and opens the link sheet; a success requests a sync and announces a
// reconnect import, an exit is reported and its message shown once the sheet has gone. The item
// id is cleared after every attempt, so the host's button can start the next. It keeps its own
// store, never bound to the list. The link sheet is drawn on the bridge it makes from the token.
// Main thread only.
class BankReconnectModifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bank links' reconnect service owns its modifier.")
    Q_MOC_INCLUDE("features/ledgerkit/banklink/page/PlaidLinkBridge.h")
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged FINAL)
    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)
    // The open sheet's link token; empty while no sheet is up.
    Q_PROPERTY(QString linkToken READ linkToken NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString noticeMessage READ noticeMessage NOTIFY stateChanged FINAL)
    // The open sheet's bridge; null while no sheet is up (or no maker of bridges was given).
    Q_PROPERTY(fenlark::bankconnections::PlaidLinkBridge *bridge READ bridge NOTIFY stateChanged FINAL)

public:
    enum class State { Idle, Requesting, LinkOpen, Closing, NoticeShown };
    Q_ENUM(State)

    struct Dependencies
    {
        BackfillAnnouncements *announcements = nullptr;
        // Makes the sheet's bridge for each token; none opens no sheet.
        PlaidLinkSheets *sheets = nullptr;
    };

    explicit BankReconnectModifier(Dependencies dependencies, QObject *parent = nullptr);
    ~BankReconnectModifier() override;

    // The host's view appeared: the store gets the facade when it has none. An item id set
    // before this starts nothing.
    void appear(backend::BackendCalls *facade);

    QString itemId() const { return m_itemId; }
    void setItemId(const QString &itemId);

    State state() const;
    QString linkToken() const { return m_session ? QString::fromStdString(m_session->token) : QString(); }
    QString noticeTitle() const { return m_notice ? m_notice->title : QString(); }
    QString noticeMessage() const { return m_notice ? m_notice->message : QString(); }
    const PlaidConnectionsStore &store() const { return m_store; }
    PlaidLinkBridge *bridge() const { return m_bridge; }
    // The next sheet's bridge comes from these.
    void setSheets(PlaidLinkSheets *sheets) { m_deps.sheets = sheets; }

    // The link sheet's outcomes, then its dismissal, whatever closed it.
    void handleLinkSuccess(const PlaidLinkSuccess &success);
    void handleLinkExit(const PlaidLinkExitDetails &details);
    Q_INVOKABLE void sheetDismissed();
    // "OK" or any dismissal of the notice.
    Q_INVOKABLE void dismissNotice();

Q_SIGNALS:
    void itemIdChanged();
    void stateChanged();
    // Once per attempt that started: the link works again, or it did not (no token, an exit, or
    // a sheet closed without an outcome).
    void attemptEnded(bool repaired);

private:
    struct LinkSession
    {
        std::string token;
        std::string updateItemId;
    };
    struct Notice
    {
        QString title;
        QString message;
    };

    void startReconnect(const std::string &itemId);
    void clearItemId();
    void openSheet(const std::string &token);
    void dropBridge();

    Dependencies m_deps;
    PlaidConnectionsStore m_store;
    QPointer<backend::BackendCalls> m_facade;
    bool m_appeared = false;
    QString m_itemId;
    bool m_requesting = false;
    std::optional<LinkSession> m_session;
    QPointer<PlaidLinkBridge> m_bridge;
    bool m_closing = false;
    std::optional<Notice> m_pendingNotice;
    std::optional<Notice> m_notice;
    rx::Cancellable m_tokenCall;
    rx::Cancellable m_syncCall;
    std::uint64_t m_attempt = 0;
};

} // namespace fenlark::bankconnections
