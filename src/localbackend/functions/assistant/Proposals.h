#pragma once

#include <QJsonObject>
#include <QString>

namespace fenlark::localbackend {

struct CallContext;

// Proposal cards: the changes a reply offers, applied, undone or dismissed by their asker.
namespace assistant {

// How long an applied card can be undone.
constexpr qint64 kUndoMs = 7LL * 24 * 60 * 60 * 1000;

struct ApplyCount {
    int applied = 0;
    int skipped = 0;
};

// Applies a pending card (a card document of the caller's) as `via` ("chat" or "auto"): each
// transaction row only while it is unchanged since the proposal and editable
// (CallContext::editableTransaction: the household's, a writing role, its month not sealed),
// each budget row through the budget write's own checks; the rest are skipped. The card
// becomes "applied" with each row's outcome. The caller's role is checked by the caller.
ApplyCount applyCard(const CallContext &ctx, const QJsonObject &card, const QString &via);

// Whether a card's rows are all the low-risk kind that automatic changes may apply: re-filings
// to the one category their merchant always had.
bool isLowRisk(const QJsonObject &item);

} // namespace assistant
} // namespace fenlark::localbackend
