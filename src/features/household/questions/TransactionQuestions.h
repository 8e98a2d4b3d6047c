#pragma once

#include "features/household/questions/QuestionLinks.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <set>
#include <string>

namespace fenlark::household::questions {

class TransactionQuestionCardModel;
class TransactionQuestionsStore;

// What the household's questions offer other features, provided through the feature registry:
// the transactions that carry an open question (lists mark their rows),
// the transaction an in-app link leads to, and the question card of one transaction (the editor
// embeds it). Main thread only.
class TransactionQuestions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The household registers its questions with the window shell.")
    Q_MOC_INCLUDE("features/household/questions/page/TransactionQuestionCardModel.h")

public:
    explicit TransactionQuestions(TransactionQuestionsStore &store, QObject *parent = nullptr);
    ~TransactionQuestions() override;

    // Links wait while this is false and are tried again when it changes.
    bool isReady() const;
    const std::set<std::string> &openTransactionIds() const;
    // Never fails: reports Unavailable or Failed instead. `done` may run before this returns.
    void resolveLink(const TransactionLink &link, std::function<void(QuestionLinkResult)> done);

    // The question card of `transaction` (a BudgetTransaction), following its question live
    // until `owner`, which owns it, goes; none for anything else.
    Q_INVOKABLE fenlark::household::questions::TransactionQuestionCardModel *makeCard(const QVariant &transaction, QObject *owner);

Q_SIGNALS:
    void isReadyChanged();
    void openTransactionIdsChanged();

private:
    QPointer<TransactionQuestionsStore> m_store;
};

} // namespace fenlark::household::questions
