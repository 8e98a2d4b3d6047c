#pragma once

#include "features/household/questions/page/QuestionPanelModel.h"

#include <string>

namespace fenlark::records {
struct BudgetTransaction;
}

namespace fenlark::household::questions {

// The ask panel: a new question about a transaction, or a new note for the open question the
// member asked. Both send the same request. The note may be empty.
// The base is named in full so that the QML tools find its properties.
class TransactionQuestionAskPanelModel : public fenlark::household::questions::QuestionPanelModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the question card.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)
    Q_PROPERTY(QString footnote READ footnote CONSTANT FINAL)
    Q_PROPERTY(QString primaryTitle READ primaryTitle CONSTANT FINAL)

public:
    struct Input
    {
        const records::BudgetTransaction &transaction;
        QString partnerLabel; // the other member's first name, or "your partner"
        std::optional<QString> initialNote;
        bool isEditing = false;
    };

    TransactionQuestionAskPanelModel(TransactionQuestionsStore &store, const Input &input, QObject *parent = nullptr);
    ~TransactionQuestionAskPanelModel() override;

    QString title() const;
    const QString &subtitle() const { return m_subtitle; }
    QString footnote() const;
    QString primaryTitle() const;
    bool isEditing() const { return m_isEditing; }

    // Each time the panel is shown: the first time, the note starts from the stored one.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void submit();

private:
    std::string m_transactionId;
    QString m_subtitle;
    QString m_partnerLabel;
    std::optional<QString> m_initialNote;
    bool m_isEditing = false;
    bool m_hasSeededNote = false;
};

} // namespace fenlark::household::questions
