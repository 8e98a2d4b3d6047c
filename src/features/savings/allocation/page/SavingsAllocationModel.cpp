/*
 * Holds the draft of how one deposit is split over savings goals and saves it on request. A load
 * sends three one-shot reads, and loaded() joins their answers into the goals, the draft lines,
 * the saved lines and the cap. Edits change m_rows and end in rebuild(), which refreshes the shown
 * rows and emits changed(); totals, titles and permissions are computed from the lines when asked
 * for. A successful apply() makes the sent lines the new m_saved, which showsApply() compares the
 * draft with. Answers that come after the model is gone are dropped.
 */
#include "features/savings/allocation/page/SavingsAllocationModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "features/savings/page/SavingsCalls.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace fenlark::savings {

namespace {

struct SectionTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsAllocationSection)
};

// Views find these roles by their text, so the compiler does not catch a renamed one.
listmodel::KeyedList<AllocationLineRow>::Roles lineRoles()
{
    using listmodel::field;
    return {{"key", field<&AllocationLineRow::key>},
            {"goalLabel", field<&AllocationLineRow::goalLabel>},
            {"hasGoal", field<&AllocationLineRow::hasGoal>},
            {"amountText", field<&AllocationLineRow::amountText>}};
}

listmodel::KeyedList<AllocationGoalChoice>::Roles choiceRoles()
{
    using listmodel::field;
    return {{"key", field<&AllocationGoalChoice::key>},
            {"label", field<&AllocationGoalChoice::label>},
            {"isSelected", field<&AllocationGoalChoice::isSelected>}};
}

// A stored amount as the line shows it: two decimals in the person's locale, no grouping.
std::string lineText(double amount, const QLocale &locale)
{
    // 1234.5 becomes "1234.50" in US English and "1234,50" in German. The draft is later read with
    // the same m_locale, so writing and reading must not use different ones.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(amount, 'f', 2).toStdString();
}

} // namespace

// Sends no read; that waits for start() or load().
SavingsAllocationModel::SavingsAllocationModel(Dependencies dependencies, std::string transactionId, double depositAmount,
                                               QObject *parent)
    : QObject(parent)
    , m_backend(dependencies.backend)
    , m_writes(dependencies.backend, std::move(dependencies.writes))
    , m_locale(dependencies.locale)
    , m_canEdit(dependencies.canEdit)
    , m_transactionId(std::move(transactionId))
    , m_amount(depositAmount)
    , m_calls(new SavingsCalls(this))
    , m_lineRows(lineRoles())
    , m_choiceRows(choiceRoles())
{
}

SavingsAllocationModel::~SavingsAllocationModel() = default;

// The shown rows do not depend on this flag, only answers such as canAdd() and canApply() do, so
// changed() is enough without a rebuild.
void SavingsAllocationModel::setCanEdit(bool canEdit)
{
    if (m_canEdit == canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

// Failure is tested first because a failed load also leaves m_hasLoaded false and would otherwise
// look like loading. Existing lines keep the Lines state even when no goal can take an allocation
// any more, so they stay visible.
SavingsAllocationModel::State SavingsAllocationModel::state() const
{
    if (m_loadFailed)
        return State::LoadFailed;
    if (!m_hasLoaded)
        return State::Loading;
    if (allocation::allocatableGoals(m_goals).empty() && m_rows.empty())
        return State::NoGoals;
    return State::Lines;
}

// Loads on the first call only. A direct load() sets m_started too, so a later start() does
// nothing; trying again after a failure goes through load().
void SavingsAllocationModel::start()
{
    if (m_started)
        return;
    m_started = true;
    load();
}

void SavingsAllocationModel::load()
{
    m_started = true;
    if (m_hasLoaded || m_loading || !m_backend)
        return;
    // Callbacks keep the number they were created with and return when it is no longer the current
    // one, so an answer to an earlier load cannot mix with this one.
    const std::uint64_t generation = ++m_generation;
    m_reads.cancel();
    m_loading = true;
    m_loadFailed = false;
    m_pendingGoals.reset();
    m_pendingAllocations.reset();
    m_pendingCapacity.reset();
    m_capacityArrived = false;
    Q_EMIT changed();
    QPointer<SavingsAllocationModel> self(this);
    const auto args = backend::BackendArgs().set("transactionId", m_transactionId);
    // Each read ends once: with its value, or failed (a read that ends without a value failed).
    auto goals = std::make_shared<std::optional<std::vector<AllocationGoalOption>>>();
    // The value callback only stores the answer in the holder it shares with the completion. The
    // completion can then tell an empty list, which is a valid answer, from no answer, which fails
    // the load.
    m_reads.add(m_backend->oneShotQuery<std::vector<AllocationGoalOption>>("savingsGoals:getSavingsGoals")
                    .subscribe([goals](std::vector<AllocationGoalOption> value) { *goals = std::move(value); },
                               [self, goals, generation](rx::Completion<backend::OneShotFailure>) {
                                   if (!self || generation != self->m_generation)
                                       return;
                                   if (!*goals)
                                       self->m_loadFailed = true;
                                   // Set even after a failure, to an empty list, because loaded()
                                   // recognises a finished read by its pending value.
                                   self->m_pendingGoals = goals->value_or(std::vector<AllocationGoalOption>());
                                   self->loaded();
                               }));
    auto rows = std::make_shared<std::optional<std::vector<AllocationRow>>>();
    m_reads.add(m_backend->oneShotQuery<std::vector<AllocationRow>>("savingsGoals:getTransactionAllocations", args)
                    .subscribe([rows](std::vector<AllocationRow> value) { *rows = std::move(value); },
                               [self, rows, generation](rx::Completion<backend::OneShotFailure>) {
                                   if (!self || generation != self->m_generation)
                                       return;
                                   if (!*rows)
                                       self->m_loadFailed = true;
                                   self->m_pendingAllocations = rows->value_or(std::vector<AllocationRow>());
                                   self->loaded();
                               }));
    // The outer optional tells whether an answer came, the inner one whether that answer was null.
    auto capacity = std::make_shared<std::optional<std::optional<AllocationCapacity>>>();
    m_reads.add(m_backend->oneShotQuery<std::optional<AllocationCapacity>>("savingsGoals:getTransactionAllocationCapacity", args)
                    .subscribe([capacity](std::optional<AllocationCapacity> value) { *capacity = std::move(value); },
                               [self, capacity, generation](rx::Completion<backend::OneShotFailure>) {
                                   if (!self || generation != self->m_generation)
                                       return;
                                   // A failed or null capacity does not fail the load, unlike the
                                   // two reads above; the cap is then left empty.
                                   if (*capacity && **capacity)
                                       self->m_pendingCapacity = (**capacity)->availableToAllocate;
                                   self->m_capacityArrived = true;
                                   self->loaded();
                               }));
}

// Runs after each read ends and does nothing lasting until both goals and lines are there. If the
// capacity comes first, it waits in m_pendingCapacity and is taken over in the call that completes
// the load.
void SavingsAllocationModel::loaded()
{
    // Goals and lines together, the cap after them, whatever order the answers come in.
    if (!m_hasLoaded && m_pendingGoals && m_pendingAllocations) {
        m_loading = false;
        // m_hasLoaded stays false and m_loading is already cleared, so load() can run again.
        if (m_loadFailed) {
            m_pendingGoals.reset();
            m_pendingAllocations.reset();
            m_reads.cancel();
            rebuild();
            return;
        }
        m_goals = std::move(*m_pendingGoals);
        m_rows.clear();
        // Line ids come from a counter that only goes up, so the key of a removed line is not
        // given to a new one.
        for (const auto &allocation : *m_pendingAllocations)
            m_rows.push_back({"line-" + std::to_string(++m_nextLine), allocation.savingsGoalId.str(), lineText(allocation.amount, m_locale)});
        // Taken from the draft rows, not from the backend's numbers, so both sides of the later
        // comparison have been through the same two-decimal text. A stored amount with more
        // decimals does not count as an edit. The rows must be filled first.
        m_saved = currentLines();
        m_hasLoaded = true;
    }
    // The flag is needed beside the value because an empty cap is also a valid result.
    if (m_hasLoaded && m_capacityArrived) {
        m_available = m_pendingCapacity;
        m_capacityArrived = false;
    }
    rebuild();
}

// Called after a failed save, when the cap the lines were checked against may be out of date.
void SavingsAllocationModel::refreshCapacity()
{
    if (!m_backend)
        return;
    QPointer<SavingsAllocationModel> self(this);
    auto capacity = std::make_shared<std::optional<std::optional<AllocationCapacity>>>();
    m_reads.add(m_backend
                    ->oneShotQuery<std::optional<AllocationCapacity>>("savingsGoals:getTransactionAllocationCapacity",
                                                                      backend::BackendArgs().set("transactionId", m_transactionId))
                    .subscribe([capacity](std::optional<AllocationCapacity> value) { *capacity = std::move(value); },
                               [self, capacity](rx::Completion<backend::OneShotFailure>) {
                                   // A failure or null keeps the cap it had.
                                   if (!self || !*capacity || !**capacity)
                                       return;
                                   self->m_available = (**capacity)->availableToAllocate;
                                   self->rebuild();
                               }));
}

std::vector<allocation::SentLine> SavingsAllocationModel::currentLines() const
{
    return allocation::linesWithGoals(m_rows, m_locale);
}

allocation::Figures SavingsAllocationModel::currentFigures() const
{
    return allocation::figures(currentLines(), m_saved, m_amount, m_available);
}

// Callers test whether there is a value, not its text, so a goal with an empty label still blocks.
std::optional<QString> SavingsAllocationModel::blockingGoal() const
{
    const AllocationDraftRow *blocking = allocation::blockingLine(m_rows, m_locale);
    if (!blocking)
        return std::nullopt;
    return allocation::goalLabel(m_goals, blocking->goalId);
}

QString SavingsAllocationModel::addTitle() const
{
    return allocation::addTitle(!m_rows.empty());
}

// A goal belongs on one line at most, so there are never more lines to add than goals: with three
// allocatable goals and three lines this is false, even if one line has no goal yet.
bool SavingsAllocationModel::canAdd() const
{
    return m_hasLoaded && m_canEdit && m_rows.size() < allocation::allocatableGoals(m_goals).size();
}

QString SavingsAllocationModel::totalsText() const
{
    return allocation::totalsText(currentFigures());
}

bool SavingsAllocationModel::isOverAllocated() const
{
    return currentFigures().isOverAllocated();
}

QString SavingsAllocationModel::availableNote() const
{
    return allocation::availableNote(currentFigures(), m_amount).value_or(QString());
}

// An over-allocated or blocked draft shows the button even when it equals what is saved.
// canApply() is false then, and applyTitle() gets the same figures and blocking goal for its text.
bool SavingsAllocationModel::showsApply() const
{
    if (!m_hasLoaded)
        return false;
    return allocation::signature(currentLines()) != allocation::signature(m_saved) || isOverAllocated() || blockingGoal();
}

QString SavingsAllocationModel::applyTitle() const
{
    return allocation::applyTitle(currentFigures(), blockingGoal(), m_isSaving);
}

bool SavingsAllocationModel::canApply() const
{
    return m_hasLoaded && m_canEdit && !m_isSaving && !isOverAllocated() && !blockingGoal();
}

// Null for an unknown key. The pointer leads into m_rows and is valid only until a line is added
// or removed.
AllocationDraftRow *SavingsAllocationModel::row(const QString &key)
{
    const std::string k = key.toStdString();
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const auto &r) { return r.id == k; });
    return it == m_rows.end() ? nullptr : &*it;
}

// The new line starts without goal and amount, which are filled in through chooseGoal() and
// setLineAmount().
void SavingsAllocationModel::addLine()
{
    if (!canAdd())
        return;
    m_rows.push_back({"line-" + std::to_string(++m_nextLine), std::string(), std::string()});
    rebuild();
}

void SavingsAllocationModel::removeLine(const QString &key)
{
    if (!m_canEdit)
        return;
    const std::string k = key.toStdString();
    std::erase_if(m_rows, [&](const auto &r) { return r.id == k; });
    rebuild();
}

void SavingsAllocationModel::setLineAmount(const QString &key, const QString &text)
{
    AllocationDraftRow *line = row(key);
    // Unchanged text stops here, so a field that writes back what it was given does not cause
    // another changed(). The text is kept as typed; numbers are read from it only when the figures
    // are computed.
    if (!line || !m_canEdit || line->amountText == text.toStdString())
        return;
    line->amountText = text.toStdString();
    rebuild();
}

void SavingsAllocationModel::openGoalMenu(const QString &key)
{
    const AllocationDraftRow *line = row(key);
    if (!line)
        return;
    m_menuLine = line->id;
    std::vector<AllocationGoalChoice> choices;
    // Leaves out goals used by other lines but keeps this line's own, marked as selected. With
    // goals A, B and C, and A on this line and B on another, the menu offers A and C.
    for (const auto &goal : allocation::allocatableGoals(m_goals)) {
        const std::string id = goal.id.str();
        const bool takenElsewhere = std::any_of(m_rows.begin(), m_rows.end(), [&](const auto &r) { return r.id != line->id && r.goalId == id; });
        if (!takenElsewhere)
            choices.push_back({id, allocation::goalLabel(m_goals, id), id == line->goalId});
    }
    m_choiceRows.setRows(std::move(choices));
}

void SavingsAllocationModel::chooseGoal(const QString &key, const QString &goalId)
{
    AllocationDraftRow *line = row(key);
    if (!line || !m_canEdit)
        return;
    line->goalId = goalId.toStdString();
    rebuild();
}

void SavingsAllocationModel::apply()
{
    if (!canApply() || !m_backend)
        return;
    // Set before the call goes out, so canApply() turns down a second apply() while this one is
    // running.
    m_isSaving = true;
    m_errorMessage.reset();
    rebuild();
    // Lines can still be edited during the save, so the callback keeps its own copy of what was
    // sent. Such edits then differ from m_saved, and showsApply() stays true.
    const std::vector<allocation::SentLine> sent = currentLines();
    std::string allocations = "[";
    for (const auto &line : sent) {
        // A size above 1 means an entry already follows the bracket, so a comma is due. No lines
        // give "[]".
        if (allocations.size() > 1)
            allocations += ',';
        allocations += backend::BackendArgs().set("goalId", line.goalId).set("amount", line.amount).toJson();
    }
    allocations += ']';
    QPointer<SavingsAllocationModel> self(this);
    m_calls->run(m_writes.allocateTransactionToGoals(m_transactionId, std::move(allocations)),
                 [self, sent](const std::optional<realtime::ClientError> &error) {
                     if (!self)
                         return;
                     if (error) {
                         self->m_errorMessage = QString::fromStdString(backend::userFacingErrorMessage(
                             *error, SectionTr::tr("Could not save allocations. Try again.").toStdString()));
                         // m_saved and the draft stay as they were, so the same lines can be
                         // applied again once they fit the refreshed cap.
                         self->refreshCapacity();
                     } else {
                         // What was sent is saved, not the lines as they stand now.
                         self->m_saved = sent;
                     }
                     // Cleared on success and failure alike, and before the rebuild, so listeners
                     // to changed() already see the save as finished.
                     self->m_isSaving = false;
                     self->rebuild();
                 });
}

// Every change to the lines, the goals or the cap has to end here for the view to follow. The goal
// menu's choices are not touched; they stay as openGoalMenu() last filled them.
void SavingsAllocationModel::rebuild()
{
    std::vector<AllocationLineRow> rows;
    for (const auto &r : m_rows)
        rows.push_back({r.id, allocation::goalLabel(m_goals, r.goalId), !r.goalId.empty(), QString::fromStdString(r.amountText)});
    m_lineRows.setRows(std::move(rows));
    Q_EMIT changed();
}

} // namespace fenlark::savings
