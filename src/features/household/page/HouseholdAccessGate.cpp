/*
 * Brings a person to an open household through a chain of asynchronous calls, each callback
 * starting the next step. Loading, accepting and switching meet in openHousehold and go on to
 * bootstrap, and the Routine passed along decides who hears the outcome: the gate's own view
 * state, or the `done` kept in m_switchDone. Callbacks hold a QPointer to the gate and stop when
 * it is gone. View state is announced through the single `changed` signal.
 */
#include "features/household/page/HouseholdAccessGate.h"

#include "features/household/page/HouseholdGateServices.h"
#include "platform/auth/UserDisplayName.h"

#include <QPointer>
#include <QVariantMap>

namespace fenlark::household {

namespace {

constexpr int kMembershipPage = 100;
constexpr int kInvitationPage = 20;

} // namespace

HouseholdGateAuth::~HouseholdGateAuth() = default;
HouseholdGateBackend::~HouseholdGateBackend() = default;

QString HouseholdAccessGate::missingMembershipMessage()
{
    return tr("Your budget is still being prepared. Please try again.");
}

HouseholdAccessGate::HouseholdAccessGate(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
}

HouseholdAccessGate::~HouseholdAccessGate() = default;

void HouseholdAccessGate::start()
{
    QPointer<HouseholdAccessGate> self(this);
    m_blocked = m_deps.backend->accountBlocked().removeDuplicates().subscribe([self](bool blocked) {
        // The field starts as false, so a first value of false is dropped here, which
        // removeDuplicates alone would let through.
        if (!self || self->m_isAccountBlocked == blocked)
            return;
        self->m_isAccountBlocked = blocked;
        Q_EMIT self->changed();
    });
    load();
}

HouseholdAccessGate::Screen HouseholdAccessGate::screen() const
{
    // Tested before readiness, which a block leaves untouched: when the flag clears, a window that
    // was open shows its content again.
    if (m_isAccountBlocked)
        return Screen::Blocked;
    return m_isReady ? Screen::Content : Screen::Household;
}

QString HouseholdAccessGate::title() const
{
    if (m_isAccountBlocked)
        return tr("Access removed");
    return m_invitations.isEmpty() ? tr("Opening your budget") : tr("Join your household");
}

QString HouseholdAccessGate::symbol() const
{
    if (m_isAccountBlocked)
        return QStringLiteral("lock");
    return m_invitations.isEmpty() ? QStringLiteral("house") : QStringLiteral("users");
}

QVariantList HouseholdAccessGate::invitationRows() const
{
    QVariantList rows;
    for (const auth::AuthInvitation &invitation : m_invitations) {
        // While nothing has been accepted the optional is empty and equals no id. A row reads
        // "Open household" only after its acceptance went through and the opening still has to be
        // done.
        const bool accepted = m_acceptedInvitationId == invitation.id;
        rows.append(QVariantMap{{QStringLiteral("id"), invitation.id},
                                {QStringLiteral("organizationName"), invitation.organizationName},
                                {QStringLiteral("actionTitle"), accepted ? tr("Open household") : tr("Accept & switch")}});
    }
    return rows;
}

bool HouseholdAccessGate::offlineWithActiveHousehold() const
{
    if (!m_deps.backend->isOffline())
        return false;
    const auto session = m_deps.auth->currentSession();
    return session && !session->lastActiveOrganizationId.isEmpty();
}

void HouseholdAccessGate::load()
{
    const auto user = m_deps.auth->currentUser();
    if (!user)
        return;
    setWorking(true);
    setError(std::nullopt);
    // Offline with a household on the session: the window opens on the kept snapshots.
    if (offlineWithActiveHousehold())
        return finishReady();
    QPointer<HouseholdAccessGate> self(this);
    m_deps.auth->listMemberships(0, kMembershipPage, [self, user = *user](Expected<QList<auth::AuthMembership>, QString> r) {
        if (!self)
            return;
        if (!r)
            return self->fail(Routine::Load, r.error());
        // Read when the list arrives rather than before the call, so a household made active
        // meanwhile counts. With memberships A, B and C, an active B opens B; an empty or unlisted
        // active id opens A; an empty list leads on to the invitations.
        const auto session = self->m_deps.auth->currentSession();
        const QString active = session ? session->lastActiveOrganizationId : QString();
        const auth::AuthMembership *chosen = nullptr;
        for (const auth::AuthMembership &m : *r)
            if (!active.isEmpty() && m.organizationId == active) {
                // Points into the reply, which lives only as long as this callback; openHousehold
                // copies the id into its own callback for that reason.
                chosen = &m;
                break;
            }
        if (!chosen && !r->isEmpty())
            chosen = &r->first();
        if (chosen)
            return self->openHousehold(chosen->organizationId, user, Routine::Load);
        self->afterMemberships(user);
    });
}

void HouseholdAccessGate::afterMemberships(const auth::AuthUser &user)
{
    QPointer<HouseholdAccessGate> self(this);
    m_deps.auth->listInvitations(0, kInvitationPage, QStringLiteral("pending"),
                                 [self, user](Expected<QList<auth::AuthInvitation>, QString> r) {
                                     if (!self)
                                         return;
                                     if (!r)
                                         return self->fail(Routine::Load, r.error());
                                     // Stored even when empty, since title, symbol and rows are
                                     // all derived from this list.
                                     self->m_invitations = *r;
                                     Q_EMIT self->changed();
                                     // The household screen now offers them.
                                     if (!self->m_invitations.isEmpty())
                                         return self->setWorking(false);
                                     // The gate stays in its working state here, because the load
                                     // continues with the bootstrap.
                                     self->afterInvitations(user);
                                 });
}

void HouseholdAccessGate::afterInvitations(const auth::AuthUser &user)
{
    // Neither a household nor an invitation: the bootstrap makes one.
    QPointer<HouseholdAccessGate> self(this);
    m_bootstrap = m_deps.backend->bootstrapHousehold(
        user.id, auth::userDisplayName(user), true, [self, user](std::optional<HouseholdGateBackend::BootstrapFailure> failure) {
            if (!self)
                return;
            if (failure)
                return failure->cancelled ? self->cancel() : self->fail(Routine::Load, failure->message);
            // The bootstrap reports only a failure or none, not which household it made, so the
            // memberships are asked for again to learn the id.
            self->m_deps.auth->listMemberships(0, kMembershipPage, [self, user](Expected<QList<auth::AuthMembership>, QString> r) {
                if (!self)
                    return;
                if (!r)
                    return self->fail(Routine::Load, r.error());
                if (r->isEmpty())
                    return self->fail(Routine::Load, missingMembershipMessage());
                self->openHousehold(r->first().organizationId, user, Routine::Load);
            });
        });
}

void HouseholdAccessGate::accept(const QString &invitationId)
{
    // m_isWorking starts as true, so nothing can be accepted until the load has ended, and a
    // second press during an acceptance does nothing.
    if (m_isWorking)
        return;
    const auto user = m_deps.auth->currentUser();
    if (!user)
        return;
    const auto invitation = std::find_if(m_invitations.cbegin(), m_invitations.cend(),
                                         [&](const auth::AuthInvitation &i) { return i.id == invitationId; });
    if (invitation == m_invitations.cend())
        return;
    // Copied out of the list, because a load may replace m_invitations while the acceptance is
    // under way.
    const QString organizationId = invitation->organizationId;
    setWorking(true);
    setError(std::nullopt);
    // Accepted before, its household failed to open: only the opening is repeated.
    if (m_acceptedInvitationId == invitationId)
        return openHousehold(organizationId, *user, Routine::Accept);
    QPointer<HouseholdAccessGate> self(this);
    m_deps.auth->acceptInvitation(invitationId, [self, invitationId, organizationId, user = *user](std::optional<QString> error) {
        if (!self)
            return;
        if (error)
            return self->fail(Routine::Accept, *error);
        // Recorded before the opening starts, so that a failed opening does not make the next try
        // accept the same invitation twice. It also makes openHousehold force the bootstrap.
        self->m_acceptedInvitationId = invitationId;
        Q_EMIT self->changed();
        self->openHousehold(organizationId, user, Routine::Accept);
    });
}

std::optional<auth::AuthUser> HouseholdAccessGate::beginSwitch(SwitchDone done)
{
    auto user = m_deps.auth->currentUser();
    if (m_switchDone || !user) {
        // A refusal is told with an empty text and not with none, since none would mean that the
        // household is open.
        if (done)
            done(QString());
        return std::nullopt;
    }
    // A kept `done` is also the mark of a running switch; finishSwitch takes it away again.
    m_switchDone = std::move(done);
    return user;
}

void HouseholdAccessGate::switchHousehold(const QString &organizationId, SwitchDone done)
{
    // A switch leaves m_isWorking and the error text alone, as its outcome goes to the caller and
    // not to the gate's screen.
    if (const auto user = beginSwitch(std::move(done)))
        openHousehold(organizationId, *user, Routine::Switch);
}

void HouseholdAccessGate::acceptAndSwitch(const QString &invitationId, const QString &organizationId, SwitchDone done)
{
    const auto user = beginSwitch(std::move(done));
    if (!user)
        return;
    QPointer<HouseholdAccessGate> self(this);
    m_deps.auth->acceptInvitation(invitationId, [self, organizationId, user = *user](std::optional<QString> error) {
        if (!self)
            return;
        // Nothing has been cleared at this point, so the former household stays as it was.
        if (error)
            return self->finishSwitch(*error);
        self->openHousehold(organizationId, user, Routine::Switch);
    });
}

void HouseholdAccessGate::openHousehold(const QString &organizationId, const auth::AuthUser &user, Routine routine)
{
    // Another person signed in meanwhile, or nobody is: this routine is over.
    const auto current = m_deps.auth->currentUser();
    // Time has passed since the routine took its user, so the person is compared again before
    // anything is changed for them. A switch still has to answer its caller; the other routines
    // just stop working.
    if (!current || current->id != user.id)
        return routine == Routine::Switch ? finishSwitch(QString()) : cancel();
    const auto session = m_deps.auth->currentSession();
    if (!session)
        return routine == Routine::Switch ? finishSwitch(QString()) : cancel();
    // Already the active household, so its data and snapshots are kept. The bootstrap is forced
    // for a switch or after an acceptance; a plain load passes false.
    if (session->lastActiveOrganizationId == organizationId)
        return bootstrap(user, routine == Routine::Switch || m_acceptedInvitationId.has_value(), routine);
    QPointer<HouseholdAccessGate> self(this);
    m_deps.auth->setActiveOrganization(session->id, organizationId, [self, organizationId, user, routine](std::optional<QString> error) {
        if (!self)
            return;
        // A failed activation returns before the clearing below and so leaves the former data in
        // place.
        if (error)
            return self->fail(routine, *error);
        // The previous household's data and snapshots go before the new one's arrive.
        self->m_deps.backend->clearSnapshots();
        self->m_deps.backend->resetAllData();
        // Has to follow the two clearing calls, which would otherwise take away what is read here.
        self->m_deps.backend->hydrateSnapshots(user.id, organizationId);
        self->bootstrap(user, true, routine);
    });
}

void HouseholdAccessGate::bootstrap(const auth::AuthUser &user, bool force, Routine routine)
{
    QPointer<HouseholdAccessGate> self(this);
    m_bootstrap = m_deps.backend->bootstrapHousehold(
        user.id, auth::userDisplayName(user), force, [self, routine](std::optional<HouseholdGateBackend::BootstrapFailure> failure) {
            if (!self)
                return;
            // Success gives none, a cancelled bootstrap an empty text, a failed one its message;
            // the caller must therefore test for none and not for an empty text.
            if (routine == Routine::Switch)
                return self->finishSwitch(failure ? std::optional<QString>(failure->cancelled ? QString() : failure->message)
                                                  : std::nullopt);
            if (!failure)
                return self->finishReady();
            if (failure->cancelled)
                return self->cancel();
            self->fail(routine, failure->message);
        });
}

void HouseholdAccessGate::fail(Routine routine, const QString &message)
{
    // The open window's switch tells its caller; the gate's own screen is not concerned.
    if (routine == Routine::Switch)
        return finishSwitch(message);
    // A load that fails offline still opens the household the session names, on its snapshots.
    if (routine == Routine::Load && offlineWithActiveHousehold())
        return finishReady();
    // Set before the working state ends, as each call emits `changed`: a reader never finds the
    // gate idle with the message still to come.
    setError(message);
    setWorking(false);
}

void HouseholdAccessGate::cancel()
{
    // Leaves no message, since a cancelled routine is not an error to show.
    setWorking(false);
}

void HouseholdAccessGate::finishReady()
{
    // Readiness is announced before the working state ends, so no reader sees an idle household
    // screen in between. A later load finds the flag set and emits nothing here.
    if (!m_isReady) {
        m_isReady = true;
        Q_EMIT changed();
    }
    setWorking(false);
}

void HouseholdAccessGate::finishSwitch(std::optional<QString> error)
{
    // Emptied before the call, so `done` is told once and may itself begin another switch.
    if (SwitchDone done = std::exchange(m_switchDone, nullptr))
        done(std::move(error));
}

void HouseholdAccessGate::signOut()
{
    QPointer<HouseholdAccessGate> self(this);
    // May be handed to beforeSignOut and run much later, so it checks the gate again when it runs.
    auto signOutNow = [self] {
        if (!self)
            return;
        self->m_deps.auth->signOut([self](std::optional<QString> error) {
            // Only a failure is handled here; after a success the gate has nothing left to do.
            if (!self || !error)
                return;
            // Still signed in: the push registration ended for the sign-out comes back.
            if (self->m_deps.undoBeforeSignOut)
                self->m_deps.undoBeforeSignOut();
            self->setError(*error);
        });
    };
    // With a hook, the sign-out waits until the hook calls back; without one it starts at once.
    if (m_deps.beforeSignOut)
        m_deps.beforeSignOut(std::move(signOutNow));
    else
        signOutNow();
}

void HouseholdAccessGate::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT changed();
}

void HouseholdAccessGate::setError(std::optional<QString> message)
{
    // None and an empty text count as different here, though errorMessage() returns an empty
    // string for both.
    if (m_errorMessage == message)
        return;
    m_errorMessage = std::move(message);
    Q_EMIT changed();
}

} // namespace fenlark::household
