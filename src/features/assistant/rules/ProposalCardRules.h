#pragma once

#include "features/assistant/records/AssistantCard.h"
#include "features/assistant/records/AssistantLists.h"

#include <QString>

#include <optional>

namespace fenlark::assistant::card {

// What the foot of a card offers.
enum class Footer { Actions, ViewOnlyNote, Status };

Footer footer(const AssistantCard &card, bool canApply);
// "Undone", "Dismissed", "Applied automatically", "Applied when you approved it in chat", "Applied".
QString statusText(const AssistantCard &card);
// Undo is offered while the window is open, to someone who may apply, unless it was refused.
bool offersUndo(const AssistantCard &card, bool canApply, bool undoRefused, double nowMs);
// "Apply 3", or "Applying…" while it runs.
QString applyLabel(const AssistantCard &card, bool applying);
QString applyResultText(const AssistantApplyResult &result);
QString undoResultText(const AssistantUndoResult &result);

// "Mar 5" for a "yyyy-MM-dd" date, else the text as given.
QString dateLabel(const QString &date);
// "Mar 5 · Dining → Groceries", or "Mar 5 · Confirm Groceries" when nothing moves.
QString proposalDetail(const AssistantProposalRow &row);
// "Reclassify expense → transfer"; none without a type change.
std::optional<QString> typeChangeText(const AssistantProposalRow &row);
// "Dining · just you" for the member's own budget.
QString budgetTitle(const AssistantBudgetRow &row);
// "was $120.00", or "no budget".
QString budgetWasText(const AssistantBudgetRow &row);

// How a row's outcome reads: nothing, the applied mark, or a word.
enum class Outcome { None, Applied, Word };
struct OutcomeMark
{
    Outcome kind = Outcome::None;
    QString word;
};
// Transaction rows read every outcome but "applied" as "Skipped"; budget and change rows also
// know "Undone".
OutcomeMark outcomeMark(const std::optional<std::string> &outcome, bool knowsUndone);

// Whether a divider stands above a row: every row but the card's first.
bool dividerAbove(std::size_t positionInCard);

} // namespace fenlark::assistant::card
