/*
 * Turns the pending review items into the rows and the bulk bar of the inbox queue, and carries
 * out the user's actions on them. Choices such as selections, type and category overrides and open
 * splits live in InboxQueueStateHolder. An action writes a changed copy there through update, and
 * the holder's changed signal leads back to refresh, which derives everything shown again. Backend
 * calls follow one path: mark the state busy, begin, subscribe, keep, and settle when the result
 * arrives. Rows are rebuilt on each pass, but split editors are carried over while their row stays
 * open.
 */
#include "features/inbox/queue/page/InboxQueueSectionModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/records/QtText.h"
#include "features/inbox/queue/rules/InboxQueueRules.h"
#include "features/inbox/queue/page/InboxQueueStateHolder.h"
#include "features/inbox/queue/page/InboxSplitEditorModel.h"
#include "features/inbox/store/InboxCalls.h"
#include "features/ledgerkit/picker/rules/CategoryPickerGroup.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "platform/core/Clock.h"
#include "platform/listmodel/KeyedList.h"
#include "shell/SettingsToaster.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace fenlark::inbox {

using records::qstr;
using records::ReviewQueueItem;

namespace {

// Gives the free functions and lambdas here a tr with the context InboxQueue, which they would not
// otherwise have.
struct SectionTr
{
    Q_DECLARE_TR_FUNCTIONS(InboxQueue)
};

// Data values compared exactly with an item's effective type, not display text, so they must not
// be translated.
constexpr const char *kIncome = "Income";
constexpr const char *kRefund = "Refund/Return";

QString failureText(const realtime::ClientError &error)
{
    return QString::fromStdString(backend::userFacingErrorMessage(error, SectionTr::tr("Please try again.").toStdString()));
}

} // namespace

// One queue row as its delegate draws it; keyed by the item's id.
struct InboxQueueRow
{
    QString key;
    bool showsDivider = false;
    bool showsGroupHint = false;
    QString groupHintText;
    QString groupActionText;
    int selection = 0;
    bool isSelected = false;
    QString checkboxLabel;
    QString dateText;
    QString title;
    bool isPending = false;
    QStringList flagBadges;
    QString subtitle;
    bool showsTypeSwitch = false;
    bool isIncomeActive = false;
    bool isRefundActive = false;
    bool isSplit = false;
    double pillWidth = 0;
    QString pillText;
    bool pillHasCategory = false;
    QString pillIcon;
    QString pillColor;
    QString pillAccessibleName;
    bool splitOpen = false;
    QString amountText;
    bool amountIsPositive = false;
    bool isBusy = false;
    QString confirmLabel;
    bool confirmDisabled = false;
    InboxSplitEditorModel *splitEditor = nullptr;

    // Compares all the fields, and the split editor by address only. Edits inside an editor
    // therefore do not by themselves make two rows differ.
    bool operator==(const InboxQueueRow &) const = default;
};

namespace {

// Each role name is tied to its member by pointer, so the order here need not match the struct.
// The names are what the delegates bind to; renaming one breaks them without a compile error.
listmodel::KeyedList<InboxQueueRow>::Roles queueRoles()
{
    using listmodel::field;
    using R = InboxQueueRow;
    return {{"itemId", field<&R::key>},
            {"showsDivider", field<&R::showsDivider>},
            {"showsGroupHint", field<&R::showsGroupHint>},
            {"groupHintText", field<&R::groupHintText>},
            {"groupActionText", field<&R::groupActionText>},
            {"selection", field<&R::selection>},
            {"isSelected", field<&R::isSelected>},
            {"checkboxLabel", field<&R::checkboxLabel>},
            {"dateText", field<&R::dateText>},
            {"title", field<&R::title>},
            {"isPending", field<&R::isPending>},
            {"flagBadges", field<&R::flagBadges>},
            {"subtitle", field<&R::subtitle>},
            {"showsTypeSwitch", field<&R::showsTypeSwitch>},
            {"isIncomeActive", field<&R::isIncomeActive>},
            {"isRefundActive", field<&R::isRefundActive>},
            {"isSplit", field<&R::isSplit>},
            {"pillWidth", field<&R::pillWidth>},
            {"pillText", field<&R::pillText>},
            {"pillHasCategory", field<&R::pillHasCategory>},
            {"pillIcon", field<&R::pillIcon>},
            {"pillColor", field<&R::pillColor>},
            {"pillAccessibleName", field<&R::pillAccessibleName>},
            {"splitOpen", field<&R::splitOpen>},
            {"amountText", field<&R::amountText>},
            {"amountIsPositive", field<&R::amountIsPositive>},
            {"isBusy", field<&R::isBusy>},
            {"confirmLabel", field<&R::confirmLabel>},
            {"confirmDisabled", field<&R::confirmDisabled>},
            {"splitEditor", field<&R::splitEditor>}};
}

} // namespace

// m_calls is built from m_writes.gate(), so the class must declare m_writes ahead of it, because
// members are initialised in declaration order. An empty clock function is replaced by the system
// clock.
InboxQueueSectionModel::InboxQueueSectionModel(backend::BackendSession &facade, InboxQueueStateHolder *state,
                                               shell::SettingsToaster *toaster, Clock now, household::HouseholdWrites writes,
                                               QObject *parent)
    : SectionObject(parent)
    , m_facade(&facade)
    , m_writes(&facade, std::move(writes))
    , m_state(state)
    , m_toaster(toaster)
    , m_now(now ? std::move(now) : Clock([] { return platform::systemClock()->timePoint(); }))
    , m_calls(std::make_unique<InboxCalls>(facade, m_writes.gate()))
    , m_rows(new listmodel::KeyedList<InboxQueueRow>(queueRoles(), this))
{
    backend::ReviewQueueModel &review = facade.review();
    // Items, loading state, categories, groups and the user's own choices all feed the rows, so
    // each of their signals runs the same full refresh.
    connect(&review, &backend::ReviewQueueModel::reviewPendingChanged, this, &InboxQueueSectionModel::refresh);
    connect(&review, &backend::ReviewQueueModel::reviewPendingHasLoadedChanged, this, &InboxQueueSectionModel::refresh);
    connect(&review, &backend::ReviewQueueModel::reviewPendingIsDoneChanged, this, &InboxQueueSectionModel::refresh);
    connect(&facade, &backend::AppDataSets::categoriesChanged, this, &InboxQueueSectionModel::refresh);
    connect(&facade, &backend::AppDataSets::categoryGroupsChanged, this, &InboxQueueSectionModel::refresh);
    if (m_state)
        connect(m_state, &InboxQueueStateHolder::changed, this, &InboxQueueSectionModel::refresh);
    // Takes in what is already loaded, since the signals above tell only of later changes.
    refresh();
}

// The holder is a separate object and can outlive this model. Just the two marks of a running call
// are cleared; selections, overrides and confirmed ids stay.
InboxQueueSectionModel::~InboxQueueSectionModel()
{
    // Calls cut short by the section going away must not leave the page's rows busy.
    if (!m_active.empty() && m_state) {
        InboxQueueState next = m_state->state();
        next.confirmingId.reset();
        next.isApprovingSelection = false;
        m_state->setState(std::move(next));
    }
}

// The window width goes into both the subtitle and the pill width of each row, so a change means
// building the rows again. An equal width stops here and costs nothing.
void InboxQueueSectionModel::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    Q_EMIT windowWidthChanged();
    refresh();
}

// Feeds the pill width together with the window width, and is announced through the same signal.
void InboxQueueSectionModel::setRowWidth(double width)
{
    if (width == m_rowWidth)
        return;
    m_rowWidth = width;
    Q_EMIT windowWidthChanged();
    refresh();
}

// Editors exist only for rows whose split was open at the last refresh; any other id gives null.
InboxSplitEditorModel *InboxQueueSectionModel::splitEditor(const std::string &itemId) const
{
    const auto it = m_editors.find(itemId);
    return it != m_editors.end() ? it->second : nullptr;
}

// The result points into m_visible, which each refresh replaces. Use it before changing the state,
// or copy the item first as confirm and markTransfer do.
const ReviewQueueItem *InboxQueueSectionModel::visibleItem(const std::string &itemId) const
{
    const auto it = std::find_if(m_visible.begin(), m_visible.end(), [&](const ReviewQueueItem &item) { return item.id == itemId; });
    return it != m_visible.end() ? &*it : nullptr;
}

void InboxQueueSectionModel::refresh()
{
    // A view that writes the state while it takes in this pass's rows gets a second pass.
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    if (!m_facade)
        return;
    m_refreshing = true;
    do {
        // Cleared before the pass rather than after it, so that a request arriving during the pass
        // is still seen by the loop condition.
        m_refreshAgain = false;
        refreshOnce();
    } while (m_refreshAgain);
    m_refreshing = false;
}

listmodel::KeyedListModel *InboxQueueSectionModel::rows() const
{
    return m_rows;
}

// The steps depend on each other: the visible items give the ready ones, both give the rows, and
// the section's values are computed last from all of them.
void InboxQueueSectionModel::refreshOnce()
{
    const InboxQueueState state = m_state ? m_state->state() : InboxQueueState();
    const backend::ReviewQueueModel &review = m_facade->review();
    m_visible = queue::visibleItems(review.reviewPending(), state);
    m_ready = queue::readyItems(m_visible, state);
    const std::size_t selectedReady = queue::selectedReadyItems(m_ready, state).size();

    std::vector<InboxQueueRow> rows = rowValues();
    // Widest by number of characters, not by measured pixels; on a tie the earlier row's text
    // stays.
    QString widestDateText;
    for (const InboxQueueRow &row : rows)
        if (row.dateText.size() > widestDateText.size())
            widestDateText = row.dateText;
    m_rows->setRows(std::move(rows));
    // After the rows: an editor's view is let go with its row, and it must go before its model.
    for (InboxSplitEditorModel *editor : std::exchange(m_closedEditors, {}))
        editor->deleteLater();

    // Still the copy taken at the top, so these values agree with the rows just set. If a view
    // changed the state meanwhile, the second pass brings both up to date.
    const bool approving = state.isApprovingSelection;
    const queue::CheckState check = queue::bulkCheckState(selectedReady, m_ready.size());
    InboxQueueValues values;
    // Loading is tested first, so a queue that has not arrived yet is not presented as an empty
    // one.
    values.phase = !review.reviewPendingHasLoaded() ? Phase::Loading : m_visible.empty() ? Phase::Empty : Phase::List;
    // A read-only member approves nothing, so selects nothing.
    values.showsBulkBar = m_canEdit && !m_ready.empty();
    values.bulkChecked = check == queue::CheckState::On;
    values.bulkMixed = check == queue::CheckState::Mixed;
    values.bulkEmphasis = queue::bulkEmphasis(selectedReady);
    values.bulkText = queue::bulkText(selectedReady, m_ready.size());
    values.showsBulkActions = selectedReady >= 1;
    values.approveTitle = queue::approveTitle(approving);
    values.canApprove = queue::canApprove(selectedReady, approving);
    values.isApprovingSelection = approving;
    values.showsLoadMore = !review.reviewPendingIsDone();
    values.widestDateText = widestDateText;
    set(std::move(values));
}

// Builds one row for each visible item and sorts the split editors into those kept and those to
// close. It relies on m_visible and m_ready being current, so refreshOnce fills them beforehand.
std::vector<InboxQueueRow> InboxQueueSectionModel::rowValues()
{
    const InboxQueueState state = m_state ? m_state->state() : InboxQueueState();
    const auto &categories = m_facade->categories();
    const auto now = m_now();
    std::set<std::string> readyIds;
    for (const ReviewQueueItem &item : m_ready)
        readyIds.emplace(item.id);

    std::vector<InboxQueueRow> rows;
    std::map<std::string, InboxSplitEditorModel *> editors;
    for (std::size_t i = 0; i < m_visible.size(); ++i) {
        const ReviewQueueItem &item = m_visible[i];
        const std::string id(item.id);
        const bool ready = readyIds.count(id) > 0;
        // Only a ready item can belong to a group; for the rest the group is empty. The hint and
        // its action text appear on the row that opensReviewGroup picks.
        const std::vector<std::string> group = ready ? queue::reviewGroup(item, m_ready) : std::vector<std::string>();
        const bool opensGroup = queue::opensReviewGroup(item, group);
        const std::string type = state.effectiveType(item);
        const std::vector<records::BudgetCategory> options = queue::categoryOptions(categories, type);
        const std::optional<std::string> categoryId = state.effectiveCategoryId(item);
        const records::BudgetCategory *shown = nullptr;
        if (categoryId) {
            // The search covers only the categories offered for the effective type. A chosen
            // category outside them leaves shown null, and an unsplit row then reads "Choose
            // category" although an id is set.
            const auto it = std::find_if(options.begin(), options.end(),
                                         [&](const records::BudgetCategory &category) { return category.id == *categoryId; });
            shown = it != options.end() ? &*it : nullptr;
        }
        const std::vector<CategoryLineDraft> lines = state.effectiveLines(item);
        const bool suggested = queue::isSuggestedChoice(item, state);
        const bool splitOpen = state.isSplitOpen(item);
        const bool busy = queue::isBusy(item, state);

        InboxSplitEditorModel *editor = nullptr;
        if (splitOpen) {
            // Taking a reused editor out of m_editors leaves exactly the closed ones behind. With
            // editors for A and B, and B and C open now: B moves over, C is created, and A remains
            // to be closed.
            const auto kept = m_editors.find(id);
            if (kept != m_editors.end()) {
                editor = kept->second;
                m_editors.erase(kept);
            } else {
                // Connected once, at creation; a reused editor keeps its connections, and
                // connecting it again would apply each edit twice. The id is captured instead of
                // the item, because the items are replaced on every refresh.
                editor = new InboxSplitEditorModel(this);
                QPointer<InboxQueueSectionModel> self(this);
                connect(editor, &InboxSplitEditorModel::linesEdited, this,
                        [self, id](const std::vector<CategoryLineDraft> &edited) {
                            if (self)
                                self->applyLines(id, edited);
                        });
                connect(editor, &InboxSplitEditorModel::newCategoryRequested, this,
                        [self, id](int index, const QString &prefill) {
                            if (self)
                                self->requestNewCategory(QString::fromStdString(id), index, prefill);
                        });
            }
            // Runs for reused editors too, so that they follow changes in the categories, the type
            // and the amount.
            editor->setInputs(options, m_facade->categoryGroups(), lines, item.amount);
            editors.emplace(id, editor);
        }

        const queue::Selection selection = queue::selection(ready, !m_ready.empty());
        // The values are positional and must follow the member order of InboxQueueRow; two swapped
        // bools would still compile. Two or more lines count as a split and put a summary in the
        // pill, while a single line shows the category's name. An amount counts as positive from
        // 0.005, half a cent: 0.004 does not, 0.01 does.
        rows.push_back({qstr(item.id),
                        i > 0,
                        opensGroup,
                        opensGroup ? queue::groupHintText(group.size()) : QString(),
                        opensGroup ? queue::groupActionText(group.size()) : QString(),
                        int(selection == queue::Selection::Checkbox ? Selection::Checkbox
                            : selection == queue::Selection::Spacer ? Selection::Spacer
                                                                    : Selection::None),
                        state.selectedIds.count(id) > 0,
                        queue::checkboxLabel(item),
                        queue::dayLabel(std::string(item.date), now),
                        QString::fromStdString(item.resolvedTitle()),
                        item.isPending.value_or(false),
                        queue::flagBadges(item),
                        queue::subtitle(item, m_windowWidth, suggested),
                        item.amount > 0,
                        type == kIncome,
                        type == kRefund,
                        lines.size() >= 2,
                        queue::pillWidth(m_windowWidth, m_rowWidth),
                        lines.size() >= 2 ? queue::splitSummary(lines.size())
                        : shown           ? qstr(shown->name)
                                          : SectionTr::tr("Choose category"),
                        shown != nullptr,
                        shown && shown->icon ? qstr(*shown->icon) : QString(),
                        shown && shown->color ? qstr(*shown->color) : QString(),
                        queue::categoryAccessibleName(shown),
                        splitOpen,
                        ui::MoneyText::full(item.amount),
                        item.amount >= 0.005,
                        busy,
                        queue::confirmLabel(suggested),
                        // The effective category alone decides, whether or not the pill can name it.
                        !categoryId.has_value(),
                        editor});
    }
    // Editors of rows closed or gone go once their rows have (see refresh).
    for (auto &[id, editor] : m_editors)
        m_closedEditors.push_back(editor);
    // From here m_editors holds just the open rows' editors, which is what splitEditor looks up.
    m_editors = std::move(editors);
    return rows;
}

// Edits a copy and stores it in one go, so several changes made in one call reach the holder
// together. The change function runs before setState, so it may still use pointers into m_visible.
// Without a holder nothing happens.
void InboxQueueSectionModel::update(const std::function<void(InboxQueueState &)> &change)
{
    if (!m_state)
        return;
    InboxQueueState next = m_state->state();
    change(next);
    m_state->setState(std::move(next));
}

void InboxQueueSectionModel::toast(const QString &title, const std::optional<QString> &description, bool destructive)
{
    if (m_toaster)
        m_toaster->show(title, description, destructive);
}

// Holds on to the subscription while the call runs. If subscribe delivers its result at once,
// settle has already removed the id, and storing the token would leave an entry that nothing
// erases.
void InboxQueueSectionModel::keep(rx::Cancellable call, std::uint64_t id)
{
    // A call that already ended while subscribing needs no keeping.
    if (m_active.count(id))
        m_running.emplace(id, std::move(call));
}

// Has to come before subscribing: the callbacks capture the id, and keep checks that it is still
// active.
std::uint64_t InboxQueueSectionModel::begin()
{
    const std::uint64_t id = m_nextCall++;
    m_active.insert(id);
    return id;
}

// The id leaves m_active at once, so the call no longer counts as running. This object is the
// context of the queued step, which is therefore dropped if the section is deleted first.
void InboxQueueSectionModel::settle(std::uint64_t id)
{
    m_active.erase(id);
    // Its token goes on the next turn: the call's own callback is still running.
    QMetaObject::invokeMethod(this, [this, id] { m_running.erase(id); }, Qt::QueuedConnection);
}

QColor InboxQueueSectionModel::emptyIconColor(const QColor &positive, const QColor &text) const
{
    return queue::mixPerceptual(positive, text, 0.2);
}

void InboxQueueSectionModel::selectAllReady()
{
    const std::vector<ReviewQueueItem> ready = m_ready;
    update([&](InboxQueueState &state) { state.selectedIds = queue::selectAllReady(ready, state); });
}

void InboxQueueSectionModel::clearSelection()
{
    update([](InboxQueueState &state) { state.selectedIds.clear(); });
}

// Replaces the whole selection with the group instead of adding to it; items selected before are
// dropped.
void InboxQueueSectionModel::selectGroup(const QString &itemId)
{
    const ReviewQueueItem *item = visibleItem(itemId.toStdString());
    if (!item)
        return;
    const std::vector<std::string> group = queue::reviewGroup(*item, m_ready);
    update([&](InboxQueueState &state) { state.selectedIds = queue::selectGroup(group); });
}

// Sends all the selected ready items in one call. The selection may also hold ids that are not
// ready, and selectedReadyItems leaves those out.
void InboxQueueSectionModel::approveSelected()
{
    if (!m_canEdit)
        return;
    if (!m_state || !m_facade)
        return;
    // A reference to the holder's live state, so everything needed from it is read before update
    // stores a new one.
    const InboxQueueState &state = m_state->state();
    const std::vector<ReviewQueueItem> selected = queue::selectedReadyItems(m_ready, state);
    if (!queue::canApprove(selected.size(), state.isApprovingSelection))
        return;
    // Set before subscribing. A result delivered during subscribe then finds the mark and clears
    // it; setting it afterwards would leave the bar busy.
    update([](InboxQueueState &next) { next.isApprovingSelection = true; });

    // Remembers what was sent, because by the time of the answer both the selection and the list
    // may have changed.
    std::vector<std::string> ids;
    for (const ReviewQueueItem &item : selected)
        ids.emplace_back(item.id);
    const std::uint64_t callId = begin();
    QPointer<InboxQueueSectionModel> self(this);
    keep(m_calls->confirmReviewTransactions(selected).subscribe(
             [self, ids, callId](double confirmed) {
                 if (!self)
                     return;
                 // The backend answers with a number, not with ids. The outcome weighs it against
                 // the number sent and decides whether all the sent rows are hidden or none.
                 const queue::ApprovalOutcome outcome = queue::approvalOutcome(ids.size(), confirmed);
                 self->update([&](InboxQueueState &next) {
                     if (outcome.hidesSent)
                         next.confirmedIds.insert(ids.begin(), ids.end());
                     // Cleared whatever the outcome, whereas a failed call below keeps the
                     // selection, so the user can try again without choosing the rows anew.
                     next.selectedIds.clear();
                 });
                 self->toast(outcome.title, std::nullopt, false);
                 self->update([](InboxQueueState &next) { next.isApprovingSelection = false; });
                 self->settle(callId);
             },
             [self, callId](rx::Completion<realtime::ClientError> completion) {
                 // A normal completion needs nothing here, as the value callback has already
                 // cleared the mark and settled the call.
                 if (!self || !completion.isFailure())
                     return;
                 self->toast(SectionTr::tr("Nothing was approved"),
                             QString::fromStdString(backend::userFacingErrorMessage(
                                 completion.error(), SectionTr::tr("Check the selection and try again.").toStdString())),
                             true);
                 self->update([](InboxQueueState &next) { next.isApprovingSelection = false; });
                 self->settle(callId);
             }),
         callId);
}

void InboxQueueSectionModel::loadMore()
{
    if (!m_facade || m_facade->review().reviewPendingIsDone())
        return;
    // The page size grows before the reload, so that the reload asks for the longer list: with 50
    // rows and a step of 25, it would ask for 75.
    m_facade->setReviewPendingPageSize(m_facade->reviewPendingPageSize() + queue::kPageStep);
    m_facade->reloadReviewQueue();
}

void InboxQueueSectionModel::confirm(const QString &itemId)
{
    if (!m_canEdit)
        return;
    const ReviewQueueItem *found = m_state && m_facade ? visibleItem(itemId.toStdString()) : nullptr;
    if (!found)
        return;
    // A copy, because the update below can lead to a refresh that replaces m_visible, and because
    // the callbacks need the item after this method returns.
    const ReviewQueueItem item = *found;
    // Checked before the row is marked busy, so a refused request ends with a toast and no mark to
    // undo.
    auto request = queue::confirmRequest(item, m_state->state());
    if (!request) {
        toast(request.error().title, request.error().message, true);
        return;
    }
    const std::string id(item.id);
    // The state has room for one confirming id, shared with markTransfer.
    update([&](InboxQueueState &next) { next.confirmingId = id; });

    const std::uint64_t callId = begin();
    QPointer<InboxQueueSectionModel> self(this);
    keep(m_writes.confirmTransaction(request.value().args)
             .subscribe(
                 [self, item, plan = request.value(), callId](const std::string &) {
                     if (!self)
                         return;
                     // Recorded while the row is still marked as confirming, so there is no moment
                     // at which it is neither busy nor confirmed.
                     self->update([&](InboxQueueState &next) { next.confirmedIds.emplace(item.id); });
                     // The receipt uses the plan that was sent, not the present overrides, which
                     // may have changed since. The facade can be gone by now, and the receipt is
                     // then built without category names to look up.
                     Q_EMIT self->cleared(queue::confirmReceipt(item, plan, self->m_facade ? self->m_facade->categories()
                                                                                            : std::vector<records::BudgetCategory>()));
                     // Comes last, since it lifts the busy mark and settles the call.
                     self->confirmEnded(callId, SectionTr::tr("Transaction confirmed"), queue::confirmedToastText(item), false);
                 },
                 [self, callId](rx::Completion<realtime::ClientError> completion) {
                     if (self && completion.isFailure())
                         self->confirmEnded(callId, SectionTr::tr("Confirm failed"), failureText(completion.error()), true);
                 }),
         callId);
}

// Follows the same course as confirm but sends only the item's id, so no category is needed and
// there is no request to check first.
void InboxQueueSectionModel::markTransfer(const QString &itemId)
{
    if (!m_canEdit)
        return;
    const ReviewQueueItem *found = m_state ? visibleItem(itemId.toStdString()) : nullptr;
    if (!found)
        return;
    const ReviewQueueItem item = *found;
    update([&](InboxQueueState &next) { next.confirmingId = std::string(item.id); });

    const std::uint64_t callId = begin();
    QPointer<InboxQueueSectionModel> self(this);
    keep(m_calls->markAsTransfer(std::string(item.id))
             .subscribe(
                 [self, item, callId](const std::string &) {
                     if (!self)
                         return;
                     self->update([&](InboxQueueState &next) { next.confirmedIds.emplace(item.id); });
                     Q_EMIT self->cleared(queue::transferReceipt(item));
                     self->confirmEnded(callId, SectionTr::tr("Marked as transfer"), SectionTr::tr("Excluded from spending and income."),
                                        false);
                 },
                 [self, callId](rx::Completion<realtime::ClientError> completion) {
                     if (self && completion.isFailure())
                         self->confirmEnded(callId, SectionTr::tr("Couldn't mark as transfer"), failureText(completion.error()), true);
                 }),
         callId);
}

// The shared ending of confirm and markTransfer, for success and failure alike. A path that
// skipped it would leave the row marked as confirming and the call's token held.
void InboxQueueSectionModel::confirmEnded(std::uint64_t callId, const QString &title, const std::optional<QString> &description,
                                          bool failed)
{
    toast(title, description, failed);
    update([](InboxQueueState &next) { next.confirmingId.reset(); });
    settle(callId);
}

void InboxQueueSectionModel::toggleSelection(const QString &itemId)
{
    const std::string id = itemId.toStdString();
    update([&](InboxQueueState &state) {
        // erase returns how many ids it removed, so zero means the row was not selected and is
        // added.
        if (state.selectedIds.erase(id) == 0)
            state.selectedIds.insert(id);
    });
}

void InboxQueueSectionModel::toggleSplit(const QString &itemId)
{
    if (!m_canEdit)
        return;
    const ReviewQueueItem *item = visibleItem(itemId.toStdString());
    if (!item)
        return;
    const std::string id(item->id);
    // Stores the opposite of what isSplitOpen reports now, so a row without an entry of its own
    // gets one at the first toggle.
    update([&](InboxQueueState &state) { state.splitOpen[id] = !state.isSplitOpen(*item); });
}

void InboxQueueSectionModel::setType(const QString &itemId, const QString &type)
{
    if (!m_canEdit)
        return;
    const std::string id = itemId.toStdString();
    if (!visibleItem(id))
        return;
    // The categories on offer depend on the type, so an earlier category or split is dropped along
    // with the change. The rows then fall back to whatever the state works out for the new type.
    update([&](InboxQueueState &state) {
        state.typeOverrides[id] = type.toStdString();
        state.categoryOverrides.erase(id);
        state.lineOverrides.erase(id);
    });
}

// Replaces any existing split with a single line carrying the whole amount. The line holds the
// size without the sign: an amount of -12.34 is -1234 cents and gives a line for 1234. An amount
// that cannot be turned into cents gives a line for zero.
void InboxQueueSectionModel::pickCategory(const QString &itemId, const QString &categoryId)
{
    if (!m_canEdit)
        return;
    const ReviewQueueItem *item = visibleItem(itemId.toStdString());
    if (!item)
        return;
    const std::optional<std::int64_t> cents = transactions::split::centsFromAmount(item->amount);
    applyLines(std::string(item->id), {{transactions::split::newLineId(), categoryId.toStdString(),
                                        transactions::split::centsText(cents ? std::llabs(*cents) : 0)}});
}

// The single way in for new lines, used by the split editors and by pickCategory.
void InboxQueueSectionModel::applyLines(const std::string &itemId, std::vector<CategoryLineDraft> lines)
{
    update([&](InboxQueueState &state) { state.setLines(std::move(lines), itemId); });
}

void InboxQueueSectionModel::requestNewCategory(const QString &itemId, int lineIndex, const QString &prefill)
{
    if (!m_canEdit)
        return;
    const ReviewQueueItem *item = visibleItem(itemId.toStdString());
    if (!item)
        return;
    const std::string id(item->id);
    // Stores the lines as they stand before the signal goes out, so that lineIndex refers to lines
    // held in the state and not to ones worked out afresh. Lines the user has already edited are
    // left alone.
    update([&](InboxQueueState &state) {
        if (state.lineOverrides.find(id) == state.lineOverrides.end())
            state.lineOverrides[id] = state.effectiveLines(*item);
    });
    Q_EMIT newCategory(itemId, lineIndex, prefill);
}

// Makes a picker for one row and keeps it as the only current one, so asking for another row's
// picker retires the last. It gives null for a reader, for an unknown row or without a facade.
transactions::CategoryPickerModel *InboxQueueSectionModel::makePicker(const QString &itemId)
{
    if (!m_canEdit)
        return nullptr;
    const ReviewQueueItem *item = m_facade ? visibleItem(itemId.toStdString()) : nullptr;
    if (!item)
        return nullptr;
    const InboxQueueState state = m_state ? m_state->state() : InboxQueueState();
    // The view may still read the last one in this turn.
    if (m_picker)
        m_picker->deleteLater();
    transactions::CategoryPickerModel::Options options;
    options.selectedId = QString::fromStdString(state.effectiveCategoryId(*item).value_or(std::string()));
    // The suggestion is passed on only while the type is unchanged, since it was made for the
    // item's original type.
    if (!state.typeChanged(*item) && item->suggestedCategory)
        options.suggestedId = qstr(item->suggestedCategory->id);
    m_picker = new transactions::CategoryPickerModel(
        transactions::CategoryPickerGroup::build(queue::categoryOptions(m_facade->categories(), state.effectiveType(*item)),
                                                 m_facade->categoryGroups()),
        options, this);
    // Capturing this is sound because the model is also the connection's context. The row is
    // looked up again by id on selection, so one that has left the list by then is ignored.
    connect(m_picker, &transactions::CategoryPickerModel::categorySelected, this,
            [this, itemId](const QString &categoryId) { pickCategory(itemId, categoryId); });
    // The picker sets one category for the whole row, so a new category goes to the first line.
    connect(m_picker, &transactions::CategoryPickerModel::newCategoryRequested, this,
            [this, itemId](const QString &prefill) { requestNewCategory(itemId, 0, prefill); });
    return m_picker;
}

// The bulk bar depends on this, hence the refresh. The editing methods also check the flag
// themselves, so a view that has not caught up yet cannot start a write.
void InboxQueueSectionModel::setCanEdit(bool canEdit)
{
    if (m_canEdit == canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT canEditChanged();
    refresh();
}

} // namespace fenlark::inbox
