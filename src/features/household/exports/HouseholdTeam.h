#pragma once

#include "features/household/exports/TeamInfoKind.h"
#include "features/household/exports/TeamMemberRole.h"
#include "features/household/exports/TeamOverview.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace fenlark::household {

// The household's members and pending invitations with the four member actions (invite, revoke,
// change a role, remove), as the household settings use them; the household makes one for each
// settings page that asks. The server decides who may do what; each outcome is a text that
// stays until a reader clears it. Main thread only.
class HouseholdTeam : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~HouseholdTeam() override;

    // Follows the connection: each return of it subscribes the overview when none runs.
    virtual void start() = 0;
    // Replaces the overview subscription; a known overview stays shown meanwhile.
    virtual void subscribeOverview() = 0;
    virtual bool isOverviewSubscribed() const = 0;

    // `done` gets whether the invitation was sent.
    virtual void createInvitation(const QString &emailAddress, TeamMemberRole role, std::function<void(bool sent)> done) = 0;
    virtual void revokeInvitation(const TeamInvitation &invitation) = 0;
    virtual void changeMemberRole(const TeamMember &member, TeamMemberRole role) = 0;
    virtual void removeMember(const TeamMember &member) = 0;
    virtual void clearActionError() = 0;
    virtual void clearInfoMessage() = 0;

    virtual const std::optional<TeamOverview> &overview() const = 0;
    virtual bool isLoading() const = 0;
    virtual const std::optional<QString> &loadError() const = 0;
    virtual const std::optional<QString> &actionError() const = 0;
    virtual const std::optional<QString> &infoMessage() const = 0;
    // Of the information text now kept; Done when there is none.
    virtual TeamInfoKind infoKind() const = 0;
    virtual bool isSyncing() const = 0;
    virtual bool isInviting() const = 0;
    virtual const std::optional<QString> &busyMemberId() const = 0;
    virtual const std::optional<QString> &busyInvitationId() const = 0;

Q_SIGNALS:
    void overviewChanged();
    void isLoadingChanged();
    void loadErrorChanged();
    void actionErrorChanged();
    void infoMessageChanged();
    void isSyncingChanged();
    void isInvitingChanged();
    void busyMemberIdChanged();
    void busyInvitationIdChanged();
};

} // namespace fenlark::household
