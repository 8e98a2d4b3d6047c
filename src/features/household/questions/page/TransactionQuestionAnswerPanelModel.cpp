/*
 * Prepares the texts of the answer panel once, from the question and transaction it is opened for,
 * and sends the trimmed answer through the base's startSend(), which handles the sending state,
 * the error line and the dismissal.
 */
#include "features/household/questions/page/TransactionQuestionAnswerPanelModel.h"

#include "backend/records/BudgetTransaction.h"
#include "features/household/questions/records/TransactionQuestion.h"
#include "features/household/questions/rules/QuestionTexts.h"
#include "features/household/questions/store/TransactionQuestionsStore.h"

#include <QCoreApplication>

namespace fenlark::household::questions {

// Everything needed later is copied here, so neither `question` nor `transaction` has to outlive
// the constructor, and the panel keeps its wording and target if the stored question changes.
TransactionQuestionAnswerPanelModel::TransactionQuestionAnswerPanelModel(TransactionQuestionsStore &store,
                                                                         const TransactionQuestion &question,
                                                                         const records::BudgetTransaction &transaction,
                                                                         QObject *parent)
    : QuestionPanelModel(store, parent)
    , m_questionId(question.id.view())
    , m_askedByName(QString::fromUtf8(question.askedByName.data(), qsizetype(question.askedByName.size())))
    , m_subtitle(questionTransactionSummary(transaction))
{
    // A note such as "Which shop?" is shown in curly quotes; a question without one gets a general
    // request, unquoted.
    const auto note = question.trimmedNote();
    m_questionText = note ? QStringLiteral("\u201C%1\u201D").arg(*note)
                          : QCoreApplication::translate("TransactionQuestions", "Can you add details for this transaction?");
}

TransactionQuestionAnswerPanelModel::~TransactionQuestionAnswerPanelModel() = default;

QString TransactionQuestionAnswerPanelModel::title() const
{
    return QCoreApplication::translate("TransactionQuestions", "Answer %1").arg(m_askedByName);
}

QString TransactionQuestionAnswerPanelModel::questionLabel() const
{
    return QCoreApplication::translate("TransactionQuestions", "%1 asked").arg(m_askedByName);
}

void TransactionQuestionAnswerPanelModel::submit()
{
    // The trimmed text is both checked and sent: "  Lunch " goes out as "Lunch", and three spaces
    // are refused with the error line, without entering the sending state.
    const QString answer = text().trimmed();
    if (answer.isEmpty()) {
        setError(QCoreApplication::translate("TransactionQuestions", "Write an answer."));
        return;
    }
    const std::string questionId = m_questionId;
    // startSend() calls this lambda before it returns, and only after finding the store alive, so
    // `this` and store() hold here. The completion it passes as `done` guards itself against a
    // panel that has gone.
    startSend([this, questionId, answer](auto done) { store().answer(questionId, answer, std::move(done)); },
              QCoreApplication::translate("TransactionQuestions", "Couldn't send your answer. Try again."));
}

} // namespace fenlark::household::questions
