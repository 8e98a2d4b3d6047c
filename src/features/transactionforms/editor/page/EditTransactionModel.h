#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/transactionforms/editor/rules/EditTransactionState.h"
#include "features/transactionforms/store/TransactionFormWrites.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>
#include <QString>
#include <QPointer>

#include <functional>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::records {
struct RecurringLinkTransactionResult;
}

namespace fenlark::realtime {
struct ClientError;
}

namespace fenlark::rx {
template <typename E>
class Completion;
}

namespace fenlark::transactionforms {

// The transaction editor's state and the backend work it starts: the saves, the delete, and
// marking, pairing and unmarking a transfer. Work still running when the editor goes is
// cancelled, so a late answer never reaches a closed panel. Main thread only.
class EditTransactionModel : public QObject
{
    Q_OBJECT

public:
    EditTransactionModel(backend::BackendSession *backend, const records::BudgetTransaction &transaction, QDate today,
                         household::HouseholdWrites writes = {}, QObject *parent = nullptr);
    ~EditTransactionModel() override;

    const EditTransactionState &state() const { return m_state; }
    // Form edits go through here; stateChanged follows.
    void edit(const std::function<void(EditTransactionState &)> &change);
    void changeType(TransactionType type);
    // A new source or destination: the other side's pairing options are looked up again.
    void setTransferAccounts(const std::string &sourceAccountId, const std::string &destinationAccountId);
    void selectLinkChoice(const TransferLinkChoice &choice);

    // The editor came on screen: the pairing options of an unpaired transfer are looked up.
    void start();
    // The footer's primary action for the stored type: save, save the transfer, or close.
    void save();
    // After the person confirmed.
    void deleteTransaction();
    void markAsTransfer();
    void linkTransfer();
    void convertToRegular();

    // The household's series for the link panel; after a failed load, none to offer.
    void loadRecurringSeries(std::function<void()> done = {});
    // The link panel's two actions. `done` gets the failure text (the function's own message,
    // else "Please try again."), or none on success; on success the editor follows the link.
    void linkToSeries(const std::string &seriesId, std::function<void(std::optional<QString>)> done);
    void createSeries(const std::string &kind, const std::string &cadence, std::function<void(std::optional<QString>)> done);

    // Called with the transaction as the backend now holds it after a transfer change; without
    // it, such a change closes the editor.
    void setOnConverted(std::function<void(const records::BudgetTransaction &)> onConverted);

Q_SIGNALS:
    void stateChanged();
    // Close the panel: ends text editing, then the side panel's route goes to none.
    void closeRequested();

private:
    void loadTransferLinkOptions();
    void applySeriesCategory(const records::RecurringLinkTransactionResult &result);
    // The notice goes on the editor of the changed transaction.
    void finishTransferChange(std::string notice);
    // The end of a save: its error kept in the form, or the panel closed (after asking for the
    // history again when the save changed more than the loaded row).
    void finishSave(const rx::Completion<realtime::ClientError> &completion, bool refreshesHistory);
    // Marks, pairs or unmarks: `write` makes the call once nothing else is running.
    void runTransferChange(bool EditTransactionState::*busy, std::function<TransactionFormWrites::Write()> write, std::string notice);
    void changed();

    backend::BackendSession *m_backend = nullptr;
    TransactionFormWrites m_writes;
    EditTransactionState m_state;
    std::function<void(const records::BudgetTransaction &)> m_onConverted;
    rx::CancellableBag m_work;
    rx::Cancellable m_optionsLoad;
};

} // namespace fenlark::transactionforms
