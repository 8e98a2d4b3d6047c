/*
 * Answers the household settings through whichever gate is attached at the moment. Lookups and
 * lists go to the gate's auth client and are cut down to the settings' own types, while switching
 * and accepting go through the gate itself. Both of those wrap their callback in announcing(),
 * whose changed() tells listeners to read again. The gate is held by a guarded pointer, so a
 * destroyed gate counts as none.
 */
#include "features/household/page/HouseholdSettingsLink.h"

#include "backend/facade/BackendSession.h"
#include "features/household/page/HouseholdAccessGate.h"
#include "features/household/page/HouseholdGateServices.h"
#include "features/household/team/store/TeamStore.h"

namespace fenlark::household {

namespace {

// Each list is fetched as one page from offset 0, so a 101st membership or a 21st invitation would
// not be shown.
constexpr int kListedMemberships = 100;
constexpr int kListedInvitations = 20;

} // namespace

HouseholdSettingsLink::HouseholdSettingsLink(backend::BackendSession *facade, QString redirectOrigin, HouseholdAccess *access,
                                             QObject *parent)
    : HouseholdSettings(parent)
    , m_facade(facade)
    , m_redirectOrigin(std::move(redirectOrigin))
    , m_access(access)
{
}

HouseholdSettingsLink::~HouseholdSettingsLink() = default;

// Null detaches. Attaching the same gate again stays silent, so listeners read again only for a
// real change.
void HouseholdSettingsLink::attach(HouseholdAccessGate *gate)
{
    if (gate == m_gate)
        return;
    m_gate = gate;
    Q_EMIT changed();
}

std::optional<QString> HouseholdSettingsLink::currentUserId() const
{
    if (!m_gate)
        return std::nullopt;
    const auto user = m_gate->auth().currentUser();
    return user ? std::optional<QString>(user->id) : std::nullopt;
}

// Empty without a gate or a session, so callers cannot tell those two cases apart here.
QString HouseholdSettingsLink::activeOrganizationId() const
{
    if (!m_gate)
        return {};
    const auto session = m_gate->auth().currentSession();
    return session ? session->lastActiveOrganizationId : QString();
}

void HouseholdSettingsLink::listMemberships(std::function<void(QList<Membership>)> done)
{
    // Without a signed-in user nothing is requested and `done` runs before this returns.
    if (!m_gate || !m_gate->auth().currentUser())
        return done({});
    // A failed request also ends in an empty list: the error is dropped, and `done` still runs.
    m_gate->auth().listMemberships(0, kListedMemberships, [done = std::move(done)](Expected<QList<auth::AuthMembership>, QString> r) {
        QList<Membership> memberships;
        if (r)
            for (const auth::AuthMembership &m : *r)
                memberships.append({m.id, m.organizationId, m.organizationName});
        done(memberships);
    });
}

void HouseholdSettingsLink::listInvitations(std::function<void(QList<Invitation>)> done)
{
    if (!m_gate || !m_gate->auth().currentUser())
        return done({});
    m_gate->auth().listInvitations(0, kListedInvitations, QStringLiteral("pending"),
                                   [done = std::move(done)](Expected<QList<auth::AuthInvitation>, QString> r) {
                                       QList<Invitation> invitations;
                                       if (r)
                                           for (const auth::AuthInvitation &i : *r)
                                               invitations.append({i.id, i.organizationId, i.organizationName});
                                       done(invitations);
                                   });
}

void HouseholdSettingsLink::switchHousehold(const QString &organizationId, Done done)
{
    // An engaged but empty error is a refusal without a text; nullopt would report success.
    if (!m_gate)
        return done(QString());
    m_gate->switchHousehold(organizationId, announcing(std::move(done)));
}

void HouseholdSettingsLink::acceptInvitation(const Invitation &invitation, Done done)
{
    if (!m_gate)
        return done(QString());
    m_gate->acceptAndSwitch(invitation.id, invitation.organizationId, announcing(std::move(done)));
}

// The team gets the facade and access as they are now, and either may be null, since both are
// guarded pointers.
std::unique_ptr<HouseholdTeam> HouseholdSettingsLink::makeTeam()
{
    return std::make_unique<TeamStore>(TeamStore::Dependencies{m_facade, m_redirectOrigin, HouseholdWrites(m_access.data())});
}

// Wraps `done` so that changed() goes out first and listeners have been told by the time the
// caller hears the outcome. If the link is gone by then, only the signal is skipped; an empty
// `done` is allowed.
HouseholdSettings::Done HouseholdSettingsLink::announcing(Done done)
{
    // The session's household may have changed, whatever the outcome.
    return [self = QPointer<HouseholdSettingsLink>(this), done = std::move(done)](std::optional<QString> error) {
        if (self)
            Q_EMIT self->changed();
        if (done)
            done(std::move(error));
    };
}

} // namespace fenlark::household
