#pragma once

#include "features/household/exports/QuestionLinks.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <set>
#include <string>

namespace fenlark::household::questions {

// What the household's questions offer other features, provided through the feature registry:
// the transactions that carry an open question (lists mark their rows) and the transaction an
// in-app link leads to, and the section a transaction editor embeds. Main thread only.
class OpenQuestions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The household registers its questions with the window shell.")
    // The household's question about one transaction as an editor embeds it, drawn by the
    // household: a component with the required properties questions (this), transaction (the
    // record) and panelHost (what its panels cover).
    Q_PROPERTY(QUrl transactionSection READ transactionSection CONSTANT FINAL)

public:
    explicit OpenQuestions(QObject *parent = nullptr);
    ~OpenQuestions() override;

    // Links wait while this is false and are tried again when it changes.
    virtual bool isReady() const = 0;
    virtual const std::set<std::string> &openTransactionIds() const = 0;
    // Never fails: reports Unavailable or Failed instead. `done` may run before this returns.
    virtual void resolveLink(const TransactionLink &link, std::function<void(QuestionLinkResult)> done) = 0;
    virtual QUrl transactionSection() const = 0;

Q_SIGNALS:
    void isReadyChanged();
    void openTransactionIdsChanged();
};

} // namespace fenlark::household::questions
