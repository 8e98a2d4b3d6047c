/*
 * Works out what an unpaired transfer or payment can be linked to and words it for the editor.
 * These are free functions over EditTransactionState that change nothing in it. The inputs that
 * matter are the stored transaction, the looked-up transferLinkOptions and the person's
 * transferLinkChoice. linkSectionState and pairingNotice pick what is shown, effectiveLinkChoice
 * settles which link applies, and linkArguments turns such a choice into the backend's arguments.
 */
#include "features/transactionforms/editor/rules/TransferPairing.h"

#include "backend/records/QtText.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::transactionforms::editor {

namespace {

// Gives the free functions below a tr() of their own, so their texts share the translation context
// "TransferPairing".
struct PairingTr
{
    Q_DECLARE_TR_FUNCTIONS(TransferPairing)
};

// Options not loaded yet count as false, so the notice speaks of waiting only after the lookup has
// answered.
bool syncedAndEmpty(const EditTransactionState &state)
{
    return needsTransferLink(state.transaction) && state.transferLinkOptions && state.transferLinkOptions->accountSynced
        && state.transferLinkOptions->candidates.empty();
}

} // namespace

std::optional<TransferLinkChoice> effectiveLinkChoice(const EditTransactionState &state)
{
    // An explicit choice wins before the options are looked at, so it holds while they are still
    // unset and is not checked against the candidates here.
    if (state.transferLinkChoice)
        return state.transferLinkChoice;
    if (!state.transferLinkOptions)
        return std::nullopt;
    // The order of the candidates matters: the front one is preselected. With candidates A and B
    // and no choice made, the result is existing(A), even on an account that is not synced.
    if (!state.transferLinkOptions->candidates.empty())
        return TransferLinkChoice::existing(state.transferLinkOptions->candidates.front().id.str());
    if (!state.transferLinkOptions->accountSynced)
        return TransferLinkChoice::create();
    // A synced account without candidates gets no default. Its own entry is expected from the
    // bank, and creating one by hand would double it.
    return std::nullopt;
}

PairingNotice pairingNotice(const EditTransactionState &state, const std::string &counterpartName)
{
    PairingNotice notice;
    const bool waiting = syncedAndEmpty(state);
    notice.title = waiting ? PairingTr::tr("Waiting for the other side") : PairingTr::tr("Not linked to a second account");
    const QString counterpart = QString::fromStdString(counterpartName);
    if (waiting) {
        // The wording follows the type selected in the editor, while the test for waiting looks at
        // the stored transaction.
        notice.message = state.selectedType == TransactionType::CreditCardPayment
            ? PairingTr::tr("This payment is already excluded from spending. %1's side will arrive with its next bank sync.")
                  .arg(counterpart)
            : PairingTr::tr("This transfer is already excluded from spending. %1's side will arrive with its next bank sync.")
                  .arg(counterpart);
    } else if (needsTransferLink(state.transaction)) {
        // The sign of the stored amount gives the direction: -50 asks for the account the money
        // went to, 50 for the one it came from. An amount of 0 reads as money coming in.
        notice.message = state.transaction.amount < 0 ? PairingTr::tr("Choose the account it went to below to link the other side.")
                                                      : PairingTr::tr("Choose the account it came from below to link the other side.");
    } else {
        notice.message = PairingTr::tr("This payment is excluded from spending, but its matching account entry was not "
                                       "found. Link the pair from Inbox before editing it.");
    }
    return notice;
}

LinkSectionState linkSectionState(const EditTransactionState &state)
{
    // Without a counterpart account there is nowhere to look for the other side, so this test
    // comes before the one for loaded options; otherwise the section would show a search before an
    // account is chosen.
    if (!needsTransferLink(state.transaction) || counterpartAccountId(state).empty())
        return LinkSectionState::Hidden;
    if (!state.transferLinkOptions)
        return LinkSectionState::Searching;
    const bool hasCandidates = !state.transferLinkOptions->candidates.empty();
    // Only an account that is not synced offers creation: two candidates give Pick when synced and
    // PickOrCreate when not, and none give Waiting or Create.
    if (state.transferLinkOptions->accountSynced)
        return hasCandidates ? LinkSectionState::Pick : LinkSectionState::Waiting;
    return hasCandidates ? LinkSectionState::PickOrCreate : LinkSectionState::Create;
}

QString nothingToLinkText(const QString &counterpartName)
{
    return PairingTr::tr("Nothing to link yet. When %1's side syncs, we'll link the two, or ask you to "
                         "confirm the match in Inbox.")
        .arg(counterpartName);
}

QString linkStatusText(LinkSectionState section, const QString &counterpartName)
{
    // The cases are all spelled out with no default, so a compiler that checks enum switches can
    // point here when a section state is added.
    switch (section) {
    case LinkSectionState::Searching: return PairingTr::tr("Looking for the other side…");
    case LinkSectionState::Waiting: return nothingToLinkText(counterpartName);
    case LinkSectionState::Hidden:
    case LinkSectionState::Pick:
    case LinkSectionState::PickOrCreate:
    case LinkSectionState::Create: break;
    }
    return {};
}

QString createRowTitle(const QString &counterpartName)
{
    return PairingTr::tr("Create the matching entry in %1").arg(counterpartName);
}

QString createRowSubtitle(bool hasCandidates)
{
    return hasCandidates ? PairingTr::tr("Use this if none of the above is the other side")
                         : PairingTr::tr("No matching transaction found on this account");
}

QString linkButtonTitle(const EditTransactionState &state)
{
    // Goes through the same default as the link itself, so the button names the preselected
    // candidate's action before the person has picked anything.
    const auto choice = effectiveLinkChoice(state);
    if (!choice)
        return {};
    return choice->kind == TransferLinkChoice::Kind::Existing ? PairingTr::tr("Link Transaction")
                                                               : PairingTr::tr("Create and Link");
}

QString candidateSubtitle(const TransferLinkCandidate &candidate)
{
    // The date in the person's locale; one that does not read shows as sent.
    const QString dateText = ui::kit::shortDate(records::qstr(candidate.date.view()), true);
    // Both values go into one arg() call, which fills the places in a single pass, so a percent
    // sign in a date shown as sent is not taken for a place. The sign of the amount is dropped:
    // -42.5 and 42.5 read alike.
    return PairingTr::tr("%1 · %2", "date · amount")
        .arg(dateText, ui::MoneyText::full(std::fabs(candidate.amount)));
}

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
