/*
 * Serves both asking and editing: the flag from the input changes the title and button wording,
 * while submit() makes the same store call for either. The text itself, its limit and the send
 * state live in the base.
 */
#include "features/household/questions/page/TransactionQuestionAskPanelModel.h"

#include "backend/records/BudgetTransaction.h"
#include "features/household/questions/rules/QuestionTexts.h"
#include "features/household/questions/store/TransactionQuestionsStore.h"

#include <QCoreApplication>

namespace fenlark::household::questions {

// `input.transaction` is a reference and is read only here; the id and summary are copied, so the
// panel does not depend on it afterwards.
TransactionQuestionAskPanelModel::TransactionQuestionAskPanelModel(TransactionQuestionsStore &store, const Input &input,
                                                                   QObject *parent)
    : QuestionPanelModel(store, parent)
    , m_transactionId(input.transaction.id.view())
    , m_subtitle(questionTransactionSummary(input.transaction))
    , m_partnerLabel(input.partnerLabel)
    , m_initialNote(input.initialNote)
    , m_isEditing(input.isEditing)
{
}

TransactionQuestionAskPanelModel::~TransactionQuestionAskPanelModel() = default;

QString TransactionQuestionAskPanelModel::title() const
{
    return m_isEditing ? QCoreApplication::translate("TransactionQuestions", "Edit question")
                       : QCoreApplication::translate("TransactionQuestions", "Ask %1").arg(m_partnerLabel);
}

// The label can start in lower case, so it is capitalized to open the sentence: "your partner"
// gives "Your partner gets a notification…".
QString TransactionQuestionAskPanelModel::footnote() const
{
    return QCoreApplication::translate("TransactionQuestions", "%1 gets a notification and can answer from this transaction.")
        .arg(capitalizedFirst(m_partnerLabel));
}

QString TransactionQuestionAskPanelModel::primaryTitle() const
{
    return m_isEditing ? QCoreApplication::translate("TransactionQuestions", "Update question")
                       : QCoreApplication::translate("TransactionQuestions", "Send");
}

void TransactionQuestionAskPanelModel::appear()
{
    // Seeding once keeps what the member has typed when the same panel is shown again. The flag is
    // set even when there is no stored note.
    if (m_hasSeededNote)
        return;
    m_hasSeededNote = true;
    // Going through setText() holds the stored note to the length limit as well.
    setText(m_initialNote.value_or(QString()));
}

// Unlike an answer, the note is passed on as typed, with no trimming and no check for blank text.
void TransactionQuestionAskPanelModel::submit()
{
    const std::string transactionId = m_transactionId;
    const QString note = text();
    startSend([this, transactionId, note](auto done) { store().ask(transactionId, note, std::move(done)); },
              QCoreApplication::translate("TransactionQuestions", "Couldn't send the question. Try again."));
}

} // namespace fenlark::household::questions
