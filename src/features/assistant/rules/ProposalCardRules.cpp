/*
 * Words the assistant's proposal card and decides which controls it offers. footer chooses between
 * buttons, a view-only note and a status line; statusText fills that line, and the result texts
 * report what an apply or undo did. The row functions turn dates, categories and budgets into
 * labels, with dateLabel feeding proposalDetail. Nothing is stored here: card, permissions and
 * time come in as arguments.
 */
#include "features/assistant/rules/ProposalCardRules.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <climits>
#include <cmath>

namespace fenlark::assistant::card {

namespace {

// Supplies tr() under the "AssistantProposalCard" context, shared by the texts below.
struct ProposalCardRulesTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantProposalCard)
};

// A count as the card shows it: whole, and 0 for what no backend sends.
qint64 wholeCount(double value)
{
    // Tested before the cast, which is undefined for NaN or values outside qint64.
    if (!std::isfinite(value) || std::abs(value) >= 9.0e15)
        return 0;
    return static_cast<qint64>(std::trunc(value));
}

} // namespace

Footer footer(const AssistantCard &card, bool canApply)
{
    // The status decides before the permission does: a settled card shows its status even to
    // someone who cannot apply.
    if (card.status != "pending")
        return Footer::Status;
    return canApply ? Footer::Actions : Footer::ViewOnlyNote;
}

QString statusText(const AssistantCard &card)
{
    if (card.status == "undone")
        return ProposalCardRulesTexts::tr("Undone");
    // Any status other than "undone" and "applied" ends here, "pending" included, so call this
    // only when footer returns Status.
    if (card.status != "applied")
        return ProposalCardRulesTexts::tr("Dismissed");
    // Comparing two optionals needs no presence check: an absent appliedVia equals neither "auto"
    // nor "chat" and falls through to the plain "Applied".
    if (card.appliedVia == std::optional<std::string>("auto"))
        return ProposalCardRulesTexts::tr("Applied automatically");
    if (card.appliedVia == std::optional<std::string>("chat"))
        return ProposalCardRulesTexts::tr("Applied when you approved it in chat");
    return ProposalCardRulesTexts::tr("Applied");
}

bool offersUndo(const AssistantCard &card, bool canApply, bool undoRefused, double nowMs)
{
    // The three conditions must all hold; the card's own check against nowMs runs only once the
    // first two pass.
    return canApply && !undoRefused && card.offersUndo(nowMs);
}

QString applyLabel(const AssistantCard &card, bool applying)
{
    if (applying)
        return ProposalCardRulesTexts::tr("Applying\u2026");
    return ProposalCardRulesTexts::tr("Apply %1").arg(card.changeTotal());
}

QString applyResultText(const AssistantApplyResult &result)
{
    const qint64 applied = wholeCount(result.applied);
    const qint64 skipped = wholeCount(result.skipped);
    // The plural form %n takes an int, so the count is clamped first; a plain narrowing could turn
    // a large count into a wrong one.
    const QString done = ProposalCardRulesTexts::tr("Applied %n change(s)", nullptr, static_cast<int>(std::clamp<qint64>(applied, INT_MIN, INT_MAX)));
    // The second part appears only for a whole skip: 0.9 is cut to 0 and leaves the short text.
    if (skipped < 1)
        return done;
    return ProposalCardRulesTexts::tr("%1 \u00B7 %2 skipped because they changed since").arg(done).arg(skipped);
}

QString undoResultText(const AssistantUndoResult &result)
{
    const qint64 undone = wholeCount(result.undone);
    const qint64 skipped = wholeCount(result.skipped);
    // Only counts of 1 or more reach the plural text, so an upper bound is enough here.
    const QString done = undone < 1 ? ProposalCardRulesTexts::tr("Nothing to undo")
                                    : ProposalCardRulesTexts::tr("Undid %n change(s)", nullptr, static_cast<int>(std::min<qint64>(undone, INT_MAX)));
    if (skipped < 1)
        return done;
    return ProposalCardRulesTexts::tr("%1 \u00B7 %2 left as they are because they changed since").arg(done).arg(skipped);
}

QString dateLabel(const QString &date)
{
    QList<int> numbers;
    // Pieces that are not whole numbers are left out, so "2024-03-05" gives three numbers but
    // "2024-03-05T10" only two.
    for (const QString &piece : date.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = piece.toInt(&ok, 10);
        if (ok)
            numbers.append(n);
    }
    if (numbers.size() == 3) {
        const QDate day(numbers[0], numbers[1], numbers[2]);
        // Three numbers need not be a real day: "2024-02-30" fails here and is returned unchanged,
        // like other text that does not parse.
        if (day.isValid())
            return ui::DateText::day(day);
    }
    return date;
}

QString proposalDetail(const AssistantProposalRow &row)
{
    const QString day = dateLabel(QString::fromStdString(row.date));
    const QString to = QString::fromStdString(row.toCategory);
    // Equal categories mean there is nothing to move, so the row asks to confirm the present one.
    // Both texts pass their values in a single arg() call, which keeps a "%1" inside a category
    // name from being replaced.
    if (row.fromCategory == row.toCategory)
        return ProposalCardRulesTexts::tr("%1 \u00B7 Confirm %2").arg(day, to);
    return ProposalCardRulesTexts::tr("%1 \u00B7 %2 \u2192 %3").arg(day, QString::fromStdString(row.fromCategory), to);
}

std::optional<QString> typeChangeText(const AssistantProposalRow &row)
{
    // No value tells the caller there is no type change to word, which an empty string would leave
    // unclear.
    if (!row.typeChange)
        return std::nullopt;
    return ProposalCardRulesTexts::tr("Reclassify %1 \u2192 %2").arg(QString::fromStdString(row.typeChange->from), QString::fromStdString(row.typeChange->to));
}

QString budgetTitle(const AssistantBudgetRow &row)
{
    const QString category = QString::fromStdString(row.category);
    return row.scope == "personal" ? ProposalCardRulesTexts::tr("%1 \u00B7 just you").arg(category) : category;
}

QString budgetWasText(const AssistantBudgetRow &row)
{
    // Tests for presence, not amount: an earlier budget of 0 is still worded as "was" with its
    // amount.
    if (!row.from)
        return ProposalCardRulesTexts::tr("no budget");
    return ProposalCardRulesTexts::tr("was %1").arg(ui::MoneyText::full(*row.from));
}

OutcomeMark outcomeMark(const std::optional<std::string> &outcome, bool knowsUndone)
{
    // No outcome yet gives a default mark, distinct from "Skipped".
    if (!outcome)
        return {};
    if (*outcome == "applied")
        return {Outcome::Applied, ProposalCardRulesTexts::tr("Applied")};
    // With knowsUndone false, "undone" reads as "Skipped", as does any other word except
    // "applied".
    if (knowsUndone && *outcome == "undone")
        return {Outcome::Word, ProposalCardRulesTexts::tr("Undone")};
    return {Outcome::Word, ProposalCardRulesTexts::tr("Skipped")};
}

bool dividerAbove(std::size_t positionInCard)
{
    // Positions count from 0, so the card's first row has no divider.
    return positionInCard > 0;
}

} // namespace fenlark::assistant::card
