/*
 * Keeps the memberships and invitations last answered by the household store and derives the
 * displayed rows, name and mark from them. load() asks for both lists; refresh() rebuilds the rows
 * from the stored answers and the active organization id, and runs after each accepted answer,
 * each store change and each change of a busy flag. Switching and accepting set their flag, call
 * the store, then run the follow-up or show a toast and clear the flag. Answers may come after the
 * model is gone, so callbacks hold it through a QPointer.
 */
#include "features/settings/household/page/ActiveHouseholdModel.h"

#include "features/household/exports/HouseholdSettings.h"
#include "platform/listmodel/KeyedList.h"
#include "shell/SettingsToaster.h"

#include <QCoreApplication>

namespace fenlark::settings {

namespace {

using listmodel::field;

struct MembershipRow
{
    std::string membershipId;
    QString organizationId;
    QString name;
    QString mark;
    bool isActive = false;
    bool operator==(const MembershipRow &) const = default;
};

struct IncomingRow
{
    std::string invitationId;
    QString title;
    bool isBusy = false;
    bool canAccept = false;
    bool operator==(const IncomingRow &) const = default;
};

struct ActiveTexts
{
    Q_DECLARE_TR_FUNCTIONS(ActiveHouseholdModel)
};

} // namespace

// The keyed lists hold what the views show; memberships_ and incoming hold the raw answers, so a
// change of active household can rebuild the rows without asking the store again.
struct ActiveHouseholdModel::State
{
    listmodel::KeyedList<MembershipRow> memberships{{{"membershipId", field<&MembershipRow::membershipId>},
                                                     {"organizationId", field<&MembershipRow::organizationId>},
                                                     {"name", field<&MembershipRow::name>},
                                                     {"mark", field<&MembershipRow::mark>},
                                                     {"isActive", field<&MembershipRow::isActive>}},
                                                    [](const MembershipRow &r) -> listmodel::ListKey { return r.membershipId; }};
    listmodel::KeyedList<IncomingRow> invitations{{{"invitationId", field<&IncomingRow::invitationId>},
                                                     {"title", field<&IncomingRow::title>},
                                                     {"isBusy", field<&IncomingRow::isBusy>},
                                                     {"canAccept", field<&IncomingRow::canAccept>}},
                                                    [](const IncomingRow &r) -> listmodel::ListKey { return r.invitationId; }};
    QList<household::HouseholdSettings::Membership> memberships_;
    QList<household::HouseholdSettings::Invitation> incoming;
};

ActiveHouseholdModel::ActiveHouseholdModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_state(std::make_unique<State>())
{
    if (m_deps.households)
        connect(m_deps.households, &household::HouseholdSettings::changed, this, &ActiveHouseholdModel::refresh);
    refresh();
}

ActiveHouseholdModel::~ActiveHouseholdModel() = default;

listmodel::KeyedListModel *ActiveHouseholdModel::membershipsObject() const { return &m_state->memberships; }
listmodel::KeyedListModel *ActiveHouseholdModel::invitationsObject() const { return &m_state->invitations; }

QString ActiveHouseholdModel::markOf(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("H") : name.left(1).toUpper();
}

QString ActiveHouseholdModel::switcherName() const
{
    // An active id with no match in the loaded memberships, as before the first answer, falls
    // through to the placeholder.
    const QString active = m_deps.households ? m_deps.households->activeOrganizationId() : QString();
    if (!active.isEmpty())
        for (const auto &membership : m_state->memberships_)
            if (membership.organizationId == active)
                return membership.organizationName;
    return ActiveTexts::tr("Choose a household");
}

QString ActiveHouseholdModel::switcherMark() const
{
    return markOf(switcherName());
}

bool ActiveHouseholdModel::canSwitch() const
{
    return !m_isSwitching && !m_state->memberships_.isEmpty();
}

void ActiveHouseholdModel::load()
{
    if (!m_deps.households)
        return;
    // Both requests share one number. If load() runs twice, giving 1 and then 2, answers carrying
    // 1 are dropped, so a slow old reply cannot overwrite a newer list. The two answers may arrive
    // in either order, since each replaces only its own list.
    const std::uint64_t generation = ++m_generation;
    QPointer<ActiveHouseholdModel> self(this);
    m_deps.households->listMemberships([self, generation](QList<household::HouseholdSettings::Membership> memberships) {
        if (!self || self->m_generation != generation)
            return;
        self->m_state->memberships_ = std::move(memberships);
        self->refresh();
    });
    m_deps.households->listInvitations([self, generation](QList<household::HouseholdSettings::Invitation> invitations) {
        if (!self || self->m_generation != generation)
            return;
        self->m_state->incoming = std::move(invitations);
        self->refresh();
    });
}

void ActiveHouseholdModel::switchHousehold(const QString &organizationId)
{
    if (!m_deps.households || m_isSwitching)
        return;
    if (m_deps.households->activeOrganizationId() == organizationId)
        return;
    // Set before the call, so that even an answer delivered at once finds the flag set and clears
    // it.
    m_isSwitching = true;
    refresh();
    QPointer<ActiveHouseholdModel> self(this);
    // The window may rebuild this page while the household opens: what comes after does not
    // depend on it.
    m_deps.households->switchHousehold(organizationId, [self, after = m_deps.afterSwitch,
                                                        toaster = QPointer<shell::SettingsToaster>(m_deps.toaster)](
                                                           std::optional<QString> error) {
        // No error value means success; an empty one is still a failure and gets the fallback
        // text. The follow-up and the toaster are captured apart from self so they work without
        // the model.
        if (!error && after)
            after();
        if (error && toaster)
            toaster->show(ActiveTexts::tr("Unable to switch household"),
                          error->isEmpty() ? ActiveTexts::tr("The household could not be activated.") : *error, true);
        // Tested after the follow-up, which may have destroyed the model.
        if (self) {
            self->m_isSwitching = false;
            self->refresh();
        }
    });
}

void ActiveHouseholdModel::acceptInvitation(const QString &invitationId)
{
    // One acceptance at a time, whichever invitation it is for.
    if (!m_deps.households || m_acceptingId)
        return;
    // The store takes the whole invitation, so the id is looked up in the last answer; an id no
    // longer listed is ignored.
    const auto found = std::find_if(m_state->incoming.cbegin(), m_state->incoming.cend(),
                                    [&](const household::HouseholdSettings::Invitation &i) { return i.id == invitationId; });
    if (found == m_state->incoming.cend())
        return;
    m_acceptingId = invitationId;
    refresh();
    QPointer<ActiveHouseholdModel> self(this);
    m_deps.households->acceptInvitation(*found, [self, after = m_deps.afterAcceptance,
                                                 toaster = QPointer<shell::SettingsToaster>(m_deps.toaster)](std::optional<QString> error) {
        if (!error && after)
            after();
        if (error && toaster)
            toaster->show(ActiveTexts::tr("Couldn't accept invitation"), error->isEmpty() ? ActiveTexts::tr("Please try again.") : *error, true);
        if (!self)
            return;
        self->m_acceptingId.reset();
        self->refresh();
        // Only success asks for both lists again; after a failure the stored invitation stays and
        // can be accepted anew.
        if (!error)
            self->load();
    });
}

void ActiveHouseholdModel::refresh()
{
    const QString active = m_deps.households ? m_deps.households->activeOrganizationId() : QString();
    std::vector<MembershipRow> memberships;
    // The empty check keeps a membership without an organization id from being marked active when
    // no household is open.
    for (const auto &m : m_state->memberships_)
        memberships.push_back({m.id.toStdString(), m.organizationId, m.organizationName, markOf(m.organizationName),
                               !active.isEmpty() && m.organizationId == active});
    std::vector<IncomingRow> invitations;
    // While invitation "a" of "a" and "b" is being accepted, isBusy is true for "a" only and
    // canAccept is false for both.
    for (const auto &i : m_state->incoming)
        invitations.push_back({i.id.toStdString(), ActiveTexts::tr("You've been invited to %1").arg(i.organizationName), m_acceptingId == i.id,
                               !m_acceptingId.has_value()});
    // Rows are replaced before changed() so its listeners find them in step with the name and
    // flags.
    m_state->memberships.setRows(std::move(memberships));
    m_state->invitations.setRows(std::move(invitations));
    Q_EMIT changed();
}

} // namespace fenlark::settings
