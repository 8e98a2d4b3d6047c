/*
 * Moves one investment-account transaction into the budget on request and keeps what its sheet
 * shows meanwhile. A request raises the converting flag, makes the write and reports through
 * `changed`; success then passes the transaction id to the hand-on helper, along with the callback
 * and a way to ask for closing. Failure leaves the sheet open with a message, and another attempt
 * can be made.
 */
#include "features/transactionforms/editor/page/InvestmentActivityModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "backend/facade/BackendSession.h"
#include "features/transactionforms/editor/records/UpdatedTransaction.h"
#include "ui/kit/FigureFormat.h"


namespace fenlark::transactionforms {

QString formatActivityDate(const QString &text)
{
    // In the person's locale; a text that is not a date shows as sent.
    return ui::kit::shortDate(text, true);
}

InvestmentActivityModel::InvestmentActivityModel(backend::BackendSession *backend, records::BudgetTransaction transaction,
                                                 std::function<void(const records::BudgetTransaction &)> onConverted,
                                                 household::HouseholdWrites writes, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_writes(backend, std::move(writes))
    , m_transaction(std::move(transaction))
    , m_onConverted(std::move(onConverted))
{
}

// The bag of running work is declared last, so it is destroyed first, while the fields its
// callbacks write still exist.
InvestmentActivityModel::~InvestmentActivityModel() = default;

QString InvestmentActivityModel::buttonTitle() const
{
    return m_isConverting ? tr("Moving…") : tr("Count in my budget");
}

QString InvestmentActivityModel::subtitle() const
{
    // Needs a transaction that carries an account. Nothing replaces the stored transaction after
    // construction, which is why the property can be CONSTANT.
    return tr("%1 · %2", "date · account")
        .arg(formatActivityDate(QString::fromUtf8(m_transaction.date.c_str())),
             QString::fromUtf8(m_transaction.account->name.c_str()));
}

void InvestmentActivityModel::countInBudget()
{
    if (m_isConverting || !m_backend)
        return;
    // Raised before the call, so a second press during the move returns at the check above instead
    // of writing twice.
    m_isConverting = true;
    m_errorMessage.clear();
    Q_EMIT changed();
    m_work.add(m_writes.countInBudget(m_transaction.id.str())
                   .subscribe({}, [this](rx::Completion<realtime::ClientError> completion) {
                       m_isConverting = false;
                       if (completion.isFailure())
                           m_errorMessage = QString::fromStdString(
                               backend::userFacingErrorMessage(completion.error(), tr("Couldn't move it. Try again.").toStdString()));
                       Q_EMIT changed();
                       // Runs after the flag is down and the view has been told, because handing
                       // on may end in a request to close. The follow-up work joins the same bag
                       // as the write.
                       if (!completion.isFailure())
                           editor::handOnUpdatedTransaction(*m_backend, m_transaction.id.str(), m_onConverted,
                                                            [this] { Q_EMIT closeRequested(); }, m_work);
                   }));
}

} // namespace fenlark::transactionforms
