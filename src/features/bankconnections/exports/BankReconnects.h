#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace fenlark::bankconnections {

// Repairs a lapsed bank link where the person clicked Reconnect, without leaving the page: an
// update-mode link token, the window's link sheet, then a sync and the reconnect's history
// import. The bank links feature provides it and tells the person itself when no token came or
// the bank-link page ended with an error. Main thread only.
class BankReconnects : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Outcome {
        Repaired,    // the link works again
        NotRepaired, // no token, an exit, or the sheet closed; the person was told what they need to know
    };
    using Done = std::function<void(Outcome)>;

    // `done` runs once when the attempt ends; a request while a sheet is up ends at once, not
    // repaired.
    virtual void reconnect(const QString &itemId, Done done) = 0;
};

} // namespace fenlark::bankconnections
