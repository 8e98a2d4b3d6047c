/*
 * Drives the form that creates a savings goal, or edits, archives, restores and deletes an
 * existing one. Field setters write m_input and emit changed(); a change to the accounts, the
 * chosen one or the search also goes through refreshAccounts(). An existing goal gets a
 * SavingsFundingPlanEditor, which shares m_area through callbacks and whose changed() is passed
 * on. Saving sends the goal first and the plan only once that has succeeded. m_isSaving,
 * m_isRestoring and m_action mark running work, and refreshBusy() has to follow a change of them
 * so that the plan's controls match.
 */
#include "features/savings/goalform/page/SavingsGoalFormModel.h"

#include "backend/calls/BackendErrorText.h"
#include "features/savings/goalform/page/SavingsFundingPlanEditor.h"
#include "features/savings/goalform/rules/GoalAccountRules.h"
#include "features/savings/page/SavingsCalls.h"
#include "features/savings/rules/SavingsRules.h"
#include "features/savings/store/SavingsStore.h"
#include "platform/core/Clock.h"
#include "shell/SlideOverPresenter.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::savings {

namespace {

// Gives the free functions and the model a tr() in the SavingsGoalForm context, the name their
// translations are filed under.
struct FormTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsGoalForm)
};

listmodel::KeyedList<GoalAccountRow>::Roles accountRoles()
{
    using listmodel::field;
    return {{"key", field<&GoalAccountRow::key>},
            {"title", field<&GoalAccountRow::title>},
            {"subtitle", field<&GoalAccountRow::subtitle>},
            {"isPrivate", field<&GoalAccountRow::isPrivate>},
            {"isSelected", field<&GoalAccountRow::isSelected>},
            {"isNoAccount", field<&GoalAccountRow::isNoAccount>}};
}

// Only the ends are stripped: "##3b82f6#" gives "3b82f6", a hash in the middle stays, and a text
// of hashes alone becomes empty.
QString stripHashes(QString text)
{
    while (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('#')))
        text.chop(1);
    return text;
}

QString tryAgain()
{
    return FormTr::tr("Try again.");
}

} // namespace

// Leaves m_input unfilled even for an existing goal; populate() copies the goal in and starts the
// plan's load.
SavingsGoalFormModel::SavingsGoalFormModel(Dependencies dependencies, const std::optional<SavingsGoal> &goal,
                                           std::vector<records::BudgetAccount> accounts, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_presenter(dependencies.presenter)
    , m_routeId(std::move(dependencies.routeId))
    , m_canEdit(dependencies.canEdit)
    , m_locale(dependencies.locale)
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return platform::systemClock()->now(); })
    , m_goal(goal)
    , m_accounts(std::move(accounts))
    , m_calls(new SavingsCalls(this))
    , m_accountRows(accountRoles())
{
    // Today is only the calendar's starting day; m_input.targetDate isn't touched, so no deadline
    // comes from it.
    m_pickedDate = m_now().date();
    if (m_goal) {
        QPointer<SavingsStore> store = m_store;
        const std::string goalId = m_goal->id;
        SavingsFundingPlanEditor::Dependencies d;
        if (store)
            d.source = [store, goalId] { return store->fundingTarget(goalId); };
        d.locale = m_locale;
        d.now = m_now;
        // The plan's pickers and the form's own areas share m_area through these two, so opening
        // one closes the other.
        d.openArea = [this] { return m_area; };
        d.setOpenArea = [this](goalform::Area area) { setArea(area); };
        m_plan = new SavingsFundingPlanEditor(std::move(d), *m_goal, this);
        // A plan edit can change blocksSave() and with it canSave(), so the form announces it as
        // its own change.
        connect(m_plan, &SavingsFundingPlanEditor::changed, this, &SavingsGoalFormModel::changed);
    }
    refreshAccounts();
    // Comes after the plan is made, since it passes the read-only state on to it.
    refreshBusy();
}

SavingsGoalFormModel::~SavingsGoalFormModel() = default;

void SavingsGoalFormModel::setAccounts(std::vector<records::BudgetAccount> accounts)
{
    // The chosen account id is kept when the list is replaced; refreshAccounts() hands it to
    // offeredAccounts() with the new accounts.
    m_accounts = std::move(accounts);
    refreshAccounts();
    Q_EMIT changed();
}

void SavingsGoalFormModel::setCanEdit(bool canEdit)
{
    if (m_canEdit == canEdit)
        return;
    m_canEdit = canEdit;
    refreshBusy();
    Q_EMIT changed();
}

// Copies the stored goal over the input, so earlier edits are lost apart from the fields carried
// over below. A new goal has nothing to copy and keeps its input.
void SavingsGoalFormModel::populate()
{
    if (!m_goal)
        return;
    goalform::GoalFormInput stored = goalform::inputOf(*m_goal, m_locale);
    // The tracking choice belongs to a new goal; an unreadable stored day leaves the day as it is.
    stored.trackAccountBalance = m_input.trackAccountBalance;
    stored.includeExistingBalance = m_input.includeExistingBalance;
    // No day from inputOf() although the goal has a date text is the unreadable case. A goal
    // without any date text clears the deadline instead.
    if (!stored.targetDate && m_goal->targetDate)
        stored.targetDate = m_input.targetDate;
    // Without a deadline the calendar keeps the day it had.
    if (stored.targetDate)
        m_pickedDate = *stored.targetDate;
    m_input = std::move(stored);
    // Follows the replacement of m_input, because the rows mark the account chosen there.
    refreshAccounts();
    if (m_plan)
        m_plan->load();
    Q_EMIT changed();
}

QString SavingsGoalFormModel::title() const
{
    return isNew() ? FormTr::tr("New savings goal") : FormTr::tr("Savings goal");
}

QString SavingsGoalFormModel::primaryTitle() const
{
    return isNew() ? FormTr::tr("Create Goal") : FormTr::tr("Save Changes");
}

void SavingsGoalFormModel::setName(const QString &name)
{
    if (m_input.name == name)
        return;
    m_input.name = name;
    Q_EMIT changed();
}

void SavingsGoalFormModel::setDescription(const QString &description)
{
    if (m_input.description == description)
        return;
    m_input.description = description;
    Q_EMIT changed();
}

void SavingsGoalFormModel::setTargetAmountText(const QString &text)
{
    if (m_input.targetAmountText == text)
        return;
    m_input.targetAmountText = text;
    Q_EMIT changed();
}

QString SavingsGoalFormModel::targetAmountOverlay() const
{
    const auto amount = ui::parseAmountInput(m_input.targetAmountText, m_locale);
    if (!amount)
        return {};
    // Amounts closer to zero than 0.005 show as 0: -0.004 loses its minus sign, while 0.01 is
    // passed on unchanged.
    return ui::MoneyText::full(std::abs(*amount) < 0.005 ? 0 : *amount);
}

qreal SavingsGoalFormModel::progressFraction() const
{
    // From the stored percent, reached or not: a target of 0 is reached at 0 %.
    if (!m_goal)
        return 0;
    const double percent = m_goal->percentComplete;
    // 75 gives 0.75 and 130 is held at 1. NaN and infinity give 0; they are sorted out first
    // because clamp() can't bound a NaN.
    return std::isfinite(percent) ? std::clamp(percent / 100.0, 0.0, 1.0) : 0.0;
}

QString SavingsGoalFormModel::progressText() const
{
    return m_goal ? goalform::progressText(*m_goal) : QString();
}

bool SavingsGoalFormModel::isReached() const
{
    // The amounts decide, not percentComplete: 500 saved of 500 is reached, 499.99 isn't.
    return m_goal && m_goal->targetAmount <= m_goal->currentAmount;
}

QString SavingsGoalFormModel::linkedAccountText() const
{
    // The lookup goes through m_offered, so refreshAccounts() must have run since the accounts or
    // the choice last changed.
    return goalform::linkedAccountText(goalform::offeredAccount(m_offered, m_input.accountId));
}

bool SavingsGoalFormModel::isLinkedAccountPrivate() const
{
    const records::BudgetAccount *linked = goalform::offeredAccount(m_offered, m_input.accountId);
    return linked && goalform::isPrivate(*linked);
}

QString SavingsGoalFormModel::detailsNote() const
{
    return goalform::detailsNote(isLinkedAccountPrivate());
}

void SavingsGoalFormModel::setAccountSearch(const QString &search)
{
    if (m_search == search)
        return;
    m_search = search;
    refreshAccounts();
    Q_EMIT changed();
}

bool SavingsGoalFormModel::showsNoAccountsFound() const
{
    // Without a search the "No account" row is there, so the list is empty only when a search
    // matches nothing.
    return m_accountRows.rows().empty();
}

qreal SavingsGoalFormModel::accountListHeight() const
{
    return goalform::accountListHeight(int(m_accountRows.rows().size()));
}

void SavingsGoalFormModel::pickDay(const QString &isoDay)
{
    pickDate(ui::DateText::dayOfKey(isoDay));
}

void SavingsGoalFormModel::pickDate(const QDate &day)
{
    if (!day.isValid() || day == m_pickedDate)
        return;
    m_pickedDate = day;
    m_input.targetDate = day;
    Q_EMIT changed();
}

QString SavingsGoalFormModel::targetDateText() const
{
    return m_input.targetDate ? ui::DateText::dayWithYear(*m_input.targetDate) : FormTr::tr("No deadline");
}

void SavingsGoalFormModel::setTrackAccountBalance(bool on)
{
    if (m_input.trackAccountBalance == on)
        return;
    m_input.trackAccountBalance = on;
    Q_EMIT changed();
}

void SavingsGoalFormModel::setIncludeExistingBalance(bool on)
{
    if (m_input.includeExistingBalance == on)
        return;
    m_input.includeExistingBalance = on;
    Q_EMIT changed();
}

QString SavingsGoalFormModel::includeBalanceLabel() const
{
    return FormTr::tr("Count the current balance%1").arg(goalform::currentBalanceSuffix(goalform::offeredAccount(m_offered, m_input.accountId)));
}

bool SavingsGoalFormModel::showsBalanceNote() const
{
    return m_goal && rules::followsAccountBalance(*m_goal);
}

QString SavingsGoalFormModel::selectedColor() const
{
    return stripHashes(QString::fromStdString(m_input.color));
}

void SavingsGoalFormModel::setSelectedColor(const QString &hex)
{
    // Brought to one leading hash before the comparison, so picking "3b82f6" when "#3b82f6" is set
    // is no edit.
    const std::string color = (QLatin1Char('#') + stripHashes(hex)).toStdString();
    if (m_input.color == color)
        return;
    m_input.color = color;
    Q_EMIT changed();
}

void SavingsGoalFormModel::setSelectedIcon(const QString &icon)
{
    // An empty text is kept as no icon, so clearing an icon that was never set is no edit.
    std::optional<std::string> value;
    if (!icon.isEmpty())
        value = icon.toStdString();
    if (m_input.icon == value)
        return;
    m_input.icon = std::move(value);
    Q_EMIT changed();
}

bool SavingsGoalFormModel::canSave() const
{
    if (!goalform::canSave(m_input, m_locale))
        return false;
    // A new goal has no plan, so its fields alone decide.
    return !m_plan || !m_plan->blocksSave();
}

QString SavingsGoalFormModel::confirmTitle() const
{
    // The name is the stored goal's, so a rename not yet saved doesn't appear in the question.
    const QString name = m_goal ? QString::fromStdString(m_goal->name) : QString();
    switch (m_confirm) {
    case Confirm::Archive:
        return FormTr::tr("Archive this envelope?");
    case Confirm::DeletePermanently:
        return FormTr::tr("Delete \"%1\"?").arg(name);
    case Confirm::NoConfirm:
        break;
    }
    return {};
}

QString SavingsGoalFormModel::confirmMessage() const
{
    const QString name = m_goal ? QString::fromStdString(m_goal->name) : QString();
    switch (m_confirm) {
    case Confirm::Archive:
        return FormTr::tr("\"%1\" and its contributions will be preserved but marked as inactive. You can view it later by "
                          "showing archived envelopes.")
            .arg(name);
    case Confirm::DeletePermanently:
        return FormTr::tr("Its contribution history will also be deleted. This cannot be undone.");
    case Confirm::NoConfirm:
        break;
    }
    return {};
}

QString SavingsGoalFormModel::confirmAction() const
{
    switch (m_confirm) {
    case Confirm::Archive:
        return FormTr::tr("Archive");
    case Confirm::DeletePermanently:
        return FormTr::tr("Delete");
    case Confirm::NoConfirm:
        break;
    }
    return {};
}

void SavingsGoalFormModel::toggleArea(goalform::Area area)
{
    // Clicks on an area's header are ignored while a save runs.
    if (m_isSaving)
        return;
    setArea(goalform::toggled(m_area, area));
}

void SavingsGoalFormModel::setArea(goalform::Area area)
{
    if (m_area == area)
        return;
    m_area = area;
    // The plan works out its open picker from m_area and can't see it change, so it is told here,
    // after the new area is set.
    if (m_plan)
        m_plan->areaChanged();
    Q_EMIT changed();
}

void SavingsGoalFormModel::chooseAccount(const QString &accountId)
{
    if (m_isSaving)
        return;
    // The "No account" row has an empty key, so an empty id removes the link.
    if (accountId.isEmpty())
        m_input.accountId.reset();
    else
        m_input.accountId = accountId.toStdString();
    // Cleared before the rows are rebuilt, so the list is whole again, "No account" included, the
    // next time it opens.
    m_search.clear();
    refreshAccounts();
    setArea(goalform::Area::None);
    // setArea() emits nothing when no area was open, so the new account is announced here in any
    // case.
    Q_EMIT changed();
}

void SavingsGoalFormModel::clearDeadline()
{
    if (m_isSaving)
        return;
    // Only the deadline goes; m_pickedDate keeps the calendar's day.
    m_input.targetDate.reset();
    setArea(goalform::Area::None);
    Q_EMIT changed();
}

void SavingsGoalFormModel::refreshAccounts()
{
    // Rebuilt before the rows, which are filtered from it. The chosen id goes in too, as the
    // linked account is looked up in the result.
    m_offered = goalform::offeredAccounts(m_accounts, m_input.accountId);
    std::vector<GoalAccountRow> rows;
    // A search of spaces alone counts as none. The row is selected when no account is chosen.
    if (m_search.trimmed().isEmpty())
        rows.push_back({std::string(), FormTr::tr("No account"), QString(), false, !m_input.accountId, true});
    for (const auto &account : goalform::filteredAccounts(m_offered, m_search))
        rows.push_back({account.id, QString::fromStdString(account.name), records::label(account.type),
                        goalform::isPrivate(account), m_input.accountId && *m_input.accountId == account.id, false});
    m_accountRows.setRows(std::move(rows));
}

void SavingsGoalFormModel::refreshBusy()
{
    // The plan's controls are off while work runs and also whenever the household can't be edited.
    // Any change of either state has to be followed by this call.
    if (m_plan)
        m_plan->setDisabled(isBusy() || !m_canEdit);
}

void SavingsGoalFormModel::fail(const QString &message)
{
    m_errorMessage = message;
    Q_EMIT changed();
}

void SavingsGoalFormModel::fail(const realtime::ClientError &error)
{
    fail(QString::fromStdString(backend::userFacingErrorMessage(error, tryAgain().toStdString())));
}

// Ends a call that has nothing to follow it: an error leaves the panel open with its message,
// success closes it.
void SavingsGoalFormModel::failOrClose(const std::optional<realtime::ClientError> &error)
{
    if (error)
        fail(*error);
    else
        closePanel();
}

void SavingsGoalFormModel::save()
{
    if (!isSaveEnabled() || !m_store)
        return;
    // The parsed value serves only as a check; the arguments sent below are built from m_input.
    const auto amount = ui::parseAmountInput(m_input.targetAmountText, m_locale);
    if (!amount)
        return;
    // Taken before the goal is sent, because a stored plan delivered while that call runs would
    // change what saveArguments() works from.
    const funding::SaveOutcome planChange = m_plan ? m_plan->change() : funding::SaveOutcome{};
    m_isSaving = true;
    m_errorMessage.reset();
    refreshBusy();
    Q_EMIT closing(); // the focus goes
    Q_EMIT changed();
    // Replies can arrive after the model is gone, so each callback checks this pointer before
    // touching anything.
    QPointer<SavingsGoalFormModel> self(this);
    if (!m_goal) {
        m_calls->run(m_store->createGoal(goalform::createArguments(m_input, m_locale)),
                     [self](const std::optional<realtime::ClientError> &error) {
                         if (!self)
                             return;
                         self->failOrClose(error);
                         // Follows failOrClose(), so m_isSaving still holds while the panel closes
                         // and no second save is offered in between.
                         self->finishSave();
                     });
        return;
    }
    const std::string goalId = m_goal->id;
    m_calls->run(m_store->updateGoal(goalform::updateArguments(goalId, m_input, m_locale)),
                 [self, goalId, planChange](const std::optional<realtime::ClientError> &error) {
                     if (!self)
                         return;
                     // A failed goal update ends the save here, and the plan is not sent.
                     if (error) {
                         self->fail(*error);
                         self->finishSave();
                         return;
                     }
                     if (planChange.kind == funding::SaveOutcome::Kind::NoChange || !self->m_store) {
                         self->closePanel();
                         self->finishSave();
                         return;
                     }
                     // Stays empty unless the outcome is Save, so any other change reaches
                     // saveFundingTarget() as no target.
                     std::optional<backend::BackendArgs> target;
                     if (planChange.kind == funding::SaveOutcome::Kind::Save)
                         target = planChange.target;
                     // m_isSaving stays set across this second call; only its reply ends the save.
                     self->m_calls->run(self->m_store->saveFundingTarget(goalId, target),
                                        [self](const std::optional<realtime::ClientError> &planError) {
                                            if (!self)
                                                return;
                                            // The goal is already stored by now, so the message
                                            // says that only the plan failed, and the panel stays
                                            // open to show it.
                                            if (planError)
                                                self->fail(FormTr::tr("Goal saved, but the savings plan didn't save. %1")
                                                               .arg(QString::fromStdString(backend::userFacingErrorMessage(
                                                                   *planError, tryAgain().toStdString()))));
                                            else
                                                self->closePanel();
                                            self->finishSave();
                                        });
                 });
}

void SavingsGoalFormModel::finishSave()
{
    m_isSaving = false;
    refreshBusy();
    Q_EMIT changed();
}

void SavingsGoalFormModel::closePanel()
{
    Q_EMIT closing();
    // A reply can come after the user has moved to another panel. Comparing the route's id keeps
    // it from closing that one.
    if (m_presenter && m_presenter->route() && m_presenter->route()->id() == m_routeId)
        m_presenter->close();
}

void SavingsGoalFormModel::askToArchive()
{
    // Only an active goal can be archived, and askToDelete() takes only an inactive one, so
    // deleting an active goal for good means archiving it first.
    if (!m_goal || !m_goal->isActive || isBusy() || !m_canEdit)
        return;
    m_confirm = Confirm::Archive;
    Q_EMIT changed();
}

void SavingsGoalFormModel::askToDelete()
{
    if (!m_goal || m_goal->isActive || isBusy() || !m_canEdit)
        return;
    m_confirm = Confirm::DeletePermanently;
    Q_EMIT changed();
}

void SavingsGoalFormModel::confirmChosen()
{
    // The choice is copied and cleared before the action starts, so a clear still queued by
    // confirmClosed() finds nothing to do.
    const Confirm chosen = m_confirm;
    m_confirm = Confirm::NoConfirm;
    Q_EMIT changed();
    if (chosen != Confirm::NoConfirm)
        startAction(chosen);
}

// Handles the sheet closing, with or without a choice made. Until the queued turn runs,
// confirmTitle() and confirmMessage() keep their texts, so the sheet doesn't go blank while it
// closes.
void SavingsGoalFormModel::confirmClosed()
{
    if (m_confirm == Confirm::NoConfirm)
        return;
    QPointer<SavingsGoalFormModel> self(this);
    // The choice goes a turn later, after the sheet has finished closing.
    QMetaObject::invokeMethod(
        this,
        [self] {
            // Checked again, as confirmChosen() may have taken the choice before this turn came.
            if (!self || self->m_confirm == Confirm::NoConfirm)
                return;
            self->m_confirm = Confirm::NoConfirm;
            Q_EMIT self->changed();
        },
        Qt::QueuedConnection);
}

void SavingsGoalFormModel::restore()
{
    if (!m_goal || m_goal->isActive || isBusy() || !m_canEdit || !m_store)
        return;
    m_isRestoring = true;
    m_errorMessage.reset();
    refreshBusy();
    Q_EMIT changed();
    QPointer<SavingsGoalFormModel> self(this);
    m_calls->run(m_store->restoreGoal(m_goal->id), [self](const std::optional<realtime::ClientError> &error) {
        if (!self)
            return;
        // Runs while m_isRestoring is still set, so a second restore isn't offered while the panel
        // closes.
        self->failOrClose(error);
        self->m_isRestoring = false;
        self->refreshBusy();
        Q_EMIT self->changed();
    });
}

void SavingsGoalFormModel::startAction(Confirm action)
{
    // Checked again although the question was asked under the same conditions: access may have
    // changed or other work begun while the sheet was open.
    if (!m_goal || isBusy() || !m_canEdit || !m_store)
        return;
    // Names the action that is running; NoConfirm means none is.
    m_action = action;
    m_errorMessage.reset();
    refreshBusy();
    Q_EMIT changed();
    QPointer<SavingsGoalFormModel> self(this);
    // Archiving goes through deleteGoal(), in spite of its name. The delete that can't be undone
    // is permanentlyDeleteGoal(), so the two must not be swapped.
    auto call = action == Confirm::Archive ? m_store->deleteGoal(m_goal->id) : m_store->permanentlyDeleteGoal(m_goal->id);
    m_calls->run(std::move(call), [self, action](const std::optional<realtime::ClientError> &error) {
        if (!self)
            return;
        if (error) {
            // A failed action is no longer running, so the goal can be archived or deleted again.
            self->m_action = Confirm::NoConfirm;
            self->fail(*error);
        } else {
            self->closePanel();
            // A deleted goal's panel is gone: the delete stays running so nothing more is offered.
            if (action == Confirm::Archive)
                self->m_action = Confirm::NoConfirm;
        }
        self->refreshBusy();
        Q_EMIT self->changed();
    });
}

} // namespace fenlark::savings
