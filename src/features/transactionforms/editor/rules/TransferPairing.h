#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/transactionforms/editor/rules/EditTransactionState.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::transactionforms::editor {

// The pairing of a transfer or payment with its other side, as the editor offers it.

// The person's choice, else the first candidate, else a new entry where the other account is
// kept by hand; none while the options are unknown or a synced account has nothing yet.
std::optional<TransferLinkChoice> effectiveLinkChoice(const EditTransactionState &state);

// The notice above a transfer that is not paired.
struct PairingNotice
{
    QString title;
    QString message;
};
PairingNotice pairingNotice(const EditTransactionState &state, const std::string &counterpartName);

// What the "Link the other side" section shows.
enum class LinkSectionState { Hidden, Searching, Waiting, Pick, PickOrCreate, Create };
LinkSectionState linkSectionState(const EditTransactionState &state);
// "Nothing to link yet. When …'s side syncs, …" for a synced account without candidates.
QString nothingToLinkText(const QString &counterpartName);
// The line over the candidates: "Looking for the other side…" while they are looked up, the
// waiting text when a synced account has none yet, else empty.
QString linkStatusText(LinkSectionState section, const QString &counterpartName);
QString createRowTitle(const QString &counterpartName);
QString createRowSubtitle(bool hasCandidates);
// "Link Transaction", "Create and Link", or empty when no choice applies.
QString linkButtonTitle(const EditTransactionState &state);
// A candidate's "Jun 3, 2026 · $42.50"; a date that does not read shows as sent.
QString candidateSubtitle(const TransferLinkCandidate &candidate);

// The arguments of "transferMatch:linkTransferToAccount" for a choice: "counterpartTransactionId"
// only for an existing candidate (left out, not null, for a new entry).
backend::BackendArgs linkArguments(const std::string &transactionId, const std::string &accountId,
                                   const TransferLinkChoice &choice);

} // namespace fenlark::transactionforms::editor
