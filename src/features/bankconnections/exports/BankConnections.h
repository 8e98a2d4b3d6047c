#pragma once

#include "features/bankconnections/exports/BankConnection.h"

#include <QObject>

#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::bankconnections {

// What other pages read of the household's bank links: the links as the backend lists them, and
// their subscription. The bank links store implements it. Main thread only.
class BankConnections : public QObject
{
    Q_OBJECT

public:
    explicit BankConnections(QObject *parent = nullptr);
    ~BankConnections() override;

    virtual const std::vector<BankConnection> &connections() const = 0;
    // Subscribes the list on the first call with a live backend; later calls do nothing.
    virtual void bind(backend::BackendCalls *facade) = 0;

Q_SIGNALS:
    void connectionsChanged();
};

} // namespace fenlark::bankconnections
