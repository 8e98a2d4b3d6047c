#pragma once

#include "features/household/exports/OpenQuestions.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace fenlark::household::questions {

class TransactionQuestionCardModel;
class TransactionQuestionsStore;

// The household's questions as other features see them (OpenQuestions, provided through the
// feature registry), over the one question store, and the question card of one transaction (the
// editor embeds it). Main thread only.
class TransactionQuestions : public OpenQuestions
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The household registers its questions with the window shell.")
    Q_MOC_INCLUDE("features/household/questions/page/TransactionQuestionCardModel.h")

public:
    explicit TransactionQuestions(TransactionQuestionsStore &store, QObject *parent = nullptr);
    ~TransactionQuestions() override;

    bool isReady() const override;
    const std::set<std::string> &openTransactionIds() const override;
    void resolveLink(const TransactionLink &link, std::function<void(QuestionLinkResult)> done) override;
    QUrl transactionSection() const override;

    // The question card of `transaction` (a BudgetTransaction), following its question live
    // until `owner`, which owns it, goes; none for anything else.
    Q_INVOKABLE fenlark::household::questions::TransactionQuestionCardModel *makeCard(const QVariant &transaction, QObject *owner);

private:
    QPointer<TransactionQuestionsStore> m_store;
};

} // namespace fenlark::household::questions
