#pragma once

#include "features/household/questions/page/QuestionPanelModel.h"

#include <string>

namespace fenlark::records {
struct BudgetTransaction;
}

namespace fenlark::household::questions {

struct TransactionQuestion;

// The answer panel: who asked what, and the answer to send. A blank answer is refused here
// before anything is sent.
// The base is named in full so that the QML tools find its properties.
class TransactionQuestionAnswerPanelModel : public fenlark::household::questions::QuestionPanelModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the question card.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)
    Q_PROPERTY(QString questionLabel READ questionLabel CONSTANT FINAL)
    Q_PROPERTY(QString questionText READ questionText CONSTANT FINAL)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY textChanged FINAL)

public:
    TransactionQuestionAnswerPanelModel(TransactionQuestionsStore &store, const TransactionQuestion &question,
                                        const records::BudgetTransaction &transaction, QObject *parent = nullptr);
    ~TransactionQuestionAnswerPanelModel() override;

    QString title() const;
    const QString &subtitle() const { return m_subtitle; }
    QString questionLabel() const;
    const QString &questionText() const { return m_questionText; }
    bool canSubmit() const { return !text().trimmed().isEmpty(); }

    Q_INVOKABLE void submit();

private:
    std::string m_questionId;
    QString m_askedByName;
    QString m_subtitle;
    QString m_questionText;
};

} // namespace fenlark::household::questions
