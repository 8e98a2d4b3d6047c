#pragma once

#include "navigation/RailStatusBoard.h"
#include "backend/records/BackendConnectionState.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientOptions.h"
#include "shell/PageStoreCatalog.h"
#include "shell/SessionPageStores.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace fenlark::shell {

class PageStatusWarmer;

// The page stores and the sidebar's status board of the household the window shows. Another
// household replaces both with new, empty ones (pages are rebuilt on the new set); no household,
// or the same one, keeps them. 1.2 s after a set comes into use its warm-up starts. Main thread.
class PageStoresOwner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window shell makes the page stores owner.")
    Q_PROPERTY(fenlark::shell::SessionPageStores *stores READ stores NOTIFY storesChanged FINAL)
    Q_PROPERTY(fenlark::navigation::RailStatusBoard *statusBoard READ statusBoard NOTIFY storesChanged FINAL)
    Q_PROPERTY(QString organizationId READ organizationIdText NOTIFY storesChanged FINAL)

public:
    static constexpr std::chrono::milliseconds kWarmUpDelay{1200};

    struct Services
    {
        const PageStoreCatalog *catalog;
        backend::BackendSession *backend; // may be null (renders, tests)
        rx::Publisher<records::BackendConnectionState> connection;
        realtime::TimerSource *timers;
        // The features' status rules of the facade's data; none: no such lines.
        const std::vector<FacadeStatusRule> *statusRules = nullptr;
    };

    // `organizationId`: the household last active in the sign-in session, if known.
    PageStoresOwner(Services services, std::optional<QString> organizationId, QObject *parent = nullptr);
    ~PageStoresOwner() override;

    SessionPageStores *stores() const { return m_stores.get(); }
    navigation::RailStatusBoard *statusBoard() const { return m_board.get(); }
    const std::optional<QString> &organizationId() const { return m_organizationId; }

    // The household observer's report.
    void switchOrganization(const std::optional<QString> &organizationId);
    Q_INVOKABLE void switchOrganizationTo(const QString &organizationId);

Q_SIGNALS:
    void storesChanged();

private:
    void makeSet();
    QString organizationIdText() const { return m_organizationId.value_or(QString()); }

    Services m_services;
    std::optional<QString> m_organizationId;
    // Declared so the warmer goes before the stores and the board it reads.
    std::unique_ptr<SessionPageStores> m_stores;
    std::unique_ptr<navigation::RailStatusBoard> m_board;
    std::unique_ptr<PageStatusWarmer> m_warmer;
    std::unique_ptr<realtime::TimerSource::Handle> m_warmUpTask;
};

} // namespace fenlark::shell
