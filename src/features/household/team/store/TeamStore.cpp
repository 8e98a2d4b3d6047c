/*
 * Loads the household's team overview as a live feed and runs the actions that change the team.
 * start listens to the connection; a Connected state opens the feed, whose values arrive in
 * applyOverview and whose end arrives in handleOverviewEnd. The actions go through send, which
 * hands the result to a callback that sets a message and clears the busy state raised before the
 * call. An action does not edit m_overview: the new state comes through the feed. Without a
 * backend no feed opens, and an action ends at once with an error message.
 */
#include "features/household/team/store/TeamStore.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "features/household/team/records/TeamCreateInvitationResult.h"
#include "features/household/team/records/TeamRevokeInvitationResult.h"
#include "features/household/team/records/TeamSuccessResult.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcTeam, "fenlark.team")

namespace fenlark::household {

namespace {

using realtime::ClientError;

// A reply this client could not read is its own failure, not a text for the person.
QString failureText(const ClientError &error, const char *fallback)
{
    const QString text = QCoreApplication::translate("TeamStore", fallback);
    if (error.kind == ClientError::Kind::Internal)
        return text;
    return QString::fromStdString(backend::userFacingErrorMessage(error, text.toStdString()));
}

QString text(const records::Text &value) { return QString::fromUtf8(value.data(), qsizetype(value.size())); }

// Shared body of the setters that stay silent when the value is the same. T is deduced from both
// `field` and `value`, so the two types must match exactly: this is why the clearing methods pass
// `std::optional<QString>()` and not `std::nullopt`.
template<class T>
void assign(T &field, T value, TeamStore &store, void (TeamStore::*changed)())
{
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT(store.*changed)();
}

} // namespace

TeamStore::TeamStore(Dependencies dependencies, QObject *parent)
    : HouseholdTeam(parent)
    , m_facade(dependencies.backend)
    , m_redirectOrigin(std::move(dependencies.redirectOrigin))
    , m_feeds(dependencies.backend ? backend::callsOf(dependencies.backend) : nullptr)
    , m_writes(std::move(dependencies.writes))
{
}

TeamStore::~TeamStore() = default;

void TeamStore::start()
{
    if (!m_connection.isEmpty() || !m_facade)
        return;
    QPointer<TeamStore> self(this);
    m_connection = m_facade->connectionStates().removeDuplicates().receiveOnMain().subscribe(
        [self](records::BackendConnectionState state) {
            if (self)
                self->handleConnectionState(state);
        });
}

// An ended feed is opened anew from here: handleOverviewEnd lowers m_overviewRunning, and the next
// Connected state subscribes again. Equal states in a row are filtered out in start, so this takes
// a change of state, such as offline and then Connected.
void TeamStore::handleConnectionState(const records::BackendConnectionState &state)
{
    // Going offline leaves a running subscription alone.
    if (state.kind() == records::BackendConnectionState::Kind::Connected && !m_overviewRunning)
        subscribeOverview();
}

void TeamStore::subscribeOverview()
{
    backend::BackendCalls *calls = m_feeds.backend();
    if (!calls)
        return;
    m_feeds.reset();
    // Loading shows when there is nothing to display yet; a renewed feed leaves the overview
    // already held in place.
    setIsLoading(!m_overview);
    setLoadError(std::nullopt);
    // Raised before the subscription, so an end reported during keep lowers it and is not
    // overwritten afterwards.
    m_overviewRunning = true;
    m_feeds.keep(*this, calls->cachedLiveQuery<TeamOverview>("team:getTeamOverview", {}, kSnapshotKey),
                 &TeamStore::applyOverview, &TeamStore::handleOverviewEnd);
}

void TeamStore::applyOverview(TeamOverview overview)
{
    const bool changed = m_overview != overview;
    m_overview = std::move(overview);
    if (changed)
        Q_EMIT overviewChanged();
    setIsLoading(false);
    setLoadError(std::nullopt);
    if (m_overview->organization.canManageMembers && !m_hasSynced) {
        // Set before the sync starts, so further overviews do not start another. An overview
        // without the right to manage members leaves it as it is, and a later one with the right
        // still syncs.
        m_hasSynced = true;
        syncMembersAndInvitations();
    }
}

// Three outcomes: a failure shows its text, and an overview already held stays; a normal end
// without an overview shows the interrupted text, since loading would otherwise stay on; a normal
// end with one changes nothing but the running flag.
void TeamStore::handleOverviewEnd(const rx::Completion<ClientError> &completion)
{
    m_overviewRunning = false;
    if (completion.isFailure()) {
        setIsLoading(false);
        setLoadError(failureText(completion.error(), kLoadFailed));
    } else if (!m_overview) {
        setIsLoading(false);
        setLoadError(QCoreApplication::translate("TeamStore", kInterrupted));
    }
}

// `outcome` gets either a reply and a null error, or no reply and an error, so a callback may
// dereference the reply once it has found the error null. The error lives only as long as the
// callback runs and must be copied to be kept.
template<class T>
void TeamStore::send(const char *name, backend::BackendArgs args, Outcome<T> outcome)
{
    backend::BackendCalls *calls = m_feeds.backend();
    if (!calls) {
        const auto missing = ClientError::internalError("no backend");
        // Runs before send returns, so callers raise their busy flags before calling send; raised
        // afterwards, they would stay set.
        outcome(*this, std::nullopt, &missing);
        return;
    }
    QPointer<TeamStore> self(this);
    // Value and completion arrive in separate callbacks; this shared slot carries the value
    // between them, and `outcome` waits for the completion.
    auto reply = std::make_shared<std::optional<T>>();
    m_calls.add(m_writes.action<T>(*calls, name, std::move(args))
                    .subscribe([reply](T value) { *reply = std::move(value); },
                               [self, reply, outcome = std::move(outcome)](rx::Completion<ClientError> completion) {
                                   // With the store gone `outcome` is not run, so a `done` passed
                                   // to createInvitation is then not called either.
                                   if (!self)
                                       return;
                                   if (completion.isFailure()) {
                                       outcome(*self, std::nullopt, &completion.error());
                                   } else if (*reply) {
                                       outcome(*self, std::move(*reply), nullptr);
                                   } else {
                                       // A success that brought no value is turned into an error,
                                       // which keeps the rule that a null error comes with a
                                       // reply.
                                       const auto none = ClientError::internalError("the action sent no reply");
                                       outcome(*self, std::nullopt, &none);
                                   }
                               }));
}

void TeamStore::syncMembersAndInvitations()
{
    backend::BackendCalls *calls = m_feeds.backend();
    if (!calls)
        return;
    QPointer<TeamStore> self(this);
    // The overview that led here may be a kept snapshot shown while offline, so the refreshes wait
    // for a connection, and the syncing flag rises after that wait.
    m_calls.add(calls->waitUntilConnected().subscribe([self](bool) {
        if (!self)
            return;
        self->setIsSyncing(true);
        self->send<TeamSuccessResult>(
            "teamActions:refreshMembers", {}, [](TeamStore &store, std::optional<TeamSuccessResult>, const ClientError *error) {
                if (error)
                    qCWarning(lcTeam).noquote() << "refreshMembers failed:" << QString::fromStdString(error->description());
                // Sent whether or not the members refresh failed, and from within its callback, so
                // the two run one after the other and the syncing flag falls after the second.
                store.send<TeamSuccessResult>("teamActions:refreshInvitations", {},
                                              [](TeamStore &store, std::optional<TeamSuccessResult>, const ClientError *error) {
                                                  if (error)
                                                      qCWarning(lcTeam).noquote() << "refreshInvitations failed:"
                                                                                  << QString::fromStdString(error->description());
                                                  store.setIsSyncing(false);
                                              });
            });
    }));
}

// `then` runs after success and failure alike and is called unchecked, so it must hold a function.
// The syncing flag has already fallen when it runs.
void TeamStore::refreshInvitations(std::function<void(TeamStore &store)> then)
{
    setIsSyncing(true);
    // Its failure changes nothing: the live overview still shows what the server has.
    send<TeamSuccessResult>("teamActions:refreshInvitations", {},
                            [then = std::move(then)](TeamStore &store, std::optional<TeamSuccessResult>, const ClientError *) {
                                store.setIsSyncing(false);
                                then(store);
                            });
}

void TeamStore::createInvitation(const QString &emailAddress, TeamMemberRole role, std::function<void(bool sent)> done)
{
    if (!done)
        done = [](bool) {};
    // An address of nothing but spaces becomes empty here and is refused before a call is sent.
    const QString address = emailAddress.trimmed().toLower();
    if (address.isEmpty()) {
        setActionError(QCoreApplication::translate("TeamStore", kEnterEmail));
        done(false);
        return;
    }
    setIsInviting(true);
    const auto args = backend::BackendArgs()
                          .set("emailAddress", address.toStdString())
                          .set("role", std::string(teamMemberRoleRawValue(role)))
                          .set("redirectOrigin", m_redirectOrigin.toStdString());
    send<TeamCreateInvitationResult>(
        "teamActions:createInvitation", args,
        [address, role, done](TeamStore &store, std::optional<TeamCreateInvitationResult>, const ClientError *error) {
            if (!error) {
                store.setInfoMessage(QCoreApplication::translate("TeamStore", "%1 was invited as %2.")
                                         .arg(address, teamMemberRoleLabel(role)));
                // The invitation is out, so `done` gets true even if this refresh fails. The
                // inviting flag stays set until the refresh has ended.
                store.refreshInvitations([done](TeamStore &store) {
                    store.setIsInviting(false);
                    done(true);
                });
                return;
            }
            if (isAlreadyMemberError(*error)) {
                store.send<TeamSuccessResult>("teamActions:refreshMembers", {},
                                              [done](TeamStore &store, std::optional<TeamSuccessResult>, const ClientError *) {
                                                  store.setActionError(QCoreApplication::translate("TeamStore", kAlreadyMember));
                                                  store.setIsInviting(false);
                                                  done(false);
                                              });
                return;
            }
            store.setActionError(failureText(*error, kInviteFailed));
            store.setIsInviting(false);
            done(false);
        });
}

void TeamStore::revokeInvitation(const TeamInvitation &invitation)
{
    setBusyInvitationId(text(invitation.clerkInvitationId));
    const auto args = backend::BackendArgs().set("invitationId", std::string(invitation.clerkInvitationId.view()));
    send<TeamRevokeInvitationResult>(
        "teamActions:revokeInvitation", args,
        [](TeamStore &store, std::optional<TeamRevokeInvitationResult> reply, const ClientError *error) {
            const auto finish = [](TeamStore &store) { store.setBusyInvitationId(std::nullopt); };
            // The order of the tests decides: a reply with `success` false and `alreadyResolved`
            // true gives the info message, while false and false gives the revoke error.
            if (error) {
                store.setActionError(failureText(*error, kRevokeFailed));
                finish(store);
            } else if (reply->alreadyResolved) {
                // Nothing was left to revoke, whatever `success` says.
                store.setInfoMessage(QCoreApplication::translate("TeamStore", kAlreadyResolved), household::TeamInfoKind::InvitationAlreadyResolved);
                // `finish` is passed on, so the invitation stays busy until the refresh has ended.
                store.refreshInvitations(finish);
            } else if (!reply->success) {
                store.setActionError(QCoreApplication::translate("TeamStore", kRevokeFailed));
                finish(store);
            } else {
                store.setInfoMessage(QCoreApplication::translate("TeamStore", kRevoked));
                store.refreshInvitations(finish);
            }
        });
}

// No refresh follows a success, unlike with invitations; the new role shows when the live overview
// brings it. The busy id is cleared on error, refusal and success alike.
void TeamStore::changeMemberRole(const TeamMember &member, TeamMemberRole role)
{
    setBusyMemberId(text(member.clerkUserId));
    const auto args = backend::BackendArgs()
                          .set("clerkUserId", std::string(member.clerkUserId.view()))
                          .set("role", std::string(teamMemberRoleRawValue(role)));
    send<TeamSuccessResult>("teamActions:changeMemberRole", args,
                            [](TeamStore &store, std::optional<TeamSuccessResult> reply, const ClientError *error) {
                                if (error)
                                    store.setActionError(failureText(*error, kRoleFailed));
                                else if (!reply->success)
                                    store.setActionError(QCoreApplication::translate("TeamStore", kRoleFailed));
                                else
                                    store.setInfoMessage(QCoreApplication::translate("TeamStore", kRoleUpdated));
                                store.setBusyMemberId(std::nullopt);
                            });
}

void TeamStore::removeMember(const TeamMember &member)
{
    setBusyMemberId(text(member.clerkUserId));
    const auto args = backend::BackendArgs().set("clerkUserId", std::string(member.clerkUserId.view()));
    send<TeamSuccessResult>("teamActions:removeMember", args,
                            [](TeamStore &store, std::optional<TeamSuccessResult> reply, const ClientError *error) {
                                if (error)
                                    store.setActionError(failureText(*error, kRemoveFailed));
                                else if (!reply->success)
                                    store.setActionError(QCoreApplication::translate("TeamStore", kRemoveFailed));
                                else
                                    store.setInfoMessage(QCoreApplication::translate("TeamStore", kRemoved));
                                store.setBusyMemberId(std::nullopt);
                            });
}

bool TeamStore::isAlreadyMemberError(const ClientError &error)
{
    // Lowercased because the markers are lower case: ALREADY_MEMBER in `data` matches the first.
    // The second marker needs its own entry, since `_a_` stands between its words.
    const QString said = QString::fromStdString(error.data + ' ' + error.description()).toLower();
    // The identity service says it by code or, in some answers, only by this sentence.
    for (const char *marker : {"already_member", "already_a_member_in_organization", "already a member of the organization"})
        if (said.contains(QLatin1String(marker)))
            return true;
    return false;
}

void TeamStore::clearActionError() { assign(m_actionError, std::optional<QString>(), *this, &TeamStore::actionErrorChanged); }

void TeamStore::clearInfoMessage()
{
    m_infoKind = household::TeamInfoKind::Done;
    assign(m_infoMessage, std::optional<QString>(), *this, &TeamStore::infoMessageChanged);
}

void TeamStore::setIsLoading(bool value) { assign(m_isLoading, value, *this, &TeamStore::isLoadingChanged); }

void TeamStore::setLoadError(std::optional<QString> value)
{
    assign(m_loadError, std::move(value), *this, &TeamStore::loadErrorChanged);
}

// A message repeated after an action still tells of that action.
void TeamStore::setActionError(QString value)
{
    m_actionError = std::move(value);
    Q_EMIT actionErrorChanged();
}

void TeamStore::setInfoMessage(QString value, household::TeamInfoKind kind)
{
    // Text and kind are both set before the signal, so a listener reads a matching pair. The
    // signal goes out even when the text is the same.
    m_infoMessage = std::move(value);
    m_infoKind = kind;
    Q_EMIT infoMessageChanged();
}

void TeamStore::setIsSyncing(bool value) { assign(m_isSyncing, value, *this, &TeamStore::isSyncingChanged); }

void TeamStore::setIsInviting(bool value) { assign(m_isInviting, value, *this, &TeamStore::isInvitingChanged); }

void TeamStore::setBusyMemberId(std::optional<QString> value)
{
    assign(m_busyMemberId, std::move(value), *this, &TeamStore::busyMemberIdChanged);
}

void TeamStore::setBusyInvitationId(std::optional<QString> value)
{
    assign(m_busyInvitationId, std::move(value), *this, &TeamStore::busyInvitationIdChanged);
}

} // namespace fenlark::household
