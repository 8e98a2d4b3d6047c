/*
 * Works out how a transfer or payment that lacks its other side can be matched with an entry on a
 * second account, and supplies the texts and backend arguments for doing so. The functions only
 * read what they are handed. Much turns on transferLinkOptions: while it is unset the search has
 * no answer yet, and once set it holds the candidates and whether the other account syncs.
 * effectiveLinkChoice settles the choice that linkButtonTitle then words, and linkArguments turns
 * a choice into call arguments.
 */
#include "features/transactionforms/editor/TransferPairing.h"

#include "ui/MoneyText.h"

#include <QLocale>

#include <cmath>

namespace fenlark::transactionforms::editor {

namespace {

bool syncedAndEmpty(const EditTransactionState &state)
{
    return needsTransferLink(state.transaction) && state.transferLinkOptions && state.transferLinkOptions->accountSynced
        && state.transferLinkOptions->candidates.empty();
}

} // namespace

// A choice already made wins; otherwise the first candidate is the default. With candidates A and
// B and nothing chosen, the result is existing(A). With no candidates, an account that does not
// sync gives create(), while a synced one gives no choice, because its entry is expected from the
// sync.
std::optional<TransferLinkChoice> effectiveLinkChoice(const EditTransactionState &state)
{
    if (state.transferLinkChoice)
        return state.transferLinkChoice;
    if (!state.transferLinkOptions)
        return std::nullopt;
    if (!state.transferLinkOptions->candidates.empty())
        return TransferLinkChoice::existing(state.transferLinkOptions->candidates.front().id.str());
    if (!state.transferLinkOptions->accountSynced)
        return TransferLinkChoice::create();
    return std::nullopt;
}

PairingNotice pairingNotice(const EditTransactionState &state, const std::string &counterpartName)
{
    PairingNotice notice;
    const bool waiting = syncedAndEmpty(state);
    notice.title = waiting ? QStringLiteral("Waiting for the other side") : QStringLiteral("Not linked to a second account");
    if (waiting) {
        const QString what = state.selectedType == TransactionType::CreditCardPayment ? QStringLiteral("payment")
                                                                                       : QStringLiteral("transfer");
        notice.message = QStringLiteral("This ") + what + QStringLiteral(" is already excluded from spending. ")
            + QString::fromStdString(counterpartName) + QStringLiteral("'s side will arrive with its next bank sync.");
    } else if (needsTransferLink(state.transaction)) {
        // A negative amount has left this account, so -40 asks for the account it went to; zero or
        // more asks where it came from.
        notice.message = QStringLiteral("Choose the ")
            + (state.transaction.amount < 0 ? QStringLiteral("account it went to") : QStringLiteral("account it came from"))
            + QStringLiteral(" below to link the other side.");
    } else {
        notice.message = QStringLiteral("This payment is excluded from spending, but its matching account entry was not "
                                        "found. Link the pair from Inbox before editing it.");
    }
    return notice;
}

// Nothing shows until a counterpart account is known. After that, candidates decide between
// picking and not, and creating an entry is offered only on an account that does not sync.
LinkSectionState linkSectionState(const EditTransactionState &state)
{
    if (!needsTransferLink(state.transaction) || counterpartAccountId(state).empty())
        return LinkSectionState::Hidden;
    if (!state.transferLinkOptions)
        return LinkSectionState::Searching;
    const bool hasCandidates = !state.transferLinkOptions->candidates.empty();
    if (state.transferLinkOptions->accountSynced)
        return hasCandidates ? LinkSectionState::Pick : LinkSectionState::Waiting;
    return hasCandidates ? LinkSectionState::PickOrCreate : LinkSectionState::Create;
}

QString nothingToLinkText(const QString &counterpartName)
{
    return QStringLiteral("Nothing to link yet. When ") + counterpartName
        + QStringLiteral("'s side syncs, we'll link the two, or ask you to confirm the match in Inbox.");
}

QString createRowTitle(const QString &counterpartName)
{
    return QStringLiteral("Create the matching entry in ") + counterpartName;
}

QString createRowSubtitle(bool hasCandidates)
{
    return hasCandidates ? QStringLiteral("Use this if none of the above is the other side")
                         : QStringLiteral("No matching transaction found on this account");
}

QString linkButtonTitle(const EditTransactionState &state)
{
    const auto choice = effectiveLinkChoice(state);
    if (!choice)
        return {};
    return choice->kind == TransferLinkChoice::Kind::Existing ? QStringLiteral("Link Transaction")
                                                               : QStringLiteral("Create and Link");
}

QString candidateSubtitle(const TransferLinkCandidate &candidate)
{
    // A date that cannot be parsed is shown as its stored text, so the row still has one.
    const auto date = parseTransactionDate(candidate.date.view());
    const QString dateText = date ? QLocale().toString(*date, QStringLiteral("MMM d, yyyy"))
                                  : QString::fromUtf8(candidate.date.view().data(), qsizetype(candidate.date.size()));
    return dateText + QStringLiteral(" · ") + ui::MoneyText::full(std::fabs(candidate.amount));
}

// The counterpart id is set only for an existing entry; for a create choice the key is left out
// altogether.
backend::BackendArgs linkArguments(const std::string &transactionId, const std::string &accountId,
                                   const TransferLinkChoice &choice)
{
    backend::BackendArgs args;
    args.set("transactionId", transactionId).set("accountId", accountId);
    if (choice.kind == TransferLinkChoice::Kind::Existing)
        args.set("counterpartTransactionId", choice.candidateId);
    return args;
}

} // namespace fenlark::transactionforms::editor
