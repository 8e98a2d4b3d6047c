/*
 * Turns backend records, load states and typed text into what the month close shows: its state,
 * its balances, its row marks and its wording. The functions keep no state of their own, so a
 * result follows from the arguments and the current translation and locale. The screen's state
 * comes from two loads judged together, and the same bank verdicts decide whether a statement
 * balance is asked for. Notices of changed months are worded sentence by sentence here, with the
 * backend's own text as the fallback.
 */
#include "features/monthclose/rules/MonthCloseRules.h"

#include "backend/calls/BackendErrorText.h"
#include "features/monthclose/rules/MonthCloseText.h"
#include "features/monthclose/rules/MonthKeys.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountEntry.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace fenlark::monthclose::rules {

namespace {

// Spaces of any kind and tabs, not line breaks.
bool isBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

// A string view need not end in a null character, so its size is passed along.
QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

bool needsStatementEntry(const std::optional<records::AutomaticBankCheck> &check)
{
    // True in the same cases in which screenState, given two answers and no reconciliation, ends
    // at StatementNeeded; a new verdict has to be added to both.
    return !check || (!check->isMatched() && !check->isDiscrepancy());
}

MonthCloseState screenState(Load detailLoad, const std::optional<records::ReconciliationDetail> &detail, Load checkLoad,
                            const std::optional<records::AutomaticBankCheck> &check)
{
    // Waiting is tested first, so a reconciliation that has arrived is still held back until the
    // bank check has answered or failed.
    if (detailLoad == Load::Waiting || checkLoad == Load::Waiting)
        return MonthCloseState::Loading;
    // A reconciliation outranks a failed load: with a detail present and checkLoad Failed the
    // result is still Open or Closed, because the bank check only matters for starting a month.
    if (detail)
        return detail->session.isClosed() ? MonthCloseState::Closed : MonthCloseState::Open;
    // Without both answers nothing may be started: the month may be open or closed already, or
    // the bank may have a verdict.
    if (detailLoad == Load::Failed || checkLoad == Load::Failed)
        return MonthCloseState::LoadFailed;
    // From here both loads have answered and there is no reconciliation, so the bank check alone
    // chooses the way to start.
    if (check && check->isMatched())
        return MonthCloseState::BankAgrees;
    if (check && check->isDiscrepancy())
        return MonthCloseState::ReviewDifference;
    return MonthCloseState::StatementNeeded;
}

std::optional<double> parseBalanceText(QStringView text)
{
    // Trims by hand because isBlank leaves line breaks in place, so they reach the reader as part
    // of the text. A text of blanks only ends with first equal to last and is read as empty.
    qsizetype first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    // A sign, digits with a point and an exponent, as a statement prints them.
    ui::AmountEntry::Rules rules;
    rules.signs = true;
    rules.exponent = true;
    // The blanks are already gone by the rule above, so the reader is told not to trim by its own.
    rules.trims = false;
    rules.centsFit = false;
    const auto value = ui::AmountEntry::read(text.sliced(first, last - first), QLocale::c(), rules).amount;
    // The limit itself is accepted: 1e12 and -1e12 pass, 1000000000001 gives none.
    if (!value || std::fabs(*value) > kLargestBalance)
        return std::nullopt;
    return value;
}

QString balanceEditText(double balance)
{
    // Without this, -0.004 would be printed as "-0.00"; it becomes 0 and prints "0.00".
    if (isZero(balance))
        balance = 0;
    // QString::number ignores the user's locale, so the text is in the form parseBalanceText reads
    // back.
    return QString::number(balance, 'f', 2);
}

std::optional<bool> clearedAfterTap(const records::ReconciliationTxn &txn)
{
    if (txn.isClearedMarkLocked())
        return std::nullopt;
    // Every unlocked status other than "cleared" counts as uncleared, so a tap on it sends true.
    return txn.clearedStatus != "cleared";
}

bool isRowLocked(const records::ReconciliationTxn &txn, bool monthClosed)
{
    return monthClosed || txn.isClearedMarkLocked();
}

// The bound is exclusive and holds for both signs: 0.004 and -0.004 are zero, 0.005 is not.
bool isZero(double amount) { return std::fabs(amount) < kZeroTolerance; }

QString balanceRowLabel(const records::ReconciliationSession &session)
{
    return session.bankReference ? MonthCloseTr::tr("Bank-derived month end") : MonthCloseTr::tr("Statement balance");
}

QString rowCaption(const records::ReconciliationTxn &txn)
{
    const QString category = qtext(txn.categoryName.view());
    return txn.isPending == true ? MonthCloseTr::tr("%1 · Pending").arg(category) : category;
}

QString statementCardTitle(bool needsStatement)
{
    return needsStatement ? MonthCloseTr::tr("Check statement balance") : MonthCloseTr::tr("Review balance difference");
}

QString statementCardMessage(bool needsStatement, const std::optional<records::AutomaticBankCheck> &check, const QString &month)
{
    // The difference note stands alone: neither the check nor the month is used for it.
    if (!needsStatement)
        return MonthCloseTr::tr("Your bank balance differs from posted activity. The month-end comparison uses the latest "
                                "bank balance minus later posted activity.");
    const QString prompt = MonthCloseTr::tr("Enter the ending balance from your %1 statement.").arg(monthkeys::monthTitle(month));
    // A missing check and a message of blanks both give an empty string here, which leaves the
    // prompt on its own. Otherwise both texts go into a single arg call, so a "%2" inside the
    // bank's message is not taken for a placeholder.
    const QString message = check ? qtext(check->message.view()).trimmed() : QString();
    //: The bank check's message, then the prompt for the statement's balance.
    return message.isEmpty() ? prompt : MonthCloseTr::tr("%1 %2", "the bank check's message, then the prompt").arg(message, prompt);
}

QString closeButtonTitle(bool canClose)
{
    return canClose ? MonthCloseTr::tr("Close month") : MonthCloseTr::tr("Balance to close");
}

QString sessionMonthLine(const QString &month)
{
    return MonthCloseTr::tr("%1 reconciliation").arg(monthkeys::monthTitle(month));
}

std::optional<records::CloseDriftedMonth> driftOf(const std::optional<records::CloseReadiness> &readiness, const QString &month)
{
    if (!readiness)
        return std::nullopt;
    const std::string key = month.toStdString();
    for (const auto &drift : readiness->driftedMonths)
        if (drift.month.view() == key)
            return drift;
    return std::nullopt;
}

QString driftTitle() { return MonthCloseTr::tr("Changed since it was closed"); }

namespace {

// The plural form of tr takes an int, so the record's double is converted, dropping any fraction.
QString transactionCount(double rows) { return MonthCloseTr::tr("%n transaction(s)", nullptr, int(rows)); }

// One sentence of a drift, worded from its fields; none for a kind or a shape it does not know.
std::optional<QString> driftSentence(const records::CloseDriftChange &c, const QString &month)
{
    using ui::MoneyText::full;
    const QString name = qtext(c.name.view());
    const std::string_view kind = c.kind.view();
    // Needs only the name, so it comes before the tests on figures. In each sentence all values go
    // into one arg call, which keeps a "%2" within a name from being replaced.
    if (kind == "deleted")
        return MonthCloseTr::tr("%1 was deleted after %2 was closed.").arg(name, month);
    if (kind == "rows" && c.wasRows && c.isRows && c.was && c.is)
        return MonthCloseTr::tr("%1 had %2 in %3 coming to %4 when it was closed; it has %5 coming to %6 now.")
            .arg(name, transactionCount(*c.wasRows), month, full(*c.was), transactionCount(*c.isRows), full(*c.is));
    if (kind == "end" && c.was && c.is)
        return MonthCloseTr::tr("%1 ended %2 at %3 when it was closed; it ends it at %4 now.").arg(name, month, full(*c.was), full(*c.is));
    // The fuller sentence has to be tried before the shorter one below, whose condition also holds
    // here. An arrival with an end but no row count or sum falls through to the shorter.
    if (kind == "arrived" && c.end && c.rows && c.is)
        return MonthCloseTr::tr("%1 came after %2 was closed: %3 in the month come to %4, and it ends the month at %5.")
            .arg(name, month, transactionCount(*c.rows), full(*c.is), full(*c.end));
    if (kind == "arrived" && c.end)
        return MonthCloseTr::tr("%1 came after %2 was closed and ends the month at %3.").arg(name, month, full(*c.end));
    // The kinds below compare two figures, so one check covers them all. "deleted" and "arrived"
    // must stay above it, as they can be worded without both.
    if (!c.was || !c.is)
        return std::nullopt;
    if (kind == "goal")
        return MonthCloseTr::tr("Contributions to %1 in %2 came to %3 when it was closed; they come to %4 now.")
            .arg(name, month, full(*c.was), full(*c.is));
    if (kind == "debt")
        return MonthCloseTr::tr("Payments on %1 in %2 came to %3 when it was closed; they come to %4 now.")
            .arg(name, month, full(*c.was), full(*c.is));
    if (kind == "budget")
        return MonthCloseTr::tr("The %1 budget of %2 was %3 when it was closed; it is %4 now.").arg(name, month, full(*c.was), full(*c.is));
    // Reached by an unknown kind, and by a known one that lacks a field its sentence needs, such
    // as "rows" without its counts.
    return std::nullopt;
}

} // namespace

QString driftReasonText(const records::CloseDriftedMonth &drift)
{
    // Worded here when every sentence is of a kind the app knows, else as the backend wrote it.
    if (!drift.changes.empty()) {
        const QString month = monthkeys::monthTitle(qtext(drift.month.view()));
        QStringList sentences;
        for (const auto &change : drift.changes) {
            const auto sentence = driftSentence(change, month);
            if (!sentence) {
                // One change that can't be worded discards the sentences already made, so the
                // notice never tells only part of what changed. With "goal", "debt" and an unknown
                // kind, the first two are dropped and the backend's reason is used.
                sentences.clear();
                break;
            }
            sentences.append(*sentence);
        }
        if (!sentences.isEmpty())
            return sentences.join(u' ');
    }
    const std::string_view said = drift.driftReason ? drift.driftReason->view() : std::string_view();
    const QString text = QString::fromUtf8(said.data(), qsizetype(said.size()));
    // Trimming only decides whether there is anything to show; the backend's text itself is
    // returned with its spacing.
    return text.trimmed().isEmpty() ? MonthCloseTr::tr("Its figures no longer match those it was closed with.") : text;
}

QString driftNote(bool canEdit)
{
    return canEdit ? MonthCloseTr::tr("Close it again to keep the month as it stands now.") : QString();
}

QString closeAgainTitle() { return MonthCloseTr::tr("Close again"); }

std::optional<records::CloseDriftedMonth> otherDrift(const std::optional<records::CloseReadiness> &readiness, const QString &shown)
{
    if (!readiness)
        return std::nullopt;
    const std::string key = shown.toStdString();
    std::optional<records::CloseDriftedMonth> oldest;
    // Keys of the form "yyyy-MM" sort by date when compared as text: "2024-12" comes before
    // "2025-01". With "2025-03" shown and "2025-03", "2025-02" and "2024-12" listed, the result is
    // "2024-12". The strict comparison keeps the first of two equal months.
    for (const auto &drift : readiness->driftedMonths)
        if (drift.month.view() != key && (!oldest || drift.month.view() < oldest->month.view()))
            oldest = drift;
    return oldest;
}

QString otherDriftTitle(const QString &month)
{
    return MonthCloseTr::tr("%1 changed since it was closed").arg(monthkeys::monthTitle(month));
}

QString otherDriftNote(bool canEdit)
{
    return canEdit ? MonthCloseTr::tr("Close it again there to keep the month as it stands now.") : QString();
}

QString otherMonthTitle(const QString &month) { return MonthCloseTr::tr("Show %1").arg(monthkeys::monthTitle(month)); }

QString failureText(const realtime::ClientError &error)
{
    const QString fallback = MonthCloseTr::tr("The month couldn't be updated. Try again.");
    // The fallback is handed in already translated, so whichever text comes back can be shown as
    // it is.
    const std::string text = backend::userFacingErrorMessage(error, fallback.toStdString());
    return QString::fromStdString(text);
}

} // namespace fenlark::monthclose::rules
