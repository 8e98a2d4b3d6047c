/*
 * Keeps the sheet in step with the store's draft. A new draft goes through draftChanged, which
 * starts a load of the current budgets, rebuilds the rows and emits changed. The load is a live
 * query for the draft's month, with the month before as fallback when that one comes back empty,
 * and both end in budgetsArrived or budgetsFailed. Counters captured by the callbacks make answers
 * to a replaced load fall away. The text getters compute from the draft and the loaded budgets at
 * the time of the call, and edits go to the store and return through its signals.
 */
#include "features/dashboard/budgetdraft/page/BudgetDraftSheetModel.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/QtText.h"
#include "features/dashboard/budgetdraft/rules/BudgetDraftTexts.h"
#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QDate>

namespace fenlark::dashboard {

namespace {

using Row = BudgetDraftLineRow;
using listmodel::field;
using records::qstr;

// Some roles are views of the same value and have to stay in agreement: isIncluded is the inverse
// of isSkipped, and hasIcon is false both for a missing icon and for an empty one, where icon
// gives an empty string.
listmodel::KeyedList<Row>::Roles lineRoles()
{
    using namespace BudgetDraftTexts;
    return {
        {"lineId", field<&Row::id>},
        {"categoryName", [](const Row &r) { return QVariant(qstr(r.line.categoryName)); }},
        {"icon", [](const Row &r) { return QVariant(qstr(r.line.categoryIcon.value_or(std::string()))); }},
        {"hasIcon", [](const Row &r) { return QVariant(r.line.categoryIcon && !r.line.categoryIcon->empty()); }},
        {"detailText", [](const Row &r) { return QVariant(qstr(lineDetailText(r.line, r.currentAmount))); }},
        {"amountText", [](const Row &r) { return QVariant(qstr(lineAmountText(r.line))); }},
        {"isLumpy", [](const Row &r) { return QVariant(r.line.isLumpy()); }},
        {"isSkipped", [](const Row &r) { return QVariant(r.line.isSkipped()); }},
        {"isIncluded", [](const Row &r) { return QVariant(!r.line.isSkipped()); }},
        {"rowOpacity", [](const Row &r) { return QVariant(lineOpacity(r.line)); }},
        {"switchLabel", [](const Row &r) { return QVariant(BudgetDraftSheetModel::tr("Include %1").arg(qstr(r.line.categoryName))); }},
        {"reserveText", [](const Row &) { return QVariant(BudgetDraftSheetModel::tr("Reserve")); }},
        {"showsDivider", field<&Row::showsDivider>},
    };
}

} // namespace

// Either pointer may be null; the matching connections are then left out. Rows are keyed by line
// id, which is how the list recognises a line when the rows are replaced.
BudgetDraftSheetModel::BudgetDraftSheetModel(DashboardIntelStore *store, backend::BackendSession *backend, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_backend(backend)
    , m_lines(lineRoles(), [](const Row &r) -> listmodel::ListKey { return r.id; })
{
    if (m_store) {
        connect(m_store, &DashboardIntelStore::budgetDraftChanged, this, &BudgetDraftSheetModel::draftChanged);
        connect(m_store, &DashboardIntelStore::isApplyingDraftChanged, this, &BudgetDraftSheetModel::isApplyingChanged);
        connect(m_store, &DashboardIntelStore::canEditChanged, this, &BudgetDraftSheetModel::canEditChanged);
        connect(m_store, &DashboardIntelStore::draftErrorMessageChanged, this, &BudgetDraftSheetModel::errorChanged);
    }
    // A connection change goes to reload alone, since the draft is the same. The snapshot
    // generation is part of the load key, so a change that leaves it as it was starts no second
    // load.
    if (m_backend)
        connect(m_backend, &backend::BackendSession::connectionStateChanged, this, &BudgetDraftSheetModel::reload);
    // A draft that is already in the store when the sheet is built sends no signal, so the first
    // fill is done by hand.
    draftChanged();
}

BudgetDraftSheetModel::~BudgetDraftSheetModel() = default;

const std::optional<BudgetDraft> &BudgetDraftSheetModel::currentDraft() const
{
    // Static because the function returns a reference, which must outlive the call when there is
    // no store.
    static const std::optional<BudgetDraft> none;
    return m_store ? m_store->budgetDraft() : none;
}

void BudgetDraftSheetModel::draftChanged()
{
    // Must come before refreshRows: it drops budgets loaded for another month, which would
    // otherwise be matched against the new draft's lines.
    reload();
    refreshRows();
    Q_EMIT changed();
}

// Loads the budgets to compare with, once per key. The key joins the target month and the snapshot
// generation, so a change of either starts afresh, while an edit to a line in the same month keeps
// the load and its amounts. A repeated key returns early only if a load is held or has left
// budgets or an error.
void BudgetDraftSheetModel::reload()
{
    const auto &draft = currentDraft();
    const std::string generation = m_backend ? m_backend->snapshotGeneration().toString().toStdString() : std::string();
    const std::string key = (draft ? draft->targetMonth.str() : std::string()) + ": " + generation;
    if (key == m_loadKey && (!m_load.isEmpty() || m_currentBudgets || m_currentBudgetError))
        return;
    m_loadKey = key;
    m_load = rx::Cancellable();
    m_monthBeforeLoad = rx::Cancellable();
    // Callbacks compare their copy of this number with the member, so an answer to an earlier load
    // is ignored even if it is still delivered.
    const std::uint64_t generationOfLoad = ++m_loadGeneration;
    // Read before the reset below. Only when there was something to clear do the rows and texts
    // need to go back to their unloaded form.
    const bool hadValues = m_currentBudgets || m_currentBudgetError;
    m_currentBudgets.reset();
    m_currentBudgetError = false;
    if (hadValues) {
        refreshRows();
        Q_EMIT changed();
    }
    if (!draft || !m_backend)
        return;
    QPointer<BudgetDraftSheetModel> self(this);
    // Copied, because the callback may run after the store has replaced the draft.
    const std::string targetMonth = draft->targetMonth.str();
    m_load = m_backend
                 ->liveQuery<std::vector<CurrentDraftBudget>>("budgets:getBudgetsForMonth",
                                                              backend::BackendArgs().set("month", draft->targetMonth))
                 .subscribe(
                     [self, generationOfLoad, targetMonth](std::vector<CurrentDraftBudget> budgets) {
                         if (!self || self->m_loadGeneration != generationOfLoad)
                             return;
                         // The query is live and may answer more than once. A repeated empty
                         // answer keeps the fallback already open, and amounts shown earlier stay
                         // until the fallback answers.
                         if (budgets.empty()) {
                             if (self->m_monthBeforeLoad.isEmpty())
                                 self->loadMonthBefore(targetMonth, generationOfLoad);
                             return;
                         }
                         // The month has budgets of its own now, so the fallback is dropped.
                         // Raising its counter stops a late answer from overwriting them.
                         self->m_monthBeforeLoad = rx::Cancellable();
                         ++self->m_monthBeforeGeneration;
                         self->budgetsArrived(std::move(budgets));
                     },
                     [self, generationOfLoad](rx::Completion<realtime::ClientError> completion) {
                         // A completion that is not a failure leaves the loaded budgets as they
                         // are.
                         if (!self || self->m_loadGeneration != generationOfLoad || !completion.isFailure())
                             return;
                         self->budgetsFailed();
                     });
}

// Looks back a single month: "2026-03" asks for "2026-02", and "2026-01" for "2025-12". An empty
// answer from there is final and means no budgets. A key that is not a month settles as an empty
// list at once, so the sheet does not stay at checking.
void BudgetDraftSheetModel::loadMonthBefore(const std::string &targetMonth, std::uint64_t generation)
{
    const QDate first = ui::DateText::monthOfKey(targetMonth);
    if (!first.isValid()) {
        budgetsArrived({});
        return;
    }
    const std::string before = first.addMonths(-1).toString(QStringLiteral("yyyy-MM")).toStdString();
    QPointer<BudgetDraftSheetModel> self(this);
    const std::uint64_t monthBefore = ++m_monthBeforeGeneration;
    m_monthBeforeLoad =
        m_backend
            ->liveQuery<std::vector<CurrentDraftBudget>>("budgets:getBudgetsForMonth", backend::BackendArgs().set("month", before))
            .subscribe(
                [self, generation, monthBefore](std::vector<CurrentDraftBudget> budgets) {
                    // Two counters are needed: the first changes when another key is loaded, the
                    // second when the draft's own month gets budgets or the fallback is opened
                    // again.
                    if (self && self->m_loadGeneration == generation && self->m_monthBeforeGeneration == monthBefore)
                        self->budgetsArrived(std::move(budgets));
                },
                [self, generation, monthBefore](rx::Completion<realtime::ClientError> completion) {
                    if (self && self->m_loadGeneration == generation && self->m_monthBeforeGeneration == monthBefore
                        && completion.isFailure())
                        self->budgetsFailed();
                });
}

void BudgetDraftSheetModel::budgetsArrived(std::vector<CurrentDraftBudget> budgets)
{
    m_currentBudgets = std::move(budgets);
    refreshRows();
    Q_EMIT changed();
}

void BudgetDraftSheetModel::budgetsFailed()
{
    // The rows keep the amounts they had; the comparison says it failed.
    m_currentBudgetError = true;
    Q_EMIT changed();
}

// Rebuilds the whole list from the draft, and empties it when there is none. It has to run after a
// change to the draft or to the budgets, as each row holds a copy of its line and its amount.
void BudgetDraftSheetModel::refreshRows()
{
    std::vector<Row> rows;
    const auto &draft = currentDraft();
    if (draft) {
        // Null says not loaded yet, so rows omit the amount; a loaded but empty list gives them
        // zero.
        const auto *budgets = m_currentBudgets ? &*m_currentBudgets : nullptr;
        for (std::size_t i = 0; i < draft->lines.size(); ++i) {
            const auto &line = draft->lines[i];
            // The divider goes under each row but the last: three lines give true, true, false.
            rows.push_back({line.id(), line, BudgetDraftTexts::currentAmount(line, budgets), i + 1 < draft->lines.size()});
        }
    }
    m_lines.setRows(std::move(rows));
}

// The result of an apply outranks the draft, so the sheet stays on Applied whatever the store then
// does with its draft. Nothing in this class resets the result.
BudgetDraftSheetModel::State BudgetDraftSheetModel::state() const
{
    if (m_appliedResult)
        return State::Applied;
    return m_store && m_store->budgetDraft() ? State::Draft : State::Empty;
}

QString BudgetDraftSheetModel::monthLabel() const
{
    const auto &draft = currentDraft();
    return draft ? qstr(BudgetDraftTexts::draftMonthLabel(draft->targetMonth)) : QString();
}

QString BudgetDraftSheetModel::proposedTotalText() const
{
    const auto &draft = currentDraft();
    return draft ? ui::MoneyText::full(draft->proposedTotal) : QString();
}

QString BudgetDraftSheetModel::basisText() const
{
    const auto &draft = currentDraft();
    return draft ? qstr(BudgetDraftTexts::basisText(*draft)) : QString();
}

QString BudgetDraftSheetModel::comparisonText() const
{
    const auto &draft = currentDraft();
    return draft ? qstr(BudgetDraftTexts::comparisonText(*draft, m_currentBudgets ? &*m_currentBudgets : nullptr, m_currentBudgetError))
                 : QString();
}

QString BudgetDraftSheetModel::accessibilityLabel() const
{
    // Takes the comparison from comparisonText, so the spoken label and the visible text agree.
    const auto &draft = currentDraft();
    return draft ? qstr(BudgetDraftTexts::accessibilityLabel(*draft, comparisonText().toStdString())) : QString();
}

QString BudgetDraftSheetModel::countText() const
{
    const auto &draft = currentDraft();
    return draft ? qstr(BudgetDraftTexts::countText(draft->lines.size())) : QString();
}

// Reads the kept result rather than the draft, which may be gone by then.
QString BudgetDraftSheetModel::appliedText() const
{
    return m_appliedResult ? qstr(BudgetDraftTexts::appliedText(*m_appliedResult)) : QString();
}

QString BudgetDraftSheetModel::basisLine() const
{
    return tr("%1 \u00B7 %2").arg(basisText(), comparisonText());
}

QString BudgetDraftSheetModel::applyTitle() const
{
    return isApplying() ? tr("Applying\u2026") : tr("Apply budget");
}

QString BudgetDraftSheetModel::errorAccessibilityLabel() const
{
    return tr("Something went wrong. %1").arg(errorMessage());
}

bool BudgetDraftSheetModel::canEdit() const { return m_store && m_store->canEdit(); }

bool BudgetDraftSheetModel::isApplying() const { return m_store && m_store->isApplyingDraft(); }
bool BudgetDraftSheetModel::hasError() const { return m_store && m_store->hasDraftError(); }

// Gives a text even when there is no error, so hasError has to decide whether the alert is shown.
QString BudgetDraftSheetModel::errorMessage() const
{
    const QString message = m_store ? m_store->draftErrorText() : QString();
    return message.isEmpty() ? tr("Try again.") : message;
}

void BudgetDraftSheetModel::setLineIncluded(int row, bool on)
{
    // The row number comes from outside and the list may have become shorter since, so one out of
    // range is ignored.
    if (!m_store || row < 0 || row >= int(m_lines.rows().size()))
        return;
    // The switch follows the line's status in the store's draft, not this call.
    m_store->updateDraftLine(m_lines.rows()[std::size_t(row)].line, !on);
}

void BudgetDraftSheetModel::apply()
{
    if (!m_store)
        return;
    // The callback may run after the sheet has been destroyed; the guarded pointer is null then.
    // An absent result leaves the state unchanged.
    QPointer<BudgetDraftSheetModel> self(this);
    m_store->applyBudgetDraft([self](std::optional<BudgetDraftApplyResult> result) {
        if (!self || !result)
            return;
        self->m_appliedResult = std::move(result);
        Q_EMIT self->changed();
    });
}

void BudgetDraftSheetModel::dismiss()
{
    // With no store there is no answer to wait for.
    if (!m_store) {
        close();
        return;
    }
    QPointer<BudgetDraftSheetModel> self(this);
    m_store->dismissBudgetDraft([self](bool accepted) {
        if (self && accepted)
            self->close();
    });
}

void BudgetDraftSheetModel::clearError()
{
    if (m_store)
        m_store->clearDraftError();
}

void BudgetDraftSheetModel::close() { Q_EMIT closeRequested(); }

} // namespace fenlark::dashboard
