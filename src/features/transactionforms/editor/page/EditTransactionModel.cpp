/*
 * Holds the working state of one stored transaction while it is edited, and turns the form's
 * actions into backend reads and writes. Each edit changes m_state in place and then emits
 * stateChanged without data, so a listener reads the state again. Save, delete and transfer
 * changes share one path: refuse while busy, announce the state, send the write through m_writes,
 * then report an error in the state or move on towards closing. The decisions, such as which save
 * applies and what it sends, come from the editor functions; the code here puts them in order.
 * Running calls are kept in m_work, except the pairing lookup, which has its own slot so that a
 * newer one can replace it.
 */
#include "features/transactionforms/editor/page/EditTransactionModel.h"

#include "backend/facade/BackendCalls.h"
#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/records/RecurringCreateFromTransactionResult.h"
#include "backend/records/RecurringLinkTransactionResult.h"
#include "features/transactionforms/editor/rules/EditTransactionSaves.h"
#include "features/transactionforms/editor/rules/TransferPairing.h"
#include "features/transactionforms/editor/records/UpdatedTransaction.h"

namespace fenlark::transactionforms {

using realtime::ClientError;

// Only fills the state from the stored transaction; nothing is looked up until start(). A null
// backend is accepted: the methods that need one check for it first.
EditTransactionModel::EditTransactionModel(backend::BackendSession *backend, const records::BudgetTransaction &transaction,
                                           QDate today, household::HouseholdWrites writes, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_writes(backend, std::move(writes))
    , m_state(editor::startState(transaction, today))
{
}

EditTransactionModel::~EditTransactionModel() = default;

void EditTransactionModel::changed()
{
    Q_EMIT stateChanged();
}

// Runs the change at once and emits a single signal however many fields it touches, even when it
// altered none. It does not look up pairing options again, so a change of transfer accounts
// belongs in setTransferAccounts.
void EditTransactionModel::edit(const std::function<void(EditTransactionState &)> &change)
{
    change(m_state);
    changed();
}

void EditTransactionModel::changeType(TransactionType type)
{
    // Picking the current type again must not run the type change, which could disturb fields
    // already edited.
    if (type == m_state.selectedType)
        return;
    editor::changeType(m_state, type, m_backend ? m_backend->categories() : std::vector<records::BudgetCategory>{});
    changed();
}

void EditTransactionModel::setTransferAccounts(const std::string &sourceAccountId, const std::string &destinationAccountId)
{
    // Read before the two ids are overwritten, to compare afterwards. The lookup drops the options
    // and the choice made among them, so it runs only when the counterpart really differs;
    // changing just the other side keeps both.
    const std::string counterpart = editor::counterpartAccountId(m_state);
    m_state.selectedSourceAccountId = sourceAccountId;
    m_state.selectedDestinationAccountId = destinationAccountId;
    if (editor::counterpartAccountId(m_state) != counterpart)
        loadTransferLinkOptions();
    changed();
}

// The choice lasts until the next pairing lookup, which clears it along with the options it was
// taken from.
void EditTransactionModel::selectLinkChoice(const TransferLinkChoice &choice)
{
    m_state.transferLinkChoice = choice;
    changed();
}

void EditTransactionModel::setOnConverted(std::function<void(const records::BudgetTransaction &)> onConverted)
{
    m_onConverted = std::move(onConverted);
}

// Neither lookup is waited for. The signal here announces the cleared pairing options; each answer
// emits again when it arrives.
void EditTransactionModel::start()
{
    loadTransferLinkOptions();
    loadRecurringSeries();
    changed();
}

// Waits for the connection before asking, so it may be called early. Once the query ends, well or
// badly, the list is replaced, the change is announced and only then done runs, so done can rely
// on the new list.
void EditTransactionModel::loadRecurringSeries(std::function<void()> done)
{
    if (!m_backend)
        return;
    backend::BackendCalls *calls = backend::callsOf(m_backend);
    m_work.add(calls->waitUntilConnected().subscribe([this, calls, done](bool connected) {
        // The connection went away for good: the list stays as it was.
        if (!connected)
            return;
        // Shared by the two handlers below: one stores the value, the other applies it on
        // completion. The optional tells "no value came" from "an empty list came".
        auto loaded = std::make_shared<std::optional<std::vector<records::RecurringSeriesItem>>>();
        m_work.add(calls->oneShotQuery<std::vector<records::RecurringSeriesItem>>("recurring:listRecurringSeries")
                       .subscribe([loaded](std::vector<records::RecurringSeriesItem> series) { *loaded = std::move(series); },
                                  [this, loaded, done](rx::Completion<backend::OneShotFailure> completion) {
                                      // A failed query clears the list instead of keeping the
                                      // earlier one.
                                      m_state.recurringSeries = completion.isFailure() || !*loaded
                                          ? std::vector<records::RecurringSeriesItem>{}
                                          : std::move(**loaded);
                                      changed();
                                      if (done)
                                          done();
                                  }));
    }));
}

// Reports through done: no value means linked, a text is the error to show. The state changes only
// after the backend has accepted the link.
void EditTransactionModel::linkToSeries(const std::string &seriesId, std::function<void(std::optional<QString>)> done)
{
    if (!m_backend)
        return;
    auto result = std::make_shared<std::optional<records::RecurringLinkTransactionResult>>();
    m_work.add(m_writes.linkToSeries(m_state.transaction.id.str(), seriesId)
                   .subscribe([result](records::RecurringLinkTransactionResult value) { *result = std::move(value); },
                              [this, result, seriesId, done](rx::Completion<ClientError> completion) {
                                  if (completion.isFailure()) {
                                      done(QString::fromStdString(
                                          backend::userFacingErrorMessage(completion.error(), tr("Please try again.").toStdString())));
                                      return;
                                  }
                                  m_state.linkedRecurringSeriesId = seriesId;
                                  // A completion without a value still counts as linked; only the
                                  // category is then left as it was.
                                  if (*result)
                                      applySeriesCategory(**result);
                                  changed();
                                  done(std::nullopt);
                              }));
}

// Lets the form follow when linking made the backend refile this transaction. With stored category
// A, selection A and result B, the selection becomes B; had the person already picked C, it stays
// C.
void EditTransactionModel::applySeriesCategory(const records::RecurringLinkTransactionResult &result)
{
    if (!result.categoryId || !result.categorizedTransactionIds)
        return;
    bool refiled = false;
    for (const auto &id : *result.categorizedTransactionIds)
        refiled = refiled || id == m_state.transaction.id;
    // An active split keeps the single category from being replaced, unless the stored type is a
    // transfer or payment, for which the split flag is disregarded.
    const bool splitOff = !m_state.isSplitEnabled || isTransferOrPayment(storedType(m_state.transaction));
    // A category the person already changed here is theirs.
    if (refiled && splitOff && m_state.selectedCategoryId == m_state.transaction.category->id.view())
        m_state.selectedCategoryId = result.categoryId->str();
}

void EditTransactionModel::createSeries(const std::string &kind, const std::string &cadence,
                                        std::function<void(std::optional<QString>)> done)
{
    if (!m_backend)
        return;
    auto result = std::make_shared<std::optional<records::RecurringCreateFromTransactionResult>>();
    m_work.add(m_writes.createSeries(m_state.transaction.id.str(), kind, cadence)
                   .subscribe([result](records::RecurringCreateFromTransactionResult value) { *result = std::move(value); },
                              [this, result, done](rx::Completion<ClientError> completion) {
                                  // Unlike linking, success needs a value here, because the new
                                  // series' id is known only from it.
                                  if (completion.isFailure() || !*result) {
                                      done(completion.isFailure() ? QString::fromStdString(backend::userFacingErrorMessage(
                                                                        completion.error(), tr("Please try again.").toStdString()))
                                                                  : tr("Please try again."));
                                      return;
                                  }
                                  // Set before the list is fetched again, so the link stands even
                                  // if that query fails.
                                  m_state.linkedRecurringSeriesId = (*result)->seriesId.str();
                                  changed();
                                  // The new series is offered once the list has it.
                                  loadRecurringSeries([done] { done(std::nullopt); });
                              }));
}

// Emits nothing itself for the reset, so the caller has to call changed() afterwards.
void EditTransactionModel::loadTransferLinkOptions()
{
    // The earlier account's answer, still on its way, no longer applies.
    m_optionsLoad.cancel();
    m_state.transferLinkOptions.reset();
    m_state.transferLinkChoice.reset();
    // Checked after the reset on purpose: with no counterpart account, or no link needed, the old
    // options are gone and no query starts.
    const std::string accountId = editor::counterpartAccountId(m_state);
    if (!m_backend || !editor::needsTransferLink(m_state.transaction) || accountId.empty())
        return;
    const auto args = backend::BackendArgs().set("transactionId", m_state.transaction.id.str()).set("accountId", accountId);
    m_optionsLoad = backend::callsOf(m_backend)
                        ->oneShotQuery<TransferLinkOptions>("transferMatch:getTransferLinkOptions", args)
                        .subscribe(
                            [this, accountId](TransferLinkOptions options) {
                                // The accounts can also change through edit(), which does not
                                // cancel this query, so an answer for another account is dropped
                                // here.
                                if (editor::counterpartAccountId(m_state) != accountId)
                                    return;
                                m_state.transferLinkOptions = std::move(options);
                                changed();
                            },
                            // A failed or unreadable answer leaves the section searching.
                            {});
}

// The footer kind picks the route: close without writing, a regular save or a transfer save. A
// plan holds either a field to focus, in which case nothing is sent, or the arguments of the
// write.
void EditTransactionModel::save()
{
    if (m_state.isSaving || m_state.isDeleting)
        return;
    switch (editor::footerKind(m_state)) {
    case editor::FooterKind::Close:
        Q_EMIT closeRequested();
        return;
    case editor::FooterKind::SaveChanges: {
        auto plan = editor::planRegularSave(m_state);
        if (auto *focus = std::get_if<editor::FocusInstead>(&plan)) {
            m_state.focusedField = focus->field;
            changed();
            return;
        }
        changed();
        if (!m_backend)
            return;
        // The stored result is not used, only whether the write succeeded. A regular save passes
        // false and so skips the history refresh that a transfer save asks for.
        m_work.add(m_writes.updateTransaction(std::get<backend::TransactionEdit>(std::move(plan)))
                       .subscribe({}, [this](rx::Completion<ClientError> completion) { finishSave(completion, false); }));
        return;
    }
    case editor::FooterKind::SaveTransfer: {
        auto plan = editor::planTransferSave(m_state);
        // No plan at all means nothing is sent and the panel stays open; the state is still
        // announced.
        if (!plan) {
            changed();
            return;
        }
        if (auto *focus = std::get_if<editor::FocusInstead>(&*plan)) {
            m_state.focusedField = focus->field;
            changed();
            return;
        }
        changed();
        if (!m_backend)
            return;
        m_work.add(m_writes.updateTransfer(std::get<backend::BackendArgs>(std::move(*plan)))
                       .subscribe({}, [this](rx::Completion<ClientError> completion) { finishSave(completion, true); }));
        return;
    }
    }
}

// Clears isSaving on success and failure alike, so after an error the form can be saved again with
// its edits intact.
void EditTransactionModel::finishSave(const rx::Completion<ClientError> &completion, bool refreshesHistory)
{
    m_state.isSaving = false;
    if (completion.isFailure())
        m_state.errorMessage = editor::saveErrorMessage(completion.error());
    changed();
    if (completion.isFailure())
        return;
    if (refreshesHistory && m_backend)
        m_backend->refreshTransactionHistory();
    // Last: whoever closes the panel may delete this model.
    Q_EMIT closeRequested();
}

void EditTransactionModel::deleteTransaction()
{
    if (m_state.isSaving || m_state.isDeleting || !m_backend)
        return;
    // While set, this flag turns away save(), a second delete and every transfer change.
    m_state.isDeleting = true;
    m_state.errorMessage.reset();
    changed();
    m_work.add(m_writes.deleteTransaction(m_state.transaction.id.str())
                   .subscribe({}, [this](rx::Completion<ClientError> completion) {
                       if (!completion.isFailure()) {
                           // The form stays disabled until it goes.
                           Q_EMIT closeRequested();
                           return;
                       }
                       // Only a failure lowers the flag, which makes another attempt possible.
                       m_state.errorMessage = editor::actionErrorMessage(completion.error());
                       m_state.isDeleting = false;
                       changed();
                   }));
}

// Common course of marking, converting and linking. The flag is passed as a pointer to member so
// each action shows its own progress, and the write as a function so that nothing is created when
// the guard refuses.
void EditTransactionModel::runTransferChange(bool EditTransactionState::*busy, std::function<TransactionFormWrites::Write()> write,
                                             std::string notice)
{
    if (m_state.*busy || m_state.isSaving || m_state.isDeleting || !m_backend)
        return;
    m_state.*busy = true;
    m_state.errorMessage.reset();
    changed();
    m_work.add(write().subscribe({}, [this, busy, notice](rx::Completion<ClientError> completion) {
        m_state.*busy = false;
        if (completion.isFailure())
            m_state.errorMessage = editor::actionErrorMessage(completion.error());
        changed();
        // Comes after the flag and the signal because it can lead to closeRequested, after which
        // this model may be gone.
        if (!completion.isFailure())
            finishTransferChange(notice);
    }));
}

void EditTransactionModel::markAsTransfer()
{
    runTransferChange(&EditTransactionState::isMarkingTransfer, [this] { return m_writes.markAsTransfer(m_state.transaction.id.str()); },
                      editor::transferChangeNotice(editor::TransferChange::Marked, {}));
}

void EditTransactionModel::convertToRegular()
{
    runTransferChange(&EditTransactionState::isConvertingTransfer, [this] { return m_writes.unmarkTransfer(m_state.transaction.id.str()); },
                      editor::transferChangeNotice(editor::TransferChange::Converted, {}));
}

// Needs both a choice and a counterpart account, and does nothing without them. The account's name
// is looked up only for the notice shown afterwards.
void EditTransactionModel::linkTransfer()
{
    const auto choice = editor::effectiveLinkChoice(m_state);
    const std::string accountId = editor::counterpartAccountId(m_state);
    if (!choice || accountId.empty())
        return;
    const std::string counterpart = editor::counterpartAccountName(accountId, m_backend ? m_backend->accounts() : std::vector<records::BudgetAccount>{});
    runTransferChange(&EditTransactionState::isLinkingTransfer,
                      [this, args = editor::linkArguments(m_state.transaction.id.str(), accountId, *choice)] {
                          return m_writes.linkTransferToAccount(args);
                      },
                      editor::transferChangeNotice(editor::TransferChange::Linked, counterpart));
}

// Fetches the updated transaction and hands it to the m_onConverted callback; when none is set, an
// empty function is passed instead. Dereferencing m_backend relies on runTransferChange having
// checked it.
void EditTransactionModel::finishTransferChange(std::string notice)
{
    // The editor that follows shows the transaction as the backend now holds it, and that the
    // change is written: its Cancel undoes nothing.
    const auto converted = [this, notice = std::move(notice)](const records::BudgetTransaction &updated) {
        if (!m_onConverted)
            return;
        // The callback has to leave this model alive, since the notice is written to its state
        // right after.
        m_onConverted(updated);
        m_state.savedNotice = notice;
        changed();
    };
    editor::handOnUpdatedTransaction(*m_backend, m_state.transaction.id.str(),
                                     m_onConverted ? std::function<void(const records::BudgetTransaction &)>(converted) : nullptr,
                                     [this] { Q_EMIT closeRequested(); }, m_work);
}

} // namespace fenlark::transactionforms
