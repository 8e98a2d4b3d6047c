/*
 * Derives the whole question card from the store, the thread and a copy of the transaction.
 * layout() picks the state and the text and button getters follow it, computing afresh on each
 * read, so one changed() signal refreshes them all. Actions open an ask or answer panel, at most
 * one of each kind, or run a withdrawal in two steps: request, then confirm. Panels report success
 * through dismissed(), which makes the card drop them. Store and thread are guarded pointers, and
 * the card hides once either is gone.
 */
#include "features/household/questions/page/TransactionQuestionCardModel.h"

#include "backend/records/BudgetAccount.h"
#include "features/household/questions/page/TransactionQuestionAnswerPanelModel.h"
#include "features/household/questions/page/TransactionQuestionAskPanelModel.h"
#include "features/household/questions/rules/QuestionTexts.h"
#include "features/household/questions/store/TransactionQuestionThread.h"
#include "features/household/questions/store/TransactionQuestionsStore.h"

#include <QVariantMap>

#include <algorithm>

namespace fenlark::household::questions {

namespace {

QString cardTextOf(const records::Text &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString quoted(const QString &text) { return QStringLiteral("\u201C%1\u201D").arg(text); }

// Absent values become empty strings, so the view finds the same three keys in each row.
QVariantMap historyRow(const QString &title, const std::optional<double> &at, const std::optional<QString> &body)
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("date"), at ? questionDateText(*at) : QString()},
            {QStringLiteral("body"), body.value_or(QString())}};
}

} // namespace

TransactionQuestionCardModel::TransactionQuestionCardModel(Dependencies dependencies, records::BudgetTransaction transaction,
                                                           QObject *parent)
    : QObject(parent)
    , m_store(&dependencies.store)
    , m_thread(&dependencies.thread)
    , m_transaction(std::move(transaction))
{
    connect(m_store, &TransactionQuestionsStore::membersChanged, this, &TransactionQuestionCardModel::changed);
    connect(m_thread, &TransactionQuestionThread::changed, this, &TransactionQuestionCardModel::changed);
    // Whether the transaction's account is shared decides what is offered.
    connect(m_store, &TransactionQuestionsStore::accountsChanged, this, &TransactionQuestionCardModel::changed);
}

TransactionQuestionCardModel::~TransactionQuestionCardModel() = default;

// Points into the thread's own question, so use it at once and fetch it again after anything that
// may change the thread. Null when there is no thread or no question.
const TransactionQuestion *TransactionQuestionCardModel::shownQuestion() const
{
    return m_thread && m_thread->question() ? &*m_thread->question() : nullptr;
}

bool TransactionQuestionCardModel::isAskedByMe() const
{
    const TransactionQuestion *question = shownQuestion();
    return question && m_store && m_store->isAskedByCurrentUser(*question);
}

QString TransactionQuestionCardModel::partner() const
{
    return partnerName(m_store ? m_store->partnerLabel() : std::nullopt);
}

bool TransactionQuestionCardModel::canAsk() const
{
    return m_store && m_store->canAsk(m_transaction, m_store->accounts());
}

// The order of the checks matters: account first, then whether a question exists, then answered,
// and last who asked. A result of Waiting, AnswerRequested or Answered therefore implies that
// shownQuestion() is not null, which the getters below rely on when they dereference it.
TransactionQuestionCardModel::Layout TransactionQuestionCardModel::layout() const
{
    if (!m_store || !m_thread)
        return Layout::Hidden;
    const auto &accounts = m_store->accounts();
    const auto account = std::find_if(accounts.begin(), accounts.end(),
                                      [&](const records::BudgetAccount &a) { return a.id == m_transaction.accountId; });
    // A private account's transactions show no questions at all, whatever is stored.
    if (account == accounts.end() || (account->visibility && *account->visibility == "private"))
        return Layout::Hidden;
    const TransactionQuestion *question = shownQuestion();
    // Before the thread has loaded, having no question does not yet mean that none exists, so the
    // ask button waits for hasLoaded().
    if (!question)
        return m_thread->hasLoaded() && canAsk() ? Layout::AskButton : Layout::Hidden;
    if (question->isAnswered())
        return Layout::Answered;
    return isAskedByMe() ? Layout::Waiting : Layout::AnswerRequested;
}

QString TransactionQuestionCardModel::headerWord() const
{
    return layout() == Layout::Answered ? tr("Answered") : tr("Question");
}

QString TransactionQuestionCardModel::headerSymbol() const
{
    return layout() == Layout::Answered ? QStringLiteral("message-circle-check") : QStringLiteral("message-circle-question");
}

QString TransactionQuestionCardModel::askTitle() const { return tr("Ask %1").arg(partner()); }

// Asking again takes the same permission as a first question; without it the answered history
// still shows.
bool TransactionQuestionCardModel::showsAskAgain() const { return layout() == Layout::Answered && canAsk(); }

QString TransactionQuestionCardModel::headline() const
{
    const TransactionQuestion *question = shownQuestion();
    switch (layout()) {
    case Layout::Waiting: return tr("Waiting on %1").arg(partner());
    // No null check is needed: this layout is returned only when there is a question.
    case Layout::AnswerRequested: return tr("%1 asked").arg(cardTextOf(question->askedByName));
    default: return {};
    }
}

// Someone else's question without a note gets the same general request as the answer panel shows;
// the member's own says that no note was added.
QString TransactionQuestionCardModel::noteLine() const
{
    const TransactionQuestion *question = shownQuestion();
    const Layout shown = layout();
    if (shown != Layout::Waiting && shown != Layout::AnswerRequested)
        return {};
    if (const auto note = question->trimmedNote())
        return quoted(*note);
    return shown == Layout::Waiting ? tr("No note added.") : tr("Can you add details for this transaction?");
}

QString TransactionQuestionCardModel::dateLine() const
{
    const TransactionQuestion *question = shownQuestion();
    switch (layout()) {
    case Layout::Waiting: return tr("You asked %1").arg(questionDateText(question->createdAt));
    case Layout::AnswerRequested: return questionDateText(question->createdAt);
    default: return {};
    }
}

// Two rows, the question and then its answer. If the member asked and the partner replied, they
// read "You asked" and, with a stored name Sam, "Sam answered".
QVariantList TransactionQuestionCardModel::history() const
{
    if (layout() != Layout::Answered)
        return {};
    const TransactionQuestion &question = *shownQuestion();
    const QString asker = isAskedByMe() ? tr("You") : cardTextOf(question.askedByName);
    // The current user's own answer wins over the stored name; "Your partner" remains when there
    // is no name either.
    QString answerer = tr("Your partner");
    if (m_store && m_store->isAnsweredByCurrentUser(question))
        answerer = tr("You");
    else if (question.answeredByName)
        answerer = cardTextOf(*question.answeredByName);
    return {historyRow(tr("%1 asked").arg(asker), question.createdAt, question.trimmedNote()),
            historyRow(tr("%1 answered").arg(answerer), question.resolvedAt, question.trimmedAnswer())};
}

// Without write access the waiting text stays and only the actions disappear.
bool TransactionQuestionCardModel::showsOwnActions() const
{
    return layout() == Layout::Waiting && m_store && m_store->canWrite();
}

bool TransactionQuestionCardModel::showsAnswer() const
{
    return layout() == Layout::AnswerRequested && m_store && m_store->canWrite();
}

QString TransactionQuestionCardModel::withdrawalMessage() const
{
    return tr("%1 won't be asked about this transaction anymore.").arg(capitalizedFirst(partner()));
}

// Setting the same message again emits nothing, so clearing an already empty error causes no
// refresh.
void TransactionQuestionCardModel::setError(std::optional<QString> message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = std::move(message);
    Q_EMIT changed();
}

// Starts with an empty note even when an answered question is still shown, since this is a new
// question.
void TransactionQuestionCardModel::ask()
{
    setError(std::nullopt);
    openAsk(std::nullopt, false);
}

void TransactionQuestionCardModel::editQuestion()
{
    const TransactionQuestion *question = shownQuestion();
    if (!question)
        return;
    setError(std::nullopt);
    openAsk(question->trimmedNote(), true);
}

// Replaces any ask panel already open. The view hears panelsChanged() once for the old panel
// leaving and once for the new one.
void TransactionQuestionCardModel::openAsk(std::optional<QString> initialNote, bool isEditing)
{
    if (!m_store)
        return;
    dropAskPanel(nullptr);
    // The card is the parent, so a panel still open is deleted along with it.
    auto *panel = new TransactionQuestionAskPanelModel(
        *m_store, {m_transaction, partner(), std::move(initialNote), isEditing}, this);
    // Its own panel only: a send that finishes late must not close a newer one.
    connect(panel, &QuestionPanelModel::dismissed, this, [this, panel] { dropAskPanel(panel); });
    m_askPanel = panel;
    Q_EMIT panelsChanged();
}

// Needs a question to answer; without one, or without the store, a panel already open stays as it
// is.
void TransactionQuestionCardModel::answer()
{
    const TransactionQuestion *question = shownQuestion();
    if (!m_store || !question)
        return;
    setError(std::nullopt);
    dropAnswerPanel(nullptr);
    auto *panel = new TransactionQuestionAnswerPanelModel(*m_store, *question, m_transaction, this);
    connect(panel, &QuestionPanelModel::dismissed, this, [this, panel] { dropAnswerPanel(panel); });
    m_answerPanel = panel;
    Q_EMIT panelsChanged();
}

// Null drops whichever ask panel is open; otherwise only that very panel is dropped. If panel A
// reports after B has taken its place, B stays.
void TransactionQuestionCardModel::dropAskPanel(QuestionPanelModel *panel)
{
    if (!m_askPanel || (panel && m_askPanel != panel))
        return;
    QuestionPanelModel *dropped = m_askPanel;
    // Cleared before letGo() emits panelsChanged(), so a view reading the property then finds no
    // panel.
    m_askPanel.clear();
    letGo(dropped);
}

void TransactionQuestionCardModel::dropAnswerPanel(QuestionPanelModel *panel)
{
    if (!m_answerPanel || (panel && m_answerPanel != panel))
        return;
    QuestionPanelModel *dropped = m_answerPanel;
    m_answerPanel.clear();
    letGo(dropped);
}

// Closing comes first, so a send still in flight can no longer show its outcome or ask for
// dismissal. Deletion has to be queued for another reason too: after a successful send this runs
// inside the panel's own dismissed() signal.
void TransactionQuestionCardModel::letGo(QuestionPanelModel *panel)
{
    panel->close();
    // The view lets go of the panel first, so its deletion, queued after the view's, never
    // leaves a shown panel reading a model that went away.
    Q_EMIT panelsChanged();
    panel->deleteLater();
}

void TransactionQuestionCardModel::closeAskPanel() { dropAskPanel(nullptr); }
void TransactionQuestionCardModel::closeAnswerPanel() { dropAnswerPanel(nullptr); }

// Keeps the id of the question shown now, so the confirmation stays tied to it even if the thread
// moves on to another. Nothing is sent yet.
void TransactionQuestionCardModel::requestWithdrawal()
{
    const TransactionQuestion *question = shownQuestion();
    if (!question)
        return;
    m_pendingWithdrawal = std::string(question->id.view());
    Q_EMIT changed();
}

void TransactionQuestionCardModel::cancelWithdrawal()
{
    if (!m_pendingWithdrawal)
        return;
    m_pendingWithdrawal.reset();
    Q_EMIT changed();
}

// Takes the id as an argument instead of reading the pending one, so it still works if
// cancelWithdrawal() has already cleared that. An empty id or a withdrawal under way makes it a
// no-op, so confirming twice sends one request.
void TransactionQuestionCardModel::confirmWithdrawal(const QString &id)
{
    if (id.isEmpty() || m_isWithdrawing || !m_store)
        return;
    const std::string questionId = id.toStdString();
    // The fields are set directly, not through setError(), so the view sees the new state in one
    // changed(). The flag is up before the call, in case the store completes it at once.
    m_pendingWithdrawal.reset();
    m_isWithdrawing = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    QPointer<TransactionQuestionCardModel> self(this);
    // The card may be gone when the outcome arrives, hence the guarded pointer. On success the
    // card leaves the question alone: what it shows follows the thread.
    m_store->withdraw(questionId, [self](const std::optional<QuestionCallError> &failure) {
        if (!self)
            return;
        // The translated line is the fallback handed to the failure's text().
        if (failure)
            self->m_errorMessage = failure->text(tr("Couldn't withdraw the question. Try again.").toStdString());
        self->m_isWithdrawing = false;
        Q_EMIT self->changed();
    });
}

} // namespace fenlark::household::questions
