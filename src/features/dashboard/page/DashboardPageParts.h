#pragma once

#include "features/dashboard/page/DashboardPageModel.h"
#include "features/dashboard/views/DashboardSyncPillModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::bankconnections {
class BankConnections;
}
namespace fenlark::debt {
class DebtOverview;
}
namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
} // namespace fenlark::shell

namespace fenlark::dashboard {

// What one dashboard page in the signed-in window draws from: its page model over the
// household's page stores and its header pill, both fed by the bank links store, with every
// navigation request carried to the window's navigator or panel presenter. Made per page and
// owned by it. Main thread only.
class DashboardPageParts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DashboardPages.make")
    Q_PROPERTY(fenlark::dashboard::DashboardPageModel *pageModel READ pageModel CONSTANT FINAL)
    Q_PROPERTY(fenlark::dashboard::DashboardSyncPillModel *syncPill READ syncPill CONSTANT FINAL)

public:
    DashboardPageParts(shell::AuthenticatedShell &shell, shell::SessionPageStores &stores, QObject *parent = nullptr);
    ~DashboardPageParts() override;

    DashboardPageModel *pageModel() const { return m_pageModel; }
    DashboardSyncPillModel *syncPill() const { return m_syncPill; }

private:
    void connectionsChanged();
    void openSettings(const QString &anchor, const QString &destination);
    void openCategory(const QString &categoryId);
    void openDebt(const QString &debtId);
    void panelChanged();

    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<backend::BackendSession> m_backend;
    QPointer<bankconnections::BankConnections> m_connections;
    QPointer<debt::DebtOverview> m_debts;
    DashboardPageModel *m_pageModel = nullptr;
    DashboardSyncPillModel *m_syncPill = nullptr;
};

} // namespace fenlark::dashboard
