#pragma once

#include "features/settings/household/TeamTexts.h"
#include "platform/listmodel/KeyedListModel.h"
#include "ui/page/ConfirmTarget.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace fenlark::household {
class HouseholdTeam;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::settings {

// The household's members, pending invitations and invite form, over the household's member
// store: who gets a manage menu and which entries, the invite section's case (a household at
// its member limit is full), the two confirmations, and one toast per store outcome titled by
// the last action started here. Changes are off while the page is locked; the server refuses
// them to anyone who may not manage members. Main thread only.
class TeamSectionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The household category makes its sections.")
    // Rows: userId, title, description, roleLabel, showsMenu, menuLabel, menuEnabled, canMakeAdmin,
    // canMakeMember, canRemove.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *members READ membersObject CONSTANT FINAL)
    // Rows: invitationId, email, description, isBusy, canRevoke, revokeLabel.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *invitations READ invitationsObject CONSTANT FINAL)
    Q_PROPERTY(bool hasOverview READ hasOverview NOTIFY changed FINAL)
    Q_PROPERTY(bool showsLoadError READ showsLoadError NOTIFY changed FINAL)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed FINAL)
    Q_PROPERTY(QString membersTrailing READ membersTrailing NOTIFY changed FINAL)
    Q_PROPERTY(QString roleSentence READ roleSentence NOTIFY changed FINAL)
    Q_PROPERTY(bool hasInvitations READ hasInvitations NOTIFY changed FINAL)
    Q_PROPERTY(QString invitationsTrailing READ invitationsTrailing NOTIFY changed FINAL)
    Q_PROPERTY(InviteCase inviteCase READ inviteCase NOTIFY changed FINAL)
    Q_PROPERTY(QString inviteDescription READ inviteDescription NOTIFY changed FINAL)
    Q_PROPERTY(QString inviteEmail READ inviteEmail WRITE setInviteEmail NOTIFY changed FINAL)
    Q_PROPERTY(int inviteRole READ inviteRole WRITE setInviteRole NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList roleOptions READ roleOptions CONSTANT FINAL)
    Q_PROPERTY(bool isInviting READ isInviting NOTIFY changed FINAL)
    Q_PROPERTY(bool isRemoveSheetShown READ isRemoveSheetShown NOTIFY changed FINAL)
    Q_PROPERTY(QString removeMessage READ removeMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool isRevokeSheetShown READ isRevokeSheetShown NOTIFY changed FINAL)
    Q_PROPERTY(QString revokeMessage READ revokeMessage NOTIFY changed FINAL)

public:
    enum InviteCase { HouseholdFull, MayInvite, InvitingPaused, AdminsOnly };
    Q_ENUM(InviteCase)

    struct Dependencies
    {
        household::HouseholdTeam *team = nullptr; // outlives the model
        shell::SettingsToaster *toaster = nullptr;
        std::optional<QString> currentUserId;
    };

    explicit TeamSectionsModel(Dependencies dependencies, QObject *parent = nullptr);
    ~TeamSectionsModel() override;

    void setLocked(bool locked);
    bool isLocked() const { return m_isLocked; }
    // Viewers change nothing here, whatever the overview says.
    void setCanEdit(bool canEdit);

    listmodel::KeyedListModel *membersObject() const;
    listmodel::KeyedListModel *invitationsObject() const;
    bool hasOverview() const;
    bool showsLoadError() const;
    QString loadError() const;
    QString membersTrailing() const;
    QString roleSentence() const;
    bool hasInvitations() const;
    QString invitationsTrailing() const;
    InviteCase inviteCase() const;
    QString inviteDescription() const;
    QString inviteEmail() const { return m_inviteEmail; }
    void setInviteEmail(const QString &email);
    int inviteRole() const { return int(m_inviteRole); }
    void setInviteRole(int role);
    static QVariantList roleOptions();
    bool isInviting() const;
    bool isRemoveSheetShown() const { return m_removing.isShown(); }
    QString removeMessage() const;
    bool isRevokeSheetShown() const { return m_revoking.isShown(); }
    QString revokeMessage() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void sendInvite();
    Q_INVOKABLE void makeAdmin(const QString &userId);
    Q_INVOKABLE void makeMember(const QString &userId);
    Q_INVOKABLE void askToRemove(const QString &userId);
    Q_INVOKABLE void removeSheetClosed();
    Q_INVOKABLE void confirmRemoval();
    Q_INVOKABLE void askToRevoke(const QString &invitationId);
    Q_INVOKABLE void revokeSheetClosed();
    Q_INVOKABLE void confirmRevocation();

Q_SIGNALS:
    void changed();

private:
    struct State;

    void refresh();
    void infoArrived();
    void errorArrived();
    void changeRole(const QString &userId, household::TeamMemberRole role);
    bool mayChange() const;

    Dependencies m_deps;
    std::unique_ptr<State> m_state;
    bool m_isLocked = false;
    bool m_canEdit = true;
    QString m_inviteEmail;
    household::TeamMemberRole m_inviteRole = household::TeamMemberRole::Member;
    ui::ConfirmTarget<household::TeamMember> m_removing;
    ui::ConfirmTarget<household::TeamInvitation> m_revoking;
    teamtexts::Action m_lastAction = teamtexts::Action::None;
};

} // namespace fenlark::settings
