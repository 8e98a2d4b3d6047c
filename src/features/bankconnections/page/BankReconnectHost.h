#pragma once

#include "features/bankconnections/exports/BankReconnects.h"
#include "features/bankconnections/page/BankReconnectModifier.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::household {
class HouseholdAccess;
}

namespace fenlark::bankconnections {

// The app's reconnect service: one reconnect modifier that the window's overlay draws (its link
// sheet and notice), started by whichever page asks. Main thread only.
class BankReconnectHost : public BankReconnects
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bank links feature provides its reconnect service.")
    Q_PROPERTY(fenlark::bankconnections::BankReconnectModifier *modifier READ modifier CONSTANT FINAL)

public:
    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        BackfillAnnouncements *announcements = nullptr;
        PlaidLinkSheets *sheets = nullptr;
    };

    explicit BankReconnectHost(Dependencies dependencies, QObject *parent = nullptr);
    ~BankReconnectHost() override;

    // The maker of link sheets may come after this service.
    void setSheets(PlaidLinkSheets *sheets);
    // A read-only member's reconnect ends at once, not repaired: the link belongs to who may
    // write. The household's access may come after this service.
    void setAccess(household::HouseholdAccess *access);

    BankReconnectModifier *modifier() const { return m_modifier.get(); }

    void reconnect(const QString &itemId, Done done) override;

private:
    void end(bool repaired);

    Dependencies m_deps;
    QPointer<household::HouseholdAccess> m_access;
    std::unique_ptr<BankReconnectModifier> m_modifier;
    Done m_done;
};

} // namespace fenlark::bankconnections
