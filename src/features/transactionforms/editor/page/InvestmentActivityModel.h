#pragma once

#include "backend/records/BudgetTransaction.h"
#include "features/transactionforms/store/TransactionFormWrites.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>
#include <QString>

#include <functional>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::transactionforms {

// "2025-03-05" as "Mar 5, 2025" in the user's locale; a text that is not such a day comes back
// as it is.
QString formatActivityDate(const QString &text);

// The sheet of a transaction inside an investment account: it stays out of the budget unless the
// person counts it in, which moves it and hands the updated transaction on. Its work ends with
// it. Main thread only.
class InvestmentActivityModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConverting READ isConverting NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)

public:
    InvestmentActivityModel(backend::BackendSession *backend, records::BudgetTransaction transaction,
                            std::function<void(const records::BudgetTransaction &)> onConverted,
                            household::HouseholdWrites writes = {}, QObject *parent = nullptr);
    ~InvestmentActivityModel() override;

    bool isConverting() const { return m_isConverting; }
    QString errorMessage() const { return m_errorMessage; }
    // "Count in my budget", or "Moving…" while it runs.
    QString buttonTitle() const;
    // The day and the account: "Mar 5, 2025 · Brokerage".
    QString subtitle() const;

    Q_INVOKABLE void countInBudget();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    backend::BackendSession *m_backend = nullptr;
    TransactionFormWrites m_writes;
    records::BudgetTransaction m_transaction;
    std::function<void(const records::BudgetTransaction &)> m_onConverted;
    bool m_isConverting = false;
    QString m_errorMessage;
    rx::CancellableBag m_work;
};

} // namespace fenlark::transactionforms
