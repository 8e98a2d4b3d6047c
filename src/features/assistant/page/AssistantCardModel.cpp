/*
 * Turns a proposal card record into the texts, rows and button states a view binds to, and runs
 * apply, dismiss and undo against the store. update() replaces the card and rebuilds the row list,
 * while the getters work out their answers on demand from the held card, the permission flag and
 * the outcome of the last action. apply() and undo() share one path: mark busy, signal, call the
 * store, then note the result in the callback and finish. One changed() signal serves the
 * notifying properties, so a change to the state behind them has to be followed by it.
 */
#include "features/assistant/page/AssistantCardModel.h"

#include "features/assistant/rules/ProposalCardRules.h"
#include "features/assistant/store/AssistantStore.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QPointer>

namespace fenlark::assistant {

namespace {
// The tr context is looked up together with the source text, so renaming it would leave existing
// translations unfound.
struct AssistantCardModelTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantProposalCard)
};

using assistantpanel::CardRowKind;
using assistantpanel::OutcomeMark;

// None breaks out to the shared return, which also gives a value outside the list a blank mark
// instead of running off the end.
OutcomeMark markOf(card::Outcome outcome)
{
    switch (outcome) {
    case card::Outcome::Applied:
        return OutcomeMark::AppliedMark;
    case card::Outcome::Word:
        return OutcomeMark::WordMark;
    case card::Outcome::None:
        break;
    }
    return OutcomeMark::NoMark;
}

QString text(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : QString();
}
} // namespace

AssistantCardModel::AssistantCardModel(AssistantStore &store, std::function<double()> nowMs, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_nowMs(std::move(nowMs))
{
    using listmodel::field;
    using Row = AssistantCardRow;
    m_rows = std::make_unique<listmodel::KeyedList<Row>>(
        listmodel::KeyedList<Row>::Roles{{"key", field<&Row::key>},
                                         {"kind", field<&Row::kind>},
                                         {"title", field<&Row::title>},
                                         {"detail", field<&Row::detail>},
                                         {"typeChange", field<&Row::typeChange>},
                                         {"reason", field<&Row::reason>},
                                         {"amount", field<&Row::amount>},
                                         {"was", field<&Row::was>},
                                         {"outcome", field<&Row::outcome>},
                                         {"outcomeWord", field<&Row::outcomeWord>},
                                         {"dividerAbove", field<&Row::dividerAbove>}},
        this);
}

AssistantCardModel::~AssistantCardModel() = default;

// An unchanged card with unchanged permission returns early, so repeated calls neither rebuild
// rows nor wake bindings. The running action, the last result and the undo refusal are left alone,
// so a card that arrives mid-action does not free the buttons.
void AssistantCardModel::update(const AssistantCard &card, bool canApply)
{
    if (card == m_card && canApply == m_canApply)
        return;
    m_card = card;
    m_canApply = canApply;
    std::vector<AssistantCardRow> rows;
    for (const AssistantProposalRow &row : card.rows) {
        AssistantCardRow r;
        // The prefix keeps the keys of the three row kinds apart in one list: a transaction and a
        // budget row that both have id 42 become t:42 and b:42.
        r.key = QStringLiteral("t:") + QString::fromStdString(row.transactionId);
        r.kind = CardRowKind::TransactionRow;
        r.title = QString::fromStdString(row.merchant);
        r.detail = card::proposalDetail(row);
        r.typeChange = card::typeChangeText(row).value_or(QString());
        r.reason = text(row.reason);
        r.amount = ui::MoneyText::full(row.amount);
        const card::OutcomeMark mark = card::outcomeMark(row.outcome, false);
        r.outcome = markOf(mark.kind);
        r.outcomeWord = mark.word;
        rows.push_back(std::move(r));
    }
    for (const AssistantBudgetRow &row : card.budgetRows) {
        AssistantCardRow r;
        r.key = QStringLiteral("b:") + QString::fromStdString(row.id());
        r.kind = CardRowKind::BudgetRow;
        r.title = card::budgetTitle(row);
        r.reason = text(row.reason);
        r.amount = ui::MoneyText::full(row.to);
        r.was = card::budgetWasText(row);
        const card::OutcomeMark mark = card::outcomeMark(row.outcome, true);
        r.outcome = markOf(mark.kind);
        r.outcomeWord = mark.word;
        rows.push_back(std::move(r));
    }
    for (std::size_t i = 0; i < card.changeRows.size(); ++i) {
        const AssistantChangeRow &row = card.changeRows[i];
        AssistantCardRow r;
        // A change row is keyed by its position, so the first is c:0, and a row put in ahead of
        // others shifts their keys.
        r.key = QStringLiteral("c:") + QString::number(i);
        r.kind = CardRowKind::ChangeRow;
        r.title = QString::fromStdString(row.title);
        r.detail = QString::fromStdString(row.change);
        r.reason = text(row.reason);
        const card::OutcomeMark mark = card::outcomeMark(row.outcome, true);
        r.outcome = markOf(mark.kind);
        r.outcomeWord = mark.word;
        rows.push_back(std::move(r));
    }
    // The divider depends on the place in the joined list, so it is set only after all three
    // groups are in.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].dividerAbove = card::dividerAbove(i);
    m_rows->setRows(std::move(rows));
    Q_EMIT changed();
}

AssistantCardModel::Footer AssistantCardModel::footer() const
{
    switch (card::footer(m_card, m_canApply)) {
    case card::Footer::Actions:
        return Footer::Actions;
    case card::Footer::ViewOnlyNote:
        return Footer::ViewOnlyNote;
    case card::Footer::Status:
        break;
    }
    return Footer::StatusLine;
}

QString AssistantCardModel::applyLabel() const
{
    return card::applyLabel(m_card, m_busy == Action::Apply);
}

// The view-only note wins over a stored result, and a stored result wins over the status worked
// out from the card.
QString AssistantCardModel::statusText() const
{
    if (footer() == Footer::ViewOnlyNote)
        return AssistantCardModelTexts::tr("You have view-only access, so changes need a household admin or member.");
    return m_resultMessage.value_or(card::statusText(m_card));
}

bool AssistantCardModel::showsUndo() const
{
    return card::offersUndo(m_card, m_canApply, m_undoRefused, m_nowMs());
}

QString AssistantCardModel::undoLabel() const
{
    return m_busy == Action::Undo ? AssistantCardModelTexts::tr("Undoing\u2026") : AssistantCardModelTexts::tr("Undo");
}

// Clears the busy mark before the signal, so that bindings woken by it read the idle labels.
void AssistantCardModel::finish()
{
    m_busy.reset();
    Q_EMIT changed();
}

void AssistantCardModel::apply()
{
    if (m_busy || !m_canApply)
        return;
    // Set before the store is called, so a second press, even one made while the signal below is
    // handled, stops at the guard.
    m_busy = Action::Apply;
    Q_EMIT changed();
    // The answer may come after this model is destroyed; the QPointer is null by then and the
    // callback leaves without touching it.
    QPointer<AssistantCardModel> self(this);
    m_store.applyProposal(QString::fromStdString(m_card.id), [self](std::optional<AssistantApplyResult> result) {
        if (!self)
            return;
        // No result leaves an earlier message in place, but finish() still runs, or the card would
        // stay busy.
        if (result)
            self->m_resultMessage = card::applyResultText(*result);
        self->finish();
    });
}

// dismissProposal() is given no callback, so busy begins and ends within this one call and no
// result message is set.
void AssistantCardModel::dismiss()
{
    if (m_busy || !m_canApply)
        return;
    m_busy = Action::Dismiss;
    Q_EMIT changed();
    m_store.dismissProposal(QString::fromStdString(m_card.id));
    finish();
}

void AssistantCardModel::undo()
{
    if (m_busy || !m_canApply)
        return;
    m_busy = Action::Undo;
    Q_EMIT changed();
    QPointer<AssistantCardModel> self(this);
    m_store.undoProposal(QString::fromStdString(m_card.id), [self](AssistantStore::UndoOutcome outcome) {
        if (!self)
            return;
        // The outcome holds either a refusal text or an undo result. A refusal also sets a flag
        // that nothing here clears, and showsUndo() passes it to the rule that offers undo.
        if (const auto *refusal = std::get_if<QString>(&outcome)) {
            self->m_resultMessage = *refusal;
            self->m_undoRefused = true;
        } else {
            self->m_resultMessage = card::undoResultText(std::get<AssistantUndoResult>(outcome));
        }
        self->finish();
    });
}

} // namespace fenlark::assistant
