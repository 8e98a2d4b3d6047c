/*
 * Runs the import card: it holds the pasted text, sends it through one of two calls chosen by
 * kind, and turns the answer into a message. startImport sets the busy state and finish ends it,
 * on success, on failure and when no call is configured. A generation number ties each answer to
 * the import that asked for it, so switching the kind silences whatever is still running. Fields
 * are set before the signals that announce them, since the properties are read back from those
 * fields.
 */
#include "features/accounts/edit/page/BalanceHistoryImporter.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountsText.h"

#include <cmath>

namespace fenlark::accounts {

BalanceHistoryImporter::BalanceHistoryImporter(EditAccountCalls calls, QString accountId, QObject *parent)
    : QObject(parent)
    , m_calls(std::move(calls))
    , m_accountId(std::move(accountId))
{
}

BalanceHistoryImporter::~BalanceHistoryImporter() = default;

void BalanceHistoryImporter::setKind(Kind kind, bool synced)
{
    // The edit form calls this on each choice of type, so an unchanged kind must return here or
    // the pasted text would be lost.
    if (kind == m_kind && synced == m_synced)
        return;
    m_kind = kind;
    m_synced = synced;
    // A running import of the other kind is let go: its answer belongs to a card that is gone.
    ++m_generation;
    m_running = {};
    m_expanded = false;
    m_csv.clear();
    m_busy = false;
    m_message.clear();
    // The signals wait until the whole state is reset, so a handler of the first one already reads
    // the new state throughout.
    Q_EMIT kindChanged();
    Q_EMIT expandedChanged();
    Q_EMIT csvChanged();
    Q_EMIT busyChanged();
    Q_EMIT messageChanged();
    Q_EMIT canImportChanged();
}

// An import already running is not stopped; the right to edit only decides whether another may
// start.
void BalanceHistoryImporter::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT canImportChanged();
}

QString BalanceHistoryImporter::title() const
{
    return m_kind == Kind::Loan ? AccountsTr::tr("Import older loan balances") : AccountsTr::tr("Import older values");
}

QString BalanceHistoryImporter::instructions() const
{
    if (m_kind == Kind::Loan)
        return AccountsTr::tr("Paste up to 120 statement balances, one per line: YYYY-MM-DD,balance. Use positive amounts owed "
                            "without currency symbols or commas in the amount. Dates must precede your current balance date.");
    return m_synced ? AccountsTr::tr("Paste up to 120 account values from your statements, one per line as date,value (for example "
                                   "2026-01-31,52000.00). Dates like 01/31/2026 or Jan 31, 2026 and amounts like $52,000.00 also "
                                   "work. Dates must be before the first value your bank reported. Imported values add history "
                                   "only; your bank's value stays the balance.")
                    : AccountsTr::tr("Paste up to 120 account values from your statements, one per line as date,value (for example "
                                   "2026-01-31,52000.00). Dates like 01/31/2026 or Jan 31, 2026 and amounts like $52,000.00 also "
                                   "work. The newest value becomes this account's balance, as with Update value.");
}

QString BalanceHistoryImporter::editorLabel() const
{
    return m_kind == Kind::Loan ? AccountsTr::tr("Loan balance history") : AccountsTr::tr("Investment value history");
}

void BalanceHistoryImporter::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    Q_EMIT expandedChanged();
}

void BalanceHistoryImporter::setCsv(const QString &csv)
{
    if (csv == m_csv)
        return;
    // The button's state depends on whether the text is blank, so it is compared before and after.
    // Typing a second character after the first changes csv but does not announce canImport again.
    const bool could = canImport();
    m_csv = csv;
    Q_EMIT csvChanged();
    if (could != canImport())
        Q_EMIT canImportChanged();
}

QString BalanceHistoryImporter::buttonTitle() const
{
    if (m_busy)
        return AccountsTr::tr("Importing…");
    return m_kind == Kind::Loan ? AccountsTr::tr("Import balances") : AccountsTr::tr("Import values");
}

// Trimming serves the blank check alone; startImport sends the text with its spaces and line
// breaks.
bool BalanceHistoryImporter::canImport() const
{
    return m_canEdit && !m_busy && !m_csv.trimmed().isEmpty();
}

void BalanceHistoryImporter::startImport()
{
    if (!canImport())
        return;
    // Set before the call goes out, so that a second click is refused by canImport while the first
    // import runs.
    m_busy = true;
    m_message.clear();
    Q_EMIT busyChanged();
    Q_EMIT canImportChanged();
    Q_EMIT messageChanged();

    // The callbacks run later, so the kind and the synced flag are copied to word the result for
    // the import that was sent.
    const Kind kind = m_kind;
    const bool synced = m_synced;
    const QString fallback = kind == Kind::Loan
                                 ? AccountsTr::tr("Could not import. Use dates before the current balance, one date and positive amount per line.")
                                 : AccountsTr::tr("Could not import. Use one date,value per line.");
    const auto &call = kind == Kind::Loan ? m_calls.importLoanHistory : m_calls.importValueHistory;
    // An empty function cannot be called. finish takes the busy state back and keeps the text for
    // another try.
    if (!call)
        return finish(fallback, false);
    // Both callbacks compare this number with m_generation. setKind raises it too, so an answer to
    // an abandoned import neither shows a message nor clears the new card's text.
    const std::uint64_t generation = ++m_generation;
    // The text sent is the one of this moment, unchanged: the backend reads the lines.
    m_running = call(m_accountId.toStdString(), m_csv.toStdString())
                    .subscribe(
                        [this, generation, kind, synced](double count) {
                            if (generation != m_generation)
                                return;
                            // The count arrives as a double, while the plural forms behind %n need
                            // an integer.
                            const int n = int(std::trunc(count));
                            QString text;
                            if (kind == Kind::Loan)
                                text = AccountsTr::tr("%n historical balance(s) imported. Current balance unchanged.", nullptr, n);
                            else if (synced)
                                text = AccountsTr::tr("%n historical value(s) imported. Current balance unchanged.", nullptr, n);
                            else
                                text = AccountsTr::tr("%n historical value(s) imported.", nullptr, n);
                            // This also clears m_busy, by which the completion handler below knows
                            // that a count has already come.
                            finish(text, true);
                        },
                        [this, generation, fallback](const rx::Completion<realtime::ClientError> &completion) {
                            // After a successful count the stream still completes. Without the
                            // check on m_busy that completion would replace the success message
                            // with the fallback.
                            if (generation != m_generation || !m_busy)
                                return;
                            // An answer without a count reads as a failure too.
                            finish(completion.isFailure()
                                       ? records::qstr(backend::userFacingErrorMessage(completion.error(), fallback.toStdString()))
                                       : fallback,
                                   false);
                        });
}

// The single way out of the busy state. Success clears the text, so canImport stays false until
// something new is pasted; a failure leaves it for correction. canImportChanged comes last because
// both the text and the busy flag feed it.
void BalanceHistoryImporter::finish(const QString &message, bool clearsText)
{
    m_message = message;
    Q_EMIT messageChanged();
    if (clearsText && !m_csv.isEmpty()) {
        m_csv.clear();
        Q_EMIT csvChanged();
    }
    m_busy = false;
    Q_EMIT busyChanged();
    Q_EMIT canImportChanged();
}

} // namespace fenlark::accounts
