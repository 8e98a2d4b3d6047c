/*
 * Passes readiness, the open transaction ids and link lookups from the question store on to other
 * features, and builds the question card of a single transaction. The store is held through a weak
 * pointer: once it is gone, readiness is false, the id set is empty and a lookup ends at once with
 * a default result. Each card gets a thread of its own, which subscribes only after the card has
 * taken it over.
 */
#include "features/household/questions/page/TransactionQuestions.h"

#include "backend/records/BudgetTransaction.h"
#include "features/household/questions/page/TransactionQuestionAnswerPanelModel.h"
#include "features/household/questions/page/TransactionQuestionAskPanelModel.h"
#include "features/household/questions/page/TransactionQuestionCardModel.h"
#include "features/household/questions/store/TransactionQuestionThread.h"
#include "features/household/questions/store/TransactionQuestionsStore.h"

#include <QQmlEngine>

namespace fenlark::household::questions {

TransactionQuestions::TransactionQuestions(TransactionQuestionsStore &store, QObject *parent)
    : OpenQuestions(parent)
    , m_store(&store)
{
    connect(&store, &TransactionQuestionsStore::isReadyChanged, this, &TransactionQuestions::isReadyChanged);
    connect(&store, &TransactionQuestionsStore::openTransactionIdsChanged, this, &TransactionQuestions::openTransactionIdsChanged);
}

TransactionQuestions::~TransactionQuestions() = default;

bool TransactionQuestions::isReady() const { return m_store && m_store->isReady(); }

const std::set<std::string> &TransactionQuestions::openTransactionIds() const
{
    // Returned by reference, so the empty set has to outlive the call.
    static const std::set<std::string> none;
    return m_store ? m_store->openTransactionIds() : none;
}

void TransactionQuestions::resolveLink(const TransactionLink &link, std::function<void(QuestionLinkResult)> done)
{
    if (!m_store) {
        done({});
        return;
    }
    m_store->resolveQuestionLink(link, std::move(done));
}

QUrl TransactionQuestions::transactionSection() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Household/Questions/TransactionQuestionSection.qml"));
}

TransactionQuestionCardModel *TransactionQuestions::makeCard(const QVariant &transaction, QObject *owner)
{
    // The variant must hold exactly this type; one that could only be converted to it is refused.
    if (!m_store || !owner || transaction.metaType() != QMetaType::fromType<records::BudgetTransaction>())
        return nullptr;
    const auto record = transaction.value<records::BudgetTransaction>();
    // The card's constructor needs the thread, so the thread starts without a parent and becomes
    // the card's child right after.
    auto *thread = new TransactionQuestionThread;
    auto *card = new TransactionQuestionCardModel({*m_store, *thread}, record, owner);
    thread->setParent(card);
    // The owner is what is on screen: its end stops the thread with the card.
    QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);
    // Without a backend this starts no feed, and the card is returned all the same.
    thread->subscribe(*m_store, record.id.str());
    return card;
}

} // namespace fenlark::household::questions
