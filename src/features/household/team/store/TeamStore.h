#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/household/exports/HouseholdTeam.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/household/exports/TeamMemberRole.h"
#include "features/household/exports/TeamOverview.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace fenlark::records {
class BackendConnectionState;
}

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::household {

// What a team store is built from.
struct TeamStoreDependencies
{
    backend::BackendSession *backend = nullptr; // held weakly
    // The service's public website origin ("https://host"), sent with invitations.
    QString redirectOrigin;
    HouseholdWrites writes = {}; // the member actions
};

// The household's members and pending invitations for the household settings, and the four
// member actions: invite, revoke, change a role, remove. The overview comes from the snapshot
// cache first, then live; after a successful action nothing is patched here, the live overview
// brings the change. The server decides who may do what; a refusal comes back as a failure and
// its sentence is shown. Messages stay until a reader clears them; a new one replaces the old
// one of its kind. The first overview that lets the person manage members starts, once per
// store, a refresh of members then invitations. Main thread only.
class TeamStore : public HouseholdTeam
{
    Q_OBJECT

public:
    static constexpr const char *kSnapshotKey = "team.overview";
    // The store's own sentences, in English; shown through translate("TeamStore", …).
    static constexpr const char *kInterrupted = QT_TRANSLATE_NOOP("TeamStore", "The connection was interrupted.");
    static constexpr const char *kLoadFailed = QT_TRANSLATE_NOOP("TeamStore", "Couldn't load the household's members.");
    static constexpr const char *kEnterEmail = QT_TRANSLATE_NOOP("TeamStore", "Enter an email to send an invitation.");
    static constexpr const char *kAlreadyMember = QT_TRANSLATE_NOOP("TeamStore", "This person is already a member of your budget.");
    static constexpr const char *kInviteFailed = QT_TRANSLATE_NOOP("TeamStore", "Could not send invitation.");
    static constexpr const char *kRevoked = QT_TRANSLATE_NOOP("TeamStore", "The invitation has been revoked.");
    static constexpr const char *kAlreadyResolved = QT_TRANSLATE_NOOP("TeamStore", "This invite was already accepted, revoked, or expired. We removed it.");
    static constexpr const char *kRevokeFailed = QT_TRANSLATE_NOOP("TeamStore", "Could not revoke invitation.");
    static constexpr const char *kRoleUpdated = QT_TRANSLATE_NOOP("TeamStore", "Member role was updated.");
    static constexpr const char *kRoleFailed = QT_TRANSLATE_NOOP("TeamStore", "Could not update member role.");
    static constexpr const char *kRemoved = QT_TRANSLATE_NOOP("TeamStore", "The member was removed from the organization.");
    static constexpr const char *kRemoveFailed = QT_TRANSLATE_NOOP("TeamStore", "Could not remove this member.");

    using Dependencies = TeamStoreDependencies;

    explicit TeamStore(Dependencies dependencies, QObject *parent = nullptr);
    ~TeamStore() override;

    // Follows the connection: each change to connected subscribes the overview when none runs.
    // Later calls do nothing.
    void start() override;
    // Replaces the overview subscription; the old one ends without its end being handled. A
    // known overview stays shown meanwhile.
    void subscribeOverview() override;
    bool isOverviewSubscribed() const override { return m_overviewRunning; }

    // `done` gets whether the invitation was sent. The address is sent trimmed and lower-cased.
    void createInvitation(const QString &emailAddress, TeamMemberRole role, std::function<void(bool sent)> done = {}) override;
    void revokeInvitation(const TeamInvitation &invitation) override;
    void changeMemberRole(const TeamMember &member, TeamMemberRole role) override;
    void removeMember(const TeamMember &member) override;

    void clearActionError() override;
    void clearInfoMessage() override;

    // Whether a failed invitation says that the person is a member already.
    static bool isAlreadyMemberError(const realtime::ClientError &error);

    const std::optional<TeamOverview> &overview() const override { return m_overview; }
    bool hasOverview() const { return m_overview.has_value(); }
    bool isLoading() const override { return m_isLoading; }
    const std::optional<QString> &loadError() const override { return m_loadError; }
    const std::optional<QString> &actionError() const override { return m_actionError; }
    const std::optional<QString> &infoMessage() const override { return m_infoMessage; }
    household::TeamInfoKind infoKind() const override { return m_infoKind; }
    bool isSyncing() const override { return m_isSyncing; }
    bool isInviting() const override { return m_isInviting; }
    const std::optional<QString> &busyMemberId() const override { return m_busyMemberId; }
    const std::optional<QString> &busyInvitationId() const override { return m_busyInvitationId; }

private:
    template<class T>
    using Outcome = std::function<void(TeamStore &store, std::optional<T> reply, const realtime::ClientError *error)>;
    // Sends an action; `outcome` runs once, while the store lives, with the reply or the error.
    template<class T>
    void send(const char *name, backend::BackendArgs args, Outcome<T> outcome);

    void handleConnectionState(const records::BackendConnectionState &state);
    void applyOverview(TeamOverview overview);
    void handleOverviewEnd(const rx::Completion<realtime::ClientError> &completion);
    void syncMembersAndInvitations();
    void refreshInvitations(std::function<void(TeamStore &store)> then);

    void setIsLoading(bool value);
    void setLoadError(std::optional<QString> value);
    void setActionError(QString value);
    void setInfoMessage(QString value, household::TeamInfoKind kind = household::TeamInfoKind::Done);
    void setIsSyncing(bool value);
    void setIsInviting(bool value);
    void setBusyMemberId(std::optional<QString> value);
    void setBusyInvitationId(std::optional<QString> value);

    QPointer<backend::BackendSession> m_facade;
    QString m_redirectOrigin;
    backend::StoreFeeds m_feeds;
    rx::Cancellable m_connection;
    bool m_overviewRunning = false;
    bool m_hasSynced = false;
    std::optional<TeamOverview> m_overview;
    bool m_isLoading = false;
    std::optional<QString> m_loadError;
    std::optional<QString> m_actionError;
    std::optional<QString> m_infoMessage;
    household::TeamInfoKind m_infoKind = household::TeamInfoKind::Done;
    bool m_isSyncing = false;
    bool m_isInviting = false;
    std::optional<QString> m_busyMemberId;
    std::optional<QString> m_busyInvitationId;
    HouseholdWrites m_writes;
    // Actions in flight; they end with the store.
    rx::CancellableBag m_calls;
};

} // namespace fenlark::household
