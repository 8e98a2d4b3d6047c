/*
 * Drives one account's month close from two live feeds, the reconciliation and the bank check,
 * each kept as its last answer and a load state. A change of month, day, access, busy flag or
 * answer ends in update(), which derives the screen state, fills the four sections and both row
 * lists, and only then signals. loadDetail() and loadBankCheck() clear their answer and may fail
 * at once without publishing that, so their callers must run update() afterwards. Writes check
 * their guards, raise a busy flag and go through send(), whose completion lowers it; new figures
 * arrive through the feeds alone.
 */
#include "features/monthclose/page/MonthCloseModel.h"

#include "backend/facade/BackendCalls.h"
#include "backend/facade/ReviewQueueModel.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/monthclose/rules/MonthCloseText.h"
#include "features/monthclose/rules/MonthKeys.h"
#include "features/monthclose/store/MonthCloseStore.h"
#include "platform/core/Clock.h"
#include "platform/core/DayClock.h"
#include "ui/MoneyText.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace fenlark::monthclose {

namespace {

using listmodel::field;
using records::ReconciliationTxn;

// Pairs each role name with the row member it reads. Both lists share these roles, so a new member
// of MonthCloseRow reaches the view only once it is named here.
listmodel::KeyedList<MonthCloseRow>::Roles rowRoles()
{
    return {{"rowId", field<&MonthCloseRow::key>},
            {"dayText", field<&MonthCloseRow::dayText>},
            {"description", field<&MonthCloseRow::description>},
            {"caption", field<&MonthCloseRow::caption>},
            {"amountText", field<&MonthCloseRow::amountText>},
            {"amountAccessibleName", field<&MonthCloseRow::amountAccessibleName>},
            {"amountPositive", field<&MonthCloseRow::amountPositive>},
            {"cleared", field<&MonthCloseRow::cleared>},
            {"locked", field<&MonthCloseRow::locked>},
            {"toggling", field<&MonthCloseRow::toggling>}};
}

// Passes the length along, since a string_view need not end in a null character.
QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

MonthCloseRow rowOf(const ReconciliationTxn &txn, bool allLocked, const QSet<QString> &toggling)
{
    MonthCloseRow row;
    row.key = qtext(txn.id.view());
    row.dayText = monthkeys::dayLabel(qtext(txn.date.view()));
    row.description = qtext(txn.description.view());
    row.caption = rules::rowCaption(txn);
    row.amountText = ui::MoneyText::full(txn.amount);
    row.amountAccessibleName = ui::MoneyText::receivedOrSpent(txn.amount);
    // The bound is the tolerance and not zero, so an amount below kZeroTolerance does not count as
    // positive.
    row.amountPositive = txn.amount >= rules::kZeroTolerance;
    row.cleared = txn.showsAsCleared();
    row.locked = rules::isRowLocked(txn, allLocked);
    // Looks up the key set above, so the key has to be filled in before this.
    row.toggling = toggling.contains(row.key);
    return row;
}

std::vector<MonthCloseRow> rowsOf(const std::vector<ReconciliationTxn> &list, bool allLocked, const QSet<QString> &toggling)
{
    std::vector<MonthCloseRow> rows;
    rows.reserve(list.size());
    for (const auto &txn : list)
        rows.push_back(rowOf(txn, allLocked, toggling));
    return rows;
}

// Tells whether a listed row can stay as it is. Any transaction field that rowOf() comes to show
// must be compared here too, or a change to it alone would leave the old text on screen.
bool sameTransaction(const ReconciliationTxn &a, const ReconciliationTxn &b)
{
    return a.id == b.id && a.amount == b.amount && a.date == b.date && a.description == b.description && a.categoryName == b.categoryName
           && a.isPending == b.isPending && a.clearedStatus == b.clearedStatus && a.type == b.type && a.month == b.month
           && a.merchantName == b.merchantName && a.source == b.source;
}

// The rows of `now`, listed where the rows of `before` (none: none listed) were with the same
// lock: a month of thousands of rows changes a few on a mark, and formatting every row again
// would hold the window's thread for tens of milliseconds. Rows of other transactions, or in
// another order, are listed anew.
void listRows(listmodel::KeyedList<MonthCloseRow> &list, const std::vector<ReconciliationTxn> &now,
              const std::vector<ReconciliationTxn> *before, bool allLocked, const QSet<QString> &toggling, bool togglingMoved)
{
    // The sizes are compared first because std::equal reads as many elements of `before` as `now`
    // has. The list's own size counts as well: after it was emptied for a state without rows,
    // there is nothing to patch even if the ids agree.
    const bool aligned = before && before->size() == now.size() && list.rows().size() == now.size()
                         && std::equal(now.begin(), now.end(), before->begin(), [](const auto &a, const auto &b) { return a.id == b.id; });
    if (!aligned) {
        list.setRows(rowsOf(now, allLocked, toggling));
        return;
    }
    // The counter pairs rows with transactions by position, which relies on patchRows visiting the
    // rows once each, in list order. With rows a, b, c where only b's cleared status differs, a
    // and c are kept and b is formatted again.
    std::size_t i = 0;
    list.patchRows([&](MonthCloseRow &row) {
        const ReconciliationTxn &txn = now[i], &was = (*before)[i];
        ++i;
        if (!sameTransaction(txn, was)) {
            row = rowOf(txn, allLocked, toggling);
            return listmodel::RowPatch::Changed;
        }
        // The transaction is unchanged but its write may have begun or ended, so only the flag
        // flips and the formatted texts stay. Without a move of the toggling set the lookup is
        // skipped for the whole list.
        if (togglingMoved && row.toggling != toggling.contains(row.key)) {
            row.toggling = !row.toggling;
            return listmodel::RowPatch::Changed;
        }
        return listmodel::RowPatch::Kept;
    });
}

} // namespace

MonthCloseModel::MonthCloseModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_store(new MonthCloseStore({dependencies.calls, household::HouseholdWrites(dependencies.access)}, this))
    , m_access(dependencies.access)
    , m_review(dependencies.review)
    , m_accountId(std::move(dependencies.accountId))
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return platform::systemClock()->now(); })
    , m_header(new MonthCloseHeaderSection(this))
    , m_drift(new MonthCloseDriftSection(this))
    , m_summary(new MonthCloseSummarySection(this))
    , m_start(new MonthCloseStartSection(this))
    , m_thisMonth(new listmodel::KeyedList<MonthCloseRow>(rowRoles(), this))
    , m_earlier(new listmodel::KeyedList<MonthCloseRow>(rowRoles(), this))
{
    // Month keys are the Gregorian calendar's; the bank check's day is UTC's.
    m_month = dependencies.month.value_or(monthkeys::previousMonthKey(m_now().date()));
    // The day clock is given UTC time, so its day turns at UTC midnight: 00:30 on 2 March at UTC+2
    // is still 22:30 on 1 March for it.
    platform::DayClock::Dependencies clock;
    clock.now = [now = m_now] { return now().toUTC(); };
    clock.timers = std::move(dependencies.timers);
    m_clock = std::make_unique<platform::DayClock>(std::move(clock));
    // Month and day must both be set before the loads below, which put them into their queries.
    m_today = monthkeys::todayKey(m_now());
    connect(m_clock.get(), &platform::DayClock::todayChanged, this, &MonthCloseModel::refreshToday);
    if (m_access)
        connect(m_access, &household::HouseholdAccess::changed, this, [this] {
            // Signalled apart from update(), because stateChanged does not cover the right to
            // edit; update() then renews the locks and buttons that depend on it.
            Q_EMIT canEditChanged();
            update();
        });
    if (m_review)
        connect(m_review, &backend::ReviewQueueModel::closeReadinessChanged, this, &MonthCloseModel::update);
    loadDetail();
    loadBankCheck();
    // Publishes the first state, including a load that failed at once for want of a backend.
    update();
}

// Defined here because the header only declares DayClock, and destroying the unique_ptr needs the
// complete type.
MonthCloseModel::~MonthCloseModel() = default;

QString MonthCloseModel::monthTitle() const { return monthkeys::monthTitle(m_month); }

bool MonthCloseModel::canEdit() const { return household::HouseholdAccess::allowsWrites(m_access); }

void MonthCloseModel::setStatementInput(const QString &text)
{
    // An equal text sends no signal, so a two-way binding comes to rest instead of echoing.
    if (text == m_statementInput)
        return;
    m_statementInput = text;
    Q_EMIT statementInputChanged();
}

void MonthCloseModel::setStatementDraft(const QString &text)
{
    if (text == m_statementDraft)
        return;
    m_statementDraft = text;
    Q_EMIT statementDraftChanged();
}

void MonthCloseModel::setStatusMessage(const QString &text)
{
    if (text == m_statusMessage)
        return;
    m_statusMessage = text;
    Q_EMIT statusMessageChanged();
}

void MonthCloseModel::dismissAlert() { setStatusMessage({}); }

void MonthCloseModel::shiftMonth(int months)
{
    const QString shifted = monthkeys::shiftedMonth(m_month, months);
    // An unchanged month keeps its running feeds and their answers.
    if (shifted == m_month)
        return;
    m_month = shifted;
    loadDetail();
    loadBankCheck();
    update();
}

void MonthCloseModel::showOtherDrift()
{
    const auto other = m_review ? rules::otherDrift(m_review->closeReadiness(), m_month) : std::nullopt;
    // Without a review model there is no other drift, so the first test also keeps m_review from
    // being dereferenced when null. A drift of the shown month takes precedence, as it does in
    // update(), and then there is nowhere to go.
    if (!other || rules::driftOf(m_review->closeReadiness(), m_month))
        return;
    m_month = qtext(other->month.view());
    loadDetail();
    loadBankCheck();
    update();
}

void MonthCloseModel::retry()
{
    loadDetail();
    loadBankCheck();
    update();
}

void MonthCloseModel::refreshToday()
{
    // The clock is read again rather than taken from the signal; the same day leaves the bank
    // check's feed alone. Only that feed is keyed by the day, so the reconciliation stays loaded.
    const QString today = monthkeys::todayKey(m_now());
    if (today == m_today)
        return;
    m_today = today;
    loadBankCheck();
    update();
}

void MonthCloseModel::loadDetail()
{
    // Each load takes a new number and its callbacks carry it. If the month moves on while load 4
    // is under way, load 5 begins, and a late answer of load 4 finds 4 != 5 and is dropped instead
    // of showing under the wrong month.
    const std::uint64_t generation = ++m_detailGeneration;
    m_detailFeed.cancel();
    // The old month's answer goes at once, so its figures cannot appear under the new title while
    // the load waits.
    m_detail.reset();
    m_detailLoad = rules::Load::Waiting;
    if (!m_store->hasBackend()) {
        m_detailLoad = rules::Load::Failed;
        return;
    }
    // The callbacks may run after the model is gone; the QPointer then reads null and they return.
    QPointer<MonthCloseModel> self(this);
    m_detailFeed = m_store->reconciliation(m_accountId, m_month.toStdString())
                       .subscribe(
                           [self, generation](std::optional<records::ReconciliationDetail> detail) {
                               if (!self || self->m_detailGeneration != generation)
                                   return;
                               // The answer being replaced is kept for update(), which compares
                               // old and new transactions to patch only the rows that differ. The
                               // first answer after a load has no predecessor.
                               if (self->m_detail)
                                   self->m_replaced = std::exchange(self->m_detail, std::move(detail));
                               else
                                   self->m_detail = std::move(detail);
                               self->m_detailLoad = rules::Load::Answered;
                               self->update();
                           },
                           [self, generation](const rx::Completion<realtime::ClientError> &completion) {
                               // A feed that ends without failure changes nothing.
                               if (!self || self->m_detailGeneration != generation || !completion.isFailure())
                                   return;
                               // The last answer stays; without one the month reads as unknown.
                               self->m_detailLoad = self->m_detail ? rules::Load::Answered : rules::Load::Failed;
                               self->update();
                           });
}

void MonthCloseModel::loadBankCheck()
{
    // Numbered apart from the reconciliation, since a new day restarts this feed alone and must
    // not void the other's answers.
    const std::uint64_t generation = ++m_checkGeneration;
    m_checkFeed.cancel();
    m_bankCheck.reset();
    m_checkLoad = rules::Load::Waiting;
    if (!m_store->hasBackend()) {
        m_checkLoad = rules::Load::Failed;
        return;
    }
    QPointer<MonthCloseModel> self(this);
    m_checkFeed = m_store->bankCheck(m_accountId, m_month.toStdString(), m_today.toStdString())
                      .subscribe(
                          [self, generation](std::optional<records::AutomaticBankCheck> check) {
                              if (!self || self->m_checkGeneration != generation)
                                  return;
                              self->m_bankCheck = std::move(check);
                              self->m_checkLoad = rules::Load::Answered;
                              self->update();
                          },
                          [self, generation](const rx::Completion<realtime::ClientError> &completion) {
                              if (!self || self->m_checkGeneration != generation || !completion.isFailure())
                                  return;
                              // As with the reconciliation, a failure after an answer keeps that
                              // answer on screen, and only a feed that never answered reads as
                              // failed.
                              self->m_checkLoad = self->m_bankCheck ? rules::Load::Answered : rules::Load::Failed;
                              self->update();
                          });
}

// Rebuilds everything shown from the members, so it can be run after any change and as often as
// needed. It changes neither answer nor load state.
void MonthCloseModel::update()
{
    const MonthCloseState state = rules::screenState(m_detailLoad, m_detail, m_checkLoad, m_bankCheck);
    const bool shown = state == MonthCloseState::Open || state == MonthCloseState::Closed;
    const bool closed = state == MonthCloseState::Closed;
    const bool editable = canEdit();

    MonthCloseHeaderValues header;
    MonthCloseSummaryValues summary;
    // Open and Closed must come only with a reconciliation present, because m_detail is
    // dereferenced here and again for the rows. In other states the header and summary are set to
    // their default values, which clears the previous month's texts.
    if (shown) {
        const auto &d = *m_detail;
        header.accountName = qtext(d.account.name.view());
        header.monthLine = rules::sessionMonthLine(qtext(d.session.month.view()));
        header.isClosed = closed;
        summary.statementLabel = rules::balanceRowLabel(d.session);
        summary.statementText = ui::MoneyText::full(d.session.statementEndBalance);
        summary.clearedText = ui::MoneyText::full(d.clearedBalance);
        summary.differenceText = ui::MoneyText::full(d.liveDifference);
        summary.differenceIsZero = d.isBalanced();
        summary.showsPencil = !closed && editable;
        // The editing flag may still be up when the month closes, so a closed month hides the
        // editor whatever the flag says.
        summary.isEditing = !closed && m_isEditingStatement;
        summary.isSaving = m_isSavingStatement;
        summary.showsCloseButton = !closed;
        summary.canClose = d.isBalanced();
        // canClose speaks of the figures alone, while the button also needs the right to edit and
        // no close under way.
        summary.closeEnabled = d.isBalanced() && !m_isClosing && editable;
        summary.isClosing = m_isClosing;
        summary.closeTitle = rules::closeButtonTitle(d.isBalanced());
    }
    m_header->set(header);
    m_summary->set(summary);
    MonthCloseDriftValues drift;
    // The shown month's own drift wins over another month's, as there is one notice to fill. With
    // neither, the default values hide it.
    if (const auto drifted = m_review ? rules::driftOf(m_review->closeReadiness(), m_month) : std::nullopt) {
        drift.isShown = true;
        drift.title = rules::driftTitle();
        drift.reason = rules::driftReasonText(*drifted);
        drift.note = rules::driftNote(editable);
        drift.showsCloseAgain = editable;
        drift.closeAgainEnabled = editable && !m_isClosingAgain;
        drift.isClosingAgain = m_isClosingAgain;
        drift.closeAgainTitle = rules::closeAgainTitle();
    } else if (const auto other = m_review ? rules::otherDrift(m_review->closeReadiness(), m_month) : std::nullopt) {
        // A closed month that changed, a bank's history come into it say, is told wherever the
        // month close is opened: it is closed again from its own month.
        const QString month = qtext(other->month.view());
        drift.isShown = true;
        drift.title = rules::otherDriftTitle(month);
        drift.reason = rules::driftReasonText(*other);
        drift.note = rules::otherDriftNote(editable);
        drift.showsOtherMonth = true;
        drift.otherMonthTitle = rules::otherMonthTitle(month);
    }
    m_drift->set(drift);

    // The same rule decides in startReconciliation() whether a typed balance is required, so the
    // card and the action agree.
    const bool needsStatement = rules::needsStatementEntry(m_bankCheck);
    MonthCloseStartValues start;
    start.needsStatement = needsStatement;
    start.title = rules::statementCardTitle(needsStatement);
    start.message = rules::statementCardMessage(needsStatement, m_bankCheck, m_month);
    start.isStarting = m_isStarting;
    start.startEnabled = !m_isStarting && editable;
    m_start->set(start);

    // Every mark changes only its own row. A viewer's rows are all locked.
    const bool locked = closed || !editable;
    if (!shown) {
        m_thisMonth->setRows({});
        m_earlier->setRows({});
    } else {
        // The rows listed are those of the reconciliation this one replaced, else of this one.
        const records::ReconciliationDetail *before = nullptr;
        // A changed lock affects rows whose transactions did not change, so `before` stays null
        // and both lists are made anew, as when the month closes. If only a busy mark moved, no
        // answer was replaced; the reconciliation is then compared with itself and just the
        // toggling flags can differ.
        if (m_listedLock == locked)
            before = m_replaced ? &*m_replaced : &*m_detail;
        const bool togglingMoved = m_listedToggling != m_toggling;
        listRows(*m_thisMonth, m_detail->transactions, before ? &before->transactions : nullptr, locked, m_toggling, togglingMoved);
        listRows(*m_earlier, m_detail->olderUncleared, before ? &before->olderUncleared : nullptr, locked, m_toggling, togglingMoved);
    }
    // Dropped once listed, since the rows now match m_detail; a later update() comparing with the
    // older answer would format rows again for nothing. The lock and toggling set are recorded for
    // the next comparison.
    m_replaced.reset();
    m_listedLock = locked;
    m_listedToggling = m_toggling;

    // Holds what the properties notified by stateChanged read, the month standing for its title.
    // The first run finds m_shown empty and so announces itself; later, a busy flag alone raises
    // no signal here.
    const Shown now{state, m_month, hasEarlier(), thisMonthEmpty()};
    if (m_shown && now == *m_shown)
        return;
    // Stored before the signal, so that handlers reading state() see the new value.
    m_state = state;
    m_shown = now;
    Q_EMIT stateChanged();
}

void MonthCloseModel::setEditing(bool editing)
{
    m_isEditingStatement = editing;
    update();
}

// Takes the member flag by reference. Flags are raised and lowered through here because the
// sections only learn of them in update().
void MonthCloseModel::setBusy(bool &flag, bool busy)
{
    flag = busy;
    update();
}

// The pointer leads into m_detail and holds only until the next answer or load replaces it. Null
// means no reconciliation or no such id in either list.
const records::ReconciliationTxn *MonthCloseModel::findTransaction(const QString &id) const
{
    if (!m_detail)
        return nullptr;
    const std::string key = id.toStdString();
    for (const auto *list : {&m_detail->transactions, &m_detail->olderUncleared})
        for (const auto &txn : *list)
            if (txn.id.view() == key)
                return &txn;
    return nullptr;
}

void MonthCloseModel::send(rx::Publisher<std::string, realtime::ClientError> call, Done done)
{
    // The number is the write's key in m_writes, which keeps the subscription alive until
    // completion.
    const std::uint64_t write = ++m_lastWrite;
    QPointer<MonthCloseModel> self(this);
    m_writes.emplace(write, std::move(call)
                                .subscribe([](const std::string &) {},
                                           [self, write, done = std::move(done)](const rx::Completion<realtime::ClientError> &completion) {
                                               if (!self)
                                                   return;
                                               // Runs only while the model lives, which is why the
                                               // callers' handlers may capture a plain `this`.
                                               done(completion.isFailure() ? std::optional(completion.error()) : std::nullopt);
                                               // The entry is erased on a later turn of the event
                                               // loop. Erasing it here would destroy the
                                               // subscription from inside its own callback, and a
                                               // call that completes while subscribing has no entry
                                               // yet: the queued erase comes after emplace has
                                               // stored it.
                                               QMetaObject::invokeMethod(
                                                   self, [self, write] {
                                                       if (self)
                                                           self->m_writes.erase(write);
                                                   },
                                                   Qt::QueuedConnection);
                                           }));
}

void MonthCloseModel::startReconciliation()
{
    // Starting makes sense only in the two states without a running session to show; the busy flag
    // stops a second tap from sending twice.
    if (m_isStarting || !canEdit()
        || (m_state != MonthCloseState::StatementNeeded && m_state != MonthCloseState::ReviewDifference))
        return;
    // Stays empty when the bank check needs no typed balance, and the call then goes out without
    // one.
    std::optional<double> statementEndBalance;
    if (rules::needsStatementEntry(m_bankCheck)) {
        statementEndBalance = rules::parseBalanceText(m_statementInput);
        // Unreadable text ends here with an alert, before the busy flag is raised, so no flag is
        // left standing.
        if (!statementEndBalance) {
            setStatusMessage(MonthCloseTr::tr("Enter the ending balance from your statement to start."));
            return;
        }
    }
    setBusy(m_isStarting, true);
    send(m_store->startReconciliation(m_accountId, m_month.toStdString(), statementEndBalance), [this](const std::optional<realtime::ClientError> &failure) {
        if (failure)
            setStatusMessage(rules::failureText(*failure));
        setBusy(m_isStarting, false);
    });
}

void MonthCloseModel::closeMonth()
{
    // Repeats the button's conditions, since the method can be invoked whatever the button shows.
    if (!m_detail || m_detail->session.isClosed() || !m_detail->isBalanced() || m_isClosing || !canEdit())
        return;
    setBusy(m_isClosing, true);
    send(m_store->closeReconciliation(m_detail->session.id.str()),
         [this](const std::optional<realtime::ClientError> &failure) {
             if (failure)
                 setStatusMessage(rules::failureText(*failure));
             setBusy(m_isClosing, false);
         });
}

void MonthCloseModel::closeAgain()
{
    // m_review is tested before it is used, and the shown month itself must have drifted; another
    // month's drift has to be opened first through showOtherDrift().
    if (m_isClosingAgain || !canEdit() || !m_review || !rules::driftOf(m_review->closeReadiness(), m_month))
        return;
    setBusy(m_isClosingAgain, true);
    // The call names the month only, neither the account nor a session.
    send(m_store->closeAgain(m_month.toStdString()),
         [this](const std::optional<realtime::ClientError> &failure) {
             if (failure)
                 setStatusMessage(rules::failureText(*failure));
             setBusy(m_isClosingAgain, false);
         });
}

void MonthCloseModel::beginStatementEdit()
{
    if (!m_detail || m_detail->session.isClosed() || !canEdit())
        return;
    // The draft is filled before the editor opens, so that the field starts from the present
    // balance and not from an earlier draft.
    setStatementDraft(rules::balanceEditText(m_detail->session.statementEndBalance));
    setEditing(true);
}

void MonthCloseModel::saveStatementBalance()
{
    if (!m_detail || m_detail->session.isClosed() || m_isSavingStatement || !canEdit())
        return;
    const auto balance = rules::parseBalanceText(m_statementDraft);
    if (!balance) {
        setStatusMessage(MonthCloseTr::tr("Enter a valid statement ending balance."));
        return;
    }
    setBusy(m_isSavingStatement, true);
    send(m_store->updateStatementBalance(m_detail->session.id.str(), *balance),
         [this](const std::optional<realtime::ClientError> &failure) {
             // A failure leaves the editor open with the draft as typed, ready for another try.
             if (failure)
                 setStatusMessage(rules::failureText(*failure));
             else
                 m_isEditingStatement = false;
             // Its update() also publishes the editing flag lowered just above, so success closes
             // the editor and ends the busy mark in one pass.
             setBusy(m_isSavingStatement, false);
         });
}

void MonthCloseModel::toggleCleared(const QString &transactionId)
{
    const ReconciliationTxn *txn = findTransaction(transactionId);
    // A second tap on a row whose write is still out is ignored, while other rows can be marked
    // meanwhile.
    if (!txn || m_toggling.contains(transactionId) || !canEdit() || rules::isRowLocked(*txn, m_detail->session.isClosed()))
        return;
    // No value means that a tap has nothing to change on this row, and nothing is sent.
    const auto cleared = rules::clearedAfterTap(*txn);
    if (!cleared)
        return;
    // Each row keeps its own busy mark until its own call returns.
    m_toggling.insert(transactionId);
    update();
    send(m_store->setTransactionCleared(txn->id.str(), *cleared),
         [this, transactionId](const std::optional<realtime::ClientError> &failure) {
             if (failure)
                 setStatusMessage(rules::failureText(*failure));
             // Removed by id, not through the transaction pointer, which a new answer may have
             // invalidated by now. On failure too the row is freed, and it shows what the feed
             // last said.
             m_toggling.remove(transactionId);
             update();
         });
}

} // namespace fenlark::monthclose
