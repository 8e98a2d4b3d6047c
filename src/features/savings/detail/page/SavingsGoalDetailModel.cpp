/*
 * Feeds the goal detail panel and runs its actions. The goal's getters work from detail(), the
 * store's live detail, on each read and fall back to m_goal, the copy taken at construction. Store
 * signals and state changes end in changed(), the one signal that makes views read the properties
 * again. Archiving and deleting go through an askTo method, which sets m_confirm, and then
 * confirmChosen(), which clears it and starts the store call; restore() needs no confirmation.
 * Failed calls come back through fail().
 */
#include "features/savings/detail/page/SavingsGoalDetailModel.h"

#include "backend/calls/BackendErrorText.h"
#include "features/savings/page/SavingsCalls.h"
#include "features/savings/records/SavingsGoalDetail.h"
#include "features/savings/rules/SavingsPlanStatus.h"
#include "features/savings/rules/SavingsRules.h"
#include "features/savings/store/SavingsStore.h"
#include "platform/core/Clock.h"
#include "shell/SlideOverPresenter.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace fenlark::savings {

namespace {

// Gives the free functions and lambdas here a tr() in the "SavingsGoalDetail" context.
// Translations are looked up by context, so renaming it loses them.
struct DetailTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsGoalDetail)
};

using listmodel::field;

// Pairs each role name a view reads with the row field behind it. The row's id goes out as
// "contributionId", the value askToDeleteContribution() takes back.
listmodel::KeyedList<SavingsHistoryRow>::Roles historyRoles()
{
    using R = SavingsHistoryRow;
    return {{"contributionId", field<&R::id>}, {"dayText", field<&R::dayText>},      {"kindText", field<&R::kindText>},
            {"isManual", field<&R::isManual>},  {"amountText", field<&R::amountText>}, {"isPositive", field<&R::isPositive>},
            {"spokenAmount", field<&R::spokenAmount>}, {"note", field<&R::note>},  {"showsDivider", field<&R::showsDivider>}};
}

// A loaded detail's optional text when present, else the opened goal's.
std::optional<std::string> either(const std::optional<records::Text> *loaded, const std::optional<records::Text> &opened)
{
    // The outer pointer is null while no detail is loaded; the inner optional is empty when the
    // detail lacks this text. A present but empty string counts as present and is returned.
    if (loaded && *loaded)
        return std::string(**loaded);
    if (opened)
        return std::string(*opened);
    return std::nullopt;
}

QString text(const std::optional<std::string> &value)
{
    return QString::fromStdString(value.value_or(std::string()));
}

} // namespace

// Store and presenter are held by QPointer, so either may be destroyed before this model, and
// later uses check for null. The rows are keyed by contribution id, which therefore has to be
// unique within a goal.
SavingsGoalDetailModel::SavingsGoalDetailModel(Dependencies dependencies, const SavingsGoal &goal, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_presenter(dependencies.presenter)
    , m_routeId(std::move(dependencies.routeId))
    , m_goalForm(dependencies.goalForm)
    , m_contribution(dependencies.contribution)
    , m_canEdit(dependencies.canEdit)
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return platform::systemClock()->now(); })
    , m_goal(goal)
    , m_calls(new SavingsCalls(this))
    , m_rows(historyRoles(), [](const SavingsHistoryRow &r) -> listmodel::ListKey { return r.id; })
{
    if (m_store) {
        connect(m_store, &SavingsStore::goalDetailChanged, this, &SavingsGoalDetailModel::rebuild);
        connect(m_store, &SavingsStore::goalDetailIsLoadingChanged, this, &SavingsGoalDetailModel::rebuild);
    }
    // Fills the rows at once in case the store already holds this goal's detail; no signal would
    // come for that.
    rebuild();
}

SavingsGoalDetailModel::~SavingsGoalDetailModel() = default;

// Null without a store or while the store has no detail for this goal. Callers ask again on each
// read instead of keeping the pointer, since the store may replace or clear what it points to.
const SavingsGoalDetail *SavingsGoalDetailModel::detail() const
{
    return m_store ? m_store->goalDetailFor(m_goal.id) : nullptr;
}

void SavingsGoalDetailModel::setShown(bool shown)
{
    if (!m_store)
        return;
    if (shown)
        m_store->loadGoalDetail(QString::fromStdString(m_goal.id));
    else
        m_store->clearGoalDetail(QString::fromStdString(m_goal.id));
}

void SavingsGoalDetailModel::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    // Nothing in the rows depends on canEdit; the call is needed for its changed(), which
    // refreshes canEdit and canAddMoney.
    rebuild();
}

QString SavingsGoalDetailModel::name() const
{
    const auto *d = detail();
    return QString::fromStdString(d ? std::string(d->goal.name) : std::string(m_goal.name));
}

QString SavingsGoalDetailModel::icon() const
{
    const auto *d = detail();
    const QString shown = text(either(d ? &d->goal.icon : nullptr, m_goal.icon));
    // An empty icon in the loaded detail ends here too: either() returns it as present, so the
    // opened goal's icon is not tried.
    return shown.isEmpty() ? QStringLiteral("🎯") : shown;
}

bool SavingsGoalDetailModel::isActive() const
{
    const auto *d = detail();
    return d ? d->goal.isActive : m_goal.isActive;
}

QColor SavingsGoalDetailModel::tint() const
{
    const auto *d = detail();
    const auto hex = either(d ? &d->goal.color : nullptr, m_goal.color);
    if (!hex)
        return {};
    // A present but unreadable colour is the accent, not the opened goal's.
    const auto color = ui::kit::colorFromHex(QString::fromStdString(*hex), ui::kit::HexColorOptions::category());
    return color ? *color : QColor();
}

qreal SavingsGoalDetailModel::ringFraction() const
{
    const auto *d = detail();
    // percentComplete is on a 0 to 100 scale, so 25 goes in as 0.25.
    return rules::progressFraction((d ? d->goal.percentComplete : m_goal.percentComplete) / 100);
}

QString SavingsGoalDetailModel::percentText() const
{
    const auto *d = detail();
    double percent = d ? d->goal.percentComplete : m_goal.percentComplete;
    // Must come before the clamp, which returns NaN unchanged. The wide bounds let a percentage
    // over 100 show as it is: 125 reads 125.0 in the locale's format.
    if (std::isnan(percent))
        percent = 0;
    return DetailTr::tr("%1%").arg(QLocale().toString(std::clamp(percent, -1e9, 1e9), 'f', 1));
}

QString SavingsGoalDetailModel::description() const
{
    const auto *d = detail();
    return text(either(d ? &d->goal.description : nullptr, m_goal.description));
}

QString SavingsGoalDetailModel::savedText() const
{
    const auto *d = detail();
    return ui::MoneyText::full(d ? d->goal.currentAmount : m_goal.currentAmount);
}

QString SavingsGoalDetailModel::remainingLabel() const
{
    const auto *d = detail();
    const double target = d ? d->goal.targetAmount : m_goal.targetAmount;
    const double saved = d ? d->goal.currentAmount : m_goal.currentAmount;
    // Agrees with remainingText() at the edges. Target 500 with 120 saved gives "Remaining" and
    // 380; with 500 or 520 saved it gives "Reached" and 0.
    return target > saved ? DetailTr::tr("Remaining") : DetailTr::tr("Reached");
}

QString SavingsGoalDetailModel::remainingText() const
{
    const auto *d = detail();
    const double missing = (d ? d->goal.targetAmount : m_goal.targetAmount) - (d ? d->goal.currentAmount : m_goal.currentAmount);
    return ui::MoneyText::full(missing > 0 ? missing : 0);
}

QString SavingsGoalDetailModel::targetText() const
{
    const auto *d = detail();
    return ui::MoneyText::full(d ? d->goal.targetAmount : m_goal.targetAmount);
}

QString SavingsGoalDetailModel::accountName() const
{
    const auto *d = detail();
    return text(either(d ? &d->goal.accountName : nullptr, m_goal.accountName));
}

// Goals that do not follow an account's balance take money by hand. Those that do show the account
// they track, or nothing when its name is missing or empty, as trackingText() would have no name
// to insert.
SavingsGoalDetailModel::Bottom SavingsGoalDetailModel::bottom() const
{
    // The detail carries no funding mode: the opened goal's.
    if (!rules::followsAccountBalance(m_goal))
        return Bottom::AddMoney;
    return accountName().isEmpty() ? Bottom::Nothing : Bottom::Tracking;
}

QString SavingsGoalDetailModel::trackingText() const
{
    return DetailTr::tr("Tracking %1").arg(accountName());
}

// An archived goal gets the card whatever its account; an active one needs an account name.
bool SavingsGoalDetailModel::showsStatusCard() const
{
    const auto *d = detail();
    return !isActive() || either(d ? &d->goal.accountName : nullptr, m_goal.accountName).has_value();
}

namespace {

// Gathers the inputs of the plan rules from the detail or, field by field, from the opened goal.
// Until a detail is loaded the contribution list is empty, so the plan is worked out without any
// history. The plan getters each call this with a fresh now, so nothing is cached, but the passing
// of time alone does not emit changed().
plan::SavingsPlanStatus statusOf(const SavingsGoal &goal, const SavingsGoalDetail *detail, const QDateTime &now)
{
    std::vector<plan::DatedAmount> contributions;
    if (detail)
        for (const auto &c : detail->contributions)
            contributions.emplace_back(std::string(c.date), c.amount);
    const auto day = either(detail ? &detail->goal.targetDate : nullptr, goal.targetDate);
    return plan::planStatus(detail ? detail->goal.targetAmount : goal.targetAmount,
                            detail ? detail->goal.currentAmount : goal.currentAmount, day, contributions, now);
}

} // namespace

states::PlanState SavingsGoalDetailModel::planState() const
{
    return statusOf(m_goal, detail(), m_now()).state;
}

QString SavingsGoalDetailModel::planPill() const
{
    return plan::planPillText(planState());
}

bool SavingsGoalDetailModel::planWarns() const
{
    return plan::planWarns(planState());
}

QString SavingsGoalDetailModel::minimumText() const
{
    return plan::minimumMonthlyText(statusOf(m_goal, detail(), m_now()));
}

QString SavingsGoalDetailModel::paceText() const
{
    return plan::recentPaceText(statusOf(m_goal, detail(), m_now()));
}

QString SavingsGoalDetailModel::targetDateText() const
{
    const auto *d = detail();
    return plan::targetDateText(either(d ? &d->goal.targetDate : nullptr, m_goal.targetDate));
}

QString SavingsGoalDetailModel::timeRemainingText() const
{
    return plan::timeRemainingText(statusOf(m_goal, detail(), m_now()).daysRemaining);
}

QString SavingsGoalDetailModel::planAdvice() const
{
    return plan::planAdvice(statusOf(m_goal, detail(), m_now()));
}

// A loaded detail wins over the loading flag, so rows stay visible during a reload. Without one,
// the list counts as empty unless the store is loading.
SavingsGoalDetailModel::History SavingsGoalDetailModel::history() const
{
    const auto *d = detail();
    if (!d)
        return m_store && m_store->goalDetailIsLoading() ? History::Loading : History::Empty;
    return d->contributions.empty() ? History::Empty : History::Rows;
}

// Replaces the whole history list from the current detail, or empties it when there is none, then
// tells the views. It is the slot for both store signals, so it also runs when only the loading
// flag changes.
void SavingsGoalDetailModel::rebuild()
{
    std::vector<SavingsHistoryRow> rows;
    if (const auto *d = detail()) {
        for (const auto &c : d->contributions) {
            SavingsHistoryRow row;
            row.id = c.id;
            row.dayText = plan::savingsDateText(c.date);
            row.isManual = c.isManual();
            row.kindText = row.isManual ? DetailTr::tr("Manual") : DetailTr::tr("Transaction");
            row.amountText = ui::MoneyText::full(c.amount);
            // Amounts below 0.005 are not positive: 0.01 is, while 0.004, 0 and a withdrawal such
            // as -25 are not.
            row.isPositive = c.amount >= 0.005;
            row.spokenAmount = ui::MoneyText::receivedOrSpent(c.amount);
            row.note = QString::fromStdString(c.note ? std::string(*c.note) : std::string());
            // Every row but the last gets a divider: three contributions give true, true, false.
            // back() is valid here because the loop runs only over a non-empty list.
            row.showsDivider = c.id != d->contributions.back().id;
            rows.push_back(std::move(row));
        }
    }
    // The rows are set before changed() goes out, so a view that reacts by reading history finds
    // the list already matching it.
    m_rows.setRows(std::move(rows));
    Q_EMIT changed();
}

// Opens another panel for this goal, or does nothing when the presenter is gone or the kind is
// invalid. The goal must travel as exactly a SavingsGoal, because SavingsContributionForms::form()
// picks its form by the record's type.
void SavingsGoalDetailModel::present(shell::RouteKindId kind)
{
    if (!m_presenter || !kind.isValid())
        return;
    m_presenter->present(shell::SlideOverRoute::withStore(kind, m_store, QString::fromStdString(m_goal.id), QVariant::fromValue(m_goal)));
}

void SavingsGoalDetailModel::editGoal()
{
    present(m_goalForm);
}

void SavingsGoalDetailModel::addMoney()
{
    // Checked again here because QML can invoke this whatever the button's state.
    if (canAddMoney())
        present(m_contribution);
}

// Only an active goal can be archived, and askToDelete() accepts only an archived one, so deleting
// a goal for good takes both steps in that order.
void SavingsGoalDetailModel::askToArchive()
{
    if (!m_canEdit || m_isMutating || !isActive())
        return;
    m_confirm = Confirm::Archive;
    Q_EMIT changed();
}

void SavingsGoalDetailModel::askToDelete()
{
    if (!m_canEdit || m_isMutating || isActive())
        return;
    m_confirm = Confirm::DeleteGoal;
    Q_EMIT changed();
}

void SavingsGoalDetailModel::askToDeleteContribution(const QString &contributionId)
{
    if (!m_canEdit)
        return;
    // Kept beside m_confirm because the confirmation itself carries no id. confirmChosen() and
    // confirmClosed() clear the two together.
    m_pendingContribution = contributionId.toStdString();
    m_confirm = Confirm::DeleteContribution;
    Q_EMIT changed();
}

void SavingsGoalDetailModel::restore()
{
    // NoConfirm stands for restoring in runGoalMutation(), as there is no confirmation to name.
    if (m_canEdit && !isActive())
        runGoalMutation(Confirm::NoConfirm);
}

QString SavingsGoalDetailModel::confirmTitle() const
{
    switch (m_confirm) {
    case Confirm::Archive:
        return DetailTr::tr("Archive this envelope?");
    case Confirm::DeleteGoal:
        return DetailTr::tr("Delete \"%1\"?").arg(name());
    case Confirm::DeleteContribution:
        return DetailTr::tr("Delete Contribution");
    case Confirm::NoConfirm:
        break;
    }
    return {};
}

QString SavingsGoalDetailModel::confirmMessage() const
{
    switch (m_confirm) {
    case Confirm::Archive:
        return DetailTr::tr("\"%1\" and its contributions will be preserved in Archived.").arg(name());
    case Confirm::DeleteGoal:
        return DetailTr::tr("Its contribution history will also be deleted. This cannot be undone.");
    case Confirm::DeleteContribution:
        return DetailTr::tr("Delete this contribution? The goal's current amount will be updated. This cannot be undone.");
    case Confirm::NoConfirm:
        break;
    }
    return {};
}

QString SavingsGoalDetailModel::confirmAction() const
{
    return m_confirm == Confirm::Archive ? DetailTr::tr("Archive") : DetailTr::tr("Delete");
}

// Drops the pending choice one event loop turn later. When the sheet closes and then reports its
// action in the same turn, confirmChosen() still finds m_confirm set; it clears it, and the queued
// call then sees NoConfirm and returns. When the sheet is dismissed without an action, the queued
// call does the clearing. Clearing at once would lose the user's choice.
void SavingsGoalDetailModel::confirmClosed()
{
    QPointer<SavingsGoalDetailModel> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self || self->m_confirm == Confirm::NoConfirm)
                return;
            self->m_confirm = Confirm::NoConfirm;
            self->m_pendingContribution.clear();
            Q_EMIT self->changed();
        },
        Qt::QueuedConnection);
}

void SavingsGoalDetailModel::confirmChosen()
{
    // Both values are copied before the reset, as the code below still needs them. Resetting first
    // means a second call finds NoConfirm and starts nothing.
    const Confirm chosen = m_confirm;
    const std::string contribution = m_pendingContribution;
    m_confirm = Confirm::NoConfirm;
    m_pendingContribution.clear();
    Q_EMIT changed();
    // Edit access is checked again, since it may have been withdrawn while the sheet was open;
    // runGoalMutation() does the same for the goal's actions. Success needs no step here, because
    // the rows follow the store's signals.
    if (chosen == Confirm::DeleteContribution && m_store && m_canEdit) {
        QPointer<SavingsGoalDetailModel> self(this);
        m_calls->run(m_store->removeContribution(contribution), [self](const std::optional<realtime::ClientError> &error) {
            if (self && error)
                self->fail(QString::fromStdString(backend::userFacingErrorMessage(*error, DetailTr::tr("Try again.").toStdString())));
        });
    } else if (chosen == Confirm::Archive || chosen == Confirm::DeleteGoal) {
        runGoalMutation(chosen);
    }
}

// Runs one archive, permanent delete or restore at a time. m_isMutating is set before the call
// starts, so another request is turned away until this one ends.
void SavingsGoalDetailModel::runGoalMutation(Confirm kind)
{
    if (m_isMutating || !m_store || !m_canEdit)
        return;
    m_isMutating = true;
    Q_EMIT changed();
    // The store's deleteGoal() is the archiving call; permanentlyDeleteGoal() is the one that
    // removes the goal. Any other kind restores.
    auto call = kind == Confirm::Archive      ? m_store->deleteGoal(m_goal.id)
                : kind == Confirm::DeleteGoal ? m_store->permanentlyDeleteGoal(m_goal.id)
                                              : m_store->restoreGoal(m_goal.id);
    QPointer<SavingsGoalDetailModel> self(this);
    m_calls->run(std::move(call), [self, kind](const std::optional<realtime::ClientError> &error) {
        // The panel may have been closed and this model destroyed before the result arrives.
        if (!self)
            return;
        if (error) {
            // Reset before fail(), whose changed() then announces both the end of the call and the
            // error.
            self->m_isMutating = false;
            self->fail(QString::fromStdString(backend::userFacingErrorMessage(*error, DetailTr::tr("Try again.").toStdString())));
            return;
        }
        // This path leaves m_isMutating set, so no further archive, delete or restore starts on a
        // goal that no longer exists. The route id is compared because the presenter may by now
        // show another panel, which must stay open.
        if (kind == Confirm::DeleteGoal) {
            // The goal is gone: its panel closes, while it still shows this goal.
            if (self->m_presenter && self->m_presenter->route() && self->m_presenter->route()->id() == self->m_routeId)
                self->m_presenter->close();
            return;
        }
        self->m_isMutating = false;
        Q_EMIT self->changed();
    });
}

// Keeps only the latest message: a second failure replaces the first, and hasError stays true
// until dismissError().
void SavingsGoalDetailModel::fail(const QString &message)
{
    m_errorMessage = message;
    Q_EMIT changed();
}

void SavingsGoalDetailModel::dismissError()
{
    m_errorMessage.reset();
    Q_EMIT changed();
}

} // namespace fenlark::savings
