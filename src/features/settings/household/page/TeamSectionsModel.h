#pragma once

#include "features/settings/household/rules/TeamTexts.h"
#include "platform/listmodel/KeyedListModel.h"
#include "ui/page/ConfirmTarget.h"
#include "ui/page/SectionObject.h"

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

namespace teaminvitecase {
Q_NAMESPACE
QML_NAMED_ELEMENT(TeamInviteCase)

// What the invite section shows: the full household, the form, or why there is no form.
enum class TeamInviteCase { HouseholdFull, MayInvite, InvitingPaused, AdminsOnly };
Q_ENUM_NS(TeamInviteCase)
} // namespace teaminvitecase

using teaminvitecase::TeamInviteCase;

struct TeamSectionsValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, hasOverview);
    FENLARK_VALUE(bool, showsLoadError);
    FENLARK_VALUE(QString, loadError);
    FENLARK_VALUE(QString, membersTrailing);
    FENLARK_VALUE(QString, roleSentence);
    FENLARK_VALUE(bool, hasInvitations);
    FENLARK_VALUE(QString, invitationsTrailing);
    // Named in full: QML finds the enum under its namespace.
    FENLARK_VALUE_OR(fenlark::settings::teaminvitecase::TeamInviteCase, inviteCase, fenlark::settings::TeamInviteCase::AdminsOnly);
    FENLARK_VALUE(QString, inviteDescription);
    FENLARK_VALUE(QString, inviteEmail);
    // A household::TeamMemberRole, as the role options number it.
    FENLARK_VALUE(int, inviteRole);
    FENLARK_VALUE(bool, isInviting);
    FENLARK_VALUE(bool, isRemoveSheetShown);
    FENLARK_VALUE(QString, removeMessage);
    FENLARK_VALUE(bool, isRevokeSheetShown);
    FENLARK_VALUE(QString, revokeMessage);
    bool operator==(const TeamSectionsValues &) const = default;
};

// The household's members, pending invitations and invite form, over the household's member
// store: who gets a manage menu and which entries, the invite section's case (a household at
// its member limit is full), the two confirmations, and one toast per store outcome titled by
// the last action started here. Changes are off while the page is locked; the server refuses
// them to anyone who may not manage members. Main thread only.
class TeamSectionsModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<TeamSectionsModel, TeamSectionsValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::settings::TeamSectionsValues)
    // Rows: userId, title, description, roleLabel, avatarUrl, initials, showsMenu, menuLabel, menuEnabled, canMakeAdmin,
    // canMakeMember, canRemove.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *members READ membersObject CONSTANT FINAL)
    // Rows: invitationId, email, description, isBusy, canRevoke, revokeLabel.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *invitations READ invitationsObject CONSTANT FINAL)
    Q_PROPERTY(QVariantList roleOptions READ roleOptions CONSTANT FINAL)

public:
    struct Dependencies
    {
        household::HouseholdTeam *team = nullptr; // outlives the model
        shell::SettingsToaster *toaster = nullptr;
        std::optional<QString> currentUserId;
        bool mailsInvitations = true; // the invited also get an e-mail
    };

    explicit TeamSectionsModel(Dependencies dependencies, QObject *parent = nullptr);
    ~TeamSectionsModel() override;

    void setLocked(bool locked);
    bool isLocked() const { return m_isLocked; }
    // Viewers change nothing here, whatever the overview says.
    void setCanEdit(bool canEdit);

    listmodel::KeyedListModel *membersObject() const;
    listmodel::KeyedListModel *invitationsObject() const;
    static QVariantList roleOptions();

    Q_INVOKABLE void setInviteEmail(const QString &email);
    // A household::TeamMemberRole's number; anything else is a member.
    Q_INVOKABLE void setInviteRole(int role);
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

private:
    struct State;

    // The rows, then the values.
    void refresh();
    void updateValues();
    bool hasOverview() const;
    TeamInviteCase inviteCase() const;
    QString inviteDescription(TeamInviteCase inviteCase) const;
    void infoArrived();
    void errorArrived();
    void changeRole(const QString &userId, household::TeamMemberRole role);
    bool mayChange() const;
    // The sheet of `target` closed without a choice.
    template<class T>
    void closeSheet(ui::ConfirmTarget<T> &target);
    // The sheet of `target` confirmed: its item goes to the team by `send`, once.
    template<class T>
    void confirmSheet(ui::ConfirmTarget<T> &target, teamtexts::Action action, void (household::HouseholdTeam::*send)(const T &));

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
