#pragma once

#include "features/investments/exports/InvestmentValueHistory.h"

#include <QObject>

#include <optional>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::investments {

// What other pages read of the household's investments: the value history of all accounts
// together and of each one. The session's investments store implements it. Main thread only.
class InvestmentValues : public QObject
{
    Q_OBJECT

public:
    explicit InvestmentValues(QObject *parent = nullptr);
    ~InvestmentValues() override;

    virtual const std::optional<InvestmentValueHistory> &history() const = 0;
    // Binds the backend and opens the overview and the history unless they run.
    virtual void startWithHistory(backend::BackendCalls *facade) = 0;
    // Reopens the feeds at once, their failures forgotten.
    virtual void retry() = 0;

Q_SIGNALS:
    void historyChanged();
};

} // namespace fenlark::investments
