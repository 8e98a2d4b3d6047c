/*
 * Builds the settings page's model and joins it to the window shell. `make` gives the session's
 * settings store its backend calls, wraps the shell in an adapter that answers for links, website
 * and browser, and then hands the page its clock and a signal connection. The adapter keeps no
 * answers of its own: it asks the shell on each call and gives empty ones when the shell is gone.
 */
#include "features/settings/page/SettingsPages.h"

#include "backend/facade/BackendSession.h"
#include "features/settings/page/SettingsPageModel.h"
#include "features/settings/page/SettingsPageServices.h"
#include "features/settings/store/SettingsStore.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"

#include <QDesktopServices>
#include <QPointer>

namespace fenlark::settings {

namespace {

const QString kDestination = QStringLiteral("settings");

// The page's services over the window shell's navigator and the app's website setting.
class SettingsWiring : public QObject, public SettingsPageServices
{
public:
    explicit SettingsWiring(shell::AuthenticatedShell *shell)
        : m_shell(shell)
    {
    }

    std::optional<navigation::PendingLink> pendingSettingsLink() const override
    {
        navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr;
        if (!navigator || !navigator->pendingLink() || navigator->pendingLink()->destination != kDestination)
            return std::nullopt;
        return navigator->pendingLink();
    }
    void clearPendingSettingsLink() override
    {
        // Goes through the same destination check, so another page's link survives. A match also
        // proves that the shell and its navigator exist, which the next line relies on.
        if (pendingSettingsLink())
            m_shell->navigator()->clearPendingLink();
    }
    QUrl websiteOrigin() const override { return m_shell ? m_shell->features().services().websiteOrigin : QUrl(); }
    bool openExternally(const QUrl &address) override { return QDesktopServices::openUrl(address); }

private:
    QPointer<shell::AuthenticatedShell> m_shell;
};

} // namespace

SettingsPageModel *SettingsPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    auto *store = stores->find<SettingsStore>();
    if (store)
        store->configure(backend::callsOf(stores->backend()));
    // Made without a parent because the page needs the reference in its constructor. The page
    // adopts it below, and as a QObject child it outlives the page's own destructor body.
    auto *wiring = new SettingsWiring(shell);
    auto *page = new SettingsPageModel(*wiring, store, owner);
    page->setNow([clock = shell->features().services().clock] { return clock->nowUtc(); });
    wiring->setParent(page);
    // `page` is the connection's context object, so the connection ends with it and the lambda
    // cannot run on a deleted page.
    if (shell->navigator())
        QObject::connect(shell->navigator(), &navigation::SectionNavigator::pendingLinkChanged, page,
                         [page] { page->readPendingLink(); });
    return page;
}

} // namespace fenlark::settings
