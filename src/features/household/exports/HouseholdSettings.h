#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace fenlark::household {

class HouseholdTeam;

// What the household settings may do with the signed-in person's households, provided by the
// household through the feature registry: the memberships and the session's active one, the
// pending invitations addressed to the person, a switch and an acceptance, and the member store
// of the active household. A switch or an acceptance makes the household active the one way the
// window's household is opened: the former household's data and snapshots go, the new one's
// are read, and its bootstrap runs again; `done` comes only once all of that is over. Main
// thread only.
class HouseholdSettings : public QObject
{
    Q_OBJECT

public:
    struct Membership
    {
        QString id;
        QString organizationId;
        QString organizationName;
        bool operator==(const Membership &) const = default;
    };
    struct Invitation
    {
        QString id;
        QString organizationId;
        QString organizationName;
        bool operator==(const Invitation &) const = default;
    };
    // None on success, else the service's description (possibly empty).
    using Done = std::function<void(std::optional<QString> error)>;

    using QObject::QObject;
    ~HouseholdSettings() override;

    virtual std::optional<QString> currentUserId() const = 0;
    // The session's last active household; empty without a session or one.
    virtual QString activeOrganizationId() const = 0;
    // In the service's order; empty on a failure or while signed out.
    virtual void listMemberships(std::function<void(QList<Membership>)> done) = 0;
    // The first page of 20 pending invitations; empty on a failure or while signed out.
    virtual void listInvitations(std::function<void(QList<Invitation>)> done) = 0;
    virtual void switchHousehold(const QString &organizationId, Done done) = 0;
    // Accepts, then opens the inviting household.
    virtual void acceptInvitation(const Invitation &invitation, Done done) = 0;
    // The active household's member store, owned by the caller.
    virtual std::unique_ptr<HouseholdTeam> makeTeam() = 0;

Q_SIGNALS:
    // The person, the session or the memberships changed.
    void changed();
};

} // namespace fenlark::household
