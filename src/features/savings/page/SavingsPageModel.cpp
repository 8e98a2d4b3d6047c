/*
 * Turns the store's goals, summary and contributions, the upcoming items and the services' state
 * into the values and rows the page draws. Almost everything meets in rebuild(), which derives all
 * sections from scratch and then emits `changed`; store signals, servicesChanged() and a new list
 * mode lead there. The user's actions look the goal or contribution up by id again, check what is
 * allowed and pass it to the services. Deleting takes two steps that share m_pendingDelete: asking
 * fills it, and confirming or cancelling empties it.
 */
#include "features/savings/page/SavingsPageModel.h"

#include "backend/calls/BackendErrorText.h"
#include "features/savings/exports/UpcomingFeed.h"
#include "features/savings/page/SavingsCalls.h"
#include "features/savings/page/SavingsPageServices.h"
#include "features/savings/rules/SavingsHeroFigures.h"
#include "features/savings/rules/SavingsRules.h"
#include "features/savings/store/SavingsStore.h"
#include "platform/core/Clock.h"
#include "shell/SettingsToaster.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::savings {

namespace {

// Gives the free functions below a tr() of their own, under the translation context SavingsPage.
// Another context name would detach the existing translations.
struct PageTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsPage)
};

using listmodel::field;

listmodel::KeyedList<SavingsPillRow>::Roles pillRoles()
{
    using R = SavingsPillRow;
    return {{"mode", field<&R::mode>}, {"label", field<&R::label>}, {"count", field<&R::count>},
            {"isSelected", field<&R::isSelected>}, {"name", field<&R::name>}};
}

// The strings are the role names delegates read, so a rename has to be made on both sides. The
// row's id goes out as goalId because `id` is reserved in QML.
listmodel::KeyedList<SavingsEnvelopeRow>::Roles envelopeRoles()
{
    using R = SavingsEnvelopeRow;
    return {{"goalId", field<&R::id>},
            {"name", field<&R::name>},
            {"icon", field<&R::icon>},
            {"chipText", field<&R::chipText>},
            {"chipTone", field<&R::chipTone>},
            {"amountText", field<&R::amountText>},
            {"ofTargetText", field<&R::ofTargetText>},
            {"caption", field<&R::caption>},
            {"isOffPace", field<&R::isOffPace>},
            {"remainingText", field<&R::remainingText>},
            {"pocketFraction", field<&R::pocketFraction>},
            {"goalColor", field<&R::goalColor>},
            {"isFunded", field<&R::isFunded>},
            {"isActive", field<&R::isActive>},
            {"footer", field<&R::footer>},
            {"trackingText", field<&R::trackingText>},
            {"openLabel", field<&R::openLabel>},
            {"canAddMoney", field<&R::canAddMoney>}};
}

listmodel::KeyedList<SavingsActivityRow>::Roles activityRoles()
{
    using R = SavingsActivityRow;
    return {{"contributionId", field<&R::id>},   {"goalName", field<&R::goalName>},
            {"subtitle", field<&R::subtitle>},    {"amountText", field<&R::amountText>},
            {"isPositive", field<&R::isPositive>}, {"goalColor", field<&R::goalColor>},
            {"canEditRow", field<&R::canEditRow>}, {"canDeleteRow", field<&R::canDeleteRow>},
            {"editLabel", field<&R::editLabel>},   {"deleteLabel", field<&R::deleteLabel>},
            {"showsDivider", field<&R::showsDivider>}};
}

// A missing colour and one that does not parse both end as an invalid QColor, so the row falls
// back to the accent in either case.
QColor colorOf(const std::optional<std::string> &hex)
{
    if (!hex)
        return {};
    const auto color = ui::kit::colorFromHex(QString::fromStdString(*hex), ui::kit::HexColorOptions::category());
    return color ? *color : QColor();
}

SavingsEnvelopeRow envelopeRow(const SavingsGoal &goal, double pace, bool canEdit, const QDateTime &now)
{
    SavingsEnvelopeRow row;
    row.id = goal.id;
    row.name = QString::fromStdString(goal.name);
    row.icon = QString::fromStdString(goal.icon.value_or(std::string()));
    // One reading feeds the chip, the caption and isOffPace, so the three cannot disagree on a
    // card.
    const rules::PaceReading reading = rules::readPace(goal, pace, now);
    const rules::StatusChip chip = rules::statusChip(goal, reading);
    row.chipText = chip.text;
    row.chipTone = int(chip.tone);
    row.amountText = ui::MoneyText::full(goal.currentAmount);
    row.ofTargetText = PageTr::tr("of %1").arg(ui::MoneyText::full(goal.targetAmount));
    row.caption = rules::paceCaption(goal, reading, now);
    row.isOffPace = reading.isOffPace;
    row.remainingText = rules::remainingLabel(goal, pace);
    row.pocketFraction = rules::pocketFraction(goal);
    row.goalColor = colorOf(goal.color);
    row.isFunded = rules::isFunded(goal);
    row.isActive = goal.isActive;
    // A goal that does not follow an account keeps the row's default footer, AddMoney. One that
    // does shows Tracking when the account has a name, and no footer when the name is missing or
    // empty.
    if (rules::followsAccountBalance(goal)) {
        const bool hasAccount = goal.accountName && !goal.accountName->empty();
        row.footer = hasAccount ? SavingsEnvelopeRow::Tracking : SavingsEnvelopeRow::NoFooter;
        if (hasAccount)
            row.trackingText = PageTr::tr("Tracking %1").arg(QString::fromStdString(*goal.accountName));
    }
    row.openLabel = PageTr::tr("Open %1 details").arg(row.name);
    row.canAddMoney = canEdit && goal.isActive;
    return row;
}

SavingsActivityRow activityRow(const SavingsContributionRecord &c, bool canEdit, bool isLast)
{
    SavingsActivityRow row;
    row.id = c.id;
    row.goalName = QString::fromStdString(c.goalName);
    QStringList parts;
    // Empty parts are left out before joining, so a contribution without a note reads "day · type"
    // with no separator dangling at the end.
    for (const QString &part : {rules::fullDayText(c.date), QString::fromStdString(c.type), QString::fromStdString(c.note.value_or(std::string()))}) {
        if (!part.isEmpty())
            parts << part;
    }
    row.subtitle = parts.join(QStringLiteral(" · "));
    row.amountText = ui::MoneyText::full(c.amount);
    // The limit is 0.005 rather than zero, so a tiny remainder such as 0.004 does not count as
    // positive, while 0.01 does.
    row.isPositive = c.amount >= 0.005;
    row.goalColor = colorOf(c.goalColor);
    // Only manual contributions can be edited, but every contribution can be deleted.
    // editContribution() and askToDeleteContribution() check the same conditions again when the
    // action arrives.
    row.canEditRow = canEdit && c.isManual();
    row.canDeleteRow = canEdit;
    row.editLabel = PageTr::tr("Edit contribution to %1").arg(row.goalName);
    row.deleteLabel = PageTr::tr("Delete contribution to %1").arg(row.goalName);
    row.showsDivider = !isLast;
    return row;
}

} // namespace

// Each list gets a key function that identifies a row across rebuilds: the fixed name for pills,
// the record's id for envelopes and contributions. The toaster and the calls are children of the
// model and go with it.
SavingsPageModel::SavingsPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_store(dependencies.store)
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return platform::systemClock()->now(); })
    , m_toaster(new shell::SettingsToaster(std::move(dependencies.timers), this))
    , m_calls(new SavingsCalls(this))
    , m_pills(pillRoles(), [](const SavingsPillRow &r) -> listmodel::ListKey { return r.name; })
    , m_envelopes(envelopeRoles(), [](const SavingsEnvelopeRow &r) -> listmodel::ListKey { return r.id; })
    , m_activity(activityRoles(), [](const SavingsActivityRow &r) -> listmodel::ListKey { return r.id; })
{
    // The signals are split over two loops because a braced list must deduce one member pointer
    // type, and they belong to two classes.
    if (m_store) {
        for (auto signal : {&SavingsGoals::goalsChanged, &SavingsGoals::summaryChanged})
            connect(m_store, signal, this, &SavingsPageModel::rebuild);
        for (auto signal : {&SavingsStore::contributionsChanged, &SavingsStore::loadErrorMessageChanged})
            connect(m_store, signal, this, &SavingsPageModel::rebuild);
    }
    // Taken before the first servicesChanged(), so a page made while connected does not mistake
    // that call for a reconnection.
    m_wasConnected = m_services && m_services->isConnected();
    rebuild();
}

SavingsPageModel::~SavingsPageModel() = default;

void SavingsPageModel::servicesChanged()
{
    // Recovery goes first, so the rebuild after it already reads the state a reload or restart
    // leaves behind.
    recover();
    rebuild();
}

// Acts only on the step from disconnected to connected. Readings of false, true, true give one
// recovery, at the second. The last reading is stored before the early return, otherwise a lost
// connection would not be remembered. Only what had failed is loaded again; healthy data is left
// alone.
void SavingsPageModel::recover()
{
    const bool connected = m_services && m_services->isConnected();
    const bool cameBack = connected && !m_wasConnected;
    m_wasConnected = connected;
    if (!cameBack)
        return;
    if (m_store && m_store->loadErrorMessage())
        m_store->reload();
    if (savings::UpcomingFeed *upcoming = m_services->upcoming(); upcoming && upcoming->hasFailed())
        upcoming->restart();
}

QString SavingsPageModel::loadErrorMessage() const
{
    return m_store ? m_store->loadErrorText() : QString();
}

bool SavingsPageModel::isUpdating() const
{
    return m_services && m_services->isBootstrapping();
}

bool SavingsPageModel::canEdit() const
{
    return m_services && m_services->canEdit();
}

int SavingsPageModel::gridColumns() const
{
    return m_contentWidth >= 960 ? 3 : (m_contentWidth >= 600 ? 2 : 1);
}

// The limits differ from those of gridColumns(): at a width of 970 the grid has 3 columns and the
// skeleton 2, at 650 they have 2 and 1.
int SavingsPageModel::skeletonColumns() const
{
    return m_contentWidth >= 976 ? 3 : (m_contentWidth >= 720 ? 2 : 1);
}

// No rebuild is needed, since no row or section depends on the width and the column counts are
// worked out when read. The equality check keeps a binding that writes the same width back from
// signalling again.
void SavingsPageModel::setContentWidth(qreal width)
{
    if (width == m_contentWidth)
        return;
    m_contentWidth = width;
    Q_EMIT changed();
}

// Hiding the page stops nothing. start() is called on every showing, so it has to tolerate being
// repeated.
void SavingsPageModel::setShown(bool shown)
{
    m_shown = shown;
    if (!shown)
        return;
    if (m_store)
        m_store->start();
    if (savings::UpcomingFeed *upcoming = m_services ? m_services->upcoming() : nullptr)
        upcoming->start();
}

void SavingsPageModel::retry()
{
    if (m_store)
        m_store->reload();
}

// m_goalFilter remembers the last goal list through a visit to Activity. Active, Activity, Active
// leaves an open goal form alone, while Active, Activity, Archived closes it at the last step.
void SavingsPageModel::selectListMode(ListMode mode)
{
    m_listMode = mode;
    if (mode != ListMode::Activity && mode != m_goalFilter) {
        m_goalFilter = mode;
        // Another goal list: a goal form open over the old one goes.
        if (m_services)
            m_services->closeGoalForm();
    }
    rebuild();
}

// Gives null for an unknown id and while the goals are not loaded. The pointer leads into the
// store's own list, so use it at once and do not keep it past a change of the store.
const SavingsGoal *SavingsPageModel::findGoal(const QString &goalId) const
{
    if (!m_store || !m_store->goals())
        return nullptr;
    const std::string id = goalId.toStdString();
    for (const auto &goal : *m_store->goals())
        if (goal.id == id)
            return &goal;
    return nullptr;
}

const SavingsContributionRecord *SavingsPageModel::findContribution(const QString &contributionId) const
{
    if (!m_store || !m_store->contributions())
        return nullptr;
    const std::string id = contributionId.toStdString();
    for (const auto &c : *m_store->contributions())
        if (c.id == id)
            return &c;
    return nullptr;
}

void SavingsPageModel::newGoal()
{
    if (m_services && canEdit())
        m_services->openGoalForm(nullptr);
}

// Needs no right to edit, unlike newGoal() and addMoney(): a goal can be opened in a read-only
// household too.
void SavingsPageModel::openGoal(const QString &goalId)
{
    if (const SavingsGoal *goal = findGoal(goalId); goal && m_services)
        m_services->openGoalForm(goal);
}

// The card's canAddMoney may be out of date by the time of the click, so the goal and the access
// are checked again here.
void SavingsPageModel::addMoney(const QString &goalId)
{
    const SavingsGoal *goal = findGoal(goalId);
    if (goal && goal->isActive && m_services && canEdit())
        m_services->openContribution(*goal);
}

void SavingsPageModel::editContribution(const QString &contributionId)
{
    const SavingsContributionRecord *c = findContribution(contributionId);
    if (c && c->isManual() && m_services && canEdit())
        m_services->openEditContribution(*c);
}

void SavingsPageModel::askToDeleteContribution(const QString &contributionId)
{
    const SavingsContributionRecord *c = findContribution(contributionId);
    if (!c || !canEdit())
        return;
    // A copy, because the store may replace its list while the question is open.
    m_pendingDelete = *c;
    rebuildDelete();
}

// rebuild() calls this too, when the pending contribution is no longer in the list. It refreshes
// only the dialog's section, so it cannot start another rebuild.
void SavingsPageModel::cancelDelete()
{
    m_pendingDelete.reset();
    rebuildDelete();
}

void SavingsPageModel::deleteDialogClosed()
{
    // Clearing at once would leave confirmDelete() with nothing to delete if the sheet reports its
    // closing before its action runs.
    QMetaObject::invokeMethod(this, &SavingsPageModel::cancelDelete, Qt::QueuedConnection);
}

void SavingsPageModel::confirmDelete()
{
    if (!m_pendingDelete || !m_store)
        return;
    // The id is copied out first, since the reset destroys the record. Emptying the pending slot
    // before the call starts makes a second confirmation do nothing.
    const std::string id = m_pendingDelete->id;
    m_pendingDelete.reset();
    rebuildDelete();
    // The callback holds a guarded pointer to the toaster and not the model itself. It only
    // reports the outcome; the row leaves the list through rebuild(), once the store's
    // contributions have changed.
    QPointer<shell::SettingsToaster> toaster = m_toaster;
    m_calls->run(m_store->removeContribution(id), [toaster](const std::optional<realtime::ClientError> &error) {
        if (!toaster)
            return;
        if (!error) {
            toaster->show(PageTr::tr("Contribution Deleted"), PageTr::tr("The contribution has been removed successfully."), false);
            return;
        }
        const std::string fallback = PageTr::tr("Failed to delete contribution").toStdString();
        toaster->show(PageTr::tr("Error"), QString::fromStdString(backend::userFacingErrorMessage(*error, fallback)), true);
    });
}

// With nothing pending, the default values are published, which takes the dialog's texts away
// along with the question.
void SavingsPageModel::rebuildDelete()
{
    SavingsDeleteValues values;
    if (m_pendingDelete) {
        values.isPresented = true;
        values.title = PageTr::tr("Delete Contribution");
        values.message = PageTr::tr("Are you sure you want to delete this contribution? This will update the goal's current amount. "
                                    "This action cannot be undone.");
        values.actionTitle = PageTr::tr("Delete");
    }
    m_delete.set(std::move(values));
}

void SavingsPageModel::rebuild()
{
    // Goals and summary are both required; contributions are not waited for and count as none
    // until they arrive. An error decides the state only before that point, so a failure after
    // loading leaves the page Loaded.
    const bool hasLoaded = m_store && m_store->goals() && m_store->summary();
    m_state = hasLoaded ? State::Loaded : (m_store && m_store->loadErrorMessage() ? State::Failed : State::Loading);
    const bool editable = canEdit();
    // The moment in UTC: every envelope's pace adds and compares seconds on it, which on a local
    // time asks the system's time zone each time. The rules show each date as the local day.
    const QDateTime now = m_now().toUTC();

    // Static empty lists give the references below something lasting to bind to, without copying
    // the store's lists.
    static const std::vector<SavingsGoal> noGoals;
    static const std::vector<SavingsContributionRecord> noContributions;
    const auto &goals = m_store && m_store->goals() ? *m_store->goals() : noGoals;
    const auto &contributions = m_store && m_store->contributions() ? *m_store->contributions() : noContributions;

    // `active` holds copies for the milestone search, `visible` only pointers into `goals`, valid
    // for this pass. Activity mode fills `visible` with the active goals as well but does not read
    // it.
    std::vector<SavingsGoal> active;
    std::vector<const SavingsGoal *> visible;
    for (const auto &goal : goals) {
        if (goal.isActive)
            active.push_back(goal);
        if (goal.isActive == (m_listMode != ListMode::Archived))
            visible.push_back(&goal);
    }
    // 5 goals with 3 active give 2. At 0 the archived pill gets -1 and so no count, while the
    // active pill keeps its 0.
    const int archivedCount = int(goals.size() - active.size());
    // Worked out once from all contributions, then used for both the hero's milestone and each
    // card.
    const rules::Paces paces = rules::monthlyPaces(contributions, now);

    // The hero.
    SavingsHeroValues heroValues;
    if (hasLoaded) {
        const hero::HeroFigures f =
            hero::heroFigures(*m_store->summary(), rules::thisMonthTotal(contributions, now), rules::nextMilestone(active, paces, now));
        heroValues.fraction = f.fraction;
        heroValues.percentText = f.percentText;
        heroValues.savedText = f.savedText;
        heroValues.targetText = f.targetText;
        heroValues.countText = f.countText;
        heroValues.monthLead = f.monthLead;
        heroValues.monthTail = f.monthTail;
        heroValues.monthIsPositive = f.monthIsPositive;
        heroValues.monthAmountText = f.monthAmountText;
        heroValues.hasMilestone = f.hasMilestone;
        heroValues.milestoneLead = f.milestoneLead;
        heroValues.milestoneEta = f.milestoneEta;
        heroValues.milestoneTail = f.milestoneTail;
        heroValues.accessibleValue = f.accessibleValue;
    }
    m_hero.set(std::move(heroValues));

    // The pills.
    m_pills.setRows({
        {int(ListMode::Active), PageTr::tr("Active"), int(active.size()), m_listMode == ListMode::Active, QStringLiteral("savings-pill-active")},
        {int(ListMode::Activity), PageTr::tr("Activity"), -1, m_listMode == ListMode::Activity, QStringLiteral("savings-pill-activity")},
        {int(ListMode::Archived), PageTr::tr("Archived"), archivedCount >= 1 ? archivedCount : -1, m_listMode == ListMode::Archived,
         QStringLiteral("savings-pill-archived")},
    });

    // The list under them.
    SavingsListValues listValues;
    // At most one of the two is filled, yet both are handed over below, so switching modes empties
    // the list left behind.
    std::vector<SavingsEnvelopeRow> envelopeRows;
    std::vector<SavingsActivityRow> activityRows;
    if (m_listMode == ListMode::Activity) {
        listValues.title = PageTr::tr("Recent contributions");
        listValues.isEmpty = contributions.empty();
        if (!contributions.empty())
            listValues.trailingText = PageTr::tr("Latest %1").arg(qint64(contributions.size()));
        listValues.emptyTitle = PageTr::tr("No contributions yet");
        listValues.emptyText = PageTr::tr("Add contributions to savings goals to see them here.");
        // The last contribution is recognised by its id and gets no divider. back() is reached
        // only inside the loop, so not on an empty list.
        for (const auto &c : contributions)
            activityRows.push_back(activityRow(c, editable, c.id == contributions.back().id));
    } else {
        const bool archived = m_listMode == ListMode::Archived;
        listValues.title = archived ? PageTr::tr("Archived envelopes") : PageTr::tr("Your envelopes");
        listValues.isEmpty = visible.empty();
        if (!visible.empty()) {
            double total = 0;
            // A negative balance counts as zero instead of lowering the total: 100, -20 and 50
            // give 150.
            for (const SavingsGoal *goal : visible)
                total += std::max(goal->currentAmount, 0.0);
            listValues.trailingText = ui::MoneyText::full(total);
        }
        listValues.emptyTitle = archived ? PageTr::tr("No archived envelopes") : PageTr::tr("No active envelopes yet");
        listValues.emptyText = archived ? PageTr::tr("Envelopes you archive will remain preserved here.")
                                        : PageTr::tr("Create a goal to start tracking target amount, deadline, and contributions.");
        for (const SavingsGoal *goal : visible)
            envelopeRows.push_back(envelopeRow(*goal, rules::paceOf(paces, goal->id), editable, now));
    }
    m_list.set(std::move(listValues));
    m_envelopes.setRows(std::move(envelopeRows));
    m_activity.setRows(std::move(activityRows));

    // The payday note: the first item of money coming in.
    SavingsPaydayValues paydayValues;
    const savings::UpcomingFeed *upcoming = m_services ? m_services->upcoming() : nullptr;
    if (m_listMode == ListMode::Active && upcoming && upcoming->upcoming()) {
        const auto &items = upcoming->upcoming()->items;
        // Nothing is sorted here, so the order of the feed decides. Of an outflow followed by two
        // inflows, the second item is named.
        const auto inflow = std::find_if(items.begin(), items.end(), [](const auto &item) { return item.direction == "inflow"; });
        if (inflow != items.end()) {
            paydayValues.isShown = true;
            paydayValues.title = PageTr::tr("%1 lands around %2").arg(QString::fromStdString(inflow->displayName),
                                                                      rules::nearDayText(inflow->dueDate));
            paydayValues.subtitle = PageTr::tr("Funding envelopes on payday keeps the rhythm automatic in spirit.");
        }
    }
    m_payday.set(std::move(paydayValues));

    // A contribution that left the list can no longer be asked about.
    if (m_pendingDelete && !findContribution(QString::fromStdString(m_pendingDelete->id)))
        cancelDelete();

    // Comes last, so whoever reads the properties on this signal finds the state, the sections and
    // the rows from the same pass.
    Q_EMIT changed();
}

} // namespace fenlark::savings
