#pragma once

#include "features/household/exports/HouseholdSettings.h"

#include <QPointer>
#include <QString>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::household {

class HouseholdAccess;
class HouseholdAccessGate;

// The household settings' way to the person's households: through the gate of the signed-in
// user, which the composition root attaches each time it makes one, so that a switch from the
// window runs the gate's own opening of a household. Without a gate it lists nothing and
// refuses to switch. Main thread only.
class HouseholdSettingsLink : public HouseholdSettings
{
    Q_OBJECT

public:
    // `redirectOrigin`: the service's website origin, sent with invitations; `access` gates the
    // team's member actions.
    HouseholdSettingsLink(backend::BackendSession *facade, QString redirectOrigin, HouseholdAccess *access = nullptr,
                          QObject *parent = nullptr);
    ~HouseholdSettingsLink() override;

    void attach(HouseholdAccessGate *gate);

    std::optional<QString> currentUserId() const override;
    QString activeOrganizationId() const override;
    void listMemberships(std::function<void(QList<Membership>)> done) override;
    void listInvitations(std::function<void(QList<Invitation>)> done) override;
    void switchHousehold(const QString &organizationId, Done done) override;
    void acceptInvitation(const Invitation &invitation, Done done) override;
    std::unique_ptr<HouseholdTeam> makeTeam() override;

private:
    Done announcing(Done done);

    QPointer<backend::BackendSession> m_facade;
    QString m_redirectOrigin;
    QPointer<HouseholdAccess> m_access;
    QPointer<HouseholdAccessGate> m_gate;
};

} // namespace fenlark::household
