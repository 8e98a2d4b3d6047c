/*
 * Turns the member store's overview into two keyed row lists and one set of values, and sends the
 * user's actions back to that store. Store signals and changes of the lock or edit right run
 * refresh, which sets the rows before the values because the values count the invitation rows.
 * Role changes and the two confirmation sheets look their item up by id in the current overview
 * before going on. Messages from the store come back through infoArrived and errorArrived, which
 * title their toasts by m_lastAction, so an action records itself there before it calls the store.
 */
#include "features/settings/household/page/TeamSectionsModel.h"

#include "backend/records/QtText.h"
#include "features/household/exports/HouseholdTeam.h"
#include "platform/listmodel/KeyedList.h"
#include "shell/SettingsToaster.h"
#include "shell/SidebarText.h"

#include <QVariantMap>

namespace fenlark::settings {

namespace {

using listmodel::field;

// One member as the list shows it. A new field also needs a name in State's table to be readable
// as a role, and the defaulted equality takes it into the comparison of rows.
struct MemberRow
{
    std::string userId;
    QString title;
    QString description;
    QString roleLabel;
    // The member's picture (none: the initials show).
    QUrl avatarUrl;
    QString initials;
    bool showsMenu = false;
    QString menuLabel;
    bool menuEnabled = false;
    bool canMakeAdmin = false;
    bool canMakeMember = false;
    bool canRemove = false;
    bool operator==(const MemberRow &) const = default;
};

struct PendingRow
{
    std::string invitationId;
    QString email;
    QString description;
    bool isBusy = false;
    // Independent of isBusy: a row whose revocation is running can still have this true, so a view
    // has to look at both.
    bool canRevoke = false;
    QString revokeLabel;
    bool operator==(const PendingRow &) const = default;
};

// Gives the free-standing tr() calls in this namespace's code the translation context of the
// model.
struct SectionTexts
{
    Q_DECLARE_TR_FUNCTIONS(TeamSectionsModel)
};

// Blank counts as missing: an absent text and one of spaces both give false, so no empty-looking
// line is shown for them.
bool holdsText(const std::optional<records::Text> &text)
{
    return text && !records::qstr(*text).trimmed().isEmpty();
}

} // namespace

// Keeps the row types and list templates out of the header. The strings are the role names the
// view reads, and each list is keyed by the row's id, so ids must be unique within a list.
struct TeamSectionsModel::State
{
    listmodel::KeyedList<MemberRow> members{{{"userId", field<&MemberRow::userId>},
                                             {"title", field<&MemberRow::title>},
                                             {"description", field<&MemberRow::description>},
                                             {"roleLabel", field<&MemberRow::roleLabel>},
                                             {"avatarUrl", field<&MemberRow::avatarUrl>},
                                             {"initials", field<&MemberRow::initials>},
                                             {"showsMenu", field<&MemberRow::showsMenu>},
                                             {"menuLabel", field<&MemberRow::menuLabel>},
                                             {"menuEnabled", field<&MemberRow::menuEnabled>},
                                             {"canMakeAdmin", field<&MemberRow::canMakeAdmin>},
                                             {"canMakeMember", field<&MemberRow::canMakeMember>},
                                             {"canRemove", field<&MemberRow::canRemove>}},
                                            [](const MemberRow &r) -> listmodel::ListKey { return r.userId; }};
    listmodel::KeyedList<PendingRow> invitations{{{"invitationId", field<&PendingRow::invitationId>},
                                                     {"email", field<&PendingRow::email>},
                                                     {"description", field<&PendingRow::description>},
                                                     {"isBusy", field<&PendingRow::isBusy>},
                                                     {"canRevoke", field<&PendingRow::canRevoke>},
                                                     {"revokeLabel", field<&PendingRow::revokeLabel>}},
                                                    [](const PendingRow &r) -> listmodel::ListKey { return r.invitationId; }};
};

TeamSectionsModel::TeamSectionsModel(Dependencies dependencies, QObject *parent)
    : SectionObject(parent)
    , m_deps(std::move(dependencies))
    , m_state(std::make_unique<State>())
{
    // Without a store nothing is connected, and the refresh below still gives the values of a
    // model with no overview. With one, `this` is the context object, so the connections end with
    // the model.
    if (household::HouseholdTeam *team = m_deps.team) {
        const auto update = [this] { refresh(); };
        for (auto signal : {&household::HouseholdTeam::overviewChanged, &household::HouseholdTeam::isLoadingChanged,
                            &household::HouseholdTeam::loadErrorChanged, &household::HouseholdTeam::isSyncingChanged,
                            &household::HouseholdTeam::isInvitingChanged, &household::HouseholdTeam::busyMemberIdChanged,
                            &household::HouseholdTeam::busyInvitationIdChanged})
            connect(team, signal, this, update);
        // Texts already there when the sections first show are not acted on.
        connect(team, &household::HouseholdTeam::infoMessageChanged, this, &TeamSectionsModel::infoArrived);
        // Messages have handlers of their own because they are used up when shown, while the
        // signals above only ask for a new reading of the store.
        connect(team, &household::HouseholdTeam::actionErrorChanged, this, &TeamSectionsModel::errorArrived);
    }
    // Reads what the store already holds, since no signal will announce it again.
    refresh();
}

TeamSectionsModel::~TeamSectionsModel() = default;

listmodel::KeyedListModel *TeamSectionsModel::membersObject() const { return &m_state->members; }
listmodel::KeyedListModel *TeamSectionsModel::invitationsObject() const { return &m_state->invitations; }

void TeamSectionsModel::setLocked(bool locked)
{
    if (locked == m_isLocked)
        return;
    m_isLocked = locked;
    refresh();
}

void TeamSectionsModel::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    refresh();
}

// Covers the page lock and the edit right only. Whether the household lets this user manage
// members is asked separately, through the member menu or canManageMembers.
bool TeamSectionsModel::mayChange() const
{
    return !m_isLocked && m_canEdit;
}

bool TeamSectionsModel::hasOverview() const
{
    return m_deps.team && m_deps.team->overview();
}

// Folds the overview, the lock and the edit right into one case. With no overview yet the answer
// is AdminsOnly, which offers no form.
TeamInviteCase TeamSectionsModel::inviteCase() const
{
    if (!hasOverview())
        return TeamInviteCase::AdminsOnly;
    // A copy, because canManageMembers is narrowed on it next and the store's overview must stay
    // as it is.
    household::TeamOrganization organization = m_deps.team->overview()->organization;
    // A viewer's page offers nothing to invite with, as for a member who is no admin.
    organization.canManageMembers = organization.canManageMembers && m_canEdit;
    // Pending invitations are passed along with the members, so the rule can weigh both against
    // the limit.
    switch (teamtexts::inviteCase(organization, m_isLocked, int(m_deps.team->overview()->members.size()),
                                  int(m_deps.team->overview()->invitations.size()))) {
    case teamtexts::InviteCase::Full:
        return TeamInviteCase::HouseholdFull;
    case teamtexts::InviteCase::MayInvite:
        return TeamInviteCase::MayInvite;
    case teamtexts::InviteCase::Paused:
        return TeamInviteCase::InvitingPaused;
    case teamtexts::InviteCase::AdminsOnly:
        return TeamInviteCase::AdminsOnly;
    }
    // Reached only by a value outside the cases above; it falls back to the case without a form.
    return TeamInviteCase::AdminsOnly;
}

QString TeamSectionsModel::inviteDescription(TeamInviteCase inviteCase) const
{
    switch (inviteCase) {
    case TeamInviteCase::HouseholdFull:
        // Reads the overview and its memberLimit unchecked. HouseholdFull must therefore come from
        // inviteCase for the present overview, and the rule behind it must give Full only when a
        // limit is set.
        return teamtexts::limitMessage(*m_deps.team->overview()->organization.memberLimit,
                                       int(m_deps.team->overview()->invitations.size()));
    case TeamInviteCase::MayInvite:
        if (!m_deps.mailsInvitations)
            return SectionTexts::tr("They'll share and manage this budget with you. They'll find the invitation in the app when they sign in with that address.");
        return SectionTexts::tr("They'll share and manage this budget with you. Existing Fenlark users see the invitation in the app; everyone else gets it by email.");
    case TeamInviteCase::InvitingPaused:
        return SectionTexts::tr("Inviting is paused while this account is scheduled for deletion.");
    case TeamInviteCase::AdminsOnly:
        return SectionTexts::tr("Only household admins can invite members.");
    }
    return {};
}

// Builds the whole value set afresh from the store, the rows and the form state, then hands it
// over in one go. Anything that changes one of these sources has to call this afterwards.
void TeamSectionsModel::updateValues()
{
    TeamSectionsValues v;
    v.hasOverview = hasOverview();
    // An error counts as a load error only while there is nothing to show; once an overview is
    // there, the rows stay and this is false.
    v.showsLoadError = !v.hasOverview && m_deps.team && m_deps.team->loadError();
    v.loadError = m_deps.team ? m_deps.team->loadError().value_or(QString()) : QString();
    if (v.hasOverview) {
        const household::TeamOverview &overview = *m_deps.team->overview();
        v.membersTrailing = teamtexts::membersTrailing(true, m_deps.team->isSyncing(), int(overview.members.size()));
        v.roleSentence = teamtexts::roleSentence(overview.organization);
    }
    // Counted from the rows, not the overview, which is why refresh replaces the rows first. Two
    // pending rows give "2", none gives an empty text.
    const std::size_t pending = m_state->invitations.rows().size();
    v.hasInvitations = pending > 0;
    v.invitationsTrailing = pending ? QString::number(pending) : QString();
    v.inviteCase = inviteCase();
    v.inviteDescription = inviteDescription(v.inviteCase);
    v.inviteEmail = m_inviteEmail;
    v.inviteRole = int(m_inviteRole);
    v.isInviting = m_deps.team && m_deps.team->isInviting();
    v.isRemoveSheetShown = m_removing.isShown();
    v.removeMessage = m_removing.shown() ? teamtexts::removeMessage(*m_removing.shown()) : QString();
    v.isRevokeSheetShown = m_revoking.isShown();
    v.revokeMessage = m_revoking.shown() ? SectionTexts::tr("%1 will no longer be able to join with this invite.")
                                               .arg(records::qstr(m_revoking.shown()->emailAddress))
                                         : QString();
    set(std::move(v));
}

// Keeps the text as given; cleaning and checking wait for sendInvite. The early return stops a
// field bound both ways from echoing its own value.
void TeamSectionsModel::setInviteEmail(const QString &email)
{
    if (email == m_inviteEmail)
        return;
    m_inviteEmail = email;
    updateValues();
}

void TeamSectionsModel::setInviteRole(int role)
{
    const auto chosen = role == int(household::TeamMemberRole::Admin) ? household::TeamMemberRole::Admin
                                                                     : household::TeamMemberRole::Member;
    if (chosen == m_inviteRole)
        return;
    m_inviteRole = chosen;
    updateValues();
}

// The value is the enum's number, the same one that setInviteRole compares and inviteRole reports,
// so the three must stay in step.
QVariantList TeamSectionsModel::roleOptions()
{
    QVariantList options;
    for (const auto role : {household::TeamMemberRole::Member, household::TeamMemberRole::Admin})
        options.append(QVariantMap{{QStringLiteral("value"), int(role)}, {QStringLiteral("label"), household::teamMemberRoleLabel(role)}});
    return options;
}

// Only asks for the overview again; the result arrives through the signals connected in the
// constructor.
void TeamSectionsModel::retry()
{
    if (m_deps.team)
        m_deps.team->subscribeOverview();
}

void TeamSectionsModel::sendInvite()
{
    // Checks the case again at the moment of sending, as the lock, the edit right or the member
    // count may have changed since the form was drawn. A second press during a running invitation
    // is dropped.
    if (!m_deps.team || m_deps.team->isInviting() || inviteCase() != TeamInviteCase::MayInvite)
        return;
    const QString cleaned = teamtexts::cleanedEmail(m_inviteEmail);
    // A bad address is reported here without reaching the store, and m_lastAction stays as it was.
    if (const std::optional<QString> problem = teamtexts::inviteProblem(cleaned)) {
        if (m_deps.toaster)
            m_deps.toaster->show(teamtexts::errorTitle(teamtexts::Action::Invite), *problem, true);
        return;
    }
    m_lastAction = teamtexts::Action::Invite;
    // Copied with the cleaned address, so the toast names what was sent even if the form is
    // changed before the answer.
    const household::TeamMemberRole role = m_inviteRole;
    QPointer<TeamSectionsModel> self(this);
    m_deps.team->createInvitation(cleaned, role, [self, cleaned, role](bool sent) {
        // When nothing was sent the address stays in the form for another try; only success clears
        // it. The chosen role is kept either way.
        if (!self || !sent)
            return;
        self->setInviteEmail(QString());
        if (self->m_deps.toaster)
            self->m_deps.toaster->show(SectionTexts::tr("Invitation sent"), teamtexts::invitedMessage(cleaned, role, self->m_deps.mailsInvitations), false);
    });
}

// Shared by makeAdmin and makeMember. An id that is no longer in the overview matches nothing, and
// the call ends without effect.
void TeamSectionsModel::changeRole(const QString &userId, household::TeamMemberRole role)
{
    if (!hasOverview() || !mayChange())
        return;
    for (const household::TeamMember &member : m_deps.team->overview()->members) {
        if (records::qstr(member.clerkUserId) != userId)
            continue;
        // The same rule that refresh uses for the row, worked out again on current data, so a menu
        // left open cannot start a change that is no longer offered.
        const teamtexts::MemberMenu menu = teamtexts::memberMenu(member, m_deps.team->overview()->organization, m_isLocked,
                                                                 teamtexts::isCurrentUser(member, m_deps.currentUserId));
        // busyMemberId is optional: when it is empty the comparison is false and the change goes
        // on.
        if (!menu.shown || m_deps.team->busyMemberId() == userId)
            return;
        // The role must match an entry the menu offers now; asking for Admin while makeAdmin is
        // false does nothing.
        if ((role == household::TeamMemberRole::Admin && !menu.makeAdmin) || (role == household::TeamMemberRole::Member && !menu.makeMember))
            return;
        m_lastAction = teamtexts::Action::Role;
        m_deps.team->changeMemberRole(member, role);
        return;
    }
}

void TeamSectionsModel::makeAdmin(const QString &userId) { changeRole(userId, household::TeamMemberRole::Admin); }
void TeamSectionsModel::makeMember(const QString &userId) { changeRole(userId, household::TeamMemberRole::Member); }

// Opens the confirmation only; the store is not called until confirmRemoval.
void TeamSectionsModel::askToRemove(const QString &userId)
{
    if (!hasOverview() || !mayChange())
        return;
    for (const household::TeamMember &member : m_deps.team->overview()->members) {
        if (records::qstr(member.clerkUserId) != userId)
            continue;
        const teamtexts::MemberMenu menu = teamtexts::memberMenu(member, m_deps.team->overview()->organization, m_isLocked,
                                                                 teamtexts::isCurrentUser(member, m_deps.currentUserId));
        if (!menu.shown || !menu.removeEnabled)
            return;
        // The sheet holds the member itself, so confirmRemoval needs no second lookup by id.
        m_removing.open(member);
        updateValues();
        return;
    }
}

// close() tells whether there was a change, and the values are rebuilt only then, so a repeated
// closed signal from the view costs nothing.
template<class T>
void TeamSectionsModel::closeSheet(ui::ConfirmTarget<T> &target)
{
    if (!target.close())
        return;
    updateValues();
}

template<class T>
void TeamSectionsModel::confirmSheet(ui::ConfirmTarget<T> &target, teamtexts::Action action,
                                     void (household::HouseholdTeam::*send)(const T &))
{
    // The item is taken before the sheet closes, and the sheet closes before the checks. If the
    // page was locked meanwhile, the sheet still goes away and nothing is sent; with no item left
    // to take, a second confirmation sends nothing either.
    const std::optional<T> item = target.take();
    closeSheet(target);
    if (!item || !m_deps.team || !mayChange())
        return;
    m_lastAction = action;
    (m_deps.team->*send)(*item);
}

void TeamSectionsModel::removeSheetClosed() { closeSheet(m_removing); }

void TeamSectionsModel::confirmRemoval()
{
    confirmSheet(m_removing, teamtexts::Action::Remove, &household::HouseholdTeam::removeMember);
}

void TeamSectionsModel::askToRevoke(const QString &invitationId)
{
    // Asks canManageMembers as well, matching canRevoke in the rows, since invitations have no
    // member menu to carry that rule.
    if (!hasOverview() || !mayChange() || !m_deps.team->overview()->organization.canManageMembers)
        return;
    for (const household::TeamInvitation &invitation : m_deps.team->overview()->invitations) {
        if (records::qstr(invitation.clerkInvitationId) != invitationId)
            continue;
        m_revoking.open(invitation);
        updateValues();
        return;
    }
}

void TeamSectionsModel::revokeSheetClosed() { closeSheet(m_revoking); }

void TeamSectionsModel::confirmRevocation()
{
    confirmSheet(m_revoking, teamtexts::Action::Revoke, &household::HouseholdTeam::revokeInvitation);
}

void TeamSectionsModel::infoArrived()
{
    // The signal carries no text, so a change to "no message" also arrives here and stops.
    if (!m_deps.team || !m_deps.team->infoMessage())
        return;
    // Text and kind are copied before the message is cleared, as the toast still needs them
    // afterwards.
    const QString text = *m_deps.team->infoMessage();
    const household::TeamInfoKind kind = m_deps.team->infoKind();
    m_deps.team->clearInfoMessage();
    const QString title = teamtexts::infoTitle(m_lastAction, kind);
    // An empty title means this outcome gets no toast; the message has been cleared all the same.
    if (!title.isEmpty() && m_deps.toaster)
        m_deps.toaster->show(title, text, false);
}

void TeamSectionsModel::errorArrived()
{
    if (!m_deps.team || !m_deps.team->actionError())
        return;
    // Copied before clearing, as above. The error is cleared even when there is no toaster to show
    // it.
    const QString text = *m_deps.team->actionError();
    m_deps.team->clearActionError();
    if (m_deps.toaster)
        m_deps.toaster->show(teamtexts::errorTitle(m_lastAction), text, true);
}

// Rebuilds both lists from the store. Without an overview the two vectors stay empty, which
// empties the lists too.
void TeamSectionsModel::refresh()
{
    std::vector<MemberRow> members;
    std::vector<PendingRow> invitations;
    if (hasOverview()) {
        const household::TeamOverview &overview = *m_deps.team->overview();
        const std::optional<QString> busyMember = m_deps.team->busyMemberId();
        const std::optional<QString> busyInvitation = m_deps.team->busyInvitationId();
        for (const household::TeamMember &member : overview.members) {
            const bool self = teamtexts::isCurrentUser(member, m_deps.currentUserId);
            // Someone who may not edit gets a default menu, and the row's menu flags below are
            // taken from it.
            const teamtexts::MemberMenu menu = m_canEdit ? teamtexts::memberMenu(member, overview.organization, m_isLocked, self)
                                                         : teamtexts::MemberMenu{};
            MemberRow row;
            row.userId = member.clerkUserId;
            row.title = teamtexts::memberTitle(member, m_deps.currentUserId);
            row.description = holdsText(member.email) ? records::qstr(*member.email) : QString();
            row.roleLabel = teamtexts::roleLabel(member.role, member.isOwner);
            const std::optional<QString> picture = member.imageUrl ? std::optional(records::qstr(*member.imageUrl)) : std::nullopt;
            // With no picture, or none that yields an address, the URL is empty and the view falls
            // back on the initials.
            row.avatarUrl = shell::sidebar::accountAvatarUrl(std::nullopt, std::nullopt, picture).value_or(QUrl());
            row.initials = shell::sidebar::accountInitials(teamtexts::memberDisplayName(member));
            row.showsMenu = menu.shown;
            row.menuLabel = SectionTexts::tr("Manage %1").arg(teamtexts::memberDisplayName(member));
            // With no busy member the optional is empty and differs from any id, so a shown menu
            // is enabled. While "a" is busy, only the row of "a" is disabled.
            row.menuEnabled = menu.shown && busyMember != records::qstr(member.clerkUserId);
            row.canMakeAdmin = menu.makeAdmin;
            row.canMakeMember = menu.makeMember;
            row.canRemove = menu.removeEnabled;
            members.push_back(std::move(row));
        }
        for (const household::TeamInvitation &invitation : overview.invitations) {
            PendingRow row;
            row.invitationId = invitation.clerkInvitationId;
            row.email = records::qstr(invitation.emailAddress);
            row.description = SectionTexts::tr("Invited as %1").arg(teamtexts::roleLabel(invitation.role));
            // The reverse comparison: an empty optional equals no id, so no row is busy.
            row.isBusy = busyInvitation == records::qstr(invitation.clerkInvitationId);
            row.canRevoke = overview.organization.canManageMembers && mayChange();
            row.revokeLabel = SectionTexts::tr("Revoke invitation for %1").arg(row.email);
            invitations.push_back(std::move(row));
        }
    }
    // The lists take the finished rows before updateValues runs, because that call reads the
    // invitation count back from them.
    m_state->members.setRows(std::move(members));
    m_state->invitations.setRows(std::move(invitations));
    updateValues();
}

} // namespace fenlark::settings
