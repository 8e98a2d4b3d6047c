/*
 * Keeps at most one history import screen current. Announcements enter at present(), which updates
 * that screen or replaces it, and close requests end in dismiss(). Both take the old screen down
 * through retire(), and screenChanged() follows once m_screen has its new value.
 */
#include "features/bankconnections/page/BankBackfillPresenter.h"

#include "backend/facade/BackendCalls.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"

namespace fenlark::bankconnections {

BankBackfillPresenter::BankBackfillPresenter(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(dependencies)
    , m_backend(dependencies.backend)
{
    if (m_deps.announcements)
        connect(m_deps.announcements, &BackfillAnnouncements::started, this, &BankBackfillPresenter::present);
}

BankBackfillPresenter::~BankBackfillPresenter() = default;

void BankBackfillPresenter::present(const BackfillSession &session)
{
    // The same link keeps its screen object, so screenChanged() is not emitted.
    if (m_screen && m_screen->session().itemId == session.itemId) {
        m_screen->setSession(session);
        return;
    }
    auto screen = std::make_unique<BankBackfillStore>(session, BankBackfillStore::Dependencies{m_deps.timers});
    connect(screen.get(), &BankBackfillStore::closeRequested, this, &BankBackfillPresenter::dismiss);
    screen->start(m_backend);
    retire();
    m_screen = std::move(screen);
    Q_EMIT screenChanged();
}

void BankBackfillPresenter::dismiss()
{
    if (!m_screen)
        return;
    retire();
    Q_EMIT screenChanged();
}

void BankBackfillPresenter::retire()
{
    if (!m_screen)
        return;
    // Its query and timers end now; it goes once the view has let go of it.
    m_screen->disconnect(this);
    m_screen->stop();
    // Moved, not deleted, because the screen may be the sender of the closeRequested being
    // handled. The assignment destroys the screen retired before it.
    m_retired = std::move(m_screen);
}

} // namespace fenlark::bankconnections
