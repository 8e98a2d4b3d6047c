/*
 * Shows, records and removes the tip of one transaction. `load` fetches the stored tip, `toggle`
 * opens or closes the entry, and `confirm` and `remove` both go through `save`, which differs only
 * in whether it carries an amount. A successful save loads the tip again and closes the entry. The
 * busy flag keeps a second save from starting before the first has answered.
 */
#include "features/transactionforms/editor/page/TipDetailsModel.h"

#include "backend/facade/BackendCalls.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountEntry.h"

namespace fenlark::transactionforms {

std::optional<double> parseTipAmount(const QString &text)
{
    // A plain positive number as typed: a point, an exponent, no sign and nothing around it.
    ui::AmountEntry::Rules rules;
    rules.exponent = true;
    rules.trims = false;
    const auto amount = ui::AmountEntry::read(text, QLocale::c(), rules).amount;
    // Written as a negated comparison so that a value that is not a number fails too. "4.50" gives
    // 4.5, while "0" gives nothing.
    if (!amount || !(*amount > 0))
        return std::nullopt;
    return amount;
}

TipDetailsModel::TipDetailsModel(backend::BackendSession *backend, std::string transactionId, household::HouseholdWrites writes,
                                 QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_writes(backend, std::move(writes))
    , m_transactionId(std::move(transactionId))
{
}

TipDetailsModel::~TipDetailsModel() = default;

QString TipDetailsModel::summary() const
{
    if (!m_tip)
        return tr("Add tip details");
    const QString amount = ui::MoneyText::full(m_tip->amount);
    // Only the status "estimated" gets the cautious wording, here and in the hint; a tip with
    // another status reads as settled.
    return m_tip->status.view() == "estimated" ? tr("Estimated tip %1 · included in total").arg(amount)
                                               : tr("Tip %1 · included in total").arg(amount);
}

QString TipDetailsModel::hint() const
{
    if (m_tip && m_tip->status.view() == "estimated")
        return tr("The final restaurant charge was higher than the authorization. This may be a tip or an "
                  "order adjustment. Check your receipt before confirming.");
    return tr("Enter the tip from your receipt. It is already included in the transaction total.");
}

void TipDetailsModel::setAmountText(const QString &text)
{
    if (text == m_amountText)
        return;
    m_amountText = text;
    Q_EMIT changed();
}

void TipDetailsModel::load()
{
    if (!m_backend)
        return;
    // Two layers tell two cases apart: the outer one is empty until an answer arrives, the inner
    // one is empty when the answer is that there is no tip. The value and completion callbacks
    // share it through the pointer.
    auto loaded = std::make_shared<std::optional<std::optional<TransactionTip>>>();
    m_work.add(backend::callsOf(m_backend)
                   ->oneShotQuery<std::optional<TransactionTip>>("transactionTips:get",
                                                                 backend::BackendArgs().set("transactionId", m_transactionId))
                   .subscribe([loaded](std::optional<TransactionTip> tip) { *loaded = std::move(tip); },
                              [this, loaded](rx::Completion<backend::OneShotFailure> completion) {
                                  // A completion without a value counts as a failure, and the tip
                                  // held so far is kept. An answer of no tip is a success and
                                  // clears it.
                                  if (completion.isFailure() || !*loaded)
                                      m_error = tr("Could not load tip details.");
                                  else
                                      m_tip = **loaded;
                                  Q_EMIT changed();
                              }));
}

void TipDetailsModel::toggle()
{
    // Refilled on closing as well as opening, so unsaved typing is dropped. A tip of 4.5 becomes
    // "4.50", with a point in any locale, as `parseTipAmount` reads it.
    m_amountText = m_tip ? QString::number(m_tip->amount, 'f', 2) : QString();
    m_expanded = !m_expanded;
    Q_EMIT changed();
}

void TipDetailsModel::confirm()
{
    // Text that is not a positive amount does nothing and shows no message.
    if (const auto amount = parseTipAmount(m_amountText); amount && !m_busy)
        save(amount);
}

void TipDetailsModel::remove()
{
    // No amount means removal, so the same write serves both actions.
    if (!m_busy)
        save(std::nullopt);
}

void TipDetailsModel::save(std::optional<double> amount)
{
    if (!m_backend)
        return;
    m_busy = true;
    m_error.clear();
    Q_EMIT changed();
    m_work.add(m_writes.setTip(m_transactionId, amount)
                   .subscribe({}, [this](rx::Completion<realtime::ClientError> completion) {
                       if (completion.isFailure()) {
                           // The backend's own text is not shown.
                           m_error = tr("Could not save tip. Check the amount and try again.");
                           // The entry stays open with the typed text, ready for another try.
                           m_busy = false;
                           Q_EMIT changed();
                           return;
                       }
                       // Reads the tip back instead of storing the amount sent, so its status is
                       // the backend's too.
                       load();
                       m_expanded = false;
                       m_busy = false;
                       Q_EMIT changed();
                   }));
}

} // namespace fenlark::transactionforms
